#include "print/sheet_files.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // As the command line runs: on the offscreen platform, with no display.
    const quarvel::TPrintApplication gui;
    return RUN_ALL_TESTS();
}
