#include "ui/window/w_principal.h"

#include "core/chat/chat_words.h"
#include "core/chat/speak_lines.h"
#include "core/text/upper_case.h"
#include "platform/qt/qt_text.h"
#include "session/session.h"
#include "settings/settings_edit_handlers.h"
#include "settings/settings_keys.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/received_line_speaker.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/accessibility/status_speaker.h"
#include "ui/accessibility/watch_hit_announcer.h"
#include "ui/chat_view/chat_view_palette.h"
#include "ui/chat_view/chat_word_at.h"
#include "ui/chat_view/link_focus_events.h"
#include "ui/chat_view/locator_tips.h"
#include "ui/chat_view/table_cell_keys.h"
#include "ui/input/command_picker.h"
#include "ui/input/default_button_keys.h"
#include "ui/input/find_bar.h"
#include "ui/input/input_history_filter.h"
#include "ui/input/one_line_validator.h"
#include "ui/input/picker_key_filter.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_feed.h"
#include "ui/spots/spots_window.h"
#include "ui/window/background_alerter.h"
#include "ui/window/chat_server_dialog.h"
#include "ui/window/frame_watcher.h"
#include "ui/window/layout.h"
#include "ui/window/minimum_size.h"
#include "ui/window/twips.h"
#include "ui/window/window_link.h"

#include <QAbstractButton>
#include <QAccessible>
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

// Inside Frame3, for slot n: the top of TBWatch1(n), the top and size of CBPrompt(n).
struct WatchRow {
    int textTop;
    int promptTop;
    int promptWidth;
    int promptHeight;
};
constexpr std::array<WatchRow, kWatchSlotCount> kWatchRows{{
    {252, 270, 225, 225},
    {564, 585, 270, 225},
    {876, 900, 225, 225},
    {1188, 1230, 225, 225},
    {1488, 1530, 225, 225},
    {1800, 1845, 225, 210},
    {2112, 2130, 225, 225},
    {2424, 2460, 225, 225},
    {2724, 2760, 225, 225},
}};

// Every control gets a name that a screen reader can say: its caption, or its tooltip.
void Describe(QWidget* widget, const QString& accessibleName, const QString& toolTip = {}) {
    widget->setAccessibleName(accessibleName);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        widget->setAccessibleDescription(toolTip);
    }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& toolTip, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    QString spoken = caption;
    Describe(button, spoken.remove(QLatin1Char('&')), toolTip);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    Describe(frame, caption);
    return frame;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& toolTip, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    Describe(box, toolTip, toolTip);
    new OneLineValidator(*box); // owned by the box
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QString& toolTip, QRect place) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    QString spoken = caption;
    Describe(box, spoken.remove(QLatin1Char('&')), toolTip);
    return box;
}

} // namespace

WPrincipal::WPrincipal(const WindowPlatform& platform)
    : platform_(platform), link_(std::make_unique<WindowLink>(*this, QString::fromLatin1(kTitle))) {
    InitUiResources();
    lineSpeaker_ = new ReceivedLineSpeaker(*this);
    spots_ = new SpotTableModel(this);
    spotsFeed_ = new SpotsFeed(*spots_, this);
    // Watch hits reach the alerts added to watchAlerts_ at the end of the start-up sequence.
    SessionWindow sessionWindow{*this, *this, repaint_, &watchAlerts_, lineSpeaker_};
    sessionWindow.link = link_.get();
    sessionWindow.reads = spotsFeed_;
    session_ = std::make_unique<Session>(platform_.ports, sessionWindow);
    CreateControls();
    spotsWindow_ = new SpotsWindow(*this, *spots_, session_->Settings());
    new LocatorTips(*WebBrowser1, [this] { return spotsWindow_->OwnLocator(); }); // the view's
    auto* announcer = new WatchHitAnnouncer(*this); // owned by the window
    statusSpeaker_ = new StatusSpeaker(*this, *LEstado, [this] {
        return StatusSpeaker::Target{session_->ReadIni(keys::kServer, keys::kHost),
                                     Callsign().Bytes()};
    });
    // Before the start-up fills any control: the password box's events are masked from here.
    MakeAccessible({*this,
                    *LEstado,
                    *TBPassword,
                    *WebBrowser1,
                    {announcer->Announcement(), statusSpeaker_->Notice(), lineSpeaker_->Notice(),
                     pickerAnnouncement_->Notice()}});
    SetTabOrder();
    WireEvents();
    Load();
    const bool notify =
        UpperCase(session_->ReadIni(keys::kBehaviour, keys::kNotifications)) != keys::kFlagOff;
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
    switch (ParseSpeakLines(session_->ReadIni(keys::kBehaviour, keys::kSpeakLines))) {
    case SpeakLines::Hits:
        watchAlerts_.Add(*announcer);
        break;
    case SpeakLines::All: // the hits are said with their lines
        watchAlerts_.Add(*lineSpeaker_);
        lineSpeaker_->Start();
        break;
    case SpeakLines::Off:
        break;
    }
    // The frame is known only once a window manager has framed the shown window.
    new FrameWatcher(*this, [this] { FrameChanged(); }); // owned by the window
    SetMinimumSize();
    // A first start: the server is asked for once, when the window is up.
    if (platform_.askForServer && session_->ReadIni(keys::kServer, keys::kHost).empty()) {
        QTimer::singleShot(0, this, &WPrincipal::OpenChatServerDialog);
    }
}

WPrincipal::~WPrincipal() {
    if (platform_.notifier != nullptr) {
        platform_.notifier->SetClicked({}); // the notifier may outlive the window
    }
}

std::string WPrincipal::PageText() const {
    return session_->PageText();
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

    WebBrowser1 = &platform_.webBrowser;
    WebBrowser1->setParent(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(TwipsRect(75, 120, 8685, 6315));
    // Read line by line from the keyboard: a caret that the arrow keys move, which screen
    // readers follow.
    WebBrowser1->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    WebBrowser1->setFocusPolicy(Qt::StrongFocus);
    Describe(WebBrowser1, QStringLiteral("Chat"));
    UseLightChatColours(*WebBrowser1);
    findBar_ = new FindBar(*WebBrowser1);
    new TableCellKeys(*WebBrowser1);   // owned by the view
    new LinkFocusEvents(*WebBrowser1); // owned by the view

    BConectar = MakeButton(this, "BConectar", QStringLiteral("&Connect"),
                           QStringLiteral("Connect to the chat"), TwipsRect(8955, 75, 1236, 288));
    BDDesconectar =
        MakeButton(this, "BDDesconectar", QStringLiteral("&Disconnect"),
                   QStringLiteral("Disconnect from the chat"), TwipsRect(8952, 405, 1236, 288));

    Frame1 =
        MakeFrame(this, "Frame1", QStringLiteral("Your callsign"), TwipsRect(8868, 720, 1695, 552));
    TBIndicativo =
        MakeTextBox(Frame1, QStringLiteral("TBIndicativo"), QStringLiteral("Enter your callsing"),
                    TwipsRect(48, 216, 1530, 288));

    Frame2 = MakeFrame(this, "Frame2", QStringLiteral("Your password"),
                       TwipsRect(8868, 1308, 1695, 552));
    TBPassword = MakeTextBox(Frame2, QStringLiteral("TBPassword"),
                             QStringLiteral("Enter your Velkor's chat password"),
                             TwipsRect(48, 216, 1530, 288));
    TBPassword->setEchoMode(QLineEdit::Password);

    Frame3 = MakeFrame(this, "Frame3", QStringLiteral("Texts to watch"),
                       TwipsRect(8868, 2016, 1770, 3360));
    for (int n = 0; n < kWatchSlotCount; ++n) {
        const WatchRow& row = kWatchRows[static_cast<std::size_t>(n)];
        const QString number = QString::number(n + 1);
        const QString textTip = QStringLiteral("Enter a text to watch");
        auto* text = MakeTextBox(Frame3, QStringLiteral("TBWatch1_%1").arg(n), textTip,
                                 TwipsRect(36, row.textTop, 1296, 288));
        text->setAccessibleName(textTip + QStringLiteral(", row ") + number);
        TBWatch1[static_cast<std::size_t>(n)] = text;

        const QString promptTip =
            QStringLiteral("Tick this box to watch the text also in the chat prompt");
        auto* prompt =
            MakeCheckBox(Frame3, QStringLiteral("CBPrompt_%1").arg(n), QString(), promptTip,
                         TwipsRect(1455, row.promptTop, row.promptWidth, row.promptHeight));
        prompt->setAccessibleName(promptTip + QStringLiteral(", row ") + number);
        CBPrompt[static_cast<std::size_t>(n)] = prompt;
    }
    CBSound = MakeCheckBox(Frame3, QStringLiteral("CBSound"), QStringLiteral("S&ound"),
                           QStringLiteral("Tick this box to hear a warning sound"),
                           TwipsRect(60, 3090, 1635, 195));

    Frame4 = MakeFrame(this, "Frame4", QStringLiteral("Command"), TwipsRect(8895, 5835, 1770, 675));
    Comando = new QComboBox(Frame4);
    Comando->setObjectName(QStringLiteral("Comando"));
    Comando->setEditable(false); // takes no typing: only the listed commands can be picked
    Comando->setGeometry(TwipsRect(105, 240, 1530, 315));
    Describe(Comando, QStringLiteral("Choose a chat command"),
             QStringLiteral("Choose a chat command"));
    // Each entry that the arrow keys show is announced at once (no quiet time).
    pickerAnnouncement_ = new SpokenNotice(
        *this, QStringLiteral("PickerAnnouncement"), [this] { return Comando->currentText(); },
        std::chrono::milliseconds(0));
    new PickerKeyFilter( // owned by the picker
        *Comando, [this](int index) { ComandoClick(index); }, &QAccessible::isActive,
        [this] { pickerAnnouncement_->Poke(); });

    CBIrAFin = MakeCheckBox(this, QStringLiteral("CBIrAFin"), QStringLiteral("Autom. alignment"),
                            QStringLiteral("Tick this box to automatically align to the bottom"),
                            TwipsRect(8865, 5490, 1830, 240));

    Label1 = new QLabel(QStringLiteral("Text:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(TwipsRect(60, 6615, 480, 180));
    Describe(Label1, QStringLiteral("Text:"));

    tb = MakeTextBox(this, QStringLiteral("tb"), QStringLiteral("Enter the text to send"),
                     TwipsRect(600, 6552, 8070, 300));
    inputHistory_ = new InputHistoryFilter(*tb);
    BEnviar =
        MakeButton(this, "BEnviar", QStringLiteral("&Send text"),
                   QStringLiteral("Send the text to the chat"), TwipsRect(9036, 6564, 1236, 324));

    LEstado = new QLabel(this);
    LEstado->setObjectName(QStringLiteral("LEstado"));
    LEstado->setTextFormat(Qt::PlainText); // error descriptions are shown as they are
    LEstado->setGeometry(TwipsRect(30, 6960, 10170, 270));
    LEstado->setFrameShape(QFrame::Box); // a thin single border
    LEstado->setFrameShadow(QFrame::Plain);
    LEstado->setLineWidth(1);
    QPalette estadoColours = LEstado->palette();
    estadoColours.setColor(QPalette::WindowText, QColor(0, 0, 192));
    LEstado->setPalette(estadoColours);
    Describe(LEstado, QStringLiteral("Status"));

    // The connection buttons wait for Timer1; everything else responds from the start.
    BConectar->setEnabled(false);
    BDDesconectar->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(platform_.connectButtonsDelay);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may tick up to 5 % early
    TimerAlineacion = new QTimer(this);
    TimerAlineacion->setObjectName(QStringLiteral("TimerAlineacion"));
    TimerAlineacion->setInterval(500);

    tb->setFocus();
}

void WPrincipal::SetTabOrder() {
    std::vector<QWidget*> order{tb,          BEnviar,      BConectar, BDDesconectar,
                                WebBrowser1, TBIndicativo, TBPassword};
    order.insert(order.end(), TBWatch1.begin(), TBWatch1.end());
    order.push_back(Comando);
    order.push_back(CBSound);
    order.insert(order.end(), CBPrompt.begin(), CBPrompt.end());
    order.push_back(CBIrAFin);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void WPrincipal::WireEvents() {
    const SettingsEditHandlers edits(session_->Settings()); // each handler keeps a copy

    connect(BConectar, &QPushButton::clicked, this, [this] { session_->Connect(); });
    connect(BDDesconectar, &QPushButton::clicked, this, [this] { session_->Disconnect(); });
    connect(BEnviar, &QPushButton::clicked, this, &WPrincipal::SendFromInputLine);

    // The edit handlers hear every change, the program's own fillings included.
    connect(TBIndicativo, &QLineEdit::textChanged, this,
            [edits](const QString& text) { edits.OnCallsignChanged(ToWindows1252(text)); });
    connect(TBPassword, &QLineEdit::textChanged, this,
            [edits](const QString& text) { edits.OnPasswordChanged(ToWindows1252(text)); });
    // Said once the box is left, so that the message box takes no key meant for the box.
    connect(TBPassword, &QLineEdit::editingFinished, this,
            [this] { session_->ReportUnkeptPassword(); });
    for (int n = 0; n < kWatchSlotCount; ++n) {
        connect(
            TBWatch1[static_cast<std::size_t>(n)], &QLineEdit::textChanged, this,
            [edits, n](const QString& text) { edits.OnWatchTextChanged(n, ToWindows1252(text)); });
        connect(CBPrompt[static_cast<std::size_t>(n)], &QCheckBox::stateChanged, this,
                [edits, n](int state) { edits.OnPromptClicked(n, state); });
        connect(TBWatch1[static_cast<std::size_t>(n)], &QLineEdit::textChanged, this,
                &WPrincipal::UpdateSpotWatch);
    }
    connect(CBSound, &QCheckBox::stateChanged, this,
            [edits](int state) { edits.OnSoundClicked(state); });
    connect(CBIrAFin, &QCheckBox::stateChanged, this,
            [edits](int state) { edits.OnAlignmentClicked(state); });

    connect(Timer1, &QTimer::timeout, this, &WPrincipal::Timer1Tick);
    connect(TimerAlineacion, &QTimer::timeout, this, [this] {
        // While the find field is open the view stays at the match.
        if (!findBar_->IsOpen()) {
            session_->ScrollTick(CBIrAFin->checkState() != Qt::Unchecked);
        }
    });

    // A pick with the mouse or with an arrow key on the closed list; not a change made in code.
    connect(Comando, &QComboBox::activated, this, &WPrincipal::ComandoClick);

    // BEnviar is the default button. Outside a dialog Qt has none, so the window takes
    // Return and Enter itself: they click the button that has the focus, or else BEnviar.
    new DefaultButtonKeys(*this, *BEnviar); // owned by the window

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, findBar_, &FindBar::Open);
    auto* findNext = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(findNext, &QShortcut::activated, findBar_,
            [this] { findBar_->IsOpen() ? findBar_->FindNext() : findBar_->Open(); });
    auto* findPrevious = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(findPrevious, &QShortcut::activated, findBar_,
            [this] { findBar_->IsOpen() ? findBar_->FindPrevious() : findBar_->Open(); });

    auto* spotsKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(spotsKey, &QShortcut::activated, this, [this] { spotsWindow_->Toggle(); });

    // The chat-server dialog: Ctrl+comma, the chat view's context menu, the welcome page's link.
    auto* chatServer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    connect(chatServer, &QShortcut::activated, this, &WPrincipal::OpenChatServerDialog);
    WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WebBrowser1, &QWidget::customContextMenuRequested, this,
            &WPrincipal::ShowChatContextMenu);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.toString() == QLatin1String(kChatServerLink)) {
            OpenChatServerDialog();
        }
    });
}

void WPrincipal::OpenChatServerDialog() {
    if (auto* open = findChild<ChatServerDialog*>(); open != nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new ChatServerDialog(this, session_->Settings());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void WPrincipal::ShowChatContextMenu(const QPoint& position) {
    std::unique_ptr<QMenu> menu(WebBrowser1->createStandardContextMenu(position));
    menu->addSeparator();
    QAction* chatServer = menu->addAction(QStringLiteral("Chat server\u2026"));
    chatServer->setObjectName(QStringLiteral("ChatServerAction"));
    chatServer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(chatServer, &QAction::triggered, this, &WPrincipal::OpenChatServerDialog);
    QAction* spotsEntry = menu->addAction(QStringLiteral("DX spots\u2026"));
    spotsEntry->setObjectName(QStringLiteral("SpotsWindowAction"));
    spotsEntry->setShortcut(QKeySequence(Qt::Key_F2));
    spotsEntry->setCheckable(true);
    spotsEntry->setChecked(spotsWindow_->isVisible());
    connect(spotsEntry, &QAction::triggered, spotsWindow_, &SpotsWindow::Toggle);

    const QString word = ChatWordAt(*WebBrowser1, position);
    if (IsChatCallsign(ToWindows1252(word))) {
        const QString call = ToQString(UpperCallsign(ToWindows1252(word)));
        menu->addSeparator();
        QAction* address = menu->addAction(QStringLiteral("Address ") + call);
        address->setObjectName(QStringLiteral("AddressCallAction"));
        connect(address, &QAction::triggered, this, [this, call] { AddressCallsign(call); });
        QAction* watch = menu->addAction(QStringLiteral("Watch ") + call);
        watch->setObjectName(QStringLiteral("WatchCallAction"));
        watch->setEnabled(std::any_of(TBWatch1.begin(), TBWatch1.end(),
                                      [](const QLineEdit* box) { return box->text().isEmpty(); }));
        connect(watch, &QAction::triggered, this, [this, call] { WatchCallsign(call); });
        QAction* showLoc = menu->addAction(QStringLiteral("Show Loc ") + call);
        showLoc->setObjectName(QStringLiteral("ShowLocCallAction"));
        connect(showLoc, &QAction::triggered, this, [this, call] { ShowLocator(call); });
    }
    menu->exec(WebBrowser1->viewport()->mapToGlobal(position));
}

void WPrincipal::AddressCallsign(const QString& call) {
    tb->setText(QLatin1Char('(') + call + QStringLiteral(") ") + tb->text());
    tb->setFocus();
    tb->setCursorPosition(static_cast<int>(tb->text().size()));
}

void WPrincipal::WatchCallsign(const QString& call) {
    // Through the box, so that its edit handler stores it like a typed text.
    for (QLineEdit* box : TBWatch1) {
        if (box->text().isEmpty()) {
            box->setText(call);
            return;
        }
    }
}

void WPrincipal::ShowLocator(const QString& call) {
    // A line of its own: what the user has begun in tb stays there.
    session_->SendLine("/SHOW LOC " + ToWindows1252(call));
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
        texts.push_back(Slot(n).text);
    }
    spots_->SetWatchTexts(std::move(texts));
}

void WPrincipal::Load() {
    session_->LoadPageFile();
    TBIndicativo->setText(ToQString(session_->ReadIni(keys::kLogin, keys::kCallsign)));
    TBPassword->setText(ToQString(session_->ReadIni(keys::kLogin, keys::kPassword)));
    session_->ReportUnkeptPassword(); // the write-back of the text just set
    session_->LoadWatchSettings();
    session_->BuildPrefixes();
    CBIrAFin->setChecked(
        UpperCase(session_->ReadIni(keys::kBehaviour, keys::kAutomaticAlignment)) == keys::kFlagOn);
    for (std::string_view entry : CommandEntries()) {
        Comando->addItem(QString::fromLatin1(entry.data(), static_cast<int>(entry.size())));
    }
    Comando->setCurrentIndex(-1);
    Timer1->start();
}

void WPrincipal::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void WPrincipal::LayOut() {
    // The layout works on the outer size: frame and title bar included.
    const QSize outer = frameGeometry().size();
    const WindowLayout layout = ComputeLayout(static_cast<float>(PixelsToTwips(outer.width())),
                                              static_cast<float>(PixelsToTwips(outer.height())));
    if (layout.horizontal) {
        const HorizontalLayout& h = *layout.horizontal;
        BConectar->move(TwipsToPixels(h.conectarLeft), BConectar->y());
        BDDesconectar->move(TwipsToPixels(h.desconectarLeft), BDDesconectar->y());
        BEnviar->move(TwipsToPixels(h.enviarLeft), BEnviar->y());
        WebBrowser1->resize(TwipsToPixels(h.webBrowserWidth), WebBrowser1->height());
        // Below an outer width of 2350 twips the computed width is negative: no width at all.
        tb->resize(std::max(0, TwipsToPixels(h.tbWidth)), tb->height());
        LEstado->resize(TwipsToPixels(h.estadoWidth), LEstado->height());
        Frame1->move(TwipsToPixels(h.frame1Left), Frame1->y());
        Frame2->move(TwipsToPixels(h.frame2Left), Frame2->y());
        Frame3->move(TwipsToPixels(h.frame3Left), Frame3->y());
        Frame4->move(TwipsToPixels(h.frame4Left), Frame4->y());
        CBIrAFin->move(TwipsToPixels(h.irAFinLeft), CBIrAFin->y());
    }
    if (layout.vertical) {
        const VerticalLayout& v = *layout.vertical;
        LEstado->move(LEstado->x(), TwipsToPixels(v.estadoTop));
        Label1->move(Label1->x(), TwipsToPixels(v.label1Top));
        tb->move(tb->x(), TwipsToPixels(v.tbTop));
        BEnviar->move(BEnviar->x(), TwipsToPixels(v.enviarTop));
        WebBrowser1->resize(WebBrowser1->width(), TwipsToPixels(v.webBrowserHeight));
    }
}

void WPrincipal::FrameChanged() {
    LayOut();
    SetMinimumSize();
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
    BConectar->setEnabled(true);
    BDDesconectar->setEnabled(true);
}

void WPrincipal::closeEvent(QCloseEvent* event) {
    if (spotsWindow_->isVisible()) {
        spotsWindow_->hide(); // keeps its place and column widths
    }
    session_->Close();
    event->accept();
}

void WPrincipal::ComandoClick(int index) {
    const CommandPick pick = PickCommand(ToWindows1252(Comando->itemText(index)));
    SetInputText(Windows1252Text(pick.inputText));
    if (pick.sendNow) {
        session_->SendInputLine();
    }
}

void WPrincipal::SendFromInputLine() {
    const QString line = tb->text();
    session_->SendInputLine();
    // tb is emptied only when the send succeeded; a failed line stays there, out of the history.
    if (tb->text().isEmpty()) {
        inputHistory_->Sent(line);
        OfferOwnLocator(ToWindows1252(line));
    }
}

// ConnectionView

Windows1252Text WPrincipal::Callsign() const {
    return ToWindows1252Text(TBIndicativo->text());
}

Windows1252Text WPrincipal::Password() const {
    return ToWindows1252Text(TBPassword->text());
}

Windows1252Text WPrincipal::InputText() const {
    return ToWindows1252Text(tb->text());
}

void WPrincipal::SetInputText(const Windows1252Text& text) {
    tb->setText(ToQString(text));
}

void WPrincipal::FocusInput() {
    tb->setFocus();
}

void WPrincipal::SetStatus(const Windows1252Text& text) {
    LEstado->setText(ToQString(text));
    // A screen reader that looks at the status line hears what it says.
    LEstado->setAccessibleName(text.Empty() ? QStringLiteral("Status")
                                            : QStringLiteral("Status: ") + LEstado->text());
    statusSpeaker_->StatusShown(text.Bytes());
}

void WPrincipal::RepaintStatus() {
    LEstado->repaint();
}

void WPrincipal::ShowPasswordFrame() {
    TBPassword->show();
    Frame2->show();
}

void WPrincipal::HidePasswordFrame() {
    TBPassword->hide();
    Frame2->hide();
}

void WPrincipal::StartAlignmentTimer() {
    // Once running it keeps its rhythm; a later connection does not restart it.
    if (!TimerAlineacion->isActive()) {
        TimerAlineacion->start();
    }
}

// WatchControls

WatchSlot WPrincipal::Slot(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return {ToWindows1252(TBWatch1.at(i)->text()), CBPrompt.at(i)->checkState() != Qt::Unchecked};
}

bool WPrincipal::SoundTicked() const {
    return CBSound->checkState() != Qt::Unchecked;
}

void WPrincipal::SetSlotText(int index, const std::string& text) {
    TBWatch1.at(static_cast<std::size_t>(index))->setText(ToQString(text));
}

void WPrincipal::SetPromptTicked(int index, bool ticked) {
    CBPrompt.at(static_cast<std::size_t>(index))->setChecked(ticked);
}

void WPrincipal::SetSoundTicked(bool ticked) {
    CBSound->setChecked(ticked);
}

} // namespace velkor
