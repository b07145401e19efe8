// The real window over the desktop platform, as the end-to-end tests start it: every adapter
// the real one but the credential store the test chooses and a message box and an end of the
// program that record (either real one would stop the test).
#pragma once

#include "desktop/desktop_platform.h"
#include "platform/desktop/keychain_credential_store.h"
#include "stand_ins/recording_ports.h"
#include "ui/window/w_principal.h"

#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace velkor::test {

// The password in the desktop's secret service, under a service name of the tests' own.
inline std::unique_ptr<CredentialStore> SecretServiceStore() {
    return std::make_unique<KeychainCredentialStore>("velkor-client-e2e-test");
}

class DesktopWindow {
public:
    explicit DesktopWindow(std::unique_ptr<CredentialStore> store)
        : credentials(std::move(store)) {}

    // Makes the window, not shown yet, over the platform of folder, which holds the program's
    // files and the settings file. choices' credential store, message box and end of the
    // program are this fixture's.
    WPrincipal& Start(const std::filesystem::path& folder, DesktopChoices choices) {
        desktop.emplace(folder, SettingsLocation{folder});
        choices.credentials = credentials.get();
        choices.messages = &messages;
        choices.exit = &exit;
        platform = desktop->Platform(choices);
        window = std::make_unique<WPrincipal>(platform->Window());
        return *window;
    }

    // Shows the window and makes it the active one, so that keys and focus work offscreen.
    bool ShowActive() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The chat view's widget, WebBrowser1.
    QTextBrowser* Browser() const { return window->findChild<QTextBrowser*>("WebBrowser1"); }

    std::unique_ptr<CredentialStore> credentials;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    std::optional<DesktopPlatform> desktop;
    std::unique_ptr<DesktopWindowPlatform> platform; // outlives the window
    std::unique_ptr<WPrincipal> window;
};

} // namespace velkor::test
