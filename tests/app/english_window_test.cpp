// The window in English, driven as a user drives it: every text it shows comes from the
// translation, while the files it writes are the same as in Japanese.
#include "app/code_dialog.h"
#include "app/help_sections.h"
#include "app/help_text.h"
#include "app/sheet_dialog.h"
#include "error_samples.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cstring>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Kana and kanji: what no text of the English window may hold.
const QRegularExpression kJapanese(
    QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

} // namespace

class EnglishWindowTest : public ErrorWindowFixture {
    Q_OBJECT

    // The texts of every control and menu, shown or not, with the window's title and the
    // help. The language menu names each language in its own.
    QStringList WindowTexts()
    {
        QStringList texts {Form().windowTitle(), Ui().MemoSetsumei->toPlainText()};
        for (const QWidget* control : Form().findChildren<QWidget*>()) {
            texts << control->toolTip();
            if (const auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
            if (const auto* box = qobject_cast<const QGroupBox*>(control)) texts << box->title();
            if (const auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
            if (const auto* menu = qobject_cast<const QMenu*>(control)) texts << menu->title();
            for (const QAction* action : control->actions())
                if (!Ui().Languages->actions().contains(action)) texts << action->text() << action->toolTip();
        }
        for (int i = 0; i < kCommandCount; ++i)
            texts << Form().Commands().Action(TCommand(i))->text()
                  << Form().Commands().Action(TCommand(i))->toolTip();
        return texts;
    }

    void VerifyNoJapanese(const QStringList& texts)
    {
        for (const QString& text : texts)
            QVERIFY2(!text.contains(kJapanese), qPrintable(text));
    }

private slots:
    void initTestCase() { language_ = TLanguage::English; }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void startUpShowsEnglishCaptionsAndHelp()
    {
        QCOMPARE(Form().windowTitle(), QStringLiteral("Quarvel"));
        QCOMPARE(Ui().MenuItems->button(0)->text(), QStringLiteral("Editing"));
        QCOMPARE(Ui().MenuItems->button(1)->text(), QStringLiteral("Playing"));
        QCOMPARE(Ui().ButtonSetsumei->text(), QStringLiteral("Help"));
        QCOMPARE(Ui().PanelTime->text(), QStringLiteral("   0 min  0 s"));
        const QStringList help = Ui().MemoSetsumei->toPlainText().split('\n');
        QCOMPARE(help.size(), THelpText::kLineCount);
        QCOMPARE(help[4], QStringLiteral("      (2) Thick lines never cross or branch."));
        VerifyNoJapanese(WindowTexts());
    }

    // New with an unsaved clue asks first; the new board's caption, answer count and save
    // dialog speak English, and the proposed name and the file stay as in Japanese.
    void editingANewPuzzleInEnglish()
    {
        ChooseMode(0);
        QCOMPARE(Ui().LabelMondai->text(), QStringLiteral("Editing"));
        Click(Qt::LeftButton, CellPixel(1, 1));
        QCOMPARE(Ui().RadioGroupNumber->title(), QStringLiteral("Lines"));
        QCOMPARE(Ui().NumberItems->button(4)->text(), QStringLiteral("None"));
        Ui().NumberItems->button(3)->click();
        Ui().ButtonNew->click();
        QCOMPARE(Ui().SizeItems->button(0)->text(), QStringLiteral("Small  10x10"));
        Ui().SizeItems->button(0)->click(); // Cancel
        QCOMPARE(dialogs_->questions,
            QStringList {QStringLiteral("There are unsaved changes. Make a new puzzle anyway?")});
        QCOMPARE(Form().Game().RowCount, 15);
        Ui().ButtonNew->click();
        dialogs_->answers = {true};
        Ui().SizeItems->button(0)->click();
        QCOMPARE(Form().Game().RowCount, 10);
        QCOMPARE(Form().windowTitle(), QStringLiteral("Quarvel — Quarvel (no record yet)"));
        QCOMPARE(Ui().LabelKai->text(), QStringLiteral("Counting..."));
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("Several answers"));

        dialogs_->paths.push_back(InDir("QuarvelE.txt"));
        Ui().ButtonSave->click();
        const FileRequest& request = dialogs_->requests.back();
        QCOMPARE(request.filter,
            QStringLiteral("Quarvel puzzles|Quarvel*.txt|Quarvel puzzles, medium|QuarvelG*.txt|"
                           "Quarvel puzzles, large|QuarvelH*.txt|Quarvel puzzles, huge|QuarvelS*.txt|"
                           "All files|*.*"));
        QCOMPARE(request.fileName, QStringLiteral("Quarvel"));
        QCOMPARE(ReadAll(InDir("QuarvelE.txt")), "  10  10\r\n" + QByteArray("..........\r\n").repeated(10));
        VerifyNoJapanese(WindowTexts() + dialogs_->questions);
    }

    // One answer: the level on the label, the score on its tooltip.
    void theLevelAndScoreInEnglish()
    {
        ChooseMode(0);
        WriteAll(InDir("QuarvelA.txt"), "   1   1\r\n.\r\n"); // no clue: it takes search
        dialogs_->paths.push_back(InDir("QuarvelA.txt"));
        Ui().ButtonOpen->click();
        QTRY_COMPARE(Ui().LabelKai->text(), QStringLiteral("One answer (search)"));
        QTRY_VERIFY(Ui().LabelKai->toolTip().startsWith(QStringLiteral("Difficulty score: 4")));
        QVERIFY2(Ui().LabelKai->toolTip().endsWith(
                     QStringLiteral(" (“search” is 400 to 499, of 0 to 499; the higher, the harder)")),
            qPrintable(Ui().LabelKai->toolTip()));
    }

    // The record's date is the system's short date, as in Japanese, even where the English
    // window's default locale writes dates another way.
    void playingAndSolvingInEnglish()
    {
        StartPlay901();
        QCOMPARE(Ui().LabelPuzzle->text(), QStringLiteral("Playing"));
        Click(Qt::LeftButton, ElemPixel(1, 2));
        Ui().ButtonPause->click();
        Click(Qt::LeftButton, ElemPixel(2, 1));
        QCOMPARE(Ui().PanelMasu->text(), QStringLiteral("Press Continue"));
        Ui().ButtonStart->click(); // Cancel
        QCOMPARE(dialogs_->questions, QStringList {QStringLiteral("Start again from the beginning?")});
        Ui().ButtonContinue->click();
        Ui().ButtonUndo->click();
        SolveLoop901();
        QCOMPARE(dialogs_->messages, QStringList {QStringLiteral("Congratulations!")});
        const QByteArray date
            = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toUtf8();
        QVERIFY(ReadAll(InDir("RecQuarvel.txt")).endsWith(date + "\r\n"));
        QVERIFY(ReadAll(InDir("Quarvel901_Kotae.txt")).startsWith(kPuzzle901 + "  12 "));

        dialogs_->paths.push_back(InDir("Quarvel901_.txt"));
        Ui().ButtonSaveAll->click();
        QCOMPARE(dialogs_->requests.back().fileName, QStringLiteral("Quarvel901_"));
        VerifyNoJapanese(WindowTexts() + dialogs_->questions + dialogs_->messages);
    }

    // A pasted code's hidden clues are counted in English, one or more; the code dialog
    // speaks English.
    void pastedCodesSpeakEnglish()
    {
        ChooseMode(1);
        QApplication::clipboard()->setText(QStringLiteral("Quarvel"));
        Give(TCommand::PasteAll);
        QApplication::clipboard()->setText(QStringLiteral("slither/3/1/.10"));
        Give(TCommand::PasteAll);
        QApplication::clipboard()->setText(QStringLiteral("3x1t0:a0a"));
        Give(TCommand::PasteAll);
        QCOMPARE(dialogs_->messages.size(), 2); // a game ID hides nothing
        QApplication::clipboard()->setText(QStringLiteral("slither/3/1/..0"));
        Give(TCommand::PasteAll);
        QCOMPARE(dialogs_->messages.size(), 3);
        QVERIFY(dialogs_->messages[0].startsWith(QStringLiteral("The clipboard holds no puzzle code.")));
        QCOMPARE(dialogs_->messages[1],
            QStringLiteral("The code hides the number of 1 clue; that cell came in without a clue."));
        QCOMPARE(dialogs_->messages[2],
            QStringLiteral("The code hides the numbers of 2 clues; those cells came in without a clue."));
        VerifyNoJapanese(dialogs_->messages);

        TCodeDialog dialog(&Form(), QStringLiteral("https://puzz.link/p?slither/1/1/0"), QStringLiteral("1x1t0:0"));
        QStringList texts {dialog.windowTitle()};
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            texts << button->text();
        QCOMPARE(dialog.CopyUrlButton()->text(), QStringLiteral("Copy"));
        VerifyNoJapanese(texts);
    }

    // The options of Print and Export image, the image kinds of the file dialog, the
    // refusal of a puzzle of several answers and the help's paragraph, in English.
    void printingAndExportingSpeakEnglish()
    {
        QStringList texts;
        for (const TSheetUse use : {TSheetUse::Print, TSheetUse::Export}) {
            TSheetDialog dialog(&Form(), use, {});
            texts << dialog.windowTitle();
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                texts << button->text() << button->toolTip();
            for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
                texts << box->title();
        }
        QCOMPARE(texts[0], QStringLiteral("Print"));
        dialogs_->sizes.push_back({2, 2, rfNormal});
        ChooseMode(0);
        Give(TCommand::NewSized);
        dialogs_->sheets = {{true, true}, {true, true}};
        dialogs_->paths.push_back(InDir("Empty.png"));
        Give(TCommand::Export);
        QTRY_VERIFY(!Form().Printing());
        QCOMPARE(dialogs_->requests.back().filter,
            QStringLiteral("PNG image|*.png|SVG image|*.svg|PDF document|*.pdf"));
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY2(dialogs_->messages[0].startsWith(QStringLiteral("Could not export the image: ")),
            qPrintable(dialogs_->messages[0]));
        QVERIFY(!QFile::exists(InDir("Empty.png")));
        const auto sections = THelpSections::Sections(Form().Commands());
        VerifyNoJapanese(texts + dialogs_->messages + QStringList {sections.back().Html});
    }

    // Each kind of error worded in English with all its data; the Japanese of a path or a
    // name stays as it is, and nothing else is Japanese.
    void everyKindOfErrorIsWordedInEnglish()
    {
        const std::vector<TErrorInfo> samples = OneErrorOfEachKind();
        QCOMPARE(samples.size(), kErrorKinds);
        for (size_t k = 0; k < samples.size(); ++k) {
            QCOMPARE(static_cast<size_t>(samples[k].Kind), k);
            const QString text = TErrorText::Of(samples[k]);
            QVERIFY2(!text.isEmpty(), qPrintable(QString::number(k)));
            for (const QString& datum : DataOf(samples[k]))
                QVERIFY2(Keeps(text, datum), qPrintable(text + " / " + datum));
            QVERIFY2(!WithoutData(text, DataOf(samples[k])).contains(kJapanese), qPrintable(text));
        }
    }

    // The system's reasons: the common ones in English words, the others as the system
    // words them, with their number.
    void theSystemsReasonsInEnglish()
    {
        QCOMPARE(TErrorText::SystemReason(ENOENT), QStringLiteral("no such file or folder"));
        QCOMPARE(TErrorText::SystemReason(EACCES), QStringLiteral("permission denied"));
        QCOMPARE(TErrorText::SystemReason(ENOSPC), QStringLiteral("no space left on the disk"));
        QCOMPARE(TErrorText::SystemReason(EROFS), QStringLiteral("the file system is read-only"));
        QVERIFY2(IsTheSystemsOwnReason(TErrorText::SystemReason(ECHILD), ECHILD),
            qPrintable(TErrorText::SystemReason(ECHILD)));
    }

    // The error boxes and messages of a user's mistakes name the file in full, the line and
    // the cause, in English.
    void errorBoxesSpeakEnglish()
    {
        const QStringList texts = MakeErrorBoxes();
        QCOMPARE(texts.size(), 5);
        QCOMPARE(
            texts[0], QStringLiteral("Cannot read “%1”: no such file or folder.").arg(InDir("missing.txt")));
        QCOMPARE(texts[1],
            QStringLiteral("“%1”, line 3: row 2 has 2 characters, but the puzzle is 3 wide.")
                .arg(InDir("QuarvelBad.txt")));
        QCOMPARE(texts[2],
            QStringLiteral(
                "Puzzle code: the clue 4 at position 1 of the clues cannot be; clues are 0 to 3."));
        QCOMPARE(texts[3],
            QStringLiteral(
                "“%1”: Puzzle code: the clue 4 at position 3 of the clues cannot be; clues are 0 to 3.")
                .arg(InDir("faulty.txt")));
        QVERIFY2(texts[4].contains(
                     QStringLiteral("Cannot read “%1”: it is a folder.").arg(InDir("RecQuarvel.txt"))),
            qPrintable(texts[4]));
        VerifyNoJapanese(texts);
    }
};

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
