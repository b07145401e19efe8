// velkor-client: the one window of the chat client. main() wires the real platform pieces
// into the window and runs it; the program folder is the executable's own folder, and the
// settings folder is decided here, once.
#include "platform/chat_log_file.h"
#include "platform/dbus_notifier.h"
#include "platform/folder_write_test.h"
#include "platform/keychain_credential_store.h"
#include "platform/process_exit.h"
#include "platform/pulse_sound_player.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_message_box.h"
#include "platform/qt_sleeper.h"
#include "platform/qt_socket.h"
#include "platform/system_clock.h"
#include "platform/text_browser_view.h"
#include "settings/settings_location.h"
#include "ui/w_principal.h"
#include "ui/window_platform.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // The page file and the warning sound live beside the program; the settings too, unless
    // that folder is not the user's to write.
    const std::filesystem::path programFolder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const velkor::SettingsLocation settings = velkor::ChooseSettingsLocation(
        programFolder, velkor::FolderAcceptsNewFiles, velkor::ProcessEnvironment);

    auto* webBrowser = new QTextBrowser; // the window takes it in as WebBrowser1
    velkor::TextBrowserView page(*webBrowser);
    velkor::QtSocket socket;
    velkor::KeychainCredentialStore credentials;
    velkor::PulseSoundPlayer sound;
    velkor::QtMessageBox messages;
    velkor::ProcessExit exit;
    velkor::QtSleeper sleeper;
    velkor::QtEventPump events;

    velkor::WindowPlatform platform{page,     *webBrowser, socket,  credentials,   sound,
                                    messages, exit,        sleeper, events,        programFolder,
                                    settings};
    // The chat log goes beside the settings file.
    velkor::SystemClock clock;
    velkor::ChatLogFile chatLog(settings.folder, messages);
    platform.chatLog = &chatLog;
    platform.clock = &clock;
    velkor::DBusNotifier notifier;
    platform.notifier = &notifier;

    velkor::WPrincipal window(platform);
    window.show();
    return QApplication::exec();
}
