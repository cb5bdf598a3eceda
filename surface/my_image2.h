#pragma once

#include "canvas_types.h"
#include "flood_fill.h"
#include "known_colour.h"
#include "plane_map.h"
#include "ruled_fill.h"
#include "text_cache.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quarvel {

// The plotting surface: a widget whose canvas is an image that always covers the whole
// widget, drawn on in world coordinates through the mapping of TPlaneMap.
//
// Pixels are exact: lines and fills are drawn without antialiasing, a line includes both
// of its end pixels, and pens wider than one pixel have round caps. Only text is smoothed.
// Every drawing call marks the pixels it touched, and a repaint copies no more than those.
//
// Drawing leaves out work that cannot change a pixel: a wipe of a text box with the colour
// the canvas is known to hold there (TKnownColour), the transparent parts of text, and
// blends of text onto a known uniform colour, which become copies (TSpriteOverlay). The
// plain way of drawing stays available, and gives the same pixels.
class TMyImage2 : public QWidget, public TPlaneMap {
    Q_OBJECT

public:
    // The surface starts at `size` when that is valid, else over the parent's contents.
    // Origin is then its centre pixel, Unit 60, the font size 12 points.
    explicit TMyImage2(QWidget* parent = nullptr, QSize size = QSize());
    ~TMyImage2() override;

    // Canvas settings; the board sets some of them for each of its thousands of elements.
    void SetPenColor(TColor color) { penColor_ = color; }
    void SetPenWidth(int32_t width) { penWidth_ = width; } // a width below 1 draws 1 pixel wide
    void SetBrushColor(TColor color) // a clear brush becomes solid
    {
        brushColor_ = color;
        brushStyle_ = bsSolid;
    }
    void SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }
    void SetFontStyle(TFontStyles styles);
    void SetFontSize(int32_t points); // RangeError outside 1..1000
    void SetFontColor(TColor color) { fontColor_ = color; }
    void SetFontPitch(TFontPitch pitch);

    TColor PenColor() const { return penColor_; }
    int32_t PenWidth() const { return penWidth_; }
    TPixel PenPos() const { return penPos_; }
    void SetPenPos(TPixel at) { penPos_ = at; } // MoveTo for a caller that has the pixel
    TColor BrushColor() const { return brushColor_; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    TColor FontColor() const { return fontColor_; }
    int32_t FontSize() const { return fontSize_; }
    TFontStyles FontStyle() const { return fontStyles_; }
    const QFont& Font() const { return font_; }

    // Drawing in world coordinates
    void Clear(TColor color); // the brush is left as it was
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Line(double x1, double y1, double x2, double y2);
    // Line for each segment in turn. One-pixel lines are drawn together, a row of the
    // canvas at a time: a vertical line drawn alone fetches a cache line for every pixel.
    void Lines(std::span<const TWorldSegment> segments);
    // Clear(background), then Lines(segments): for a background ruled with thin lines, the
    // canvas written once, a row at a time. The rows may be left for later, to be written
    // just before anything else draws on them or anyone looks at them; CompleteCanvas
    // writes those still owed.
    void ClearAndLines(TColor background, std::span<const TWorldSegment> segments);
    void CompleteCanvas() { RevealAll(); }
    void FrameRectangle(double x1, double x2, double y1, double y2);
    void FillAt(double x, double y); // nothing when the pixel is off the canvas
    void FillAtPixel(TPixel seed); // FillAt for a caller that has the pixel
    void TextAt(char horz, char vert, double x, double y, int32_t dx, int32_t dy, QStringView text);
    void TextNear(double x, double y, int32_t dx, int32_t dy, QStringView text);
    // TextNear for a caller that has the pixel of (x, y), as SetPenPos
    void TextNearPixel(TPixel at, int32_t dx, int32_t dy, QStringView text);
    // For a caller that knows what lies under a text: where TextNearPixel(at, 0, 0, text)
    // can change pixels (its box and ink), relative to `at`; and the text drawn so with a
    // clear brush where every one of those pixels holds `under`, which makes the blend a copy
    // without any look at what the canvas is known to hold.
    QRect TextReach(QStringView text);
    void TextOnColourPixel(TPixel at, QStringView text, TColor under);
    int32_t TextWidth(QStringView text);
    int32_t TextHeight(QStringView text);

    // The canvas, brought to the widget's size first. A painter stays open on it, so a
    // QImage copy of it is always a deep copy: keep the reference where that matters.
    const QImage& Image();
    TColor PixelColor(int32_t x, int32_t y); // kNoPixel off the canvas
    QSize CanvasSize() // Image().size(), without writing rows still owed
    {
        SyncCanvas();
        return image_.size();
    }
    // Pixels changed since the last paint, not yet on screen
    QRect PendingUpdate() const { return dirty_; }

    // With `plain` every drawing writes everything it covers, in the order asked, without
    // any of the short cuts; the two ways give the same pixels.
    void SetPlainDrawing(bool plain) { plain_ = plain; }
    bool PlainDrawing() const { return plain_; }

    // For a caller that works out pixels itself and knows what it drew: from MarkUntouched
    // on, the surface notes (by tiles of a few pixels) what gets drawn, and Untouched tells
    // whether any of `pixels` may have changed since; false when it cannot tell.
    // FillOwnPixels fills pixels (clipped to the canvas) with a colour without counting
    // against Untouched: for pixels whose state the caller keeps track of itself.
    struct TPixelFill {
        QRect Pixels;
        TColor Color = 0;
    };
    void MarkUntouched();
    bool Untouched(const QRect& pixels) const;
    void FillOwnPixels(std::span<const TPixelFill> fills); // in order
    // A rectangle of pixels (clipped to the canvas) in one colour, as any drawing: it counts
    // against Untouched.
    void FillPixelRect(const QRect& pixels, TColor color);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The canvas follows the widget's size lazily as well as on resize events: a widget that
    // has not been shown gets no resize events, yet tests and start-up draw on it.
    void SyncCanvas()
    {
        if (canvasSize_ != size()) ResizeCanvas();
    }
    void ResizeCanvas();
    QPainter* Painter();
    void StrokeTo(TPixel to);
    QRect Stroke(TPixel from, TPixel to, int width, QRgb colour); // returns what it touched
    bool ThinLinesInPixels(std::span<const TWorldSegment> segments);
    QRect StrokeWithQt(TPixel from, TPixel to, int width, QRgb colour);
    // `under`: the colour the caller knows every pixel of the text's box and ink to hold.
    void DrawTextBox(TPixel topLeft, TTextCache::Entry& text, std::optional<QRgb> under = std::nullopt);
    void WipeTextBox(long long left, long long top, const TTextCache::Entry& text);
    void DrawSprite(QPoint at, TTextCache::Sprite& sprite, std::optional<QRgb> under);
    void FontChanged();
    // Before pixels are written or read: the rows of them that ClearAndLines still owes.
    void Reveal(long long left, long long top, long long right, long long bottom);
    void Reveal(const QRect& pixels)
    {
        if (ruled_.Pending() && !pixels.isEmpty())
            Reveal(pixels.left(), pixels.top(), pixels.right(), pixels.bottom());
    }
    void RevealAll()
    {
        if (ruled_.Pending()) ruled_.RevealAll({image_.bits(), image_.bytesPerLine(), image_.size()});
    }
    void Changed(const QRect& touched);
    void MarkDirty(const QRect& touched);

    QImage image_;
    QSize canvasSize_ {0, 0}; // image_'s size, kept to hand: every drawing call compares it
    QPainter painter_; // stays open on image_ between calls; reopened when the image changes
    QRect dirty_;
    TColor background_ = clWhite; // last Clear colour, for canvas area gained by growing
    bool plain_ = false;
    TKnownColour known_;
    // The last text box wiped, as long as nothing else has been drawn since: it holds the
    // brush colour in every pixel, whatever the tiles of known_ say.
    QRect wipedBox_;
    QRgb wipedColour_ = 0;
    std::vector<QRect> thinLines_; // Lines' pixels, kept so that a redraw does not allocate
    TRuledFill ruled_; // the rows of the last ClearAndLines not yet written

    TColor penColor_ = clBlack;
    int32_t penWidth_ = 1;
    TPixel penPos_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = bsSolid;
    TColor fontColor_ = clBlack;
    int32_t fontSize_ = 0;
    TFontStyles fontStyles_ = 0;
    TFontPitch fontPitch_ = fpDefault;
    QFont font_;

    TTextCache texts_;
    TFloodFill fill_;
};

} // namespace quarvel
