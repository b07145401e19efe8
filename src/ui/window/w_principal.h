// WPrincipal, the client's one window: it holds every control, runs the start-up sequence,
// lays the controls out when its size changes, enables the connection buttons after Timer1,
// and wires each control's event to the handler of the layer that owns the behaviour.
// Object names are the controls' names; a control of a row carries its index after an
// underscore ("TBWatch1_0" to "TBWatch1_8", "CBPrompt_0" to "CBPrompt_8").
#pragma once

#include "core/chat/read_listeners.h"
#include "core/chat/watch_alerts.h"
#include "platform/qt/widget_repaint.h"
#include "ui/window/window_controls.h"
#include "ui/window/window_platform.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QTimer;

namespace velkor {

class BackgroundAlerter;
class ConnectionView;
class FindBar;
class InputHistoryFilter;
class PendingPassword;
class ReceivedLineSpeaker;
class Session;
class SpokenNotice;
class SpotTableModel;
class SpotsFeed;
class SpotsWindow;
class StationTableModel;
class StationsFeed;
class StationsWindow;
class StatusSpeaker;
class WindowConnectionView;
class WindowLink;
class WindowPageView;
class WindowStation;
class WindowWatchControls;
class WatchHitAnnouncer;
class WindowOverflow;
class WebLinks;
class ChatZoom;
struct CallsignAction;
struct StartupSettings;

class WPrincipal final : public QWidget, private ControlSetUps {
    Q_OBJECT

public:
    // Creates the controls and the session, and runs the start-up sequence; the window is not
    // shown yet.
    explicit WPrincipal(const WindowPlatform& platform);
    ~WPrincipal() override;
    // The chat page's text, as an HTML view hands it back.
    std::string PageText() const;
    // The controls as the session's connection reads and changes them.
    ConnectionView& ConnectionControls();

protected:
    void resizeEvent(QResizeEvent* event) override; // Resize
    void closeEvent(QCloseEvent* event) override;   // Unload

private:
    // The start-up sequence, step by step in the order of the constructor.
    void SetUpTrafficListeners(); // the line speaker, the spots and the stations
    void CreateControls();        // from the control table, with the timers
    // What the rows of the control table ask for beside their controls.
    void SetUpChatView(QTextBrowser& view) override;
    void SetUpCommandPicker(QComboBox& picker) override;
    void SetUpInputLine(QLineEdit& line) override;
    void SetUpSession(); // the session, over its adapters of the controls
    void SetUpSideWindows();
    void SetUpChatTips();
    // Section VIEW: the chat's zoom (which the tables follow) and the page's length.
    void ApplyViewSettings();
    void SetUpSpeech(); // what assistive technology hears, and the window's accessible tree
    void WireEvents();  // each control's events to their handlers
    void SetUpKeys();   // Return and Enter, find in the chat
    void SetUpWindowActions();
    void SetUpChatMenu();
    // Fills the controls from the settings; returns the rest of what start-up reads.
    StartupSettings Load();
    void SetUpAlerts(const StartupSettings& startup);
    void SetUpPlace(); // the minimum size and the place kept from the last run
    void AskForServerAtFirstStart(const StartupSettings& startup);

    // The chat's callsign actions on the input line, the watch boxes and the session.
    std::vector<CallsignAction> ChatCallsignActions();
    void FrameChanged(); // lays out again and sets the minimum size once the frame is known
    void SetMinimumSize();
    void Timer1Tick();
    void ComandoClick(int index);
    void SendFromInputLine();
    void OpenChatServerDialog();
    // The Preferences dialog (Ctrl+Shift+P, the chat's context menu).
    void OpenPreferences();
    // The chat server was changed while connected: connect to it now, or later.
    void OfferToConnectNow();
    // A sent "/SET QRA" with a locator other than the own one offers to take it.
    void OfferOwnLocator(const std::string& sentLine);
    void UpdateSpotWatch();
    void MakeStationsWindow();

    const WindowPlatform platform_;
    WidgetRepaint repaint_{*this};
    WatchAlerts watchAlerts_;          // the background alerter and the screen-reader announcement
    ReadListeners reads_;              // the spots and the stations, told of each shown read
    std::unique_ptr<WindowLink> link_; // the title while connected, the alert of a lost link
    // The controls, owned by the window through Qt's parent links, and the session's adapters
    // over them, which the session is handed.
    WindowControls controls_;
    std::unique_ptr<WindowPageView> pageView_;
    std::unique_ptr<WindowConnectionView> connectionView_;
    std::unique_ptr<WindowWatchControls> watchControls_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<PendingPassword> password_; // what TBPassword holds until it is stored

    QTimer* Timer1 = nullptr;
    QTimer* TimerAlineacion = nullptr;

    // Beside the controls: Up and Down in tb, and find in the chat (Ctrl+F).
    InputHistoryFilter* inputHistory_ = nullptr;
    FindBar* findBar_ = nullptr;
    // Watch hits while the window is in the background.
    BackgroundAlerter* alerter_ = nullptr;
    // Assistive technology hears the connection's state and, if asked, every received line.
    StatusSpeaker* statusSpeaker_ = nullptr;
    ReceivedLineSpeaker* lineSpeaker_ = nullptr;
    SpokenNotice* pickerAnnouncement_ = nullptr; // the entry that the picker's arrows show
    WatchHitAnnouncer* hitAnnouncer_ = nullptr;
    // The DX spots of the traffic, kept for the whole run, and their window (F2).
    SpotTableModel* spots_ = nullptr;
    SpotsFeed* spotsFeed_ = nullptr;
    SpotsWindow* spotsWindow_ = nullptr;
    // The stations on the chat, kept for the whole run and across reconnects, and their
    // window (F4).
    StationTableModel* stations_ = nullptr;
    StationsFeed* stationsFeed_ = nullptr;
    StationsWindow* stationsWindow_ = nullptr;
    WindowOverflow* overflow_ = nullptr; // the controls scroll where the window is too low
    ChatZoom* zoom_ = nullptr;
    WebLinks* webLinks_ = nullptr; // http(s) links of the chat: tooltip and opening
    // The radio and the antenna rotator (the "Station" dialog).
    WindowStation* station_ = nullptr;
    // The window's actions that the chat view's menu shows too, each with its key: the
    // chat-server dialog (Ctrl+comma), Preferences (Ctrl+Shift+P), the spots window (F2) and the
    // stations window (F4).
    QAction* chatServerAction_ = nullptr;
    QAction* preferencesAction_ = nullptr;
    QAction* spotsAction_ = nullptr;
    QAction* stationsAction_ = nullptr;
};

} // namespace velkor
