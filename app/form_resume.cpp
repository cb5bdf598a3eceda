// A game in progress outlasts the window: kept in the program's data folder when the window
// closes, and offered again at the next start.
#include "form_main.h"

#include "error_dispatch.h"
#include "preferences.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quarvel {

namespace {
const char* const kQuitQuestion = QT_TRANSLATE_NOOP("quarvel::TFormMain", "保存してませんが，終了しますか");
} // namespace

QString TFormMain::KeptGamePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/kept-game.txt");
}

// A started game is kept, never asked about; anything else unsaved is asked about as ever.
// A game that cannot be kept says why and falls back on the question.
bool TFormMain::MayQuit()
{
    if (!model_.GameInProgress()) {
        QFile::remove(KeptGamePath()); // the game kept before is over or given up
        return MayDiscard(tr(kQuitQuestion));
    }
    bool kept = false;
    Guarded([&] {
        model_.KeepGame(KeptGamePath().toStdString());
        kept = true;
    });
    return kept || MayDiscard(tr(kQuitQuestion));
}

// After the first board is drawn: the game kept at the last quit, continued when the player
// wants it, in the playing panel with its clock running on.
void TFormMain::OfferKeptGame()
{
    const QString path = KeptGamePath();
    if (!QFileInfo::exists(path)) return;
    if (!Preferences::ResumeWithoutAsking()) {
        const TResumeAnswer answer = dialogs_->AskResume(
            this, tr("前回終了したときのゲームを続けますか ? "), tr("次からは聞かずに続ける"));
        if (!answer.Resume) {
            QFile::remove(path);
            return;
        }
        if (answer.Always) Preferences::SetResumeWithoutAsking(true);
    }
    ChooseMode(1);
    try {
        model_.ResumeGame(path.toStdString(), board_.ShowReading(this));
    } catch (const QuarvelError& error) {
        SetKeptGameAside(path, error);
        return;
    }
    model_.Continue();
}

// A kept game that cannot be read is moved out of the way under a name of its own, so that
// the next start does not stumble on it again, and nothing of it is lost.
void TFormMain::SetKeptGameAside(const QString& path, const QuarvelError& error)
{
    const QString aside = QFileInfo(path).absolutePath() + QStringLiteral("/kept-game-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".txt");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    dialogs_->ShowMessage(this,
        tr("前回終了したときのゲームを続けられません．\n%1\n\n%2")
            .arg(TErrorText::Of(error),
                moved ? tr("そのゲームは“%1”に残しました．").arg(aside)
                      : tr("そのゲームは“%1”のまま残っています．").arg(path)));
}

} // namespace quarvel
