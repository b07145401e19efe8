#include "core/text/path_text.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velkor {
namespace {

// The expected text in '/' form, with the system's separator put in: '\' on Windows.
std::string WithSystemSeparators(std::string text) {
    std::replace(text.begin(), text.end(), '/',
                 static_cast<char>(std::filesystem::path::preferred_separator));
    return text;
}

TEST(PathToUtf8, ShowsOneKindOfSeparatorTheSystems) {
    // A folder as Qt names it on Windows, with '/', and the settings file joined to it.
    const std::filesystem::path file =
        std::filesystem::path(u8"C:/Users/Jos\u00E9/AppData/Roaming/velkor-client") /
        "VelkorClient.ini";
    EXPECT_EQ(PathToUtf8(file),
              WithSystemSeparators("C:/Users/Jos\xC3\xA9/AppData/Roaming/velkor-client/"
                                   "VelkorClient.ini"));
}

TEST(PathToUtf8, KeepsNonAsciiNamesInUtf8) {
    const std::filesystem::path folder(u8"/home/\u0159\u00FF/R\u00E9seau \u0153uvre \u00D1");
    EXPECT_EQ(PathToUtf8(folder),
              WithSystemSeparators("/home/\xC5\x99\xC3\xBF/R\xC3\xA9seau \xC5\x93uvre \xC3\x91"));
}

} // namespace
} // namespace velkor
