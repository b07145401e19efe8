// velkor-client: the one window of the chat client. main() makes the real platform and runs
// the window on it; the program folder is the executable's own folder, and the settings
// folder is decided here, once.
#include "desktop/desktop_platform.h"
#include "platform/desktop/folder_write_test.h"
#include "platform/qt/qt_text.h"
#include "settings/settings_location.h"
#include "ui/window/w_principal.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // The page file and the warning sound live beside the program; the settings too, unless
    // that folder is not the user's to write.
    const std::filesystem::path programFolder =
        velkor::ToPath(QCoreApplication::applicationDirPath());
    const velkor::SettingsLocation settings = velkor::ChooseSettingsLocation(
        programFolder, velkor::FolderAcceptsNewFiles, velkor::ProcessEnvironment);

    velkor::DesktopPlatform desktop(programFolder, settings);
    const auto platform =
        desktop.Platform({.chatLog = true, .notifications = true, .askForServer = true});
    velkor::WPrincipal window(platform->Window());
    window.show();
    return QApplication::exec();
}
