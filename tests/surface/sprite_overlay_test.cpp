#include "surface/sprite_overlay.h"

#include <QFont>
#include <QPainter>

#include "same_image.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// A smoothed glyph, with partly transparent edges, as the text cache draws it.
QImage Glyph(const QString& text, QRgb colour, int pixels)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixels);
    font.setBold(true);
    QImage image(pixels + 8, pixels + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(2, pixels), text);
    return image;
}

// On a canvas of the overlay's background colour, copying the overlay must give what Qt's
// blend gives, wherever the sprite lands, cut by the canvas's edges or not.
TEST(SpriteOverlay, CopiedOntoItsBackgroundItGivesQtsBlend)
{
    for (const QRgb background : {0xFF008000u, 0xFF800000u, 0xFFFFFFFFu})
        for (const QString& text : {QStringLiteral("０"), QStringLiteral("３"), QStringLiteral("Wg")})
            for (const int pixels : {5, 13, 53}) {
                const QImage sprite = Glyph(text, 0xFFFFFF00, pixels);
                const TSpriteOverlay overlay(sprite, background);
                for (const QPoint at : {QPoint(10, 7), QPoint(-9, -4), QPoint(70, 50), QPoint(-200, 0)}) {
                    QImage copied(80, 60, QImage::Format_RGB32), blended(80, 60, QImage::Format_RGB32);
                    copied.fill(background);
                    blended.fill(background);
                    QPainter(&blended).drawImage(at, sprite);
                    const QRect changed = overlay.CopyTo(copied, at);
                    EXPECT_TRUE(test::SameImage(copied, blended))
                        << pixels << " px at " << at.x() << "," << at.y();
                    EXPECT_TRUE(copied.rect().contains(changed) || changed.isEmpty());
                }
            }
}

} // namespace
} // namespace quarvel
