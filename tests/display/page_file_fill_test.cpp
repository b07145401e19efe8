// The welcome page's placeholder for the settings file: every one replaced, and a path that
// holds markup characters or letters beyond ASCII shown as it is on a Windows-1252 page. The
// page file read as it is, or our own page naming a file that cannot be read, just as plainly.
#include "display/page_file.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

struct FillCase {
    std::string document;
    std::string path;
    std::string filled;
};
const FillCase kPutsTheSettingsFileInEveryPlaceholderAsPageText[] = {
    {.document = "<b>%SETTINGS_FILE%</b>",
     .path = "/opt/velkor-client/VelkorClient.ini",
     .filled = "<b>/opt/velkor-client/VelkorClient.ini</b>"},
    {.document = "a %SETTINGS_FILE% b %SETTINGS_FILE%", .path = "/x", .filled = "a /x b /x"},
    {.document = "no placeholder", .path = "/x", .filled = "no placeholder"},
    {.document = "%SETTINGS_FILE%",
     .path = "/home/<b>&\"'/",
     .filled = "/home/&#60;b&#62;&#38;&#34;&#39;/"},
    // UTF-8 "José" and a letter beyond Windows-1252 (U+0159), and a stray byte.
    {.document = "%SETTINGS_FILE%",
     .path = "/home/Jos\xC3\xA9/\xC5\x99\xFF",
     .filled = "/home/Jos&#233;/&#345;&#255;"},
    {.document = "%SETTINGS_FILE", .path = "/x", .filled = "%SETTINGS_FILE"},
};

class PutsTheSettingsFileInEveryPlaceholderAsPageText : public ::testing::TestWithParam<FillCase> {
};

TEST_P(PutsTheSettingsFileInEveryPlaceholderAsPageText, Row) {
    const FillCase& c = GetParam();
    EXPECT_EQ(FillPageFile(c.document, c.path), c.filled) << c.document << " / " << c.path;
}

INSTANTIATE_TEST_SUITE_P(FillPageFile, PutsTheSettingsFileInEveryPlaceholderAsPageText,
                         ::testing::ValuesIn(kPutsTheSettingsFileInEveryPlaceholderAsPageText),
                         test::CaseNames(&FillCase::document));

TEST(ReadPageFile, GivesTheBytesOrOurOwnPageNamingTheFileAsItIsSpelt) {
    test::TempFolder folder;
    const std::filesystem::path named = folder.path() / std::filesystem::path(u8"Jos\u00E9");
    std::filesystem::create_directories(named / "VelkorClient.html" / "a folder");
    std::ofstream(folder.path() / "VelkorClient.html", std::ios::binary)
        << "<html>\r\n<body>caf\xE9</body></html>";

    EXPECT_EQ(ReadPageFile(folder.path() / "VelkorClient.html"),
              "<html>\r\n<body>caf\xE9</body></html>");
    // Missing, and a folder where the file should be: each named with every character kept.
    for (const std::filesystem::path& unreadable :
         {named / "missing.html", named / "VelkorClient.html"}) {
        const std::string page = ReadPageFile(unreadable);
        EXPECT_NE(page.find("could not be loaded"), std::string::npos) << page;
        EXPECT_NE(page.find("Jos&#233;"), std::string::npos) << page;
        EXPECT_EQ(page.find("Jos\xC3"), std::string::npos) << page;
    }
}

} // namespace
} // namespace velkor
