// A technique's picture, for fragments of any size up to 6 x 6 and any sides on the border:
// its size, the frame on the border sides alone and the grid going on past the others, and
// what it shows before and after.
#include "app/technique_picture.h"

#include <QApplication>
#include <QTest>

using namespace quarvel;

namespace {

constexpr int kUnit = 20;

bool Shows(const QImage& picture, const QRect& pixels, TColor colour)
{
    const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (picture.pixel(x, y) == wanted) return true;
    return false;
}

TTechnique Fragment(int rows, int cols, uint8_t border)
{
    // A 3 in the top left cell, the edge above it a line and the one left of it crossed;
    // what follows is the line below it. The technique looks at the 3 and its top right dot.
    return {"fragment", rfEasy, rows, cols, border, {{{2, 2}, 3}}, {{{1, 2}, esLine}, {{2, 1}, esCrossed}},
        {{{3, 2}, esLine}}, {{2, 2}, {1, 3}}};
}

} // namespace

class TechniquePictureTest : public QObject {
    Q_OBJECT

private slots:
    void bordersAreFramedAndTheRestGoesOn_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("border");
        QTest::newRow("one cell inside") << 1 << 1 << 0;
        QTest::newRow("6 x 6 in the top left corner") << 6 << 6 << int(fbTop | fbLeft);
        QTest::newRow("2 x 3 along the bottom") << 2 << 3 << int(fbBottom);
        QTest::newRow("a whole 2 x 2 board") << 2 << 2 << int(fbTop | fbRight | fbBottom | fbLeft);
    }
    void bordersAreFramedAndTheRestGoesOn()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, border);
        const TTechnique technique = Fragment(rows, cols, static_cast<uint8_t>(border));
        const QImage before = TechniquePicture(technique, TTechniqueStage::Before, kPlainPalette, kUnit);
        const QImage after = TechniquePicture(technique, TTechniqueStage::After, kPlainPalette, kUnit);
        // Half a cell beyond the outer dots, a unit and a half on a border side.
        const auto reach = [&](int side) { return (border & side) ? 3 : 2; };
        QCOMPARE(before.size(),
            QSize((4 * cols + reach(fbLeft) + reach(fbRight)) * kUnit / 2 + 1,
                (4 * rows + reach(fbTop) + reach(fbBottom)) * kUnit / 2 + 1));
        QCOMPARE(after.size(), before.size());
        const int w = before.width(), h = before.height();
        // The middle of each side's outer pixels: at the ends, a border side's outside goes on
        // past the sides beside it.
        const QRect across(w / 4 - 2, 0, w / 2 + 4, 1), down(0, h / 4 - 2, 1, h / 2 + 4);
        const std::pair<int, QRect> sides[] = {{fbTop, across}, {fbRight, down.translated(w - 1, 0)},
            {fbBottom, across.translated(0, h - 1)}, {fbLeft, down}};
        for (const auto& [side, strip] : sides) {
            const bool framed = border & side;
            QCOMPARE(Shows(before, strip, clMaroon), framed); // the board's outside
            QCOMPARE(Shows(before, strip, kPlainPalette.Grid), !framed); // the grid running on
        }
        // The given line before and after; what follows, in the hint's colour, after alone.
        const QRect below(kUnit + 2, 3 * kUnit - 1, 2 * kUnit - 4, 3); // the edge under the 3
        const QRect above = below.translated(0, -2 * kUnit);
        const QPoint corner((border & fbLeft) ? kUnit / 2 : 0, (border & fbTop) ? kUnit / 2 : 0);
        QVERIFY(Shows(before, above.translated(corner), kPlainPalette.Line));
        QVERIFY(
            Shows(before, QRect(3 * kUnit - 1, kUnit - 1, 3, 3).translated(corner), kPlainPalette.HintMove));
        QVERIFY(!Shows(before, below.translated(corner), kPlainPalette.HintMove));
        QVERIFY(Shows(after, below.translated(corner), kPlainPalette.HintMove));
    }
};

QTEST_MAIN(TechniquePictureTest)
#include "technique_picture_test.moc"
