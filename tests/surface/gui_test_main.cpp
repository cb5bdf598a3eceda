#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Pixel results must not depend on the desktop the tests happen to run on, and test
    // discovery runs without the test environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
