// Nothing lost in the window: the program's own files kept from a save under their names,
// files that are no files refused at once, drops taken as copies, folders that cannot be
// written, a game left for the editing panel, Undo after a save, hints remembered across
// save and open, and made puzzles named after their clues.
#include "ordinary_user.h"
#include "window_fixture.h"

#include "board/clue_grid.h"
#include "files/clues_name.h"
#include "files/puzzle_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quarvel;
using namespace quarvel::test;

namespace {

const QByteArray kOneAnswer = "   1   2\r\n3.\r\n";

} // namespace

class HostileFilesTest : public WindowFixture {
    Q_OBJECT

    QString PuzzleName() { return QString::fromStdString(Form().Records().PuzzleName); }

    // Sends a drag offering `actions` and, when it is taken, its drop; the drop's work runs
    // once the drop has returned. Returns the action the window took, or none.
    std::optional<Qt::DropAction> Drop(QMimeData* data, Qt::DropActions actions, bool* ranLater = nullptr)
    {
        const QPoint at = Ui().PanelImage->geometry().center();
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(&Form(), &enter);
        if (!enter.isAccepted()) return std::nullopt;
        QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &drop);
        const qsizetype before = errors_.size() + dialogs_->messages.size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (ranLater) *ranLater = errors_.size() + dialogs_->messages.size() > before;
        return drop.isAccepted() ? std::optional(drop.dropAction()) : std::nullopt;
    }
    std::optional<Qt::DropAction> DropFile(
        const QString& path, Qt::DropActions actions = Qt::CopyAction, bool* ranLater = nullptr)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        return Drop(&data, actions, ranLater);
    }

    // The 2 x 2 example in `folder`, opened in the playing panel and started.
    void StartIn(const QString& folder, const QString& name = QStringLiteral("Quarvel901.txt"))
    {
        WriteAll(folder + "/" + name, kPuzzle901);
        OpenInPlay(folder + "/" + name);
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    // One row of two cells, a 3 in the first: one answer, the loop around both.
    void StartOneAnswer()
    {
        WriteAll(InDir("QuarvelOne.txt"), kOneAnswer);
        OpenInPlay(InDir("QuarvelOne.txt"));
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    void SolveOneAnswer()
    {
        for (QPoint e : {QPoint(1, 2), QPoint(1, 4), QPoint(2, 5), QPoint(3, 4), QPoint(3, 2), QPoint(2, 1)})
            Click(Qt::LeftButton, ElemPixel(e.x(), e.y()));
        QCOMPARE(Form().Mode(), mdIdle);
    }
    void AskHint()
    {
        Give(TCommand::Hint);
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY(Ui().LabelHint->isVisible());
    }
    // A folder an ordinary user may enter, holding what the test puts there.
    QString OpenFolder(const QString& name, mode_t mode)
    {
        chmod(QFile::encodeName(dir_->path()).constData(), 0755);
        QDir(dir_->path()).mkdir(name);
        const QString folder = InDir(name);
        chmod(QFile::encodeName(folder).constData(), mode);
        return folder;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Undo changes the position as much as Redo: after a save, Open asks again.
    void undoAfterASaveLeavesTheGameUnsaved()
    {
        StartIn(dir_->path());
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::LeftButton, ElemPixel(1, 4));
        Ui().ButtonPause->click();
        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        Ui().ButtonSaveAll->click();
        QVERIFY(!Form().Modified());
        Ui().ButtonContinue->click();
        Ui().ButtonUndo->click();
        QVERIFY(Form().Modified());
        Ui().ButtonPause->click();
        const size_t asked = dialogs_->requests.size();
        Ui().ButtonOpenAll->click(); // Cancel
        QCOMPARE(dialogs_->questions.size(), 1);
        QCOMPARE(dialogs_->requests.size(), asked); // no file dialog after Cancel
    }

    // A game left for the editing panel is paused, clock and moves kept, and Continue
    // offers it again; a board changed meanwhile is another puzzle, to be started.
    void leavingThePlayingPanelPausesTheGame()
    {
        StartIn(dir_->path());
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::LeftButton, ElemPixel(1, 4));
        ChooseMode(0);
        QVERIFY(!Form().Timer().isActive());
        const int32_t seconds = Form().Game().ElapsedSeconds;
        ChooseMode(1);
        QCOMPARE(EnabledCommandNames(), kPaused);
        QCOMPARE(Form().Game().HistoryCount, 2);
        QCOMPARE(Form().Game().ElapsedSeconds, seconds);
        Ui().ButtonContinue->click();
        QCOMPARE(Form().Mode(), mdPlay);
        QVERIFY(Ui().ButtonUndo->isEnabled());
        Click(Qt::LeftButton, ElemPixel(2, 5));
        QCOMPARE(Form().Game().HistoryCount, 3);

        // Paused first, then left: the same.
        Ui().ButtonPause->click();
        ChooseMode(0);
        ChooseMode(1);
        QCOMPARE(EnabledCommandNames(), kPaused);

        // A clue changed in the editing panel ends the game set aside.
        ChooseMode(0);
        Click(Qt::LeftButton, CellPixel(1, 2));
        Ui().NumberItems->button(1)->click();
        ChooseMode(1);
        QCOMPARE(EnabledCommandNames(), kPlayPanel);
    }

    // The records, the clue report and (for a puzzle) an answer file keep their names: the
    // dialog says why and asks again.
    void theSaveDialogRefusesTheProgramsOwnNames_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("puzzle as the clue report") << 1 << "CrossCheck.txt" << true;
        QTest::newRow("puzzle as the records") << 1 << "RecQuarvel.txt" << true;
        QTest::newRow("game as the records") << 2 << "RecQuarvel.txt" << true;
        QTest::newRow("game as the clue report") << 2 << "CrossCheck.txt" << true;
        QTest::newRow("puzzle as an answer file") << 1 << "Quarvel901_Kotae.txt" << true;
        QTest::newRow("game as an answer file") << 2 << "Quarvel901_Kotae.txt" << false;
        QTest::newRow("puzzle of a name like the report's") << 1 << "CrossCheck2.txt" << false;
    }
    void theSaveDialogRefusesTheProgramsOwnNames()
    {
        QFETCH(int, tag);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        const QByteArray records = "QuarvelAA                  412          2004/05/06\r\n";
        WriteAll(InDir("RecQuarvel.txt"), records);
        WriteAll(InDir("CrossCheck.txt"), "report\r\n");
        StartIn(dir_->path());
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Ui().ButtonPause->click();
        if (tag == 1) ChooseMode(0);
        dialogs_->requests.clear();
        dialogs_->paths = {InDir(name)}; // then the dialog is cancelled
        (tag == 1 ? Ui().ButtonSave : Ui().ButtonSaveAll)->click();
        QCOMPARE(dialogs_->requests.size(), size_t(refused ? 2 : 1));
        QCOMPARE(dialogs_->messages.size(), refused ? 1 : 0);
        if (refused) QVERIFY2(dialogs_->messages[0].contains(name), qPrintable(dialogs_->messages[0]));
        QCOMPARE(ReadAll(InDir("RecQuarvel.txt")), records);
        if (tag == 2 || refused) QCOMPARE(ReadAll(InDir("CrossCheck.txt")), QByteArray("report\r\n"));
        QCOMPARE(Form().Modified(), refused);
    }

    // A hint shown is help, even when its move is then made by hand: the solve sets no record.
    void aHintShownCountsAsHelp()
    {
        StartOneAnswer();
        AskHint();
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("もう一度押すと打ちます")));
        SolveOneAnswer();
        QVERIFY(dialogs_->messages.last().contains(QStringLiteral("ヒント")));
        QVERIFY(!QFile::exists(InDir("RecQuarvel.txt")));
        QVERIFY(!QFile::exists(InDir("QuarvelOne_Kotae.txt")));
    }

    // A game saved after a hint is still one with help when opened again, and its file is
    // the ordinary saved game; the same position reached without help sets its record.
    void aHintedGameStaysHintedAcrossSaveAndOpen()
    {
        StartOneAnswer();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        AskHint();
        Ui().ButtonPause->click();
        dialogs_->paths.push_back(InDir("QuarvelOne_.txt"));
        Ui().ButtonSaveAll->click();
        const QByteArray saved = ReadAll(InDir("QuarvelOne_.txt"));
        QVERIFY2(saved.startsWith(kOneAnswer + "   1 ") && saved.endsWith("\r\n   1   2   0\r\n")
                && saved.count("\r\n") == 4,
            saved.constData());

        Form().close();
        MakeForm(); // a new window: nothing of the last one's memory
        OpenInPlay(InDir("QuarvelOne_.txt"));
        Ui().ButtonContinue->click();
        SolveOneAnswer();
        QVERIFY(dialogs_->messages.last().contains(QStringLiteral("ヒント")));
        QVERIFY(!QFile::exists(InDir("RecQuarvel.txt")));

        // The same game, saved from a play without hints, sets its record.
        WriteAll(InDir("QuarvelOne_.txt"), kOneAnswer + "   1 777\r\n   1   2   0\r\n");
        dialogs_->answers = {true}; // the solved game was never saved
        OpenInPlay(InDir("QuarvelOne_.txt"));
        Ui().ButtonContinue->click();
        SolveOneAnswer();
        QVERIFY(QFile::exists(InDir("RecQuarvel.txt")));
    }

    // The window takes a drop only as a copy, so the source never removes its file, and
    // opens it after the drop has returned: its error box does not hold up the source.
    void aDropIsACopyOpenedAfterTheDropReturns()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        ChooseMode(1);
        QCOMPARE(DropFile(InDir("Quarvel901.txt"), Qt::CopyAction | Qt::MoveAction),
            std::optional(Qt::CopyAction));
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
        QVERIFY(QFile::exists(InDir("Quarvel901.txt")));
        QCOMPARE(DropFile(InDir("Quarvel901.txt"), Qt::MoveAction), std::nullopt);

        WriteAll(InDir("QuarvelBad.txt"), "   2   2\r\n2\r\n");
        bool ranLater = false;
        QVERIFY(DropFile(InDir("QuarvelBad.txt"), Qt::CopyAction, &ranLater));
        QVERIFY(ranLater);
        QCOMPARE(errors_.size(), 1);
        errors_.clear();
    }

    // A pipe or a huge file dropped or opened is refused at once, from what it is, and the
    // board stays.
    void filesThatAreNoTextAreRefusedAtOnce()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        OpenInPlay(InDir("Quarvel901.txt"));
        const QString fifo = InDir("QuarvelPipe.txt");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString huge = InDir("QuarvelHuge.txt");
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
        }
        QElapsedTimer clock;
        clock.start();
        QVERIFY(DropFile(fifo));
        dialogs_->paths.push_back(huge);
        Ui().ButtonOpenAll->click();
        QVERIFY(DropFile(huge));
        QCOMPARE(errors_.size(), 3);
        for (const QString& error : errors_)
            QVERIFY2(error.contains(InDir("QuarvelPipe.txt")) || error.contains(huge), qPrintable(error));
        errors_.clear();
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
        QCOMPARE(Form().Game().RowCount, 2);
        qInfo("refused in %lld ms", clock.elapsed());
    }

    // Starting and opening make no file: the records file comes with the first record.
    void startingOrOpeningMakesNoFile()
    {
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel000"));
        QVERIFY(Form().Game().ClueCount > 0);
        const QString other = OpenFolder("other", 0755);
        WriteAll(other + "/Quarvel901.txt", kPuzzle901);
        OpenInPlay(other + "/Quarvel901.txt");
        QCOMPARE(QDir(other).entryList(QDir::Files | QDir::Hidden), QStringList {"Quarvel901.txt"});
        QVERIFY(!QFile::exists(InDir("RecQuarvel.txt")));
    }

    // Records that cannot be read keep the sample from nothing: it shows, then the error
    // names the file.
    void aForeignRecordsFileAtStartStillShowsTheSample()
    {
        WriteAll(InDir("RecQuarvel.txt"), QByteArray("\xff\xfeQ\0u\0", 6));
        Form().close();
        MakeForm();
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(InDir("RecQuarvel.txt")), qPrintable(errors_[0]));
        errors_.clear();
        QCOMPARE(PuzzleName(), QStringLiteral("Quarvel000"));
        QCOMPARE(Form().Game().ClueCount, 117);
    }

    // A folder the user may not write still opens its puzzles; the solve then says that the
    // record and the answer file could not be written there, naming the folder.
    void aFolderThatCannotBeWrittenOpensAndTellsAtTheSolve()
    {
        if (!OrdinaryUser::Possible()) QSKIP("cannot take the rights of an ordinary user");
        const QString folder = OpenFolder("readonly", 0755);
        WriteAll(folder + "/Quarvel901.txt", kPuzzle901);
        chmod(QFile::encodeName(folder).constData(), 0555);
        {
            OrdinaryUser user;
            if (faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0)
                QSKIP("the folder stays writable here");
            OpenInPlay(folder + "/Quarvel901.txt");
            QCOMPARE(PuzzleName(), QStringLiteral("Quarvel901"));
            Ui().ButtonStart->click();
            SolveLoop901();
        }
        QCOMPARE(errors_, QStringList());
        QCOMPARE(dialogs_->messages.size(), 2);
        QVERIFY2(
            dialogs_->messages[1].contains(QDir(folder).absolutePath()), qPrintable(dialogs_->messages[1]));
        QVERIFY(Form().Modified()); // the solved game can still be saved elsewhere
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"Quarvel901.txt"});
    }

    // A records file the user may not write is left as it is, and the solve says so.
    void aRecordsFileThatCannotBeWrittenIsKept()
    {
        if (!OrdinaryUser::Possible()) QSKIP("cannot take the rights of an ordinary user");
        const QString folder = OpenFolder("locked", 0777);
        const QByteArray records = "QuarvelAA                  412          2004/05/06\r\n";
        WriteAll(folder + "/RecQuarvel.txt", records);
        chmod(QFile::encodeName(folder + "/RecQuarvel.txt").constData(), 0444);
        {
            OrdinaryUser user;
            StartIn(folder);
            SolveLoop901();
        }
        QCOMPARE(ReadAll(folder + "/RecQuarvel.txt"), records);
        QCOMPARE(dialogs_->messages.size(), 2);
        QVERIFY2(dialogs_->messages[1].contains(QDir(folder).absolutePath() + "/RecQuarvel.txt"),
            qPrintable(dialogs_->messages[1]));
        QVERIFY(!QFile::exists(folder + "/Quarvel901_Kotae.txt"));
    }

    // A made or pasted puzzle is named after its clues; a name the folder keeps for other
    // clues is not taken, nor its record.
    void madePuzzlesAreNamedAfterTheirClues()
    {
        TClueGrid clues(2, 2);
        clues.SetClue(1, 1, 2);
        clues.SetClue(2, 2, 2);
        const std::string own = CluesName("QuarvelP", clues);
        QVERIFY(own.size() <= 20);
        // Another puzzle under that name, with a record.
        WriteAll(InDir(QString::fromStdString(own) + ".txt"), "   1   1\r\n3\r\n");
        WriteAll(InDir("RecQuarvel.txt"),
            QByteArray::fromStdString(own).leftJustified(20, ' ') + "        21          2004/05/06\r\n");
        ChooseMode(0);
        QApplication::clipboard()->setText(QStringLiteral("https://puzz.link/p?slither/2/2/c2"));
        Ui().ButtonPaste->click();
        QVERIFY(PuzzleName().startsWith("QuarvelP"));
        QVERIFY(PuzzleName() != QString::fromStdString(own));
        QVERIFY(Form().windowTitle().endsWith(QStringLiteral("　（記録なし）")));

        Form().SetGenerateSeed(5);
        dialogs_->generate = {{5, 5, rfEasy}, {5, 5, rfEasy}};
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        const QString first = PuzzleName();
        QCOMPARE(first, QString::fromStdString(CluesName("QuarvelA", CluesOf(Form().Game()))));
        dialogs_->answers = {true};
        Ui().ButtonGenerate->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QVERIFY(PuzzleName().startsWith("QuarvelA"));
        QVERIFY(PuzzleName() != first);
    }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
