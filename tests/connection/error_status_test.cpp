// The status-line text of a failure.
#include "connection/error_status.h"
#include "support/case_names.h"

#include <climits>
#include <gtest/gtest.h>

namespace velkor {
namespace {

struct ErrorCase {
    long number;
    const char* description;
    const char* text;
};

const ErrorCase kErrors[] = {
    {10, "Connection refused", "Error 10 (Connection refused)"},
    {10, "", "Error 10 ()"},
    {0, "Nothing", "Error 0 (Nothing)"},
    {-5, "Negative", "Error-5 (Negative)"},
    {6, "Overflow", "Error 6 (Overflow)"},
    {2147483647, "Big", "Error 2147483647 (Big)"},
    {-2147483647 - 1, "Small", "Error-2147483648 (Small)"},
    {101, "a (nested) text", "Error 101 (a (nested) text)"},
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
