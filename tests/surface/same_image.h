#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

namespace quarvel::test {

// Image equality that names the first differing pixel instead of dumping two objects.
inline ::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
            << "size " << actual.width() << "x" << actual.height() << " instead of " << expected.width()
            << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y) {
        // Rows are compared whole first: tests compare thousands of canvases.
        if (actual.format() == expected.format()
            && std::memcmp(actual.constScanLine(y), expected.constScanLine(y), actual.bytesPerLine()) == 0)
            continue;
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                    << " instead of " << expected.pixel(x, y);
    }
    return ::testing::AssertionSuccess();
}

} // namespace quarvel::test
