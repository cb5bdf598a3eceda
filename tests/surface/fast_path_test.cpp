// The surface's short cuts (wipes left out where the canvas is known to hold their colour,
// text copied instead of blended onto a known colour, only the inked part of text blended,
// a ruled background written a row at a time and only when drawn on) against its plain
// drawing: two surfaces given the same random script must agree in every
// pixel after every step, and every changed pixel must be due for a repaint.
#include "surface/my_image2.h"

#include "same_image.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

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
        switch (Pick(13)) {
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
        case 4: { // up to three fills, some empty or off the canvas, reaching rows still owed
            std::vector<TMyImage2::TPixelFill> fills {{QRect(x, y, w, h), colour}};
            for (int n = Pick(3); n > 0; --n)
                fills.push_back({QRect(Pick(160) - 30, Pick(130) - 25, Pick(4) ? Pick(9) : 0, Pick(9)),
                    kPalette[Pick(kPalette.size())]});
            return [=](TMyImage2& s) { s.FillOwnPixels(fills); };
        }
        case 5:
            return [](TMyImage2& s) { s.MarkUntouched(); };
        case 6: {
            const int points = 4 + Pick(30);
            return [=](TMyImage2& s) { s.SetFontSize(points); };
        }
        case 7:
            return RuledThenDrawnOn(colour);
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
    // A ruled background and then, before anything is read back, a few more steps: those
    // draw on rows the surface may not have written yet.
    std::function<void(TMyImage2&)> RuledThenDrawnOn(TColor background)
    {
        std::vector<TWorldSegment> lines;
        for (int n = Pick(12); n > 0; --n) {
            const double x = Pick(160) - 30, y = Pick(130) - 25, length = Pick(3) ? Pick(120) : 0;
            lines.push_back(
                Pick(2) ? TWorldSegment {{x, y}, {x + length, y}} : TWorldSegment {{x, y}, {x, y - length}});
        }
        const TColor rule = kPalette[Pick(kPalette.size())];
        const int width = Pick(4) ? 1 : 3; // a wider pen is drawn the plain way
        std::vector<std::function<void(TMyImage2&)>> after;
        for (int n = Pick(6); n > 0; --n)
            after.push_back(Next());
        return [=](TMyImage2& s) {
            s.SetPenColor(rule);
            s.SetPenWidth(width);
            s.ClearAndLines(background, lines);
            for (const auto& step : after)
                step(s);
        };
    }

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
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") changed unannounced";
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
