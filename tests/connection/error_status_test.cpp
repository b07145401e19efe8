// The status-line text of a failure.
#include "connection/error_status.h"

#include <climits>
#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(ErrorStatusTest, NumberAndDescriptionInTheFixedShape) {
    struct Case {
        long number;
        const char* description;
        const char* text;
    };
    const Case cases[] = {
        {10, "Connection refused", "Error 10 (Connection refused)"},
        {10, "", "Error 10 ()"},
        {0, "Nothing", "Error 0 (Nothing)"},
        {-5, "Negative", "Error-5 (Negative)"},
        {6, "Overflow", "Error 6 (Overflow)"},
        {2147483647, "Big", "Error 2147483647 (Big)"},
        {-2147483647 - 1, "Small", "Error-2147483648 (Small)"},
        {101, "a (nested) text", "Error 101 (a (nested) text)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorStatus(c.number, c.description), c.text);
    }
}

} // namespace
} // namespace velkor
