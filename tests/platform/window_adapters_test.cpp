// The small adapters that the window hands to the logic: message box, pause, event pump,
// repaint and the immediate end of the program.
#include "platform/qt/process_exit.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_sleeper.h"
#include "platform/qt/widget_repaint.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace velkor {
namespace {

// Runs the window's adapters against real Qt objects and a forked child process, and checks the
// effect that can be seen from outside. Show and Sleep block their caller, so the probe is set up
// beforehand: a timer is armed first, then the blocking call is made, then what the timer recorded
// is compared. The box test passes its findings through a ShownBox, which the timer's callback
// fills while Show is still running.
struct ShownBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
    bool modal = false;
};

// Reads the box that Show opens and closes it with its OK button, from the box's own loop.
void CloseNextBox(ShownBox& shown) {
    // A zero timer fires only once an event loop runs, here the box's own, so this must be armed
    // before Show. The callback holds a reference: shown has to outlive it.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box on top, seen stays false and the test's ASSERT_TRUE reports it.
        if (box == nullptr) {
            return;
        }
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.buttonCount = static_cast<int>(box->buttons().size());
        shown.okButton = box->button(QMessageBox::Ok) != nullptr;
        shown.modal = box->isModal();
        // The click comes last because it ends the box's loop and lets Show return.
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(QtMessageBox, ShowsAModalBoxWithOneOkButtonTitleTextAndIcon) {
    struct BoxCase {
        std::string text, title;
        MessageIcon icon;
        QString shownText, shownTitle;
        QMessageBox::Icon shownIcon;
    };
    const BoxCase cases[] = {
        {.text = "You must enter your callsign and password in order to connect",
         .title = "Warning!",
         .icon = MessageIcon::Information,
         .shownText = "You must enter your callsign and password in order to connect",
         .shownTitle = "Warning!",
         .shownIcon = QMessageBox::Information},
        {.text = "Error updating WATCH_TEXTS->Text1 in file /x/VelkorClient.ini",
         .title = "\xA1 Atenci\xF3n !",
         .icon = MessageIcon::Critical,
         .shownText = "Error updating WATCH_TEXTS->Text1 in file /x/VelkorClient.ini",
         .shownTitle = QString::fromUtf8("\xC2\xA1 Atenci\xC3\xB3n !"),
         .shownIcon = QMessageBox::Critical},
        // CR LF breaks the line; markup-like text shows as typed.
        {.text = "Error 5\r\n<b>not bold</b>",
         .title = "Warning!",
         .icon = MessageIcon::None,
         .shownText = "Error 5\n<b>not bold</b>",
         .shownTitle = "Warning!",
         .shownIcon = QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        ShownBox shown;
        CloseNextBox(shown);
        QtMessageBox().Show(Windows1252Text(c.text), Windows1252Text(c.title), c.icon);
        ASSERT_TRUE(shown.seen) << c.text;
        EXPECT_EQ(shown.title, c.shownTitle);
        EXPECT_EQ(shown.text, c.shownText);
        EXPECT_EQ(shown.icon, c.shownIcon);
        EXPECT_EQ(shown.buttonCount, 1);
        EXPECT_TRUE(shown.okButton);
        EXPECT_TRUE(shown.modal);
    }
}

TEST(QtSleeper, HoldsUpTheThreadAndLeavesEventsForAfterwards) {
    bool fired = false;
    // Due after 1 ms, long before the 60 ms pause ends, so a Sleep that ran events would set
    // fired.
    QTimer::singleShot(1, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    QtSleeper().Sleep(60);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_FALSE(fired); // nothing ran during the pause

    QtEventPump pump;
    QElapsedTimer waited;
    waited.start();
    // The limit of 2 s turns a pump that delivers nothing into a failure instead of a hang.
    while (!fired && waited.elapsed() < 2000) {
        pump.ProcessPendingEvents();
    }
    EXPECT_TRUE(fired);
}

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(WidgetRepaint, PaintsAtOnceInsideTheCall) {
    PaintCounter widget;
    widget.resize(50, 50);
    widget.show();
    // Lets the paint caused by show() happen first, so that it is counted in before and not taken
    // for RepaintNow's.
    QCoreApplication::processEvents();
    const int before = widget.paints;
    WidgetRepaint(widget).RepaintNow();
    EXPECT_EQ(widget.paints, before + 1);
}

// Global because std::atexit takes a plain function without arguments, which can't capture the
// path.
std::filesystem::path exitMarker;

// The file stays empty: that it exists is the whole signal.
void WriteExitMarker() {
    if (std::FILE* f = std::fopen(exitMarker.string().c_str(), "w")) {
        std::fclose(f);
    }
}

TEST(ProcessExitDeathTest, EndsAtOnceWithoutShutDownSteps) {
    // Forked, so that the child sees the marker path of this run.
    GTEST_FLAG_SET(death_test_style, "fast");
    test::TempFolder folder;
    exitMarker = folder.path() / "shut-down-ran";
    // The handler is registered in the child only. An ending through std::exit would run it and
    // leave the marker, so exit code 1 without a marker shows that the shut-down steps were
    // skipped.
    EXPECT_EXIT(
        {
            std::atexit(WriteExitMarker);
            ProcessExit().EndNow();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_FALSE(std::filesystem::exists(exitMarker));
}

} // namespace
} // namespace velkor
