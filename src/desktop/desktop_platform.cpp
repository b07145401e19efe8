#include "desktop/desktop_platform.h"

#include "platform/qt/heap_release.h"

#include <QTextBrowser>
#include <utility>

namespace velkor {

DesktopPlatform::DesktopPlatform(std::filesystem::path programFolder, SettingsLocation settings)
    : programFolder_(std::move(programFolder)), settings_(std::move(settings)),
      webBrowser_(new QTextBrowser), view_(*webBrowser_) {
    ReturnLargeBlocksToTheSystem();
}

DesktopPlatform::~DesktopPlatform() = default;

WindowPlatform DesktopPlatform::Platform(const DesktopChoices& choices) {
    CredentialStore* credentials = choices.credentials;
    if (credentials == nullptr) {
        credentials_ = MakeCredentialStore();
        credentials = credentials_.get();
    }
    SoundPlayer* sound = choices.sound;
    if (sound == nullptr) {
        sound_ = MakeSoundPlayer();
        sound = sound_.get();
    }
    MessageBox& messages = choices.messages != nullptr ? *choices.messages : messages_;
    ChatLogWriter* chatLog = nullptr;
    if (choices.chatLog) {
        chatLog = &chatLog_.emplace(settings_.folder, messages);
    }
    DesktopNotifier* notifier = nullptr;
    if (choices.notifications) {
        notifier_ = MakeDesktopNotifier();
        notifier = notifier_.get();
    }
    SecondTicker* reconnectTicker = nullptr;
    if (choices.reconnectSecond.count() > 0) {
        reconnectTicker = &reconnectTicker_.emplace(choices.reconnectSecond);
    }
    SessionPorts ports{choices.socket != nullptr ? *choices.socket : socket_,
                       choices.page != nullptr ? *choices.page : view_,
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
                       reconnectTicker};
    return WindowPlatform{ports, *webBrowser_, choices.connectButtonsDelay, notifier,
                          choices.askForServer};
}

} // namespace velkor
