#include "ui/window/w_principal.h"

#include "connection/status_texts.h"
#include "core/chat/chat_words.h"
#include "core/chat/speak_lines.h"
#include "core/text/upper_case.h"
#include "platform/qt/qt_text.h"
#include "session/session.h"
#include "settings/pending_password.h"
#include "settings/settings_edit_handlers.h"
#include "settings/settings_keys.h"
#include "settings/settings_table.h"
#include "settings/startup_settings.h"
#include "settings/view_settings.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/received_line_speaker.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/accessibility/status_speaker.h"
#include "ui/accessibility/watch_hit_announcer.h"
#include "ui/chat_view/callsign_actions.h"
#include "ui/chat_view/chat_context_menu.h"
#include "ui/chat_view/chat_menu_keys.h"
#include "ui/chat_view/chat_view_palette.h"
#include "ui/chat_view/chat_word_at.h"
#include "ui/chat_view/chat_zoom.h"
#include "ui/chat_view/link_focus_events.h"
#include "ui/chat_view/locator_tips.h"
#include "ui/chat_view/table_cell_keys.h"
#include "ui/chat_view/web_links.h"
#include "ui/input/command_picker.h"
#include "ui/input/default_button_keys.h"
#include "ui/input/find_bar.h"
#include "ui/input/input_history_filter.h"
#include "ui/input/one_line_validator.h"
#include "ui/input/picker_key_filter.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_feed.h"
#include "ui/spots/spots_window.h"
#include "ui/station/station_actions.h"
#include "ui/station/window_station.h"
#include "ui/stations/station_table_model.h"
#include "ui/stations/stations_feed.h"
#include "ui/stations/stations_window.h"
#include "ui/window/background_alerter.h"
#include "ui/window/chat_server_dialog.h"
#include "ui/window/frame_watcher.h"
#include "ui/window/minimum_size.h"
#include "ui/window/preferences_dialog.h"
#include "ui/window/tab_order.h"
#include "ui/window/twips.h"
#include "ui/window/window_connection_view.h"
#include "ui/window/window_layout.h"
#include "ui/window/window_link.h"
#include "ui/window/window_overflow.h"
#include "ui/window/window_page_view.h"
#include "ui/window/window_place.h"
#include "ui/window/window_watch_controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <vector>

// The icon lives in this library's resources; a static library needs them pulled in by hand.
static void InitUiResources() {
    Q_INIT_RESOURCE(velkor_ui);
}

namespace velkor {

namespace keys = settings_keys;
namespace {

const char* const kTitle = "Velkor's Telnet client - V 1.6";
// The welcome page's link that opens the chat-server dialog.
const char* const kChatServerLink = "velkor:chat-server";

} // namespace

WPrincipal::WPrincipal(const WindowPlatform& platform)
    : platform_(platform), link_(std::make_unique<WindowLink>(*this, QString::fromLatin1(kTitle))) {
    InitUiResources();
    SpeechChannel::Of(*this).SetTiming(platform_.speech);
    SetUpTrafficListeners();
    CreateControls();
    SetUpSession();
    SetUpSideWindows();
    SetUpChatTips();
    ApplyViewSettings();
    SetUpSpeech(); // before the start-up fills any control
    SetTabOrder(*this);
    WireEvents();
    SetUpKeys();
    SetUpWindowActions();
    SetUpChatMenu();
    const StartupSettings startup = Load();
    SetUpAlerts(startup);
    SetUpPlace();
    AskForServerAtFirstStart(startup);
}

WPrincipal::~WPrincipal() {
    if (platform_.notifier != nullptr) {
        platform_.notifier->SetClicked({}); // the notifier may outlive the window
    }
}

std::string WPrincipal::PageText() const {
    return session_->PageText();
}

ConnectionView& WPrincipal::ConnectionControls() {
    return *connectionView_;
}

// Before the controls, so that the line speaker's announcement comes first among the window's
// children.
void WPrincipal::SetUpTrafficListeners() {
    lineSpeaker_ = new ReceivedLineSpeaker(*this);
    spots_ = new SpotTableModel(this);
    spotsFeed_ = new SpotsFeed(*spots_, this);
    stations_ = new StationTableModel(this);
    stationsFeed_ = new StationsFeed(*stations_, this);
    reads_.Add(*spotsFeed_);
    reads_.Add(*stationsFeed_);
}

void WPrincipal::CreateControls() {
    setObjectName(QStringLiteral("WPrincipal"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/velkor-client.png")));
    setAccessibleName(QString::fromLatin1(kTitle));
    resize(TwipsToPixels(10740), TwipsToPixels(7710)); // the client area
    // The places and sizes leave room for captions in an 8-point face; the desktop's usual
    // 9 to 11 points would cut the longer ones off.
    QFont smaller = font();
    smaller.setPointSizeF(8);
    setFont(smaller);

    controls_ = MakeWindowControls(*this, *this);

    // The connection buttons wait for Timer1; everything else responds from the start.
    controls_.BConectar->setEnabled(false);
    controls_.BDDesconectar->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(platform_.connectButtonsDelay);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may tick up to 5 % early
    TimerAlineacion = new QTimer(this);
    TimerAlineacion->setObjectName(QStringLiteral("TimerAlineacion"));
    TimerAlineacion->setInterval(500);

    controls_.tb->setFocus();
    overflow_ = new WindowOverflow(*this, [this](int reservedWidth) {
        LayOutWindow(*this, reservedWidth);
    }); // owned by the window
}

// Beside the controls: find in the chat and the keys of its tables, menu and links; the
// announcement of the picker's entries; Up and Down in tb.
void WPrincipal::SetUpChatView(QTextBrowser& view) {
    findBar_ = new FindBar(view);
    new TableCellKeys(view);   // owned by the view
    new ChatMenuKeys(view);    // owned by the view
    new LinkFocusEvents(view); // owned by the view
}

void WPrincipal::SetUpCommandPicker(QComboBox& picker) {
    // Each entry that the arrow keys show is announced at once (no quiet time).
    pickerAnnouncement_ = new SpokenNotice(
        *this, QStringLiteral("PickerAnnouncement"), [&picker] { return picker.currentText(); },
        SpeechTopic::Reply);
    new PickerKeyFilter( // owned by the picker
        picker, [this](int index) { ComandoClick(index); }, &QAccessible::isActive,
        [this] { pickerAnnouncement_->Poke(); });
}

void WPrincipal::SetUpInputLine(QLineEdit& line) {
    inputHistory_ = new InputHistoryFilter(line);
}

void WPrincipal::SetUpSession() {
    pageView_ = std::make_unique<WindowPageView>(*controls_.WebBrowser1, platform_.page);
    connectionView_ = std::make_unique<WindowConnectionView>(
        controls_, *TimerAlineacion, [this](const std::string& text) {
            if (statusSpeaker_ != nullptr) {
                statusSpeaker_->StatusShown(text);
            }
            if (text == status_text::kConnected) {
                lineSpeaker_->Connected();
            }
        });
    watchControls_ = std::make_unique<WindowWatchControls>(controls_);
    // Watch hits reach the alerts added to watchAlerts_ at the end of the start-up sequence.
    SessionWindow sessionWindow{pageView_->Page(), *connectionView_, *watchControls_,
                                repaint_,          &watchAlerts_,    lineSpeaker_};
    sessionWindow.link = link_.get();
    sessionWindow.reads = &reads_;
    session_ = std::make_unique<Session>(platform_.ports, sessionWindow);
    password_ = std::make_unique<PendingPassword>(session_->Settings());
}

// The DX spots window, the station (radio and rotator) and the stations window.
void WPrincipal::SetUpSideWindows() {
    spotsWindow_ = new SpotsWindow(*this, *spots_, session_->Settings());
    connect(spotsWindow_, &SpotsWindow::ReadingTable, spotsFeed_, &SpotsFeed::Hold);
    station_ = new WindowStation(*this, session_->Settings(), *spotsWindow_, *spots_, *link_);
    MakeStationsWindow();
}

// The chat view's tooltips on locators and on web links.
void WPrincipal::SetUpChatTips() {
    new LocatorTips(*controls_.WebBrowser1,
                    [this] { return spotsWindow_->OwnLocator(); }); // the view's
    webLinks_ = new WebLinks(*controls_.WebBrowser1);               // the view's
}

void WPrincipal::SetUpSpeech() {
    hitAnnouncer_ = new WatchHitAnnouncer(*this); // owned by the window
    statusSpeaker_ = new StatusSpeaker(*this, *controls_.LEstado, [this] {
        return StatusSpeaker::Target{setting::kHost.Read(session_->Settings()).Bytes(),
                                     connectionView_->Callsign().Bytes()};
    });
    // The password box's events are masked from here.
    MakeAccessible({*this,
                    *controls_.LEstado,
                    *controls_.TBPassword,
                    *controls_.WebBrowser1,
                    {hitAnnouncer_->Announcement(), statusSpeaker_->Notice(),
                     lineSpeaker_->Notice(), pickerAnnouncement_->Notice()}});
}

// One action for each key that an entry of the chat view's menu has too: the menu shows the
// window's own action, key and all.
void WPrincipal::SetUpWindowActions() {
    const auto add = [this](const QString& text, const QString& name, const QKeySequence& key) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(key);
        addAction(action);
        return action;
    };
    chatServerAction_ = add(QStringLiteral("Chat server\u2026"), QStringLiteral("ChatServerAction"),
                            QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(chatServerAction_, &QAction::triggered, this, &WPrincipal::OpenChatServerDialog);
    preferencesAction_ =
        add(QStringLiteral("Preferences\u2026"), QStringLiteral("PreferencesAction"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(preferencesAction_, &QAction::triggered, this, &WPrincipal::OpenPreferences);
    spotsAction_ = add(QStringLiteral("DX spots\u2026"), QStringLiteral("SpotsWindowAction"),
                       QKeySequence(Qt::Key_F2));
    spotsAction_->setCheckable(true);
    connect(spotsAction_, &QAction::triggered, spotsWindow_, &SpotsWindow::Toggle);
    stationsAction_ = add(QStringLiteral("Stations\u2026"), QStringLiteral("StationsWindowAction"),
                          QKeySequence(Qt::Key_F4));
    stationsAction_->setCheckable(true);
    connect(stationsAction_, &QAction::triggered, stationsWindow_, &StationsWindow::Toggle);
}

void WPrincipal::SetUpChatMenu() {
    ChatMenuEntries entries;
    entries.windowActions = {chatServerAction_, preferencesAction_, spotsAction_, stationsAction_};
    entries.updateWindowActions = [this] {
        spotsAction_->setChecked(spotsWindow_->isVisible());
        stationsAction_->setChecked(stationsWindow_->isVisible());
    };
    entries.pointEntries = [this](QMenu& menu, QPoint point) {
        station_->AddChatActions(menu, *controls_.WebBrowser1, point);
    };
    entries.callsignActions = ChatCallsignActions();
    entries.ownLocator = [this] { return spotsWindow_->OwnLocator(); };
    new ChatContextMenu(*controls_.WebBrowser1, std::move(entries)); // owned by the view
}

std::vector<CallsignAction> WPrincipal::ChatCallsignActions() {
    return CallsignActions(
        *controls_.tb, {controls_.TBWatch1.begin(), controls_.TBWatch1.end()},
        [this](const QString& line) { session_->SendLine(ToWindows1252Text(line)); });
}

// Watch hits while the window is in the background, and what assistive technology hears of
// them.
void WPrincipal::SetUpAlerts(const StartupSettings& startup) {
    const bool notify = startup.notifications;
    alerter_ = new BackgroundAlerter(*this, notify ? platform_.notifier : nullptr);
    if (notify && platform_.notifier != nullptr) {
        // A click on one of our notifications brings the window to the front.
        platform_.notifier->SetClicked([this] {
            if (isMinimized()) {
                showNormal();
            }
            raise();
            activateWindow();
        });
    }
    watchAlerts_.Add(*alerter_);
    link_->SetAlerter(alerter_);
    switch (startup.speakLines) {
    case SpeakLines::Hits: // the line speaker only counts the burst after a connection
        watchAlerts_.Add(*hitAnnouncer_);
        watchAlerts_.Add(*lineSpeaker_);
        lineSpeaker_->SetHitAnnouncer(hitAnnouncer_);
        break;
    case SpeakLines::All: // the hits are said with their lines
        watchAlerts_.Add(*lineSpeaker_);
        lineSpeaker_->Start();
        break;
    case SpeakLines::Off:
        break;
    }
}

void WPrincipal::AskForServerAtFirstStart(const StartupSettings& startup) {
    // A first start: the server is asked for once, when the window is up.
    if (platform_.askForServer && startup.host.Empty()) {
        QTimer::singleShot(0, this, &WPrincipal::OpenChatServerDialog);
    }
}

void WPrincipal::SetUpPlace() {
    // The frame is known only once a window manager has framed the shown window.
    new FrameWatcher(*this, [this] { FrameChanged(); }); // owned by the window
    SetMinimumSize();
    RestoreWindowPlace(*this, session_->Settings());
}

void WPrincipal::WireEvents() {
    const SettingsEditHandlers edits(session_->Settings()); // each handler keeps a copy

    connect(controls_.BConectar, &QPushButton::clicked, this, [this] {
        password_->Commit(); // the password typed last is the one stored
        session_->Connect();
    });
    connect(controls_.BDDesconectar, &QPushButton::clicked, this,
            [this] { session_->Disconnect(); });
    connect(controls_.BEnviar, &QPushButton::clicked, this, &WPrincipal::SendFromInputLine);

    // The edit handlers hear every change, the program's own fillings included.
    connect(controls_.TBIndicativo, &QLineEdit::textChanged, this,
            [edits](const QString& text) { edits.OnCallsignChanged(ToWindows1252Text(text)); });
    // The password is stored once the box is left or Enter pressed in it (settings/
    // pending_password.h); a store that failed is said then too, so that the message box
    // takes no key meant for the box.
    connect(controls_.TBPassword, &QLineEdit::textChanged, this,
            [this](const QString& text) { password_->Edited(ToWindows1252Text(text)); });
    connect(controls_.TBPassword, &QLineEdit::editingFinished, this, [this] {
        password_->Commit();
        session_->ReportUnkeptPassword();
    });
    for (int n = 0; n < kWatchSlotCount; ++n) {
        connect(controls_.TBWatch1[static_cast<std::size_t>(n)], &QLineEdit::textChanged, this,
                [edits, n](const QString& text) {
                    edits.OnWatchTextChanged(n, ToWindows1252Text(text));
                });
        connect(controls_.CBPrompt[static_cast<std::size_t>(n)], &QCheckBox::stateChanged, this,
                [edits, n](int state) { edits.OnPromptClicked(n, state); });
        connect(controls_.TBWatch1[static_cast<std::size_t>(n)], &QLineEdit::textChanged, this,
                &WPrincipal::UpdateSpotWatch);
    }
    connect(controls_.CBSound, &QCheckBox::stateChanged, this,
            [edits](int state) { edits.OnSoundClicked(state); });
    connect(controls_.CBIrAFin, &QCheckBox::stateChanged, this,
            [edits](int state) { edits.OnAlignmentClicked(state); });

    connect(Timer1, &QTimer::timeout, this, &WPrincipal::Timer1Tick);
    connect(TimerAlineacion, &QTimer::timeout, this, [this] {
        // While the find field is open the view stays at the match.
        if (!findBar_->IsOpen()) {
            session_->ScrollTick(controls_.CBIrAFin->checkState() != Qt::Unchecked);
        }
    });

    // A pick with the mouse or with an arrow key on the closed list; not a change made in code.
    connect(controls_.Comando, &QComboBox::activated, this, &WPrincipal::ComandoClick);

    // The welcome page's link opens the chat-server dialog; a web link, the user's browser.
    connect(controls_.WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.toString() == QLatin1String(kChatServerLink)) {
            OpenChatServerDialog();
        } else {
            webLinks_->Open(url); // web addresses only
        }
    });
}

void WPrincipal::SetUpKeys() {
    // controls_.BEnviar is the default button. Outside a dialog Qt has none, so the window takes
    // Return and Enter itself: they click the button that has the focus, or else controls_.BEnviar.
    new DefaultButtonKeys(*this, *controls_.BEnviar); // owned by the window

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, findBar_, &FindBar::Open);
    auto* findNext = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(findNext, &QShortcut::activated, findBar_,
            [this] { findBar_->IsOpen() ? findBar_->FindNext() : findBar_->Open(); });
    auto* findPrevious = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(findPrevious, &QShortcut::activated, findBar_,
            [this] { findBar_->IsOpen() ? findBar_->FindPrevious() : findBar_->Open(); });
}

void WPrincipal::OpenChatServerDialog() {
    if (auto* open = findChild<ChatServerDialog*>(); open != nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new ChatServerDialog(this, session_->Settings(), link_->Up());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (dialog->ServerChanged() && link_->Up()) {
            OfferToConnectNow();
        }
    });
    dialog->open();
}

void WPrincipal::OfferToConnectNow() {
    auto* question = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Chat server"),
        QStringLiteral("You are still connected to the server before. Connect to the new one now?"),
        QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("ConnectNowQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* now =
        question->addButton(QStringLiteral("Connect to it now"), QMessageBox::AcceptRole);
    question->setDefaultButton(
        question->addButton(QStringLiteral("Later"), QMessageBox::RejectRole));
    connect(question, &QMessageBox::buttonClicked, this, [this, now](QAbstractButton* button) {
        if (button == now) {
            // As the two clicks would: the link closes, and the new server is connected.
            session_->Disconnect();
            session_->Connect();
        }
    });
    question->open();
}

void WPrincipal::OfferOwnLocator(const std::string& sentLine) {
    const auto locator = LocatorOfSetQra(sentLine);
    if (!locator) {
        return;
    }
    const QString offered = ToQString(*locator);
    if (offered.compare(spotsWindow_->OwnLocator(), Qt::CaseInsensitive) == 0) {
        return;
    }
    auto* question = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Your locator"),
        QStringLiteral("Use %1 as your own locator for the distances and bearings of DX spots?")
            .arg(offered),
        QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("OwnLocatorQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::buttonClicked, this,
            [this, question, offered](QAbstractButton* button) {
                if (question->standardButton(button) == QMessageBox::Yes) {
                    spotsWindow_->SetOwnLocator(offered);
                }
            });
    question->open(); // the chat goes on meanwhile
}

void WPrincipal::UpdateSpotWatch() {
    std::vector<std::string> texts;
    for (int n = 0; n < kWatchSlotCount; ++n) {
        texts.push_back(watchControls_->Slot(n).text.Bytes());
    }
    stations_->SetWatchTexts(texts);
    spots_->SetWatchTexts(std::move(texts));
}

void WPrincipal::MakeStationsWindow() {
    // The chat's callsign actions, on a row of the table; Return addresses the station.
    stationsWindow_ =
        new StationsWindow(*this, *stations_, session_->Settings(), ChatCallsignActions());
    // The station's entries too: "Turn antenna to CALL (118°)" when the row has a locator.
    stationsWindow_->SetMoreEntries(
        [this](QMenu& menu, const QString& call, const QString& locator) {
            AddStationActions(menu, station_->Station(), StationTarget{std::nullopt, call, locator},
                              spotsWindow_->OwnLocator());
        });
    stations_->SetOwnLocator(ToWindows1252(spotsWindow_->OwnLocator()));
    connect(spotsWindow_, &SpotsWindow::OwnLocatorChanged, stations_,
            [this](const QString& locator) { stations_->SetOwnLocator(ToWindows1252(locator)); });
    // A Connect to another server than the last one empties the stations, before the connect
    // can bring anything of the new one.
    connect(controls_.BConectar, &QPushButton::clicked, this, [this] {
        SettingsStore& settings = session_->Settings();
        stationsFeed_->Connecting(ToQString(setting::kHost.Read(settings)) + QLatin1Char(':') +
                                  ToQString(setting::kPort.Read(settings)));
    });
}

StartupSettings WPrincipal::Load() {
    session_->LoadPageFile();
    const StartupSettings& startup = session_->Startup();
    controls_.TBIndicativo->setText(ToQString(startup.callsign));
    controls_.TBPassword->setText(ToQString(setting::kPassword.Read(session_->Settings())));
    password_->Commit(); // the write-back of the text just set
    session_->ReportUnkeptPassword();
    session_->LoadWatchSettings();
    session_->BuildPrefixes();
    controls_.CBIrAFin->setChecked(startup.automaticAlignment);
    for (std::string_view entry : CommandEntries()) {
        controls_.Comando->addItem(
            QString::fromLatin1(entry.data(), static_cast<int>(entry.size())));
    }
    controls_.Comando->setCurrentIndex(-1);
    Timer1->start();
    return startup;
}

void WPrincipal::OpenPreferences() {
    if (auto* open = findChild<PreferencesDialog*>(); open != nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new PreferencesDialog(
        this, session_->Settings(), [this](const PreferenceRow& row, const std::string& value) {
            if (row.key == keys::kZoom) {
                zoom_->SetPercent(ParseZoom(value), false);
            } else if (row.key == keys::kPageCharacters) {
                session_->SetPageCharacters(ParsePageCharacters(value));
            }
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(zoom_, &ChatZoom::Changed, dialog,
            [dialog](int percent) { dialog->ShowValue(keys::kZoom, std::to_string(percent)); });
    dialog->show(); // not modal: the chat goes on beside it, its zoom keys included
}

void WPrincipal::ApplyViewSettings() {
    session_->SetPageCharacters(
        static_cast<std::size_t>(setting::kPageCharacters.Read(session_->Settings())));
    zoom_ = new ChatZoom(*controls_.WebBrowser1, session_->Settings()); // the view's
    zoom_->AddShortcuts(*this);
    for (QWidget* table : {spotsWindow_->findChild<QWidget*>(QStringLiteral("SpotTable")),
                           stationsWindow_->findChild<QWidget*>(QStringLiteral("StationTable"))}) {
        if (table != nullptr) {
            zoom_->Follow(*table);
        }
    }
}

void WPrincipal::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overflow_->LayOut();
}

void WPrincipal::FrameChanged() {
    overflow_->LayOut();
    SetMinimumSize();
    FitWindowIntoScreen(*this); // with the frame that the window manager gave it
}

void WPrincipal::SetMinimumSize() {
    // The smallest outer size is fixed; the client area's is that less the frame. Until the
    // window has a frame that is not known, and a guess could change its size at start.
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) {
        return;
    }
    const PixelSize outer = MinimumOuterSize();
    setMinimumSize(std::max(0, outer.width - frame.width()),
                   std::max(0, outer.height - frame.height()));
}

void WPrincipal::Timer1Tick() {
    Timer1->stop();
    controls_.BConectar->setEnabled(true);
    controls_.BDDesconectar->setEnabled(true);
}

void WPrincipal::closeEvent(QCloseEvent* event) {
    if (spotsWindow_->isVisible()) {
        spotsWindow_->hide(); // keeps its place and column widths
    }
    if (stationsWindow_->isVisible()) {
        stationsWindow_->hide();
    }
    SaveWindowPlace(*this, session_->Settings());
    password_->Commit(); // typed and never left: kept all the same
    session_->Close();
    event->accept();
}

void WPrincipal::ComandoClick(int index) {
    const CommandPick pick = PickCommand(ToWindows1252Text(controls_.Comando->itemText(index)));
    connectionView_->SetInputText(station_->FillDxTemplate(pick.inputText));
    if (pick.sendNow) {
        session_->SendInputLine();
    }
}

void WPrincipal::SendFromInputLine() {
    // A line typed where the server asked for the password is sent, and kept nowhere.
    const bool hidden = controls_.tb->echoMode() != QLineEdit::Normal;
    const QString line = hidden ? QString() : controls_.tb->text();
    session_->SendInputLine();
    // controls_.tb is emptied only when the send succeeded; a failed line stays there, out of the
    // history.
    if (!hidden && controls_.tb->text().isEmpty()) {
        inputHistory_->Sent(line);
        OfferOwnLocator(ToWindows1252(line));
    }
}

} // namespace velkor
