#pragma once

#include <QImage>

#include <gtest/gtest.h>

namespace quarvel::test {

// Image equality that names the first differing pixel instead of dumping two objects.
inline ::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
            << "size " << actual.width() << "x" << actual.height() << " instead of " << expected.width()
            << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                    << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace quarvel::test
