// The window with its settings in a folder of their own (a system-wide install): every read and
// write of the settings goes there, while the page file still comes from the program's folder.
#include "support/text_checks.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <fstream>

namespace velkor::test {
namespace {

using test::FileText;

TEST_F(WindowTest, SettingsFolderServesEveryReadAndWriteAndThePageStaysInTheProgramFolder) {
    TempFolder home;
    settings = {home.path() / ".config" / "velkor-client", false};
    std::filesystem::create_directories(settings.folder);
    const std::filesystem::path iniFile = settings.folder / "VelkorClient.ini";
    std::ofstream(iniFile, std::ios::binary)
        << "[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n";
    // A settings file left beside the program is not the one in use.
    const std::string besideProgram = "[LOGIN]\r\nCallsign=DECOY\r\n[SERVER]\r\nPort=1\r\n";
    WriteSettings(besideProgram);
    credentials.stored = "secret";

    Start();
    ShowActive();
    EXPECT_EQ(Control<QLineEdit>("TBIndicativo")->text(), "EA4ABC");
    ASSERT_EQ(page.navigated.size(), 1u);
    EXPECT_EQ(page.navigated[0], folder.path() / "VelkorClient.html");

    QTest::keyClicks(Control<QLineEdit>("TBWatch1_0"), "tropo");
    EXPECT_EQ(FileText(iniFile), "[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=127.0.0.1\r\n"
                                 "Port=7300\r\n[WATCH_TEXTS]\r\nText1=tropo\r\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, "127.0.0.1");
    EXPECT_EQ(socket.connects[0].port, 7300);

    EXPECT_EQ(SettingsFile(), besideProgram);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace velkor::test
