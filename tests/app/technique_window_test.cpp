// The guide of techniques: the Help menu, its key and the hint's line open it beside the
// game, and every technique of the catalogue has a worded page whose texts and pictures fit,
// in both languages and both palettes.
#include "window_fixture.h"

#include "app/technique_picture.h"
#include "app/technique_text.h"
#include "app/technique_window.h"
#include "board/clue_grid.h"
#include "files/puzzle_text.h"
#include "solver/generator.h"
#include "solver/technique.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

using namespace quarvel;
using namespace quarvel::test;

Q_DECLARE_METATYPE(quarvel::TLanguage)

namespace {

const QRegularExpression kJapanese(
    QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

int CountOf(const QImage& picture, TColor colour)
{
    const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xffffff) == (wanted & 0xffffff);
    return count;
}

} // namespace

class TechniqueWindowTest : public WindowFixture {
    Q_OBJECT

    TTechniqueWindow* Guide() const { return form_->TechniqueWindow(); }
    bool GuideShown() const { return Guide() && Guide()->isVisible(); }
    QAction* MenuEntry()
    {
        for (QAction* action : Ui().MenuHelp->actions())
            if (action == Form().Commands().Action(TCommand::Techniques)) return action;
        return nullptr;
    }

    void StartGenerated()
    {
        auto game = std::make_unique<TGame>();
        LayOutBoard(*game, GeneratePuzzle({4, 5, rfNormal, 3}).Clues);
        SaveToFile(*game, InDir("QuarvelQ.txt").toStdString(), false);
        OpenInPlay(InDir("QuarvelQ.txt"));
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    void CheckFits(const QLabel* label, const QString& what)
    {
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height(),
                qPrintable(what));
        else
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                qPrintable(what));
        if (language_ == TLanguage::English) QVERIFY2(!label->text().contains(kJapanese), qPrintable(what));
    }
    void CheckPage(const TTechnique& technique, const TBoardPalette& palette)
    {
        const QString id
            = QString::fromUtf8(technique.Id.data(), static_cast<qsizetype>(technique.Id.size()));
        QVERIFY2(Guide()->NameLabel()->text() != id, qPrintable(id + " has no name of its own"));
        QVERIFY2(!Guide()->ExplanationLabel()->text().isEmpty(), qPrintable(id + " is not explained"));
        CheckFits(Guide()->NameLabel(), id);
        CheckFits(Guide()->ExplanationLabel(), id);
        QImage pictures[2];
        for (int stage = 0; stage < 2; ++stage) {
            CheckFits(Guide()->Caption(stage), id);
            const QLabel* label = Guide()->Picture(stage);
            pictures[stage] = label->pixmap().toImage();
            QVERIFY2(!pictures[stage].isNull(), qPrintable(id));
            QVERIFY2(label->contentsRect().width() >= pictures[stage].width()
                    && label->contentsRect().height() >= pictures[stage].height(),
                qPrintable(id));
            QVERIFY2(CountOf(pictures[stage], palette.Background) > 0, qPrintable(id)); // the palette chosen
        }
        // What follows is shown after, in the hint's colour, and not before.
        CheckFits(Guide()->Legend(), id);
        QVERIFY2(
            CountOf(pictures[1], palette.HintMove) > CountOf(pictures[0], palette.HintMove), qPrintable(id));
        QCOMPARE(Guide()->PageArea()->horizontalScrollBar()->maximum(), 0);
    }

private slots:
    void init()
    {
        language_ = TLanguage::Japanese;
        if (QTest::currentDataTag()) {
            QFETCH(TLanguage, language);
            language_ = language;
        }
        SetUp();
    }
    void cleanup() { TearDown(); }

    void everyTechniqueHasAPageThatFits_data()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<bool>("clear");
        QTest::newRow("ja plain") << TLanguage::Japanese << false;
        QTest::newRow("ja clear") << TLanguage::Japanese << true;
        QTest::newRow("en plain") << TLanguage::English << false;
        QTest::newRow("en clear") << TLanguage::English << true;
    }
    // Each technique listed once under its family, each page worded, every text and picture
    // seen whole; the pictures take the board's palette, and follow it while the window is
    // open.
    void everyTechniqueHasAPageThatFits()
    {
        QFETCH(bool, clear);
        QVERIFY(MenuEntry());
        MenuEntry()->trigger();
        QVERIFY(GuideShown());
        QVERIFY(QTest::qWaitForWindowExposed(Guide()));
        Ui().ActionClearColours->setChecked(clear);
        const TBoardPalette& palette = clear ? kClearPalette : kPlainPalette;
        QVERIFY(Form().Display().Renderer().Palette() == palette);

        const QTreeWidget* contents = Guide()->Contents();
        int listed = 0;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(contents)); *it; ++it) {
            QVERIFY2(contents->visualItemRect(*it).right() < contents->viewport()->width(),
                qPrintable((*it)->text(0)));
            if (language_ == TLanguage::English)
                QVERIFY2(!(*it)->text(0).contains(kJapanese), qPrintable((*it)->text(0)));
            if ((*it)->parent()) ++listed;
        }
        const std::vector<TTechnique>& all = Techniques();
        QCOMPARE(listed, static_cast<int>(all.size()));
        for (size_t k = 0; k < all.size(); ++k) {
            Guide()->ShowPage(static_cast<int>(k));
            QApplication::processEvents();
            QCOMPARE(Guide()->Contents()->currentItem()->data(0, Qt::UserRole).toInt(), static_cast<int>(k));
            QCOMPARE(Guide()->NameLabel()->text(), TTechniqueText::Name(all[k].Id));
            CheckPage(all[k], palette);
        }
        if (language_ == TLanguage::English) QVERIFY(!Guide()->windowTitle().contains(kJapanese));
    }

    // The key opens it too, and the game goes on beside it.
    void itLeavesTheGamePlayable()
    {
        StartPlay901();
        QTest::keyClick(&Form(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(GuideShown());
        QVERIFY(!Guide()->isModal());
        Click(Qt::LeftButton, ElemPixel(1, 2));
        QCOMPARE(Form().Game().HistoryCount, 1);
    }

    // A move that a technique explains links to its page; a move that none explains shows
    // plain words, through which the mouse reaches the board.
    void theHintsLineLinksToItsTechnique()
    {
        StartGenerated();
        Form().Hints().SetFinder(
            [](const TClueGrid& clues, const TKnownEdges& position, std::stop_token stop) {
                THint hint = FindHint(clues, position, stop);
                hint.Reason.Technique = {};
                return hint;
            });
        Give(TCommand::Hint);
        QTRY_VERIFY(!Form().FindingHint());
        QVERIFY(Ui().LabelHint->text().contains(QStringLiteral("もう一度押すと打ちます")));
        QCOMPARE(Ui().LabelHint->textFormat(), Qt::PlainText);
        QVERIFY(Ui().LabelHint->testAttribute(Qt::WA_TransparentForMouseEvents));
        Form().Hints().HideHint();

        const TTechnique& explained = Techniques().back();
        Form().Hints().SetFinder(
            [&](const TClueGrid& clues, const TKnownEdges& position, std::stop_token stop) {
                THint hint = FindHint(clues, position, stop);
                hint.Reason.Technique = explained.Id;
                return hint;
            });
        Give(TCommand::Hint);
        QTRY_VERIFY(!Form().FindingHint());
        QLabel* line = Ui().LabelHint;
        QVERIFY2(line->isVisible() && !line->testAttribute(Qt::WA_TransparentForMouseEvents),
            qPrintable(line->text()));
        const QRegularExpressionMatch link
            = QRegularExpression(QStringLiteral("<a href=\"([^\"]+)\">")).match(line->text());
        QVERIFY2(link.hasMatch(), qPrintable(line->text()));
        QVERIFY(!GuideShown());
        emit line->linkActivated(link.captured(1));
        QVERIFY(GuideShown());
        QCOMPARE(Guide()->PageShown(), static_cast<int>(Techniques().size()) - 1);
        QCOMPARE(Guide()->NameLabel()->text(), TTechniqueText::Name(explained.Id));
        QVERIFY(Ui().LabelHint->isVisible()); // the hint stays, to be played
    }
};

QTEST_MAIN(TechniqueWindowTest)
#include "technique_window_test.moc"
