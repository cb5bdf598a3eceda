#include "surface/known_colour.h"

#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace quarvel {
namespace {

constexpr QRgb kGreen = 0xFF008000;
// Fills in these too: more than the two other colours it keeps at once.
constexpr QRgb kTints[] = {0xFF000080, 0xFFFFDDA0, 0xFFC8E4FA};

// The knowledge is held against a real image that the same steps paint: whatever it
// claims about pixels must be true of them.
class KnownColourModel {
public:
    explicit KnownColourModel(QSize size)
        : image_(size, QImage::Format_RGB32)
    {
        image_.fill(kGreen);
        known_.Reset(size, kGreen);
    }

    void Touch(const QRect& r, QRgb colour) // a drawing in any colour
    {
        Paint(r, colour);
        known_.Forget(r);
    }
    void Fill(const QRect& r, QRgb colour) // an opaque fill that reports what it covers
    {
        Paint(r, colour);
        known_.Forget(r);
        known_.Learn(r, colour);
    }
    void Mark()
    {
        known_.MarkUntouched();
        marked_ = image_.copy();
    }

    ::testing::AssertionResult Check(const QRect& area)
    {
        for (const QRgb colour : {kGreen, kTints[0], kTints[1], kTints[2]})
            if (::testing::AssertionResult held = CheckColour(area, colour); !held) return held;
        const QRect onImage = area & image_.rect();
        if (known_.Untouched(area)
            && !All(onImage, [this](QPoint p) { return image_.pixel(p) == marked_.pixel(p); }))
            return ::testing::AssertionFailure() << "claims untouched what was drawn on";
        return ::testing::AssertionSuccess();
    }

private:
    ::testing::AssertionResult CheckColour(const QRect& area, QRgb colour)
    {
        const QRect onImage = area & image_.rect();
        if (known_.Holds(area, colour) && !All(onImage, [&](QPoint p) { return image_.pixel(p) == colour; }))
            return ::testing::AssertionFailure() << "claims " << std::hex << colour << " that is not";
        QImage covered(image_.size(), QImage::Format_Mono);
        covered.fill(0);
        known_.ForEachUnknownPart(area, colour, [&](const QRect& part) {
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    if (covered.rect().contains(x, y)) covered.setPixel(x, y, 1);
        });
        if (!All(onImage, [&](QPoint p) { return covered.pixelIndex(p) == 1 || image_.pixel(p) == colour; }))
            return ::testing::AssertionFailure()
                << "a fill of the area in " << std::hex << colour << " would leave out a pixel of another";
        return ::testing::AssertionSuccess();
    }
    void Paint(const QRect& r, QRgb colour)
    {
        const QRect onImage = r & image_.rect();
        for (int y = onImage.top(); y <= onImage.bottom(); ++y)
            for (int x = onImage.left(); x <= onImage.right(); ++x)
                image_.setPixel(x, y, colour);
    }
    template <typename Test> static bool All(const QRect& r, Test test)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (!test(QPoint(x, y))) return false;
        return true;
    }

    QImage image_;
    QImage marked_;
    TKnownColour known_;
};

// Sizes that are not whole tiles, rectangles off every edge, fills in the known colour
// and in others, one-pixel strokes: every way a tile can be partly covered.
TEST(KnownColour, NeverClaimsWhatTheCanvasDoesNotHold)
{
    for (const QSize size : {QSize(70, 45), QSize(64, 64), QSize(257, 3)}) {
        KnownColourModel model(size);
        std::mt19937 random(size.width());
        std::uniform_int_distribution<int> x(-10, size.width() + 10), y(-10, size.height() + 10), len(0, 40),
            what(0, 9);
        for (int step = 0; step < 400; ++step) {
            const QRect r(
                x(random), y(random), len(random) / (what(random) < 3 ? 20 : 1) + 1, len(random) + 1);
            switch (what(random)) {
            case 0:
            case 1:
            case 2:
                model.Touch(r, 0xFF00FF00);
                break;
            case 3:
                model.Fill(r, kTints[step % 3]);
                break;
            case 4:
                model.Mark();
                break;
            default:
                model.Fill(r, kGreen);
            }
            const QRect probe(x(random), y(random), len(random) + 1, len(random) + 1);
            ASSERT_TRUE(model.Check(probe))
                << "step " << step << " of " << size.width() << "x" << size.height();
        }
    }
}

TEST(KnownColour, KnowsTheClearColourUntilSomethingTouchesIt)
{
    TKnownColour known;
    known.Reset(QSize(40, 30), kGreen);
    EXPECT_TRUE(known.Holds(QRect(0, 0, 40, 30), kGreen));
    EXPECT_FALSE(known.Holds(QRect(0, 0, 40, 30), 0xFF000000)) << "only the clear colour is known";
    EXPECT_FALSE(known.Holds(QRect(-1, 0, 5, 5), kGreen)) << "nothing is known off the canvas";
    known.Forget(QRect(10, 10, 1, 1));
    EXPECT_FALSE(known.Holds(QRect(8, 8, 5, 5), kGreen));
    EXPECT_TRUE(known.Holds(QRect(20, 0, 20, 30), kGreen));
    known.Learn(QRect(8, 8, 8, 8), kGreen); // covers the tile of (10, 10) whole
    EXPECT_TRUE(known.Holds(QRect(8, 8, 5, 5), kGreen));
    EXPECT_FALSE(known.Untouched(QRect(0, 0, 4, 4))) << "nothing is untouched before a mark";
    known.MarkUntouched();
    known.ForgetColour(QRect(0, 0, 2, 2));
    EXPECT_TRUE(known.Untouched(QRect(0, 0, 4, 4))) << "the caller's own drawing";
    EXPECT_FALSE(known.Holds(QRect(0, 0, 4, 4), kGreen));
    known.Forget(QRect(3, 3, 1, 1));
    EXPECT_FALSE(known.Untouched(QRect(0, 0, 4, 4)));
}

// Two other colours are kept besides the clear one; a third takes the place of the one
// kept longest, and a tile holds one colour at a time.
TEST(KnownColour, KeepsTheLastTwoOtherColoursFilledIn)
{
    TKnownColour known;
    known.Reset(QSize(40, 30), kGreen);
    const QRect a(0, 0, 8, 8), b(8, 0, 8, 8), c(16, 0, 8, 8);
    known.Learn(a, kTints[0]);
    known.Learn(b, kTints[1]);
    EXPECT_TRUE(known.Holds(a, kTints[0]));
    EXPECT_TRUE(known.Holds(b, kTints[1]));
    EXPECT_FALSE(known.Holds(a, kGreen));
    known.Learn(c, kTints[2]); // the first tint makes room
    EXPECT_FALSE(known.Holds(a, kTints[0]));
    EXPECT_TRUE(known.Holds(b, kTints[1]));
    EXPECT_TRUE(known.Holds(c, kTints[2]));
    known.Learn(b, kGreen);
    EXPECT_FALSE(known.Holds(b, kTints[1]));
    EXPECT_TRUE(known.Holds(b, kGreen));
    known.Forget(QRect(17, 1, 1, 1));
    EXPECT_FALSE(known.Holds(c, kTints[2]));
}

} // namespace
} // namespace quarvel
