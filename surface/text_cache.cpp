#include "text_cache.h"

#include <QPainter>

#include <algorithm>

namespace quarvel {

namespace {

bool IsBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' ' || ch == u'\u3000'; });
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

TTextCache::Entry& TTextCache::Get(QStringView text)
{
    for (Entry& entry : entries_)
        if (entry.Text == text) return entry;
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

const QImage& TTextCache::SpriteOf(Entry& entry, QRgb colour)
{
    for (const Sprite& sprite : entry.Sprites)
        if (sprite.Colour == colour) return sprite.Image;
    if (entry.Sprites.size() >= kMaxSprites) entry.Sprites.clear();

    QImage image(entry.Ink.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(-entry.Ink.left(), metrics_.ascent() - entry.Ink.top()), entry.Text);
    painter.end();
    entry.Sprites.push_back({colour, std::move(image)});
    return entry.Sprites.back().Image;
}

} // namespace quarvel
