#include "text_cache.h"

#include <QPainter>

#include <algorithm>

namespace quarvel {

namespace {

bool IsBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' ' || ch == u'\u3000'; });
}

QRect InkedPart(const QImage& sprite)
{
    QRect inked;
    for (int y = 0; y < sprite.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        for (int x = 0; x < sprite.width(); ++x)
            if (row[x] != 0) inked |= QRect(x, y, 1, 1); // premultiplied: 0 is transparent
    }
    return inked;
}

} // namespace

TTextCache::TTextCache()
    : metrics_(font_)
{
}

void TTextCache::SetFont(const QFont& font)
{
    font_ = font;
    metrics_ = QFontMetrics(font_);
    entries_.clear();
}

// The board asks for the same two or three texts in turn, thousands of times a redraw:
// they are compared character by character here rather than through a library call.
TTextCache::Entry& TTextCache::Get(QStringView text)
{
    for (Entry& entry : entries_)
        if (entry.Text.size() == text.size() && std::equal(text.begin(), text.end(), entry.Text.cbegin()))
            return entry;
    if (entries_.size() >= kMaxEntries) entries_.clear();

    Entry entry;
    entry.Text = text.toString();
    entry.Width = metrics_.horizontalAdvance(entry.Text);
    entry.Height = metrics_.height();
    // Underlines span the box, and synthetic bold and italic may reach a little past the
    // measured ink.
    const QRect glyphs = metrics_.boundingRect(entry.Text).translated(0, metrics_.ascent());
    entry.Ink = (glyphs | QRect(0, 0, entry.Width, entry.Height)).adjusted(-2, -2, 2, 2);
    entry.Blank = IsBlank(text);
    entries_.push_back(std::move(entry));
    return entries_.back();
}

TTextCache::Sprite& TTextCache::SpriteOf(Entry& entry, QRgb colour)
{
    for (Sprite& sprite : entry.Sprites)
        if (sprite.Colour == colour) return sprite;
    if (entry.Sprites.size() >= kMaxSprites) entry.Sprites.clear();

    QImage image(entry.Ink.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(-entry.Ink.left(), metrics_.ascent() - entry.Ink.top()), entry.Text);
    painter.end();
    const QRect inked = InkedPart(image);
    entry.Sprites.push_back({colour, std::move(image), inked, {}});
    return entry.Sprites.back();
}

const TSpriteOverlay& TTextCache::OverlayOf(Sprite& sprite, QRgb background)
{
    for (const TSpriteOverlay& overlay : sprite.Overlays)
        if (overlay.Background() == background) return overlay;
    if (sprite.Overlays.size() >= kMaxOverlays) sprite.Overlays.clear();
    sprite.Overlays.emplace_back(sprite.Image, background);
    return sprite.Overlays.back();
}

} // namespace quarvel
