// Sequences of ordinary commands that must lose nothing: records of other puzzles and
// folders, answer files and unsaved edits.
#include "app/solution_watch.h"
#include "window_fixture.h"

#include <QDate>
#include <QLabel>
#include <QLocale>

#include <stdexcept>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Records of two other puzzles, as a records file holds them.
const QByteArray kOtherRecords = "QuarvelAA                  412          2004/05/06\r\n"
                                 "QuarvelZZ                 1985          2004/05/09\r\n";

QString RecordDateNow()
{
    return QString::fromStdString(RecordDate(QLocale::system(), QDate::currentDate()));
}

} // namespace

class DataSafetyTest : public WindowFixture {
    Q_OBJECT

    QString MakeFolder(const QString& name, const QByteArray& records)
    {
        QDir(dir_->path()).mkdir(name);
        const QString folder = InDir(name);
        if (!records.isNull()) WriteAll(folder + "/RecQuarvel.txt", records);
        return folder;
    }

    // The 2 x 2 example under another name, opened in the playing panel and started.
    void StartPuzzleIn(const QString& folder, const QString& name)
    {
        WriteAll(folder + "/" + name, kPuzzle901);
        OpenInPlay(folder + "/" + name);
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }

    QByteArray RecordLine(const QByteArray& name)
    {
        const QByteArray date = RecordDateNow().toUtf8();
        return name.leftJustified(20, ' ') + QByteArray("0").rightJustified(10, ' ')
            + date.rightJustified(20, ' ') + "\r\n";
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // A name the records file cannot hold refuses the file before anything changes: the
    // previous puzzle's record and answer file stay safe.
    void aRefusedNameChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hangul") << QStringLiteral("퍼즐.txt");
        QTest::newRow("emoji") << QStringLiteral("Quarvel\U0001F600.txt");
        QTest::newRow("line break") << QStringLiteral("Quar\nvel.txt");
    }
    void aRefusedNameChangesNothing()
    {
        QFETCH(QString, name);
        StartPuzzleIn(dir_->path(), QStringLiteral("Quarvel901.txt"));
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Ui().ButtonPause->click();
        const QString caption = Form().windowTitle();
        const TLattice board = Form().Game().Board;
        WriteAll(InDir(name), "   1   1\r\n.\r\n");

        dialogs_->answers = {true};
        dialogs_->paths.push_back(InDir(name));
        Ui().ButtonOpenAll->click();
        QCOMPARE(Form().Game().RowCount, 2);
        QVERIFY(Form().Game().Board == board);
        QCOMPARE(Form().Game().HistoryCount, 1);
        QCOMPARE(Form().windowTitle(), caption);
        QCOMPARE(QString::fromStdString(Form().Records().PuzzleName), QStringLiteral("Quarvel901"));
        QVERIFY(Form().Modified());
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(name), qPrintable(errors_[0]));
        errors_.clear();

        ChooseMode(0); // the editing panel's Save refuses it before writing
        dialogs_->paths.push_back(InDir("x" + name));
        Ui().ButtonSave->click();
        QCOMPARE(errors_.size(), 1);
        errors_.clear();
        QVERIFY(!QFile::exists(InDir("x" + name)));
        QVERIFY(!QFile::exists(InDir("CrossCheck.txt")));
        QCOMPARE(Form().windowTitle(), caption);
        QVERIFY(Form().Modified());
    }

    // A record goes into the records file of the folder it is written to, beside that
    // file's own lines; the folder the puzzle came from keeps its file as it was.
    void aRecordJoinsTheRecordsOfTheFolderItIsWrittenTo()
    {
        const QString a = MakeFolder("A", "QuarvelB                     7          2004/05/06\r\n");
        const QString b = MakeFolder("B", kOtherRecords);
        StartPuzzleIn(a, QStringLiteral("QuarvelX.txt"));
        Ui().ButtonPause->click();
        dialogs_->paths.push_back(b + "/QuarvelX_.txt");
        Ui().ButtonSaveAll->click();
        Ui().ButtonContinue->click();
        SolveLoop901();
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(ReadAll(a + "/RecQuarvel.txt"),
            QByteArray("QuarvelB                     7          2004/05/06\r\n"));
        QCOMPARE(ReadAll(b + "/RecQuarvel.txt"),
            kOtherRecords.left(52) + RecordLine("QuarvelX") + kOtherRecords.mid(52));
        QVERIFY(QFile::exists(b + "/QuarvelX_Kotae.txt"));
        QCOMPARE(Form().windowTitle(), kCaptionPrefix + QStringLiteral("QuarvelX         0分 0秒"));

        // A new puzzle saved into a folder with records of its own, then solved there.
        const QString c = MakeFolder("C", kOtherRecords);
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click();
        dialogs_->paths.push_back(c + "/QuarvelQ.txt");
        Ui().ButtonSave->click();
        QVERIFY(QFile::exists(c + "/CrossCheck.txt")); // beside the puzzle
        QCOMPARE(dialogs_->requests.back().folder, b); // the dialog starts where the files were last
        ChooseMode(1);
        Ui().ButtonStart->click();
        for (QPoint e : {QPoint(1, 2), QPoint(2, 1), QPoint(2, 3), QPoint(3, 2)}) // a loop around a cell
            Click(Qt::LeftButton, ElemPixel(e.x(), e.y()));
        QCOMPARE(dialogs_->messages.size(), 2);
        QCOMPARE(ReadAll(c + "/RecQuarvel.txt"),
            kOtherRecords.left(52) + RecordLine("QuarvelQ") + kOtherRecords.mid(52));
        QCOMPARE(ReadAll(b + "/RecQuarvel.txt").count("\r\n"), 3);
    }

    // A read that fails in another folder leaves that folder without the records of this
    // one, and this folder stays the one records go to.
    void aFailedOpenElsewhereWritesNoRecordsThere()
    {
        const QString a = MakeFolder("A", kOtherRecords);
        const QString c = MakeFolder("C", QByteArray());
        StartPuzzleIn(a, QStringLiteral("QuarvelX.txt"));
        Ui().ButtonPause->click();
        WriteAll(c + "/QuarvelBad.txt", "   2   2\r\n2\r\n");
        dialogs_->paths.push_back(c + "/QuarvelBad.txt");
        Ui().ButtonOpenAll->click();
        QCOMPARE(errors_.size(), 1);
        errors_.clear();
        const QByteArray left = ReadAll(c + "/RecQuarvel.txt");
        QVERIFY2(left == "<missing>" || left.isEmpty(), left.constData());
        QCOMPARE(QString::fromStdString(Form().Records().Folder), QDir(a).absolutePath());

        WriteAll(c + "/QuarvelY.txt", kPuzzle901); // a good file there makes no records file yet
        dialogs_->paths.push_back(c + "/QuarvelY.txt");
        Ui().ButtonOpenAll->click();
        QCOMPARE(ReadAll(c + "/RecQuarvel.txt"), QByteArray("<missing>"));
        QCOMPARE(ReadAll(a + "/RecQuarvel.txt"), kOtherRecords);
    }

    void theRecordDateAlwaysFitsTheRecordsFile_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("ownForm");
        QTest::newRow("Japanese") << QStringLiteral("ja_JP") << true;
        QTest::newRow("English") << QStringLiteral("en_US") << true;
        QTest::newRow("Arabic digits") << QStringLiteral("ar_EG") << false;
        QTest::newRow("Persian digits") << QStringLiteral("fa_IR") << false;
    }
    void theRecordDateAlwaysFitsTheRecordsFile()
    {
        QFETCH(QString, locale);
        QFETCH(bool, ownForm);
        const QDate date(2026, 12, 17);
        const QString written = QString::fromStdString(RecordDate(QLocale(locale), date));
        QCOMPARE(written == QLocale(locale).toString(date, QLocale::ShortFormat), ownForm);
        if (!ownForm) QCOMPARE(written, QStringLiteral("2026/12/17"));
    }

    // Also run with the user's locale set to one whose dates the records file cannot hold.
    void aSolveWritesItsRecordAndAnswerUnderAnyLocale()
    {
        StartPuzzleIn(dir_->path(), QStringLiteral("Quarvel901.txt"));
        SolveLoop901();
        QCOMPARE(ReadAll(InDir("RecQuarvel.txt")), RecordLine("Quarvel901"));
        QVERIFY(QFile::exists(InDir("Quarvel901_Kotae.txt")));
        QVERIFY(!Form().Modified());
    }

    // A press that changes nothing keeps an unsaved clue unsaved, and Quit still asks.
    void aRefusedPressKeepsUnsavedWork()
    {
        ChooseMode(0);
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click();
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(0)->click();
        QVERIFY(Form().Modified());
        ChooseMode(1);
        Ui().ButtonStart->click();
        Click(Qt::LeftButton, ElemPixel(1, 2)); // beside the 0: refused
        Click(Qt::RightButton, ElemPixel(1, 2));
        Click(Qt::RightButton, ElemPixel(1, 2)); // crossed already: nothing
        QCOMPARE(Form().Game().HistoryCount, 1);
        Ui().ButtonUndo->click();
        Click(Qt::LeftButton, ElemPixel(1, 2)); // refused again, with nothing in the history
        QVERIFY(Form().Modified());
        Ui().ButtonPause->click();
        Ui().ButtonOpenAll->click(); // Cancel
        QCOMPARE(dialogs_->questions.size(), 1);
        QVERIFY(dialogs_->requests.empty());
    }

    void newAsksBeforeDiscardingUnsavedWork()
    {
        ChooseMode(0);
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(2)->click();
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click(); // Cancel
        QCOMPARE(
            dialogs_->questions, QStringList {QStringLiteral("保存してませんが，新しい問題を作りますか ? ")});
        QCOMPARE(Form().Game().RowCount, 15);
        QCOMPARE(Form().Game().Board(2, 2).Value, 2);
        QVERIFY(!Ui().RadioGroupSize->isVisible());
        QVERIFY(Form().Modified());
        dialogs_->answers = {true};
        Ui().ButtonNew->click();
        Ui().SizeItems->button(0)->click();
        QCOMPARE(Form().Game().RowCount, 10);
    }

    void aFailingAnswerCountIsShownAndEditingGoesOn()
    {
        ChooseMode(0);
        Form().SolutionWatch().SetCounter(
            [](const TClueGrid&, std::stop_token) -> TSolveResult { throw std::bad_alloc(); });
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(1)->click();
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("解：調査失敗"));
        Form().SolutionWatch().SetCounter(
            [](const TClueGrid& clues, std::stop_token stop) { return CountSolutions(clues, stop); });
        Click(Qt::LeftButton, CellPixel(1, 1));
        Ui().NumberItems->button(4)->click();
        QTRY_VERIFY(Ui().LabelKai->text() != QStringLiteral("解：調査中…"));
        QVERIFY(Ui().LabelKai->text() != QStringLiteral("解：調査失敗"));
    }

    // Every new game starts with blue lines, whatever the solve before left red.
    void aNewGameAfterASolveDrawsBlueLines()
    {
        StartPuzzleIn(dir_->path(), QStringLiteral("Quarvel901.txt"));
        SolveLoop901();
        QCOMPARE(Form().Game().LineColor, clRed);
        Ui().ButtonStart->click();
        QCOMPARE(Form().Game().LineColor, clBlue);
        SolveLoop901();
        OpenInPlay(InDir("Quarvel901_Kotae.txt"));
        QCOMPARE(Form().Game().LineColor, clBlue);
        QCOMPARE(Form().Image()->PixelColor(ElemPixel(1, 2).x(), ElemPixel(1, 2).y()), clBlue);
    }

    // After Open the clock shows the opened game's time, and after a record the caption
    // shows the new best at once.
    void theClockAndCaptionFollowTheGame()
    {
        StartPlay901();
        QTRY_COMPARE_WITH_TIMEOUT(Ui().PanelTime->text(), QStringLiteral("   0分 1秒"), 3000);
        Ui().ButtonPause->click();
        dialogs_->paths.push_back(InDir("Quarvel901.txt"));
        Ui().ButtonOpenAll->click();
        QCOMPARE(Ui().PanelTime->text(), QStringLiteral("   0分 0秒"));
        WriteAll(InDir("Quarvel902_.txt"), kPuzzle901 + "   1 75\r\n   1   2   0\r\n");
        dialogs_->paths.push_back(InDir("Quarvel902_.txt"));
        Ui().ButtonOpenAll->click();
        QCOMPARE(Ui().PanelTime->text(), QStringLiteral("   1分15秒"));
        Ui().ButtonStart->click();
        SolveLoop901();
        QVERIFY(
            Form().windowTitle().endsWith(QStringLiteral("         1分") + Ui().PanelTime->text().right(3)));
    }

    void aPressBeforeStartSaysHowToBegin()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        OpenInPlay(InDir("Quarvel901.txt"));
        Click(Qt::LeftButton, ElemPixel(1, 2));
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("開始で始めます"));
        Ui().ButtonStart->click();
        QCOMPARE(Ui().PanelMasu->text(), QString()); // started: the advice is gone
        Ui().ButtonPause->click();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("続行で再開します"));
        QCOMPARE(Form().Game().HistoryCount, 0);
    }
};

QTEST_MAIN(DataSafetyTest)
#include "data_safety_test.moc"
