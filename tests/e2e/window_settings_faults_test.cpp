// The real window with a settings folder that cannot be written or a disk that is full (a small
// tmpfs of the test's own, which needs the right to mount: the test is skipped without it; the
// same faults are injected into the settings file's writes in the settings tests), and with a
// settings file of garbage or of 10 MiB.
#include "desktop_window.h"
#include "support/temp_folder.h"
#include "support/test_time.h"
#include "support/text_checks.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velkor {
namespace {

using test::FileText;

bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(test::kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A tmpfs of 1 MiB mounted on a fresh folder, unmounted at the end.
class SmallDisk {
public:
    SmallDisk() {
        path_ = folder_.path() / "disk";
        std::filesystem::create_directory(path_);
        mounted_ = Run("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs",
                                 QString::fromStdString(path_.string())});
    }
    ~SmallDisk() {
        if (mounted_) {
            Run("umount", {"-l", QString::fromStdString(path_.string())});
        }
    }
    bool Mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }
    bool MakeReadOnly() {
        return Run("mount", {"-o", "remount,ro", QString::fromStdString(path_.string())});
    }
    void Fill() {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }

private:
    test::TempFolder folder_;
    std::filesystem::path path_;
    bool mounted_ = false;
};

// The window started from a folder; the test's own fakes only for the message box and the end.
struct Window : test::DesktopWindow {
    explicit Window(const std::filesystem::path& folder)
        : DesktopWindow(test::SecretServiceStore()) {
        Start(folder, {.connectButtonsDelay = std::chrono::milliseconds(50)});
        window->show();
        QTest::qWait(200);
    }
};

const char kSettings[] = "[LOGIN]\r\nCallsign=Q1TST\r\n[WATCH_TEXTS]\r\nText1=eme\r\nSound=ON\r\n";

TEST(WindowSettingsFaults, AFolderThatCannotBeWrittenOrAFullDiskKeepTheFileAsItWas) {
    const struct {
        const char* name;
        bool readOnly; // else full
    } cases[] = {{"read-only folder", true}, {"full disk", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk;
        if (!disk.Mounted()) {
            GTEST_SKIP() << "no right to mount a tmpfs here";
        }
        const std::filesystem::path file = disk.path() / "VelkorClient.ini";
        std::ofstream(file, std::ios::binary) << kSettings;
        if (c.readOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        } else {
            disk.Fill();
        }

        Window client(disk.path());
        EXPECT_EQ(FileText(file), kSettings);
        const std::size_t atStart = client.messages.shown.size();

        // Every edit is one write, and one message that it failed.
        auto* watch = client.window->findChild<QLineEdit*>("TBWatch1_1");
        ASSERT_NE(watch, nullptr);
        watch->setFocus();
        QTest::keyClicks(watch, "abc");
        EXPECT_EQ(client.messages.shown.size(), atStart + 3);
        EXPECT_EQ(FileText(file), kSettings);
        EXPECT_EQ(client.exit.count, 0);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path()), {}),
                  c.readOnly ? 1 : 2)
            << "no temporary file left behind";
    }
}

TEST(WindowSettingsFaults, AGarbageOrAHugeSettingsFileStartsTheWindow) {
    std::mt19937 random(12);
    std::string garbage(64 * 1024, '\0');
    for (auto& c : garbage) {
        c = static_cast<char>(random());
    }
    std::string huge = "[LOGIN]\r\nCallsign=Q1TST\r\n";
    while (huge.size() < 10 * 1024 * 1024) {
        huge += "[S" + std::to_string(huge.size()) + "]\r\nKey=some value of a section\r\n";
    }
    const struct {
        const char* name;
        std::string content;
        const char* callsign;
    } cases[] = {{"garbage", garbage, ""}, {"10 MiB", huge, "Q1TST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary) << c.content;
        Window client(folder.path());
        EXPECT_EQ(client.window->findChild<QLineEdit*>("TBIndicativo")->text(), c.callsign);
        EXPECT_TRUE(client.messages.shown.empty());
        EXPECT_EQ(client.exit.count, 0);
    }
}

} // namespace
} // namespace velkor
