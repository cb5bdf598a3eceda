#pragma once

#include "sprite_overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace quarvel {

// Measured and pre-drawn texts of the current canvas font. The board writes the same
// handful of labels thousands of times per redraw; each is measured once per font and
// drawn once per font and colour into a small transparent image, which is then only
// blended onto the canvas. That gives the same pixels as drawing the glyphs each time, at
// a fraction of the cost.
class TTextCache {
public:
    struct Sprite {
        QRgb Colour = 0;
        QImage Image; // premultiplied ARGB covering Ink
        QRect Inked; // the part of Image that is not wholly transparent
        std::vector<TSpriteOverlay> Overlays; // by background colour
    };

    struct Entry {
        QString Text;
        int32_t Width = 0; // advance of the whole text
        int32_t Height = 0; // ascent + descent of the font
        QRect Ink; // box and glyphs, relative to the box's top-left corner
        bool Blank = false; // only spaces: nothing to draw but the box
        std::vector<Sprite> Sprites;
    };

    TTextCache();
    void SetFont(const QFont& font); // forgets every entry
    Entry& Get(QStringView text); // valid until the next Get or SetFont
    Sprite& SpriteOf(Entry& entry, QRgb colour); // valid until the next SpriteOf, Get or SetFont
    const TSpriteOverlay& OverlayOf(Sprite& sprite, QRgb background);

private:
    static constexpr size_t kMaxEntries = 64;
    static constexpr size_t kMaxSprites = 4;
    static constexpr size_t kMaxOverlays = 4;

    QFont font_;
    QFontMetrics metrics_;
    std::vector<Entry> entries_;
};

} // namespace quarvel
