// A new puzzle made by the program: asked for its size and level, made in the background
// with a progress box whose cancel button stops it, and placed as New places an empty one.
#include "form_main.h"

#include "error_dispatch.h"
#include "generate_dialog.h"
#include "solver/generator.h"

#include <QGroupBox>
#include <QPushButton>

#include <random>

namespace quarvel {

// Wires the background job to the three handlers that end or advance a generation. A click asks
// for a choice, starts the job and opens the progress box; progress signals then move its bar, and
// a finished, failed or cancelled run goes through CloseGenerateProgress, which leaves
// generateProgress_ null.
void TFormMain::ConnectGenerator()
{
    // Two draws fill the high and low 32 bits; the first is widened before the shift, which would
    // otherwise overflow its type.
    generateSeed_ = (uint64_t {std::random_device()()} << 32) | std::random_device()();
    connect(&generateJob_, &TBackgroundJob::Progress, this,
        [this](quint64 done, quint64 total) { Guarded([&] { GenerateProgressed(done, total); }); });
    connect(&generateJob_, &TBackgroundJob::Finished, this,
        [this](const QVariant& result) { Guarded([&] { GenerateFinished(result); }); });
    connect(&generateJob_, &TBackgroundJob::Failed, this,
        [this](const QString& reason) { Guarded([&] { GenerateFailed(reason); }); });
}

void TFormMain::ButtonGenerateClick()
{
    ui_.RadioGroupSize->hide();
    const std::optional<TGenerateChoice> choice = dialogs_->AskGenerate(this, generateChoice_);
    if (!choice) return;
    // Kept even if the player then declines to start anew, so the next dialog begins from it;
    // GenerateFinished also reads it for its messages.
    generateChoice_ = *choice;
    if (!MayStartNew()) return;
    const TGenerateRequest request {choice->Rows, choice->Cols, choice->Level, generateSeed_++};
    generateProgress_ = new QProgressDialog(tr("問題を作成しています…"), tr("中止"), 0, 1000, this);
    generateProgress_->setWindowTitle(tr("自動作成"));
    generateProgress_->setWindowModality(Qt::WindowModal);
    generateProgress_->setMinimumDuration(0);
    // By default the box resets and hides itself on reaching 1000, which could come before the
    // result does.
    generateProgress_->setAutoClose(false);
    generateProgress_->setAutoReset(false);
    generateProgress_->setValue(0);
    connect(generateProgress_, &QProgressDialog::canceled, this, [this] { Guarded([this] { CancelGenerating(); }); });
    // The request is captured by value because the job outlives this click.
    generateJob_.Restart([request](std::stop_token stop, const TProgressReport& report) {
        // The fraction becomes thousandths: 0.25 is reported as 250 of 1000.
        const TGeneratedPuzzle made
            = GeneratePuzzle(request, stop, [&](double done) { report(static_cast<uint64_t>(done * 1000), 1000); });
        return QVariant::fromValue(made);
    });
    generateProgress_->show();
}

void TFormMain::GenerateProgressed(quint64 done, quint64 total)
{
    // A report may arrive after the box is gone, and a zero total would divide by zero.
    if (generateProgress_ && total > 0) generateProgress_->setValue(static_cast<int>(done * 1000 / total));
}

void TFormMain::GenerateFinished(const QVariant& result)
{
    // Closed first, so that no message below appears over a modal progress box.
    CloseGenerateProgress();
    const TGeneratedPuzzle made = result.value<TGeneratedPuzzle>();
    if (made.Cancelled) return;
    if (!made.Found) {
        dialogs_->ShowMessage(this, tr("%1 × %2 の盤では，推論だけで解ける問題が作れません．")
                                        .arg(generateChoice_.Rows)
                                        .arg(generateChoice_.Cols));
        return;
    }
    PlaceNewPuzzle(made.Clues, true);
    // Made but not saved: closing or opening another asks first.
    model_.SetModified(true);
    if (made.Level != generateChoice_.Level)
        dialogs_->ShowMessage(this, tr("この大きさでは「%1」の問題ができなかったので，「%2」の問題を作りました．")
                                        .arg(TGenerateDialog::LevelName(generateChoice_.Level),
                                            TGenerateDialog::LevelName(made.Level)));
}

void TFormMain::GenerateFailed(const QString& reason)
{
    CloseGenerateProgress();
    dialogs_->ShowMessage(this, tr("問題を作れませんでした：%1").arg(reason));
}

void TFormMain::CancelGenerating()
{
    generateJob_.Cancel();
    CloseGenerateProgress();
}

void TFormMain::CloseGenerateProgress()
{
    if (!generateProgress_) return;
    QProgressDialog* progress = generateProgress_;
    generateProgress_ = nullptr;
    progress->hide();
    // Cancelling gets here from the box's own signal, so deletion waits for the event loop.
    progress->deleteLater();
}

} // namespace quarvel
