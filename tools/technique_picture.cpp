// Draws a technique of the catalogue before and after, side by side, as the guide shows
// it: the README's picture of the guide.
// Usage: technique_picture OUT.png [ID] [plain|clear]
#include "app/technique_picture.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <string>

using namespace quarvel;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: technique_picture OUT.png [ID] [plain|clear]\n");
        return 2;
    }
    const std::string id = argc > 2 ? argv[2] : "adjacent-3s";
    const TTechnique* technique = TechniqueNamed(id);
    if (!technique) {
        std::fprintf(stderr, "no technique %s\n", id.c_str());
        return 2;
    }
    const TBoardPalette& palette
        = argc > 3 && std::string(argv[3]) == "clear" ? kClearPalette : kPlainPalette;
    const int unit = TechniqueUnit(*technique);
    const QImage before = TechniquePicture(*technique, TTechniqueStage::Before, palette, unit);
    const QImage after = TechniquePicture(*technique, TTechniqueStage::After, palette, unit);
    constexpr int kGap = 24;
    QImage pair(before.width() + kGap + after.width(), std::max(before.height(), after.height()),
        QImage::Format_RGB32);
    pair.fill(Qt::white);
    QPainter painter(&pair);
    painter.drawImage(0, 0, before);
    painter.drawImage(before.width() + kGap, 0, after);
    painter.end();
    if (!pair.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
