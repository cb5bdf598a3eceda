// The help window: F1, a click of the help button and the Help menu open it beside the
// game, a held button still shows only the short help, and every page fits its window in
// both languages.
#include "window_fixture.h"

#include "app/help_window.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

using namespace quarvel;
using namespace quarvel::test;

// Drives the main window through the shared fixture and watches one help window, reached through
// the form, being shown and closed. The language is settled before each test's set-up, from the
// data row where there is one, so the page test runs once per language. Registering the language
// type with the meta-type system lets those rows carry it as a column.
Q_DECLARE_METATYPE(quarvel::TLanguage)

class HelpWindowTest : public WindowFixture {
    Q_OBJECT

    bool HelpShown() const { return form_->HelpWindow() && form_->HelpWindow()->isVisible(); }
    // Needs a help window that already exists, as the pointer is used unchecked. A failed check
    // here returns only from this helper; the failure is recorded but the calling test runs on.
    void CloseHelp()
    {
        form_->HelpWindow()->close();
        QVERIFY(!HelpShown());
    }

private slots:
    void init()
    {
        // One test object serves all the tests, so without this reset a row's language would carry
        // over into the next test.
        language_ = TLanguage::Japanese;
        // The tag is null for a test without data rows, where fetching the column would abort the
        // run.
        if (QTest::currentDataTag()) {
            QFETCH(TLanguage, language);
            language_ = language;
        }
        SetUp();
    }
    void cleanup() { TearDown(); }

    void f1AClickAndTheMenuOpenItAndAHoldShowsTheShortHelp()
    {
        StartPlay901();
        QTest::keyClick(&Form(), Qt::Key_F1);
        QVERIFY(HelpShown());
        QVERIFY(!Form().HelpWindow()->isModal()); // the game goes on beside it
        QVERIFY(!Ui().MemoSetsumei->isVisible());
        // A move made while help is open must reach the board, hence one entry in the history.
        Click(Qt::LeftButton, ElemPixel(1, 2));
        QCOMPARE(Form().Game().HistoryCount, 1);
        CloseHelp();

        QTest::mouseClick(Ui().ButtonSetsumei, Qt::LeftButton);
        QVERIFY(HelpShown());
        CloseHelp();
        Ui().ButtonSetsumei->setFocus();
        QTest::keyClick(Ui().ButtonSetsumei, Qt::Key_Space);
        QVERIFY(HelpShown());
        CloseHelp();
        Ui().MenuHelp->actions().at(0)->trigger();
        QVERIFY(HelpShown());
        CloseHelp();

        QTest::mousePress(Ui().ButtonSetsumei, Qt::LeftButton);
        QVERIFY(Ui().MemoSetsumei->isVisible());
        // Keeps the button down long enough that its release counts as the end of a hold, not a
        // click.
        QTest::qWait(600);
        QTest::mouseRelease(Ui().ButtonSetsumei, Qt::LeftButton);
        QVERIFY(!Ui().MemoSetsumei->isVisible());
        QVERIFY(!HelpShown());
        QTest::mouseClick(Ui().ButtonSetsumei, Qt::LeftButton); // a click after a hold opens it again
        QVERIFY(HelpShown());
    }

    void everyPageFitsItsWindow_data()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::newRow("ja") << TLanguage::Japanese;
        QTest::newRow("en") << TLanguage::English;
    }
    // Every title is seen whole, and no page needs the sideways scroll bar.
    void everyPageFitsItsWindow()
    {
        QTest::keyClick(&Form(), Qt::Key_F1);
        QVERIFY(HelpShown());
        THelpWindow* help = Form().HelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QListWidget* pages = help->Pages();
        QCOMPARE(pages->count(), 8);
        QCOMPARE(pages->verticalScrollBar()->maximum(), 0);
        // Kana, common ideographs and full-width forms; 解 (U+89E3), for instance, falls in the
        // second range.
        const QRegularExpression japanese(
            QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        for (int i = 0; i < pages->count(); ++i) {
            const QString title = pages->item(i)->text();
            QVERIFY2(pages->visualItemRect(pages->item(i)).width() <= pages->viewport()->width(),
                qPrintable(title));
            QVERIFY2(pages->fontMetrics().horizontalAdvance(title) < pages->viewport()->width(),
                qPrintable(title));
            help->ShowPage(i);
            // Lets pending layout work finish, so that the scroll bar's range belongs to this
            // page.
            QApplication::processEvents();
            QTextBrowser* page = help->Page();
            // A blank page would pass the width check trivially.
            QVERIFY(page->toPlainText().size() > 200);
            QVERIFY2(page->horizontalScrollBar()->maximum() == 0, qPrintable(title));
            if (language_ == TLanguage::English) {
                QVERIFY2(!title.contains(japanese), qPrintable(title));
                QVERIFY2(!page->toPlainText().contains(japanese), qPrintable(page->toPlainText()));
            }
        }
        if (language_ == TLanguage::English) QVERIFY(!help->windowTitle().contains(japanese));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
