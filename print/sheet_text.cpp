#include "sheet_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace quarvel {

namespace {

constexpr int kReferencePixels = 256;

} // namespace

TSheetText::TSheetText(QFont font)
    : font_(std::move(font))
{
    font_.setPixelSize(kReferencePixels);
    font_.setKerning(false);
}

TSheetText TSheetText::Clues()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    return TSheetText(font);
}

TSheetText TSheetText::Titles(bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return TSheetText(font);
}

double TSheetText::Width(const QString& text, double size) const
{
    return QFontMetricsF(font_).horizontalAdvance(text) * size / kReferencePixels;
}

double TSheetText::Height(double size) const
{
    const QFontMetricsF metrics(font_);
    return (metrics.ascent() + metrics.descent()) * size / kReferencePixels;
}

void TSheetText::DrawCentred(QPainter& painter, const QPointF& centre, const QString& text, double size,
    const QColor& ink, bool outlines) const
{
    const QFontMetricsF metrics(font_);
    const double scale = size / kReferencePixels;
    const QPointF baseline(-metrics.horizontalAdvance(text) / 2, (metrics.ascent() - metrics.descent()) / 2);
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    if (outlines) {
        QPainterPath path;
        path.addText(baseline, font_, text);
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, ink);
        // A path keeps the glyphs as the font has them; bold, which the IPA fonts leave to
        // the renderer, is a thin stroke around them, as heavy as FreeType's emboldening.
        if (font_.bold()) painter.strokePath(path, QPen(ink, kReferencePixels / 28.0));
    } else {
        painter.setFont(font_);
        painter.setPen(ink);
        painter.drawText(baseline, text);
    }
    painter.restore();
}

} // namespace quarvel
