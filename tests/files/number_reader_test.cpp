#include "files/number_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvel::test {
namespace {

struct ReadCase {
    const char* line;
    std::vector<int> values;
    std::vector<bool> found;
};
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << "\"" << c.line << "\"";
}

class NumberReading : public ::testing::TestWithParam<ReadCase> { };

TEST_P(NumberReading, FollowsTheRuleOfThePuzzleFiles)
{
    const ReadCase& c = GetParam();
    TNumberReader reader(c.line);
    for (size_t k = 0; k < c.values.size(); ++k) {
        const TNumber n = reader.Next();
        EXPECT_EQ(n.Value, c.values[k]) << "number " << k << " of \"" << c.line << "\"";
        EXPECT_EQ(n.Found, c.found[k]) << "number " << k << " of \"" << c.line << "\"";
        EXPECT_TRUE(n.Fits);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, NumberReading,
    ::testing::Values(ReadCase {"  15  25", {15, 25}, {true, true}},
        // A number that runs to the end is read again: "12" is a 12 x 12 header.
        ReadCase {"  12", {12, 12, 12}, {true, false, false}}, ReadCase {"   3 75", {3, 75}, {true, true}},
        ReadCase {"10000 5", {10000, 5}, {true, true}}, ReadCase {"", {0, 0}, {false, false}},
        ReadCase {"   ", {0, 0}, {false, false}},
        // The character that ends a number goes with it, whatever it is.
        ReadCase {"1,2;3", {1, 2, 3}, {true, true, true}}, ReadCase {"15x25", {15, 25}, {true, true}},
        // No digits at the place: 0, and the character there is dropped.
        ReadCase {"a7", {0, 7}, {false, true}}, ReadCase {"-5 6", {0, 5, 6}, {false, true, true}},
        // Only the space is skipped; a tab stops the number.
        ReadCase {"\t4 5", {0, 4, 5}, {false, true, true}}, ReadCase {"0000000000012", {12}, {true}},
        ReadCase {"2147483647", {2147483647}, {true}}));

TEST(NumberReader, ANumberBeyond32BitsDoesNotFitInsteadOfWrappingAround)
{
    for (const char* line : {"2147483648", "  99999999999999999999999 1"}) {
        TNumberReader reader(line);
        const TNumber n = reader.Next();
        EXPECT_FALSE(n.Fits) << line;
        EXPECT_EQ(n.Digits.find_first_not_of("0123456789"), std::string::npos);
    }
}

} // namespace
} // namespace quarvel::test
