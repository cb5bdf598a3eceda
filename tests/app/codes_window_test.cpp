// Puzzle codes in the window: pasted in either panel (button or Ctrl+V), given out by the
// code button, and files or codes dropped on the window, each opening as the panel's Open
// would, and the faults leaving the board as it was.
#include "window_fixture.h"

#include "app/code_dialog.h"
#include "board/clue_grid.h"
#include "files/puzzle_url.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Three columns, two rows: a 2, a clue whose number is hidden, a 3.
const QString kHiddenCode = QStringLiteral("https://puzz.link/p?slither/3/2/2.g3h");
const QString kFaultyCode = QStringLiteral("slither/3/2/2.g4h");
// The 2 x 2 example as the two codes write it.
const QString kUrl901 = QStringLiteral("https://puzz.link/p?slither/2/2/c2");
const QString kGameId901 = QStringLiteral("2x2t0:2b2");

TClueGrid HiddenCodeClues()
{
    TClueGrid clues(2, 3);
    clues.SetClue(1, 1, 2);
    clues.SetClue(2, 1, 3);
    return clues;
}

} // namespace

class CodesWindowTest : public WindowFixture {
    Q_OBJECT

    TClueGrid Clues() { return CluesOf(Form().Game()); }
    QString PuzzleName() { return QString::fromStdString(Form().Records().PuzzleName); }

    void Open901(int panel)
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        ChooseMode(panel);
        dialogs_->paths.push_back(InDir("Quarvel901.txt"));
        (panel == 0 ? Ui().ButtonOpen : Ui().ButtonOpenAll)->click();
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
    }
    // An unsaved change in the editing panel: a clue typed.
    void EditAClue()
    {
        Click(Qt::LeftButton, CellPixel(1, 2));
        Ui().NumberItems->button(1)->click();
        QVERIFY(Form().Modified());
    }

    // Sends a drag and, when it is taken, its drop; returns whether the drag was taken.
    bool Drop(QMimeData* data)
    {
        const QPoint at = Ui().PanelImage->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(&Form(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &drop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the drop's work follows it
        return true;
    }
    bool DropFile(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        return Drop(&data);
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Editing, the puzzle waits for Start as after Open; playing, the buttons stay.
    void pasteOpensTheCodeAsThePanelsOpen_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("editing, button") << 0 << false << kPuzzleReadEditing;
        QTest::newRow("editing, Ctrl+V") << 0 << true << kPuzzleReadEditing;
        QTest::newRow("playing, button") << 1 << false << kPlayPanel;
        QTest::newRow("playing, Ctrl+V") << 1 << true << kPlayPanel;
    }
    void pasteOpensTheCodeAsThePanelsOpen()
    {
        QFETCH(int, panel);
        QFETCH(bool, byKey);
        QFETCH(QString, enabled);
        ChooseMode(panel);
        QApplication::clipboard()->setText(kHiddenCode + "\n");
        if (byKey)
            QTest::keyClick(&Form(), Qt::Key_V, Qt::ControlModifier);
        else
            Give(panel == 0 ? TCommand::Paste : TCommand::PasteAll);
        QCOMPARE(Clues(), HiddenCodeClues());
        QCOMPARE(PuzzleName(), QString::fromStdString(PuzzleCodeName(HiddenCodeClues())));
        QVERIFY(Form().windowTitle().contains(PuzzleName()));
        QCOMPARE(EnabledCommandNames(), enabled);
        QVERIFY(!Form().Modified());
        QVERIFY(dialogs_->questions.isEmpty());
        QCOMPARE(dialogs_->messages.size(), 1); // the hidden clue, said
        QVERIFY(dialogs_->messages[0].contains(QLatin1Char('1')));
        // Saved, the puzzle is proposed under its name from the code.
        ChooseMode(1 - panel);
        ChooseMode(0);
        Ui().ButtonSave->click();
        QCOMPARE(dialogs_->requests.size(), size_t(1));
        QCOMPARE(dialogs_->requests.back().fileName, PuzzleName());
    }

    // Paste goes with Open: not while a game is played.
    void pasteWaitsWhileAGameIsPlayed()
    {
        StartPlay901();
        QVERIFY(!Enabled(TCommand::PasteAll));
        QApplication::clipboard()->setText(kHiddenCode);
        QTest::keyClick(&Form(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
        QCOMPARE(Form().Mode(), mdPlay);
    }

    // Unsaved changes: the question comes before the board is replaced; a faulty code or no
    // code at all is told before any question, and the board stays.
    void aPasteAsksFirstAndAFaultChangesNothing()
    {
        Open901(0);
        EditAClue();
        const TClueGrid edited = Clues();

        QApplication::clipboard()->setText(QStringLiteral("not a puzzle"));
        Ui().ButtonPaste->click();
        QCOMPARE(dialogs_->messages.size(), 1);
        QApplication::clipboard()->setText(kFaultyCode);
        Ui().ButtonPaste->click();
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("4"), qPrintable(errors_[0]));
        errors_.clear();
        QVERIFY(dialogs_->questions.isEmpty());
        QCOMPARE(Clues(), edited);

        QApplication::clipboard()->setText(kHiddenCode);
        Ui().ButtonPaste->click(); // Cancel
        QCOMPARE(dialogs_->questions.size(), 1);
        QCOMPARE(Clues(), edited);
        QVERIFY(Form().Modified());
        dialogs_->answers.push_back(true);
        Ui().ButtonPaste->click();
        QCOMPARE(Clues(), HiddenCodeClues());
    }

    // The code button copies the URL and shows both codes; the URL pastes back to the same
    // clues.
    void theCodeButtonGivesBothCodes()
    {
        Open901(0);
        QVERIFY(Ui().ButtonCode->isEnabled());
        Ui().ButtonCode->click();
        QCOMPARE(QApplication::clipboard()->text(), kUrl901);
        QCOMPARE(dialogs_->codes, QStringList({kUrl901, kGameId901}));
        const TClueGrid clues = Clues();
        Ui().ButtonPaste->click();
        QCOMPARE(Clues(), clues);
        QVERIFY(PuzzleName().startsWith("QuarvelP"));
    }

    void theCodeDialogCopiesEitherCode()
    {
        TCodeDialog dialog(&Form(), kUrl901, kGameId901);
        QCOMPARE(dialog.UrlField()->text(), kUrl901);
        QVERIFY(dialog.UrlField()->isReadOnly() && dialog.GameIdField()->isReadOnly());
        dialog.CopyGameIdButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), kGameId901);
        dialog.CopyUrlButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), kUrl901);
    }

    // A file dropped opens as the panel's Open: a puzzle, a saved game, a file that holds a
    // code; dropped text that is a code opens too.
    void aDroppedFileOpensAsThePanelsOpen()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        WriteAll(InDir("code.txt"), kHiddenCode.toUtf8() + "\r\n");
        QVERIFY(!DropFile(InDir("Quarvel901.txt"))); // no panel shown, no Open to do it
        ChooseMode(1);
        QVERIFY(DropFile(InDir("Quarvel901.txt")));
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
        QVERIFY(DropFile(InDir("code.txt")));
        QCOMPARE(Clues(), HiddenCodeClues());

        QMimeData text;
        text.setText(kGameId901);
        QVERIFY(Drop(&text));
        QCOMPARE(PuzzleName(), QString::fromStdString(PuzzleCodeName(Clues())));
        QCOMPARE(Clues().Clue(2, 2), 2);

        QMimeData other;
        other.setText(QStringLiteral("hello"));
        QVERIFY(!Drop(&other));
        Ui().ButtonStart->click();
        QVERIFY(!DropFile(InDir("Quarvel901.txt"))); // a game on: Open waits
    }

    // A saved game dropped on the playing panel waits for Continue, as its Open does.
    void aDroppedSavedGameWaitsForContinue()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Ui().ButtonPause->click();
        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        Ui().ButtonSaveAll->click();
        Open901(1);
        QVERIFY(DropFile(InDir("Quarvel901_.txt")));
        QCOMPARE(Form().Game().HistoryCount, 1);
        QVERIFY(Ui().ButtonContinue->isEnabled());
    }

    // A faulty code in a dropped file: the error names the file and the fault.
    void aFaultyDroppedCodeNamesItsFile()
    {
        Open901(0);
        WriteAll(InDir("faulty.txt"), kFaultyCode.toUtf8());
        QVERIFY(DropFile(InDir("faulty.txt")));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("faulty.txt") && errors_[0].contains("4"), qPrintable(errors_[0]));
        QVERIFY(DropFile(dir_->path())); // a folder: refused as Open refuses it
        QCOMPARE(errors_.size(), 2);
        QVERIFY2(errors_[1].contains(dir_->path()), qPrintable(errors_[1]));
        errors_.clear();
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
        QCOMPARE(Clues().Clue(1, 1), 2);
    }
};

QTEST_MAIN(CodesWindowTest)
#include "codes_window_test.moc"
