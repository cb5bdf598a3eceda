// Every text of the main window fits its control at the design size, in each language: a
// longer translation would be cut off or squeeze the column of commands.
#include "app/assist_panel.h"
#include "app/display_text.h"
#include "app/error_text.h"
#include "app/generate_dialog.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using namespace quarvel;
using namespace quarvel::test;

Q_DECLARE_METATYPE(quarvel::TLanguage)

namespace {

// The width the style draws `text` in on `control`, with the frame, margins and indicator
// it puts around it.
int NeededWidth(const QWidget* control, const QString& text)
{
    const int textWidth = control->fontMetrics().horizontalAdvance(text);
    const QStyle* style = control->style();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const bool radio = qobject_cast<const QRadioButton*>(button);
        const QSize content(textWidth, control->fontMetrics().height());
        return style
            ->sizeFromContents(
                radio ? QStyle::CT_RadioButton : QStyle::CT_PushButton, &option, content, button)
            .width();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title().isEmpty() ? 0 : textWidth + 16; // the style's margin on both sides of the title
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return textWidth + control->width() - label->contentsRect().width() + 2 * label->margin();
    return 0;
}

QString TextOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return QString();
}

} // namespace

class LabelFitTest : public WindowFixture {
    Q_OBJECT

    QStringList misfits_;

    void Note(const QString& text, int needed, int room)
    {
        if (needed > room)
            misfits_ << QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
    }
    void Check(const QWidget* control, const QString& text)
    {
        Note(text, NeededWidth(control, text), control->width());
    }
    void CheckShownControls()
    {
        for (const QWidget* control : Form().findChildren<QWidget*>())
            if (control->isVisible() && !TextOf(control).isEmpty()) Check(control, TextOf(control));
    }
    // Every text the status line, the cell panel and the clock may show.
    void CheckChangingTexts()
    {
        for (const char* status : {"解：調査中…", "解：なし", "解：一意", "解：複数", "解：調査失敗"})
            Check(Ui().LabelKai, TFormMain::tr(status));
        for (const QString& text :
            {TFormMain::tr("続行で再開します"), TFormMain::tr("開始で始めます"), QStringLiteral("(50,64)")})
            Check(Ui().PanelMasu, text);
        Check(Ui().PanelTime, TDisplayText::TimeText(9999 * 60 + 59));
        // The assistant's controls, which the situation shows one at a time.
        for (const char* caption : {"提案を反映", "手掛かりを足す", "手掛かりを外す"})
            Check(Ui().ButtonAssist, TAssistPanel::tr(caption));
        for (QRadioButton* answer : {Ui().ButtonAnswerFirst, Ui().ButtonAnswerSecond})
            Check(answer, answer->text());
        // Its line over the board, with the longest figures it may hold.
        const QString hardest = TGenerateDialog::LevelName(rfExpert);
        const auto counted = [](const char* text, int n) { return TAssistPanel::tr(text, nullptr, n); };
        for (const QString& line :
            {counted("解%1 に合わせて，盤の %n 個の数を足すと，解が一つになります．", 999).arg(2),
                TAssistPanel::tr(
                    "解%1 は，どの空きマスの数もほかの答えと同じなので，足しても一つになりません．")
                    .arg(2),
                counted("枠の %n 個の手掛かりは，同時には成り立ちません．", 999),
                counted("印の %n 個の手掛かりは，外しても解は一つで，%1までの推論で解けます．", 999)
                    .arg(hardest),
                TAssistPanel::tr(
                    "どの手掛かりも，外すと解が一つでなくなるか，%1までの推論では解けなくなります．")
                    .arg(hardest),
                TAssistPanel::tr("推論だけでは解けない問題なので，外せる手掛かりは探しません．"),
                TAssistPanel::tr("外せる手掛かりは，レベルが決まってから探します…"),
                TAssistPanel::tr("解%1 に合わせて足す手掛かりを探しています…").arg(2),
                TAssistPanel::tr("補助は答えを出せませんでした：%1")
                    .arg(TErrorText::tr("メモリーが足りません．"))})
            Check(Ui().LabelAssist, line);
        const QComboBox* levels = Ui().ComboKeepLevel;
        for (int k = 0; k < levels->count(); ++k) {
            QStyleOptionComboBox option;
            option.initFrom(levels);
            option.currentText = levels->itemText(k);
            const QSize content(
                levels->fontMetrics().horizontalAdvance(option.currentText), levels->fontMetrics().height());
            Note(option.currentText,
                levels->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, levels).width(),
                levels->width());
        }
    }

private slots:
    void init()
    {
        QFETCH(TLanguage, language); // every test here runs once in each language
        language_ = language;
        misfits_.clear();
        SetUp();
        Form().showNormal();
        QTRY_COMPARE(Form().size(), Form().DesignClientSize());
        QCOMPARE(Ui().PanelMain->height(), TFormMain::kDesignClient.height());
    }
    void cleanup() { TearDown(); }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::newRow("ja") << TLanguage::Japanese;
        QTest::newRow("en") << TLanguage::English;
    }
    void everyTextFitsItsControl()
    {
        ChooseMode(0);
        Click(Qt::LeftButton, CellPixel(1, 1)); // the clue chooser
        Ui().ButtonNew->click(); // the size chooser
        QVERIFY(Ui().RadioGroupNumber->isVisible() && Ui().RadioGroupSize->isVisible());
        CheckShownControls();
        ChooseMode(1);
        CheckShownControls();
        CheckChangingTexts();
        misfits_.removeDuplicates(); // the size chooser stays open in both panels
        QVERIFY2(misfits_.isEmpty(), qPrintable(misfits_.join('\n')));
    }

    // At the design's client height the column holds either panel above the help and quit
    // buttons, with the size chooser open too, and the window does not grow for it. The
    // specified controls stand where the design puts them.
    void theColumnFitsTheDesignSize_data() { everyTextFitsItsControl_data(); }
    void theColumnFitsTheDesignSize()
    {
        const auto top = [this](const QWidget* w) { return w->mapTo(Ui().PanelMain, QPoint()).y(); };
        const auto bottom = [&](const QWidget* w) { return top(w) + w->height() - 1; };
        const int helpTop = top(Ui().ButtonSetsumei);
        ChooseMode(0);
        QCoreApplication::processEvents();
        QVERIFY(Ui().PanelMondaiMore->isVisible());
        QCOMPARE(Ui().PanelMondai->geometry(), QRect(1, 66, 132, 143));
        QCOMPARE(Ui().ButtonOpen->geometry(), QRect(8, 26, 120, 29));
        QCOMPARE(Ui().ButtonNew->geometry(), QRect(8, 60, 120, 29));
        QCOMPARE(Ui().ButtonSave->geometry(), QRect(8, 94, 120, 29));
        QVERIFY(bottom(Ui().ButtonChigai) < helpTop);
        QVERIFY(bottom(Ui().ButtonAssist) < helpTop);
        Ui().ButtonNew->click();
        QCoreApplication::processEvents();
        QVERIFY(Ui().RadioGroupSize->isVisible() && !Ui().PanelMondaiMore->isVisible());
        QCOMPARE(Ui().RadioGroupSize->geometry(), QRect(1, 209, 132, 137));
        QVERIFY(bottom(Ui().RadioGroupSize) < helpTop);
        Ui().SizeItems->button(0)->click();
        QCoreApplication::processEvents();
        QVERIFY(Ui().PanelMondaiMore->isVisible());
        ChooseMode(1);
        QCoreApplication::processEvents();
        QCOMPARE(Ui().PanelPuzzle->geometry(), QRect(1, 66, 132, 315));
        const std::pair<QWidget*, int> rows[] = {{Ui().ButtonOpenAll, 31}, {Ui().ButtonStart, 64},
            {Ui().ButtonContinue, 98}, {Ui().ButtonUndo, 131}, {Ui().ButtonPause, 165},
            {Ui().ButtonSaveAll, 198}, {Ui().PanelMasu, 232}};
        for (const auto& [control, y] : rows)
            QCOMPARE(control->geometry(), QRect(8, y, 120, 28));
        QCOMPARE(Ui().PanelTime->geometry(), QRect(7, 265, 120, 28));
        QVERIFY(bottom(Ui().PanelTime) < helpTop);
        QCOMPARE(Ui().PanelClose->geometry(), QRect(1, 377, 132, 80));
        QCOMPARE(Form().size(), Form().DesignClientSize());
    }

    // Each line of the help stays on one line of its memo.
    void everyLineOfTheHelpFitsTheMemo_data() { everyTextFitsItsControl_data(); }
    void everyLineOfTheHelpFitsTheMemo()
    {
        QTest::mousePress(Ui().ButtonSetsumei, Qt::LeftButton);
        const QPlainTextEdit* memo = Ui().MemoSetsumei;
        QVERIFY(memo->isVisible());
        const int room = memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin());
        for (const QString& line : memo->toPlainText().split('\n'))
            Note(line, memo->fontMetrics().horizontalAdvance(line), room);
        QTest::mouseRelease(Ui().ButtonSetsumei, Qt::LeftButton);
        QVERIFY2(misfits_.isEmpty(), qPrintable(misfits_.join('\n')));
    }
};

QTEST_MAIN(LabelFitTest)
#include "label_fit_test.moc"
