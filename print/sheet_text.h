#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace quarvel {

// Text of any size on any painter. Fonts are made at one large pixel size and scaled,
// so that sizes need no rounding to whole pixels and the hinting of small sizes does not
// move glyphs off the places the board's geometry gives them.
class TSheetText {
public:
    // The bold fixed-pitch clue font, or the proportional one of titles.
    static TSheetText Clues();
    static TSheetText Titles(bool bold = false);

    // The width and the height (ascent and descent) of `text` at em size `size`.
    double Width(const QString& text, double size) const;
    double Height(double size) const;
    // `text` at em size `size`, its box centred on `centre`. With `outlines` the glyphs go
    // as filled paths (an SVG then needs no font to show them).
    void DrawCentred(QPainter& painter, const QPointF& centre, const QString& text, double size,
        const QColor& ink, bool outlines) const;

private:
    explicit TSheetText(QFont font);
    QFont font_;
};

} // namespace quarvel
