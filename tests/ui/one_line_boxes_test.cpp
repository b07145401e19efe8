// The one-line boxes of the window keep one line: whatever comes in, only the part before its
// first line break stays, and only that reaches the settings file or the credential store.
#include "support/case_names.h"
#include "ui/input/one_line_validator.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace velkor::test {
namespace {

struct FirstLineCase {
    const char* before;
    const char* after;
    const char* kept;
};
const FirstLineCase kCutsWhatCameInAtItsFirstLineBreak[] = {
    {.before = "", .after = "x\r\n[SERVER]\r\nHost=elsewhere", .kept = "x"},
    {.before = "", .after = "\nabc", .kept = ""},
    {.before = "abc", .after = "abc\r", .kept = "abc"},
    {.before = "abcdef", .after = "abcx\nydef", .kept = "abcxdef"}, // pasted in the middle
    {.before = "ab", .after = "ab\nb", .kept = "ab"}, // the end of the paste looks like the old end
    {.before = "ab", .after = "xy\rz", .kept = "xy"}, // all replaced
    {.before = "abc", .after = "abcd", .kept = "abcd"}, // no break: as it is
};

class CutsWhatCameInAtItsFirstLineBreak : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(CutsWhatCameInAtItsFirstLineBreak, Row) {
    const FirstLineCase& c = GetParam();
    EXPECT_EQ(KeepFirstLine(c.before, c.after), c.kept) << c.after;
}

INSTANTIATE_TEST_SUITE_P(KeepFirstLine, CutsWhatCameInAtItsFirstLineBreak,
                         ::testing::ValuesIn(kCutsWhatCameInAtItsFirstLineBreak),
                         test::CaseNames(&FirstLineCase::before));

class OneLineBoxTest : public WindowTest {
protected:
    void SetUp() override {
        Start();
        ShowActive();
    }

    void Paste(QLineEdit& box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(OneLineBoxTest, APasteWithLineBreaksPutsNoSectionIntoTheSettingsFile) {
    auto* watch = Control<QLineEdit>("TBWatch1_0");
    Paste(*watch, "x\r\n[SERVER]\r\nHost=elsewhere.example");
    EXPECT_EQ(watch->text(), "x");
    EXPECT_EQ(SettingsFile(), "[WATCH_TEXTS]\r\nText1=x\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OneLineBoxTest, EveryOneLineBoxKeepsTheTextBeforeTheFirstBreak) {
    std::vector<const char*> names = {"TBIndicativo", "TBPassword", "tb"};
    const std::string watchNames[] = {"TBWatch1_0", "TBWatch1_1", "TBWatch1_2",
                                      "TBWatch1_3", "TBWatch1_4", "TBWatch1_5",
                                      "TBWatch1_6", "TBWatch1_7", "TBWatch1_8"};
    for (const std::string& name : watchNames) {
        names.push_back(name.c_str());
    }
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* box = Control<QLineEdit>(name);
        std::vector<QString> reported;
        const auto connection = QObject::connect(
            box, &QLineEdit::textChanged, [&](const QString& text) { reported.push_back(text); });

        Paste(*box, "one\ntwo");
        EXPECT_EQ(box->text(), "one");
        box->setText("set\rby the program"); // as the start-up fills a box
        EXPECT_EQ(box->text(), "set");
        box->setCursorPosition(1);
        Paste(*box, "X\r\nY"); // into the middle: the rest of the box stays
        EXPECT_EQ(box->text(), "sXet");
        EXPECT_EQ(box->cursorPosition(), 2);
        EXPECT_EQ(reported, (std::vector<QString>{"one", "set", "sXet"}));
        QObject::disconnect(connection);
    }
    EXPECT_EQ(credentials.stored, "sXet");
    std::string expected = "[LOGIN]\r\nCallsign=sXet\r\n[WATCH_TEXTS]\r\n";
    for (int slot = 1; slot <= 9; ++slot) {
        expected += "Text" + std::to_string(slot) + "=sXet\r\n";
    }
    EXPECT_EQ(SettingsFile(), expected);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace velkor::test
