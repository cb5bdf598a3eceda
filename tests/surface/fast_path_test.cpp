// The surface's short cuts (wipes left out where the canvas is known to hold their colour,
// text copied instead of blended onto a known colour, only the inked part of text blended)
// against its plain drawing: two surfaces given the same random script must agree in every
// pixel after every step, and every changed pixel must be due for a repaint.
#include "surface/my_image2.h"

#include "same_image.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

namespace quarvel {
namespace {

constexpr std::array<TColor, 5> kPalette {clGreen, clMaroon, clYellow, clNavy, clLime};
constexpr std::array<QStringView, 8> kTexts {u"０", u"１", u"２", u"３", u"　", u"  ", u"Ag", u"３３"};

class Script {
public:
    explicit Script(unsigned seed)
        : random_(seed)
    {
    }

    // One step, chosen from the seed, applied alike to any surface.
    std::function<void(TMyImage2&)> Next()
    {
        const TColor colour = kPalette[Pick(kPalette.size())];
        const int x = Pick(140) - 20, y = Pick(110) - 15, w = Pick(60), h = Pick(3) ? Pick(4) : Pick(50);
        switch (Pick(12)) {
        case 0:
            return [colour](TMyImage2& s) { s.Clear(colour); };
        case 1:
        case 2: {
            const int width = 1 + Pick(5);
            const bool axis = Pick(4) != 0;
            return [=](TMyImage2& s) {
                s.SetPenColor(colour);
                s.SetPenWidth(width);
                s.Line(x, y, axis ? x : x + w, y + h);
            };
        }
        case 3:
            return [=](TMyImage2& s) {
                s.SetBrushColor(colour);
                s.FillAt(x, y);
            };
        case 4:
            return [=](TMyImage2& s) {
                const TMyImage2::TPixelFill fill {QRect(x, y, w, h), colour};
                s.FillOwnPixels(std::span(&fill, 1));
            };
        case 5:
            return [](TMyImage2& s) { s.MarkUntouched(); };
        case 6: {
            const int points = 4 + Pick(30);
            return [=](TMyImage2& s) { s.SetFontSize(points); };
        }
        default: {
            const QStringView text = kTexts[Pick(kTexts.size())];
            const bool solid = Pick(2) == 0;
            const TColor font = kPalette[Pick(kPalette.size())];
            const char horz = "LRC"[Pick(3)], vert = "TBC"[Pick(3)];
            return [=](TMyImage2& s) {
                s.SetFontColor(font);
                if (solid) s.SetBrushColor(colour);
                s.SetBrushStyle(solid ? bsSolid : bsClear);
                s.TextAt(horz, vert, x, y, 0, 0, text);
            };
        }
        }
    }

private:
    int Pick(size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_); }

    std::mt19937 random_;
};

void Prepare(TMyImage2& s, bool plain)
{
    s.SetPlainDrawing(plain);
    s.SetUnit(1);
    s.SetOrigin(0, 0);
    s.ScaleAxes(1, -1);
    s.SetFontPitch(fpFixed);
    s.SetFontStyle(fsBold);
    s.Clear(clGreen);
}

::testing::AssertionResult ChangesAreDueForRepaint(const QImage& before, const QImage& after, QRect pending)
{
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !pending.contains(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed unannounced";
    return ::testing::AssertionSuccess();
}

TEST(SurfaceFastPaths, ARandomScriptGivesThePlainPixels)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TMyImage2 fast(nullptr, QSize(101, 77)), plain(nullptr, QSize(101, 77));
        Prepare(fast, false);
        Prepare(plain, true);
        Script script(seed);
        for (int step = 0; step < 120; ++step) {
            const auto next = script.Next();
            const QImage before = fast.Image().copy();
            next(fast);
            next(plain);
            ASSERT_TRUE(test::SameImage(fast.Image(), plain.Image())) << "seed " << seed << ", step " << step;
            ASSERT_TRUE(ChangesAreDueForRepaint(before, fast.Image(), fast.PendingUpdate()))
                << "seed " << seed << ", step " << step;
        }
    }
}

} // namespace
} // namespace quarvel
