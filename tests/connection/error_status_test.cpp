// The status-line text of a failure.
#include "connection/error_status.h"
#include "support/case_names.h"

#include <climits>
#include <gtest/gtest.h>

namespace velkor {
namespace {

// Checks how an error number and its description become one status text. A number from zero up is
// set off by a space, while a negative number's minus sign takes that space's place, as in
// "Error-5 (Negative)". The description is copied as it stands, even when it is empty or has
// parentheses of its own.
struct ErrorCase {
    long number;
    const char* description;
    const char* text;
};

// The smallest 32-bit number is written as -2147483647 - 1 because 2147483648 does not fit a
// 32-bit type before the minus is applied.
const ErrorCase kErrors[] = {
    {.number = 10, .description = "Connection refused", .text = "Error 10 (Connection refused)"},
    {.number = 10, .description = "", .text = "Error 10 ()"},
    {.number = 0, .description = "Nothing", .text = "Error 0 (Nothing)"},
    {.number = -5, .description = "Negative", .text = "Error-5 (Negative)"},
    {.number = 6, .description = "Overflow", .text = "Error 6 (Overflow)"},
    {.number = 2147483647, .description = "Big", .text = "Error 2147483647 (Big)"},
    {.number = -2147483647 - 1, .description = "Small", .text = "Error-2147483648 (Small)"},
    {.number = 101, .description = "a (nested) text", .text = "Error 101 (a (nested) text)"},
};

class ErrorStatusTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorStatusTest, NumberAndDescriptionInTheFixedShape) {
    EXPECT_EQ(ErrorStatus(GetParam().number, Windows1252Text(GetParam().description)).Bytes(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorStatusTest, ::testing::ValuesIn(kErrors),
                         test::CaseNames(&ErrorCase::text));

} // namespace
} // namespace velkor
