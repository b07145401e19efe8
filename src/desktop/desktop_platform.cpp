/*
 * Puts together what one window needs from the caller's choices and the desktop's own defaults.
 * Platform takes a port from the choices where one is given, and otherwise uses a shared member of
 * DesktopPlatform or makes one that the returned object owns. The result holds pointers into
 * DesktopPlatform, such as the one to its clock, so DesktopPlatform must outlive it.
 */
#include "desktop/desktop_platform.h"

#include "platform/qt/heap_release.h"

#include <utility>

namespace velkor {

DesktopPlatform::DesktopPlatform(std::filesystem::path programFolder, SettingsLocation settings)
    : programFolder_(std::move(programFolder)), settings_(std::move(settings)) {
    ReturnLargeBlocksToTheSystem();
}

DesktopPlatform::~DesktopPlatform() = default;

DesktopWindowPlatform::~DesktopWindowPlatform() = default;

std::unique_ptr<DesktopWindowPlatform> DesktopPlatform::Platform(const DesktopChoices& choices) {
    // Made on the heap first, because the ports below point at its members; returning the
    // unique_ptr does not move them.
    auto made = std::make_unique<DesktopWindowPlatform>();
    CredentialStore* credentials = choices.credentials;
    // A store passed in stays the caller's and must outlive the window; one made here is owned by
    // the result.
    if (credentials == nullptr) {
        made->credentials_ = MakeCredentialStore();
        credentials = made->credentials_.get();
    }
    SoundPlayer* sound = choices.sound;
    if (sound == nullptr) {
        made->sound_ = MakeSoundPlayer();
        sound = made->sound_.get();
    }
    // The same sound, for BEHAVIOUR WaitForSound=OFF.
    SoundPlayer* soundWithoutWaiting = &made->soundWithoutWaiting_.emplace(*sound);
    // Settled before the chat log is made, since the log is given the same message box.
    MessageBox& messages = choices.messages != nullptr ? *choices.messages : messages_;
    std::optional<ChatLog> chatLog;
    if (choices.chatLog) {
        chatLog.emplace(ChatLog{made->chatLog_.emplace(settings_.folder, messages), clock_});
    }
    DesktopNotifier* notifier = nullptr;
    if (choices.notifications) {
        made->notifier_ = MakeDesktopNotifier();
        notifier = made->notifier_.get();
    }
    SecondTicker* reconnectTicker = nullptr;
    // A period of zero or less leaves the pointer null, so the session gets no ticker; lineHold
    // follows the same rule.
    if (choices.reconnectSecond.count() > 0) {
        reconnectTicker = &made->reconnectTicker_.emplace(choices.reconnectSecond);
    }
    SecondTicker* lineHold = nullptr;
    if (choices.lineHold.count() > 0) {
        lineHold = &made->lineHold_.emplace(choices.lineHold);
    }
    SessionPorts ports{choices.socket != nullptr ? *choices.socket : socket_,
                       *credentials,
                       *sound,
                       messages,
                       sleeper_,
                       choices.exit != nullptr ? *choices.exit : exit_,
                       events_,
                       programFolder_,
                       settings_,
                       chatLog,
                       &clock_,
                       reconnectTicker,
                       nullptr,
                       lineHold,
                       soundWithoutWaiting};
    // Comes last, when every port it is built from exists.
    made->window_.emplace(WindowPlatform{ports, choices.connectButtonsDelay, notifier,
                                         choices.askForServer, choices.page});
    return made;
}

} // namespace velkor
