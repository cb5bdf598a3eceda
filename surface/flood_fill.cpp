#include "flood_fill.h"

#include <algorithm>

namespace quarvel {

QRect TFloodFill::Fill(QImage& image, QPoint seed, QRgb colour)
{
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto rowAt = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };

    const QRgb target = rowAt(seed.y())[seed.x()];
    runs_.clear();
    if (target == colour) return {};

    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    stack_.clear();
    stack_.push_back(seed);
    while (!stack_.empty()) {
        const QPoint p = stack_.back();
        stack_.pop_back();
        QRgb* row = rowAt(p.y());
        if (row[p.x()] != target) continue; // filled since it was pushed
        int left = p.x(), right = p.x();
        while (left > 0 && row[left - 1] == target)
            --left;
        while (right + 1 < width && row[right + 1] == target)
            ++right;
        std::fill(row + left, row + right + 1, colour);
        runs_.push_back(QRect(QPoint(left, p.y()), QPoint(right, p.y())));
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        if (p.y() > 0) PushRuns(rowAt(p.y() - 1), p.y() - 1, left, right, target);
        if (p.y() + 1 < height) PushRuns(rowAt(p.y() + 1), p.y() + 1, left, right, target);
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

void TFloodFill::PushRuns(const QRgb* row, int y, int left, int right, QRgb target)
{
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool match = row[x] == target;
        if (match && !inRun) stack_.push_back(QPoint(x, y));
        inRun = match;
    }
}

} // namespace quarvel
