#include "my_image2.h"

#include "canvas_memory.h"
#include "core/errors.h"
#include "pen_raster.h"
#include "text_placement.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace quarvel {

namespace {

QRgb ToRgb(TColor color)
{
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}
TColor FromRgb(QRgb rgb)
{
    return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Font sizes are points on a 96 dots-per-inch canvas, rounded to whole pixels the way the
// board's labels were designed, so text does not change with the screen the program runs on.
int PointsToPixels(int32_t points)
{
    return static_cast<int>((points * 96LL + 36) / 72);
}

// Beyond this, end points are pulled in before Qt strokes a line: its rasteriser works in
// fixed point and gives up on coordinates much larger.
constexpr double kFarCoordinate = 1 << 20;

} // namespace

TMyImage2::TMyImage2(QWidget* parent, QSize size)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the canvas covers every pixel
    setMouseTracking(true); // moves are reported with no button held, too
    if (size.isValid())
        resize(size);
    else if (parent)
        setGeometry(parent->contentsRect());
    Origin = {width() / 2, height() / 2};
    SetFontSize(12);
}

TMyImage2::~TMyImage2()
{
    if (painter_.isActive()) painter_.end();
}

void TMyImage2::SetFontStyle(TFontStyles styles)
{
    fontStyles_ = styles & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
    FontChanged();
}

void TMyImage2::SetFontSize(int32_t points)
{
    fontSize_ = static_cast<int32_t>(CheckRange(points, 1, 1000, "Font size"));
    FontChanged();
}

void TMyImage2::SetFontPitch(TFontPitch pitch)
{
    fontPitch_ = pitch;
    FontChanged();
}

void TMyImage2::FontChanged()
{
    const bool fixed = fontPitch_ == fpFixed;
    font_ = QFont(fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic"));
    font_.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    font_.setFixedPitch(fixed);
    font_.setPixelSize(PointsToPixels(fontSize_));
    font_.setBold(fontStyles_ & fsBold);
    font_.setItalic(fontStyles_ & fsItalic);
    font_.setUnderline(fontStyles_ & fsUnderline);
    font_.setStrikeOut(fontStyles_ & fsStrikeOut);
    texts_.SetFont(font_);
}

void TMyImage2::Clear(TColor color)
{
    background_ = color;
    SyncCanvas();
    if (image_.isNull()) return;
    ruled_.Cancel();
    image_.fill(ToRgb(color));
    Changed(image_.rect());
    known_.Reset(image_.size(), ToRgb(color));
}

void TMyImage2::MoveTo(double x, double y)
{
    penPos_ = ToScreen(x, y);
}
void TMyImage2::LineTo(double x, double y)
{
    StrokeTo(ToScreen(x, y));
}

void TMyImage2::Line(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TMyImage2::Lines(std::span<const TWorldSegment> segments)
{
    if (segments.empty()) return;
    SyncCanvas();
    if (plain_ || image_.isNull() || !ThinLinesInPixels(segments)) {
        for (const TWorldSegment& s : segments)
            Line(s.From.X, s.From.Y, s.To.X, s.To.Y);
        return;
    }
    QRect lines;
    for (const QRect& line : thinLines_)
        lines |= line;
    Reveal(lines);
    const TPixelMemory memory {image_.bits(), image_.bytesPerLine(), image_.size()};
    const QRect changed = FillRectsByRows(memory, thinLines_, ToRgb(penColor_));
    for (const QRect& line : thinLines_)
        known_.Forget(line);
    wipedBox_ = QRect();
    MarkDirty(changed);
    penPos_ = ToScreen(segments.back().To.X, segments.back().To.Y);
}

void TMyImage2::ClearAndLines(TColor background, std::span<const TWorldSegment> segments)
{
    SyncCanvas();
    if (plain_ || image_.isNull() || segments.empty() || !ThinLinesInPixels(segments)) {
        Clear(background);
        Lines(segments);
        return;
    }
    background_ = background;
    ruled_.Start(image_.size(), ToRgb(background), thinLines_, ToRgb(penColor_));
    known_.Reset(image_.size(), ToRgb(background));
    for (const QRect& line : thinLines_)
        known_.Forget(line);
    wipedBox_ = QRect();
    MarkDirty(image_.rect());
    penPos_ = ToScreen(segments.back().To.X, segments.back().To.Y);
}

// The pixels of every segment, as a 1-pixel pen covers them, into thinLines_; false when
// the pen is wider, a segment is not horizontal or vertical, or one lies beyond the pixel
// range (then the segments are drawn one by one, which raises the error at its line).
bool TMyImage2::ThinLinesInPixels(std::span<const TWorldSegment> segments)
{
    thinLines_.clear();
    if (penWidth_ > 1) return false;
    try {
        for (const TWorldSegment& s : segments) {
            const TPixel a = ToScreen(s.From.X, s.From.Y), b = ToScreen(s.To.X, s.To.Y);
            if (!IsAxisStroke(a, b, 1)) return false;
            thinLines_.push_back(QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)),
                QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y))));
        }
    } catch (const QuarvelError&) {
        return false;
    }
    return true;
}

void TMyImage2::FrameRectangle(double x1, double x2, double y1, double y2)
{
    MoveTo(x1, y1);
    LineTo(x1, y2);
    LineTo(x2, y2);
    LineTo(x2, y1);
    LineTo(x1, y1);
}

void TMyImage2::StrokeTo(TPixel to)
{
    const TPixel from = penPos_;
    penPos_ = to;
    SyncCanvas();
    if (image_.isNull()) return;
    const long long reach = std::max(1, penWidth_);
    Reveal(std::min(from.X, to.X) - reach, std::min(from.Y, to.Y) - reach, std::max(from.X, to.X) + reach,
        std::max(from.Y, to.Y) + reach);
    Changed(Stroke(from, to, std::max(1, penWidth_), ToRgb(penColor_)));
}

QRect TMyImage2::Stroke(TPixel from, TPixel to, int width, QRgb colour)
{
    if (IsAxisStroke(from, to, width)) return StrokeAxisSegment(image_, from, to, width, colour);
    return StrokeWithQt(from, to, width, colour);
}

QRect TMyImage2::StrokeWithQt(TPixel from, TPixel to, int width, QRgb colour)
{
    // Qt's aliased stroker puts a 1-pixel line on integer coordinates but centres wider
    // pens on pixel centres; both then cover the same pixels as the axis strokes.
    const double shift = width == 1 ? 0.0 : 0.5;
    QPointF a(from.X + shift, from.Y + shift), b(to.X + shift, to.Y + shift);
    const double reach = width / 2.0 + 2;
    const QRectF visible = QRectF(image_.rect()).adjusted(-reach, -reach, reach, reach);
    if (!QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach).intersects(visible)) return {};
    const double far = std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())});
    if (far > kFarCoordinate && !ClipSegment(a, b, visible.adjusted(-4096, -4096, 4096, 4096))) return {};

    QPainter* painter = Painter();
    painter->setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(a, b);
    return QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect() & image_.rect();
}

void TMyImage2::FillAt(double x, double y)
{
    FillAtPixel(ToScreen(x, y));
}

void TMyImage2::FillAtPixel(TPixel seed)
{
    SyncCanvas();
    // A clear brush has no colour to fill with.
    if (brushStyle_ == bsClear || !image_.rect().contains(seed.X, seed.Y)) return;
    RevealAll();
    const QRect filled = fill_.Fill(image_, QPoint(seed.X, seed.Y), ToRgb(brushColor_));
    for (const QRect& run : fill_.FilledRuns())
        known_.Forget(run);
    wipedBox_ = QRect();
    MarkDirty(filled);
}

void TMyImage2::TextAt(char horz, char vert, double x, double y, int32_t dx, int32_t dy, QStringView text)
{
    const TPixel at = ToScreen(x, y);
    TTextCache::Entry& entry = texts_.Get(text);
    DrawTextBox(PlaceText(horz, vert, at, entry.Width, entry.Height, dx, dy), entry);
}

void TMyImage2::TextNear(double x, double y, int32_t dx, int32_t dy, QStringView text)
{
    const TAnchors anchors = NearAnchors(dx, dy);
    TextAt(anchors.Horz, anchors.Vert, x, y, dx, dy, text);
}

void TMyImage2::TextNearPixel(TPixel at, int32_t dx, int32_t dy, QStringView text)
{
    const TAnchors anchors = NearAnchors(dx, dy);
    TTextCache::Entry& entry = texts_.Get(text);
    DrawTextBox(PlaceText(anchors.Horz, anchors.Vert, at, entry.Width, entry.Height, dx, dy), entry);
}

QRect TMyImage2::TextReach(QStringView text)
{
    const TTextCache::Entry& entry = texts_.Get(text);
    const TPixel topLeft = PlaceText('C', 'C', {0, 0}, entry.Width, entry.Height, 0, 0);
    return entry.Ink.translated(topLeft.X, topLeft.Y);
}

void TMyImage2::TextOnColourPixel(TPixel at, QStringView text, TColor under)
{
    TTextCache::Entry& entry = texts_.Get(text);
    const TPixel topLeft = PlaceText('C', 'C', at, entry.Width, entry.Height, 0, 0);
    const TBrushStyle style = std::exchange(brushStyle_, bsClear);
    DrawTextBox(topLeft, entry, ToRgb(under));
    brushStyle_ = style;
}

void TMyImage2::DrawTextBox(TPixel topLeft, TTextCache::Entry& text, std::optional<QRgb> under)
{
    SyncCanvas();
    if (image_.isNull()) return;
    const long long left = topLeft.X, top = topLeft.Y;
    if (brushStyle_ == bsSolid) WipeTextBox(left, top, text);
    const bool blank = text.Blank && !(fontStyles_ & (fsUnderline | fsStrikeOut));
    const long long inkLeft = left + text.Ink.left(), inkTop = top + text.Ink.top();
    const bool onCanvas = inkLeft + text.Ink.width() > 0 && inkTop + text.Ink.height() > 0
        && inkLeft < canvasSize_.width() && inkTop < canvasSize_.height();
    if (!blank && onCanvas)
        DrawSprite(QPoint(static_cast<int>(inkLeft), static_cast<int>(inkTop)),
            texts_.SpriteOf(text, ToRgb(fontColor_)), under);
}

void TMyImage2::MarkUntouched()
{
    SyncCanvas();
    known_.MarkUntouched();
}

bool TMyImage2::Untouched(const QRect& pixels) const
{
    return canvasSize_ == size() && known_.Untouched(pixels);
}

void TMyImage2::FillOwnPixels(std::span<const TPixelFill> fills)
{
    SyncCanvas();
    if (image_.isNull() || fills.empty()) return;
    // The bounds in plain numbers: an edge makes a few fills, thousands of edges a redraw.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const TPixelFill& fill : fills) {
        if (fill.Pixels.isEmpty()) continue;
        left = std::min(left, fill.Pixels.left());
        right = std::max(right, fill.Pixels.right());
        top = std::min(top, fill.Pixels.top());
        bottom = std::max(bottom, fill.Pixels.bottom());
    }
    if (ruled_.Pending() && left <= right) Reveal(left, top, right, bottom);
    const TPixelMemory memory {image_.bits(), image_.bytesPerLine(), canvasSize_};
    left = top = INT_MAX;
    right = bottom = INT_MIN;
    for (const TPixelFill& fill : fills) {
        const QRect& p = fill.Pixels;
        const QRect done = FillPixels(memory, p.left(), p.top(), p.right(), p.bottom(), ToRgb(fill.Color));
        if (done.isEmpty()) continue;
        left = std::min(left, done.left());
        right = std::max(right, done.right());
        top = std::min(top, done.top());
        bottom = std::max(bottom, done.bottom());
    }
    wipedBox_ = QRect();
    if (left > right) return;
    const QRect filled(QPoint(left, top), QPoint(right, bottom));
    known_.ForgetColour(filled);
    MarkDirty(filled);
}

void TMyImage2::FillPixelRect(const QRect& pixels, TColor color)
{
    SyncCanvas();
    if (image_.isNull() || pixels.isEmpty()) return;
    Reveal(pixels);
    const TPixelMemory memory {image_.bits(), image_.bytesPerLine(), canvasSize_};
    const QRect done = FillPixels(memory, pixels.left(), pixels.top(), pixels.right(), pixels.bottom(), ToRgb(color));
    if (!done.isEmpty()) Changed(done);
}

// Only the parts of the box whose tiles may hold another colour are written.
void TMyImage2::WipeTextBox(long long left, long long top, const TTextCache::Entry& text)
{
    const QRgb colour = ToRgb(brushColor_);
    const long long right = left + text.Width - 1, bottom = top + text.Height - 1;
    const int width = canvasSize_.width(), height = canvasSize_.height();
    if (right < 0 || bottom < 0 || left >= width || top >= height || right < left || bottom < top) return;
    const QRect box(QPoint(static_cast<int>(std::max(left, 0LL)), static_cast<int>(std::max(top, 0LL))),
        QPoint(static_cast<int>(std::min<long long>(right, width - 1)),
            static_cast<int>(std::min<long long>(bottom, height - 1))));
    Reveal(box);
    if (plain_) {
        Changed(FillPixels(image_, box.left(), box.top(), box.right(), box.bottom(), colour));
    } else {
        QRect changed;
        known_.ForEachUnknownPart(box, colour, [&](const QRect& part) {
            changed |= FillPixels(image_, part.left(), part.top(), part.right(), part.bottom(), colour);
        });
        if (!changed.isEmpty()) { // else every tile of the box was known already
            Changed(changed);
            known_.Learn(box, colour);
        }
    }
    wipedBox_ = box;
    wipedColour_ = colour;
}

// Blending a transparent pixel leaves the canvas as it was, so only the inked part of the
// sprite is blended; onto one known colour the blend is a copy of the overlay's runs. The
// colour is the caller's `under` when it knows it, else what the surface knows.
void TMyImage2::DrawSprite(QPoint at, TTextCache::Sprite& sprite, std::optional<QRgb> under)
{
    if (plain_) {
        Painter()->drawImage(at, sprite.Image);
        Changed(QRect(at, sprite.Image.size()) & image_.rect());
        return;
    }
    const QRect inked = CanvasPart(sprite.Inked.translated(at), canvasSize_);
    if (inked.isEmpty()) return;
    Reveal(inked);
    if (!under && wipedBox_.contains(inked))
        under = wipedColour_;
    else if (!under && known_.Holds(inked, ToRgb(background_)))
        under = ToRgb(background_);
    if (under) {
        Changed(texts_.OverlayOf(sprite, *under).CopyTo(image_, at));
        return;
    }
    Painter()->drawImage(inked.topLeft(), sprite.Image, inked.translated(-at));
    Changed(inked);
}

int32_t TMyImage2::TextWidth(QStringView text)
{
    return texts_.Get(text).Width;
}
int32_t TMyImage2::TextHeight(QStringView text)
{
    return texts_.Get(text).Height;
}

const QImage& TMyImage2::Image()
{
    SyncCanvas();
    RevealAll();
    return image_;
}

TColor TMyImage2::PixelColor(int32_t x, int32_t y)
{
    SyncCanvas();
    if (!image_.rect().contains(x, y)) return kNoPixel;
    RevealAll();
    return FromRgb(image_.pixel(x, y));
}

// The new canvas keeps what the old one showed; area gained is in the last Clear colour.
void TMyImage2::ResizeCanvas()
{
    const QSize wanted = size();
    RevealAll(); // of the old canvas, before it is copied
    if (painter_.isActive()) painter_.end();
    QImage canvas;
    if (!wanted.isEmpty()) {
        canvas = NewCanvasImage(wanted);
        canvas.fill(ToRgb(background_));
        if (!image_.isNull()) {
            QPainter copy(&canvas);
            copy.drawImage(0, 0, image_);
        }
    }
    image_ = std::move(canvas);
    canvasSize_ = image_.size();
    known_.ForgetAll(image_.size());
    wipedBox_ = QRect();
    MarkDirty(image_.rect());
}

QPainter* TMyImage2::Painter()
{
    SyncCanvas();
    if (image_.isNull()) return nullptr;
    RevealAll(); // what Qt draws is not told apart
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    return &painter_;
}

void TMyImage2::Reveal(long long left, long long top, long long right, long long bottom)
{
    const int width = canvasSize_.width(), height = canvasSize_.height();
    if (right < 0 || bottom < 0 || left >= width || top >= height || left > right || top > bottom) return;
    const int first = static_cast<int>(std::max(top, 0LL));
    const int last = static_cast<int>(std::min<long long>(bottom, height - 1));
    // Most calls of a redraw find their rows written already; bits() costs a library call.
    if (ruled_.Owes(first, last))
        ruled_.Reveal({image_.bits(), image_.bytesPerLine(), canvasSize_}, first, last);
}

// Every change of the canvas's pixels comes through here, so that what is known about them
// never outlives them.
void TMyImage2::Changed(const QRect& touched)
{
    known_.Forget(touched);
    wipedBox_ = QRect();
    MarkDirty(touched);
}

// Each call passes the whole pending rectangle, so Qt's own dirty region stays one
// rectangle however many small strokes a redraw makes.
void TMyImage2::MarkDirty(const QRect& touched)
{
    if (touched.isEmpty()) return;
    const bool inside = !dirty_.isEmpty() && touched.left() >= dirty_.left()
        && touched.right() <= dirty_.right() && touched.top() >= dirty_.top()
        && touched.bottom() <= dirty_.bottom();
    if (inside) return; // the usual case, said without a call
    dirty_ |= touched;
    update(dirty_);
}

void TMyImage2::paintEvent(QPaintEvent* event)
{
    SyncCanvas();
    RevealAll();
    QPainter screen(this);
    for (const QRect& rect : event->region())
        screen.drawImage(rect.topLeft(), image_, rect);
    dirty_ = QRect();
}

void TMyImage2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SyncCanvas();
    emit Resized(size());
}

void TMyImage2::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TMyImage2::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TMyImage2::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

} // namespace quarvel
