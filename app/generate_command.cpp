/*
 * Asks for a size, level and symmetry, has a puzzle generated by a background job and hands its
 * clues to the callback `place`. A request passes the dialog and the `mayStartNew` check before
 * the job starts behind a modal progress box. The job answers through signals, whose handlers run
 * inside Guarded. A finish, failure or cancel closes the box before anything else is shown, and
 * the null box pointer marks that none is open.
 */
#include "generate_command.h"

#include "dialogs.h"
#include "error_dispatch.h"
#include "solver/generator.h"

#include <QProgressDialog>

#include <random>

namespace quarvel {

// Two draws fill the upper and lower halves of the first 64-bit seed.
TGenerateCommand::TGenerateCommand(QWidget* window, TDialogs& dialogs, std::function<bool()> mayStartNew,
    std::function<void(const TClueGrid&)> place)
    : window_(window)
    , dialogs_(dialogs)
    , mayStartNew_(std::move(mayStartNew))
    , place_(std::move(place))
    , generateSeed_((uint64_t {std::random_device()()} << 32) | std::random_device()())
{
    connect(&generateJob_, &TBackgroundJob::Progress, this,
        [this](quint64 done, quint64 total) { Guarded([&] { GenerateProgressed(done, total); }); });
    connect(&generateJob_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { GenerateFinished(result); }); });
    connect(&generateJob_, &TBackgroundJob::Failed, this,
        [this](const QString& reason) { Guarded([&] { GenerateFailed(reason); }); });
}

void TGenerateCommand::ButtonGenerateClick()
{
    const std::optional<TGenerateChoice> choice = dialogs_.AskGenerate(window_, generateChoice_);
    if (!choice) return;
    // Kept and announced before the start, so the choice stands even if the player then declines
    // to start.
    generateChoice_ = *choice;
    if (ChoiceChanged) ChoiceChanged(generateChoice_);
    GenerateAgain();
}

void TGenerateCommand::GenerateAgain()
{
    // The running job is tested first, so that no question is asked when nothing could start.
    if (Generating() || !mayStartNew_()) return;
    // Each request takes the next seed, so repeating the same choice asks for a different puzzle.
    // A symmetry that does not fit the size gives way to syHalf here, while the stored choice
    // keeps it.
    const TGenerateRequest request {generateChoice_.Rows, generateChoice_.Cols, generateChoice_.Level,
        generateSeed_++,
        SymmetryFits(generateChoice_.Symmetry, generateChoice_.Rows, generateChoice_.Cols)
            ? generateChoice_.Symmetry
            : syHalf};
    ShowProgress();
    // The request is captured by value, so the job reads nothing of this object's choice while it
    // runs.
    generateJob_.Restart([request](std::stop_token stop, const TProgressReport& report) {
        const TGeneratedPuzzle made = GeneratePuzzle(
            request, stop, [&](double done) { report(static_cast<uint64_t>(done * 1000), 1000); });
        return QVariant::fromValue(made);
    });
    generateProgress_->show();
}

void TGenerateCommand::ShowProgress()
{
    generateProgress_ = new QProgressDialog(tr("問題を作成しています…"), tr("中止"), 0, 1000, window_);
    generateProgress_->setWindowTitle(tr("自動作成"));
    generateProgress_->setWindowModality(Qt::WindowModal);
    generateProgress_->setMinimumDuration(0);
    // Without these two the box would hide and reset itself on reaching 1000, before the result is
    // handled.
    generateProgress_->setAutoClose(false);
    generateProgress_->setAutoReset(false);
    generateProgress_->setValue(0);
    connect(generateProgress_, &QProgressDialog::canceled, this,
        [this] { Guarded([this] { CancelGenerating(); }); });
}

void TGenerateCommand::GenerateProgressed(quint64 done, quint64 total)
{
    // Scales to the box's range: 1 of 4 gives 250. A report arriving after the box is closed is
    // dropped.
    if (generateProgress_ && total > 0) generateProgress_->setValue(static_cast<int>(done * 1000 / total));
}

void TGenerateCommand::GenerateFinished(const QVariant& result)
{
    CloseGenerateProgress();
    const TGeneratedPuzzle made = result.value<TGeneratedPuzzle>();
    if (made.Cancelled) return;
    if (!made.Found) {
        dialogs_.ShowMessage(window_,
            tr("%1 × %2 の盤では，推論だけで解ける問題が作れません．")
                .arg(generateChoice_.Rows)
                .arg(generateChoice_.Cols));
        return;
    }
    place_(made.Clues);
    // A puzzle of another level is still placed; the player is told afterwards.
    if (made.Level != generateChoice_.Level)
        dialogs_.ShowMessage(window_,
            tr("この大きさでは「%1」の問題ができなかったので，「%2」の問題を作りました．")
                .arg(TGenerateDialog::LevelName(generateChoice_.Level),
                    TGenerateDialog::LevelName(made.Level)));
}

void TGenerateCommand::GenerateFailed(const QString& reason)
{
    CloseGenerateProgress();
    dialogs_.ShowMessage(window_, tr("問題を作れませんでした：%1").arg(reason));
}

void TGenerateCommand::CancelGenerating()
{
    generateJob_.Cancel();
    CloseGenerateProgress();
}

void TGenerateCommand::CloseGenerateProgress()
{
    if (!generateProgress_) return;
    QProgressDialog* progress = generateProgress_;
    // Cleared first, so a repeated call returns at once. Deletion is deferred because a cancel
    // arrives from the box's own signal.
    generateProgress_ = nullptr;
    progress->hide();
    progress->deleteLater();
}

} // namespace quarvel
