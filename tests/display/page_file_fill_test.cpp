// The welcome page's placeholder for the settings file: every one replaced, and a path that
// holds markup characters or letters beyond ASCII shown as it is on a Windows-1252 page.
#include "display/page_file.h"
#include "support/case_names.h"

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
    {"<b>%SETTINGS_FILE%</b>", "/opt/velkor-client/VelkorClient.ini",
     "<b>/opt/velkor-client/VelkorClient.ini</b>"},
    {"a %SETTINGS_FILE% b %SETTINGS_FILE%", "/x", "a /x b /x"},
    {"no placeholder", "/x", "no placeholder"},
    {"%SETTINGS_FILE%", "/home/<b>&\"'/", "/home/&#60;b&#62;&#38;&#34;&#39;/"},
    // UTF-8 "José" and a letter beyond Windows-1252 (U+0159), and a stray byte.
    {"%SETTINGS_FILE%", "/home/Jos\xC3\xA9/\xC5\x99\xFF", "/home/Jos&#233;/&#345;&#255;"},
    {"%SETTINGS_FILE", "/x", "%SETTINGS_FILE"},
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

} // namespace
} // namespace velkor
