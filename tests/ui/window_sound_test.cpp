// Which player sounds a hit: the one that holds the window while it plays, unless BEHAVIOUR
// WaitForSound is OFF (read at start-up, any letter case), which takes the one that does not.
#include "support/case_names.h"
#include "window_fixture.h"

namespace velkor::test {
namespace {

struct SoundCase {
    const char* name;
    const char* behaviour;
    bool waits;
};
const SoundCase kTheSettingChoosesThePlayer[] = {
    {.name = "no setting: the sound waits", .behaviour = "", .waits = true},
    {.name = "ON", .behaviour = "[BEHAVIOUR]\r\nWaitForSound=ON\r\n", .waits = true},
    {.name = "OFF", .behaviour = "[BEHAVIOUR]\r\nWaitForSound=OFF\r\n", .waits = false},
    {.name = "off", .behaviour = "[BEHAVIOUR]\r\nWaitForSound=off\r\n", .waits = false},
};

class WindowSoundTest : public WindowTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(WindowSoundTest, TheSettingChoosesThePlayer) {
    const SoundCase& c = GetParam();
    WriteSettings(std::string(c.behaviour) +
                  "[WATCH_TEXTS]\r\nText1=Q0ABC\r\nPrompt1=ON\r\nSound=ON\r\n");
    stand_ins::CountingSoundPlayer withoutWaiting;
    Start(std::chrono::milliseconds(1),
          [&](WindowPlatform& platform) { platform.ports.soundWithoutWaiting = &withoutWaiting; });
    socket.events()->OnConnect();
    socket.pendingData = "1835 Q0ABC> cq\r\n";
    socket.events()->OnDataArrival();
    EXPECT_EQ(sound.played.size(), c.waits ? 1u : 0u);
    EXPECT_EQ(withoutWaiting.played.size(), c.waits ? 0u : 1u);
    EXPECT_NE(page.Body().find("#FF0000"), std::string::npos);
    EXPECT_EQ(SettingsFile().find("WaitForSound"), std::string(c.behaviour).find("WaitForSound"))
        << "never written";
    window.reset();
}

INSTANTIATE_TEST_SUITE_P(WindowSoundTest, WindowSoundTest,
                         ::testing::ValuesIn(kTheSettingChoosesThePlayer),
                         CaseNames(&SoundCase::name));

} // namespace
} // namespace velkor::test
