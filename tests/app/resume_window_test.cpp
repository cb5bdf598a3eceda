// A game in progress outlasts the window: quitting keeps it in the data folder, and the
// next start offers it, or continues it at once when the player chose so.
#include "window_fixture.h"

#include "app/preferences.h"

#include <QStandardPaths>

using namespace quarvel;
using namespace quarvel::test;

// Plays in one real window, ends it and builds another in the same scratch folder, so what the
// second one knows of the game must come from files. Quit destroys the form, and MakeForm then
// makes a new one with a fresh dialog script, so after each start the recorded questions and
// messages count from zero. The answer to the resume question has to be handed to MakeForm,
// because the window asks while it starts. Between Quit and MakeForm neither Form(), Ui() nor
// dialogs_ may be used.
class ResumeWindowTest : public WindowFixture {
    Q_OBJECT

    QString Kept() const { return TFormMain::KeptGamePath(); }
    void Quit()
    {
        Ui().ButtonClose->click();
        // No answers are scripted, so a question about unsaved work would get Cancel and leave the
        // window visible: this also checks that none blocked the quit.
        QVERIFY(!Form().isVisible());
        form_.reset();
    }
    QStringList FilesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void quittingKeepsTheGameAndTheNextStartContinuesIt()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Click(Qt::RightButton, ElemPixel(3, 2));
        // Longer than one second, so that the play time carried over is at least 1 when
        // BaseSeconds is checked.
        QTest::qWait(1100);
        const QStringList puzzleFolder = FilesIn(dir_->path());
        Quit();
        QVERIFY(QFile::exists(Kept()));
        QVERIFY(!Kept().startsWith(InDir(QStringLiteral("Quarvel"))));

        // The records folder checked below must come from the kept game, since the current folder
        // no longer leads to the puzzle.
        QDir::setCurrent(InDir(QStringLiteral("data"))); // started elsewhere this time
        MakeForm({{.Resume = true}});
        QTRY_COMPARE(Form().Game().RowCount, 2);
        QCOMPARE(dialogs_->resumeQuestions.size(), 1);
        QCOMPARE(Form().Game().HistoryCount, 2);
        QCOMPARE(Form().Game().Board(3, 2).EdgeState(), esCrossed);
        QVERIFY(Form().Game().BaseSeconds >= 1);
        QCOMPARE(Form().Records().PuzzleName, std::string("Quarvel901"));
        QCOMPARE(QString::fromStdString(Form().Records().Folder), dir_->path());
        QCOMPARE(Form().Mode(), mdPlay);
        QVERIFY(Form().Timer().isActive());
        QVERIFY(Ui().PanelPuzzle->isVisible());
        // The edge crossed at (3, 2) lies between two cells, off this outer loop, so it does not
        // hinder the solution.
        SolveLoop901();
        // TearDown compares the current folder with startDir_, so it has to be restored here.
        QDir::setCurrent(startDir_);
        QVERIFY(dialogs_->messages.contains(QStringLiteral("　　お　め　で　と　う　　")));
        QVERIFY(ReadAll(InDir(QStringLiteral("RecQuarvel.txt"))).startsWith("Quarvel901"));
        QStringList solved = puzzleFolder
            + QStringList {QStringLiteral("Quarvel901_Kotae.txt"), QStringLiteral("RecQuarvel.txt")};
        // FilesIn lists by name and QCOMPARE heeds the order.
        solved.sort();
        QCOMPARE(FilesIn(dir_->path()), solved); // nothing of the kept game beside the puzzle

        Quit(); // nothing in progress: the kept game goes
        QVERIFY(!QFile::exists(Kept()));
    }

    void aDeclinedGameGoesAndAlwaysContinuesWithoutAsking()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Quit();
        MakeForm(); // declines
        QCoreApplication::processEvents();
        QTRY_COMPARE(dialogs_->resumeQuestions.size(), 1);
        QCOMPARE(Form().Game().RowCount, 15); // the sample
        QVERIFY(!QFile::exists(Kept()));

        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Quit();
        MakeForm({{.Resume = true, .Always = true}});
        QTRY_COMPARE(Form().Game().RowCount, 2);
        QVERIFY(Preferences::ResumeWithoutAsking());
        // No move was made since the resume, yet the game must be kept again, with its history of
        // 1.
        Quit();
        // The empty script would decline if asked, so a board of 2 rows instead of the sample's 15
        // shows that the stored choice was used.
        MakeForm();
        QTRY_COMPARE(Form().Game().RowCount, 2);
        QVERIFY(dialogs_->resumeQuestions.isEmpty());
        QCOMPARE(Form().Game().HistoryCount, 1);
    }

    void aDamagedKeptGameIsToldAndSetAside()
    {
        Quit();
        QVERIFY(QDir().mkpath(QFileInfo(Kept()).path()));
        // The text ends after the size line: 2 rows are announced and none follow.
        WriteAll(Kept(), "QuarvelKeptGame 1\r\nname Quarvel901\r\nfolder /\r\nhinted 0\r\n\r\n   2   9\r\n");
        MakeForm({{.Resume = true}});
        QTRY_COMPARE(dialogs_->messages.size(), 1);
        QVERIFY2(dialogs_->messages[0].contains(Kept()), qPrintable(dialogs_->messages[0]));
        QCOMPARE(Form().Game().RowCount, 15);
        QVERIFY(!QFile::exists(Kept()));
        const QStringList aside
            = QDir(QFileInfo(Kept()).path()).entryList({QStringLiteral("kept-game-*.txt")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(dialogs_->messages[0].contains(aside[0]));
        QVERIFY(ReadAll(QFileInfo(Kept()).path() + '/' + aside[0]).endsWith("   2   9\r\n"));
    }

    // A data folder that cannot be made (a file stands in its place) keeps no game: Quit
    // says why and asks as before.
    void aGameThatCannotBeKeptFallsBackOnTheQuestion()
    {
        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        const QString data = QFileInfo(Kept()).path();
        QVERIFY(QDir().mkpath(QFileInfo(data).path()));
        WriteAll(data, "not a folder");
        // Clicked directly, as Quit() expects the window to close.
        Ui().ButtonClose->click(); // Cancel
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(data), qPrintable(errors_[0]));
        // The error was expected; left in the list, it would fail TearDown.
        errors_.clear();
        QCOMPARE(dialogs_->questions, QStringList {QStringLiteral("保存してませんが，終了しますか")});
        QVERIFY(Form().isVisible());
    }
};

QTEST_MAIN(ResumeWindowTest)
#include "resume_window_test.moc"
