// The station in the real window against hamlib's own daemons on 127.0.0.1: a spot row tunes
// rigctld, a chat line's frequency and callsign tune the radio and turn rotctld's antenna (the
// bearing checked against hamlib's own qrb()), the "Station" dialog stores and tests, and with
// nothing set nothing of it shows.
#include "core/spots/dx_spot.h"
#include "support/stand_ins/hamlib_daemons.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_window.h"
#include "ui/station/station_dialog.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <hamlib/rotator.h>

namespace velkor::test {
namespace {

using stand_ins::HamlibDaemon;

class WindowStationTest : public WindowTest {
protected:
    // The chat view's context menu opened on word: the texts of its entries by object name
    // (disabled ones too), and the entry named trigger triggered when it is there and enabled.
    std::map<QString, QString> StationMenuOn(const QString& word, const char* trigger = nullptr) {
        auto* view = Control<QTextBrowser>("WebBrowser1");
        QTextCursor cursor = view->document()->find(word);
        EXPECT_FALSE(cursor.isNull()) << word.toStdString();
        cursor.setPosition(cursor.selectionStart() + 1);
        std::map<QString, QString> entries;
        QTimer::singleShot(0, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (!action->objectName().isEmpty()) {
                    entries[action->objectName()] =
                        action->text() + (action->isEnabled() ? "" : " (disabled)");
                }
                if (trigger != nullptr && action->objectName() == QLatin1String(trigger) &&
                    action->isEnabled()) {
                    chosen = action;
                }
            }
            menu->close();
            if (chosen != nullptr) {
                chosen->trigger();
            }
        });
        emit view->customContextMenuRequested(view->cursorRect(cursor).center());
        return entries;
    }

    SpotTableModel& Spots() { return *window->findChild<SpotTableModel*>(); }
    SpotsWindow& SpotsShown() {
        auto* spots = window->findChild<SpotsWindow*>("SpotsWindow");
        if (!spots->isVisible()) {
            spots->Toggle();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(spots));
        }
        return *spots;
    }
};

std::string StationSection(const std::string& radio, const std::string& rotator) {
    std::string section = "[STATION]\r\n";
    if (!radio.empty()) {
        section += "RadioModel=2\r\nRadioPort=" + radio + "\r\n";
    }
    if (!rotator.empty()) {
        section += "RotatorModel=2\r\nRotatorPort=" + rotator + "\r\n";
    }
    return section;
}

bool WaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kWaitMs);
}

TEST_F(WindowStationTest, WithNothingSetNothingOfTheStationShows) {
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>1835 OK1ZVW&gt; sked 144.310 cw? JN79</p>");
    const auto entries = StationMenuOn("144.310");
    EXPECT_EQ(entries.count("StationAction"), 1U);
    EXPECT_EQ(entries.count("TuneAction"), 0U);
    EXPECT_EQ(entries.count("TurnAction"), 0U);
    EXPECT_EQ(entries.count("StopAntennaAction"), 0U);
    SpotsWindow& spots = SpotsShown();
    EXPECT_FALSE(spots.findChild<QLabel*>("StationState")->isVisible());
    EXPECT_FALSE(spots.findChild<QCheckBox*>("MyBand")->isVisible());
    EXPECT_EQ(window->windowTitle(), "Velkor's Telnet client - V 1.6");
    EXPECT_EQ(SettingsFile().find("STATION"), std::string::npos);
}

TEST_F(WindowStationTest, ASpotRowAndAChatLineTuneTheRadio) {
    HamlibDaemon rigctld("rigctld");
    WriteSettings(StationSection(rigctld.Address(), ""));
    Start();
    ShowActive();
    Spots().AddNewest({*ParseDxSpot("DX de PA3XKV: 432210.0 OK1ZVW JN79 FT8 1453Z"),
                       *ParseDxSpot("DX de PA3XKV: 144310.0 OK1ZVW JN79 cw 579 1454Z")});
    SpotsWindow& spots = SpotsShown();
    auto* table = spots.findChild<QTableView*>("SpotTable");
    // The newest on top: a double click on it.
    const QModelIndex top = table->model()->index(0, 4);
    // A double click is a click, then the double click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(top).center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(top).center());
    EXPECT_TRUE(WaitUntil([&] { return rigctld.Ask("rigctl", {"f"}) == "144310000"; }))
        << rigctld.Ask("rigctl", {"f"});
    EXPECT_EQ(rigctld.Ask("rigctl", {"m"}).substr(0, 2), "CW");
    EXPECT_TRUE(WaitUntil([&] { return window->windowTitle().endsWith(" \u2014 144.310 MHz CW"); }))
        << window->windowTitle().toStdString();
    auto* state = spots.findChild<QLabel*>("StationState");
    EXPECT_TRUE(state->isVisible());
    // What a screen reader is told, also shown at the top of the spots window.
    EXPECT_TRUE(WaitUntil([&] { return state->text().contains("Radio on 144.310 MHz CW"); }))
        << state->text().toStdString();

    // Enter on the other row.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return rigctld.Ask("rigctl", {"f"}) == "432210000"; }));
    EXPECT_EQ(rigctld.Ask("rigctl", {"m"}).substr(0, 6), "PKTUSB");

    // "My band" follows the radio: only the 70 cm spot is left.
    spots.findChild<QCheckBox*>("MyBand")->setChecked(true);
    EXPECT_TRUE(WaitUntil([&] { return table->model()->rowCount() == 1; }));

    // A frequency written in the chat, with its mode; one outside every band is refused.
    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>1835 OK1ZVW&gt; sked 1296.200 ssb?</p><p>1836 G4ABC&gt; on 150.000</p>");
    EXPECT_EQ(StationMenuOn("1296.200", "TuneAction")["TuneAction"], "Tune to 1296.200 USB");
    EXPECT_TRUE(WaitUntil([&] { return rigctld.Ask("rigctl", {"f"}) == "1296200000"; }));
    window->activateWindow();
    StationMenuOn("150.000", "TuneAction");
    EXPECT_TRUE(spots.findChild<QLabel*>("StationState")
                    ->text()
                    .contains("Not tuned: 150.000 MHz is outside every band"));
    EXPECT_EQ(rigctld.Ask("rigctl", {"f"}), "1296200000");

    // The picker's "DX spot" template carries the radio's frequency.
    auto* picker = Control<QComboBox>("Comando");
    picker->setFocus();
    picker->setCurrentIndex(5);
    EXPECT_TRUE(WaitUntil([&] {
        QTest::keyClick(picker, Qt::Key_Down);
        const bool filled = Control<QLineEdit>("tb")->text() == "/DX 1296200.0 callsign [info]";
        picker->setCurrentIndex(5);
        return filled;
    })) << Control<QLineEdit>("tb")->text().toStdString();
}

TEST_F(WindowStationTest, LinesOfTheChatAsTheWindowShowsThemTune) {
    HamlibDaemon rigctld("rigctld");
    WriteSettings(StationSection(rigctld.Address(), ""));
    StartWithChatView();
    ShowActive();
    ASSERT_TRUE(WaitUntil([&] { return Control("BConectar")->isEnabled(); }));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    socket.events()->OnConnect();
    socket.pendingData = "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 cw\r\n"
                         "1454 G4ABC Nigel> QRG 10368.100 for the sked\r\n";
    socket.events()->OnDataArrival();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    ASSERT_TRUE(WaitUntil([&] { return view->toPlainText().contains("for the sked"); }));

    // Anywhere on the spot line: the spot's frequency and its comment's mode.
    EXPECT_EQ(StationMenuOn("SP9XQZ", "TuneAction")["TuneAction"], "Tune to 1296.150 CW");
    EXPECT_TRUE(WaitUntil([&] { return rigctld.Ask("rigctl", {"f"}) == "1296150000"; }));
    window->activateWindow();
    EXPECT_EQ(StationMenuOn("10368.100", "TuneAction")["TuneAction"], "Tune to 10368.100");
    EXPECT_TRUE(WaitUntil([&] { return rigctld.Ask("rigctl", {"f"}) == "10368100000"; }));
    // On a word of the chat line that is no frequency, no tune.
    window->activateWindow();
    EXPECT_EQ(StationMenuOn("Nigel").count("TuneAction"), 0U);
}

TEST_F(WindowStationTest, TurnAntennaOnAChatLineTurnsRotctldToTheBearing) {
    HamlibDaemon rotctld("rotctld");
    WriteSettings("[LOGIN]\r\nLocator=JN58\r\n" + StationSection("", rotctld.Address()));
    Start();
    ShowActive();
    // The bearing as hamlib's own locator functions give it.
    double longitude[2] = {};
    double latitude[2] = {};
    ASSERT_EQ(locator2longlat(&longitude[0], &latitude[0], "JN58"), RIG_OK);
    ASSERT_EQ(locator2longlat(&longitude[1], &latitude[1], "JO61"), RIG_OK);
    double km = 0;
    double bearing = 0;
    ASSERT_EQ(qrb(longitude[0], latitude[0], longitude[1], latitude[1], &km, &bearing), RIG_OK);

    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>1835 SM5XYZ&gt; QRV from JO61 tonight</p><p>1836 DL1AB&gt; hello</p>");
    const auto entries = StationMenuOn("SM5XYZ", "TurnAction");
    EXPECT_EQ(entries.at("TurnAction"),
              QStringLiteral("Turn antenna to SM5XYZ (%1\u00B0)").arg(std::lround(bearing)));
    EXPECT_EQ(entries.count("StopAntennaAction"), 1U);
    EXPECT_EQ(entries.count("TuneAction"), 0U); // no radio set
    double heading = -1;
    EXPECT_TRUE(WaitUntil([&] {
        heading = QString::fromStdString(rotctld.Ask("rotctl", {"p"})).split('\n')[0].toDouble();
        return std::abs(heading - bearing) <= 1;
    })) << heading
        << " against " << bearing;
    EXPECT_TRUE(WaitUntil([&] { return window->windowTitle().contains("\u2014 22\u00B0"); }))
        << window->windowTitle().toStdString();
    SpotsWindow& spots = SpotsShown();
    auto* state = spots.findChild<QLabel*>("StationState");
    EXPECT_TRUE(WaitUntil([&] { return state->text().contains("Antenna at 22\u00B0"); }))
        << state->text().toStdString();

    // Ctrl+T on a spot row turns toward its DX station.
    ASSERT_EQ(locator2longlat(&longitude[1], &latitude[1], "JO51"), RIG_OK);
    double rowBearing = 0;
    ASSERT_EQ(qrb(longitude[0], latitude[0], longitude[1], latitude[1], &km, &rowBearing), RIG_OK);
    Spots().AddNewest({*ParseDxSpot("DX de PA3XKV: 144310.0 SM6ABC JO51 cw 1453Z")});
    auto* table = spots.findChild<QTableView*>("SpotTable");
    spots.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&spots));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([&] {
        heading = QString::fromStdString(rotctld.Ask("rotctl", {"p"})).split('\n')[0].toDouble();
        return std::abs(heading - rowBearing) <= 1;
    })) << heading
        << " against " << rowBearing;

    // A callsign without a known locator offers no turn; a locator word turns by its bearing.
    window->activateWindow();
    EXPECT_EQ(StationMenuOn("DL1AB").count("TurnAction"), 0U);
    window->activateWindow();
    EXPECT_EQ(StationMenuOn("JO61")["TurnAction"],
              QStringLiteral("Turn antenna to %1\u00B0").arg(std::lround(bearing)));
    // Without the own locator the entry says that it is needed.
    window->findChild<SpotsWindow*>("SpotsWindow")->SetOwnLocator("");
    window->activateWindow();
    EXPECT_EQ(StationMenuOn("SM5XYZ")["TurnAction"],
              "Turn antenna to SM5XYZ JO61: your own locator is needed (disabled)");
}

TEST_F(WindowStationTest, TheStationDialogStoresAtOnceAndTestsInWords) {
    HamlibDaemon rigctld("rigctld");
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>text</p>");
    StationMenuOn("text", "StationAction");
    auto* dialog = window->findChild<StationDialog*>("StationDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QComboBox*>("RadioModel");
    EXPECT_EQ(model->currentText(), "None");
    model->setCurrentIndex(model->findData(2));
    dialog->findChild<QLineEdit*>("RadioPort")->setText(QString::fromStdString(rigctld.Address()));
    const std::string file = SettingsFile();
    EXPECT_NE(file.find("[STATION]"), std::string::npos) << file;
    EXPECT_NE(file.find("RadioModel=2"), std::string::npos) << file;
    EXPECT_NE(file.find("RadioPort=" + rigctld.Address()), std::string::npos) << file;

    auto* result = dialog->findChild<QLabel*>("RadioTestResult");
    dialog->findChild<QPushButton*>("RadioTest")->click();
    EXPECT_TRUE(WaitUntil([&] { return result->text().startsWith("The radio answered: "); }))
        << result->text().toStdString();
    rigctld.Stop();
    dialog->findChild<QPushButton*>("RadioTest")->click();
    EXPECT_TRUE(WaitUntil([&] {
        return result->text().startsWith("The radio failed: no answer on " +
                                         QString::fromStdString(rigctld.Address()));
    })) << result->text().toStdString();
    // The window went on meanwhile and shows the failure where the state is shown.
    dialog->close();
    EXPECT_TRUE(WaitUntil([&] { return window->windowTitle().contains("radio: no answer on"); }))
        << window->windowTitle().toStdString();
}

} // namespace
} // namespace velkor::test
