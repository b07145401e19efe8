// The command picker in the real window: picks by mouse and by arrow key, templates that
// wait for Enter, and sends that go out at once or stay in the input line when they fail.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>
#include <functional>

namespace velkor::test {
namespace {

class PickerTest : public WindowTest {
protected:
    void SetUp() override {
        Start();
        ShowActive();
        comando = Control<QComboBox>("Comando");
        input = Control<QLineEdit>("tb");
    }

    // Opens the list and clicks the entry, as the user does with the mouse.
    void PickWithMouse(const QString& entry) {
        // findText gives -1 for an entry that is not in the list, and the check below stops the
        // helper before that row is used to work out a click position.
        const int index = comando->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        comando->setFocus();
        comando->showPopup();
        QAbstractItemView* list = comando->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, kShortWaitMs));
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the view. It is asked for once the list is visible and therefore laid out.
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, kShortWaitMs));
    }

    // Opens the list and moves its highlight to the entry, without picking it.
    void OpenAt(const QString& entry) {
        comando->setFocus();
        comando->showPopup();
        QAbstractItemView* list = comando->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, kShortWaitMs));
        // This moves the current row of the popup's view. The combo box keeps its own current
        // index until a key or click confirms the row.
        list->setCurrentIndex(list->model()->index(comando->findText(entry), 0));
    }

    QComboBox* comando = nullptr;
    QLineEdit* input = nullptr;
};

TEST_F(PickerTest, ListsTheCommandsWithNothingPicked) {
    // Rows run from 0 to 26, so 27 entries put Quit last. Row 6 is checked as well because later
    // tests step onto and off "DX spot" by position.
    ASSERT_EQ(comando->count(), 27);
    EXPECT_EQ(comando->itemText(0), "Help");
    EXPECT_EQ(comando->itemText(6), "DX spot");
    EXPECT_EQ(comando->itemText(26), "Quit");
    EXPECT_EQ(comando->currentIndex(), -1);
    EXPECT_EQ(comando->currentText(), "");
}

TEST_F(PickerTest, ASendEntryGoesOutAtOnceAndEmptiesTheInputLine) {
    // Text already in the line shows that a pick replaces it: afterwards the line is empty, not
    // back at "half-typed".
    input->setText("half-typed");
    PickWithMouse("Chat 144");
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Chat 144\n"});
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), input);
    EXPECT_EQ(comando->currentText(), "Chat 144");

    PickWithMouse("Quit"); // sent like any other; the program stays open
    // The first pick's line is still in the vector, so the last element is the one to compare.
    EXPECT_EQ(socket.sent.back(), "/Quit\n");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PickerTest, ATemplateWaitsInTheInputLineAndEnterSendsIt) {
    input->setText("half-typed");
    PickWithMouse("Set QRG");
    EXPECT_EQ(input->text(), "/SET QRG bands(s)");
    EXPECT_TRUE(socket.sent.empty());
    // The focus staying on the list matters for the next step, where Return is pressed there and
    // still has to send the template.
    EXPECT_EQ(QApplication::focusWidget(), comando);

    QTest::keyClick(comando, Qt::Key_Return); // BEnviar is the default button
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/SET QRG bands(s)\n"});
    EXPECT_EQ(input->text(), "");
}

TEST_F(PickerTest, TheArrowKeysOnTheClosedListPick) {
    // Chat HF is row 5, so one Down lands on row 6, the template DX spot, and a second on row 7,
    // the send entry Set Ann.
    comando->setCurrentIndex(comando->findText("Chat HF")); // shown, not picked
    EXPECT_EQ(input->text(), "");
    comando->setFocus();

    QTest::keyClick(comando, Qt::Key_Down);
    EXPECT_EQ(comando->currentText(), "DX spot");
    EXPECT_EQ(input->text(), "/DX qrg callsign [info]");
    EXPECT_TRUE(socket.sent.empty());

    // Stepping onto a send entry also clears the template that the previous step left in the line,
    // and moves the focus away from the list.
    QTest::keyClick(comando, Qt::Key_Down);
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Set Ann\n"});
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), input);
}

TEST_F(PickerTest, ReturnOrEnterInTheOpenedListPicksTheEntryAndNothingElse) {
    struct Case {
        Qt::Key key;
        const char* entry;
        std::vector<std::string> sent; // a send entry once, and no extra line
        const char* input;
    };
    // Return and the keypad's Enter are separate Qt keys, so both are tried with one template and
    // one send entry.
    const Case cases[] = {
        {.key = Qt::Key_Return, .entry = "DX spot", .sent = {}, .input = "/DX qrg callsign [info]"},
        {.key = Qt::Key_Enter, .entry = "Set QRA", .sent = {}, .input = "/SET QRA YourLocator"},
        {.key = Qt::Key_Return, .entry = "Chat 50", .sent = {"/Chat 50\n"}, .input = ""},
        {.key = Qt::Key_Enter, .entry = "Show User", .sent = {"/Show User\n"}, .input = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        socket.sent.clear();
        input->clear();
        OpenAt(QString::fromLatin1(c.entry));
        // The key goes to the popup's view, which holds the highlight, not to the combo box
        // underneath.
        QTest::keyClick(comando->view(), c.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !comando->view()->isVisible(); }, kShortWaitMs));
        // Delivers what is still queued, so that a second send caused by the same key press would
        // be in the vector before it is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(comando->currentText(), c.entry);
        EXPECT_EQ(socket.sent, c.sent);
        EXPECT_EQ(input->text(), c.input);
    }
}

TEST_F(PickerTest, TheWheelLettersAndJumpKeysOnTheClosedListPickNothing) {
    const QString shown = "DX spot";
    struct Case {
        const char* name;
        std::function<void(QComboBox&)> act;
    };
    // Qt counts a wheel turn in eighths of a degree: 120 is one usual notch of 15 degrees, and a
    // negative value turns towards the user, which is down.
    const auto wheel = [](QComboBox& box, int delta) {
        const QPointF at = QRectF(box.rect()).center();
        QWheelEvent event(at, box.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &event);
    };
    const Case cases[] = {
        {"wheel down", [&](QComboBox& box) { wheel(box, -120); }},
        {"wheel up", [&](QComboBox& box) { wheel(box, 120); }},
        {"wheel without focus",
         [&](QComboBox& box) {
             // The loop has just given the list the focus, so this case has to take it away before
             // turning the wheel.
             input->setFocus();
             wheel(box, -120);
         }},
        {"a callsign typed", [](QComboBox& box) { QTest::keyClicks(&box, "SM5QXT"); }},
        {"Q", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Q); }},
        {"Home", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Home); }},
        {"End", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_End); }},
        {"Page Up", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_PageUp); }},
        {"Page Down", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_PageDown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from row 6 of 27 leaves room both ways, so Home, End, a page step or a wheel
        // notch would show as a changed entry. Q would likewise have Quit to jump to.
        comando->setCurrentIndex(comando->findText(shown));
        input->setText("/DX 144300 SM5QXT");
        comando->setFocus();
        c.act(*comando);
        QCoreApplication::processEvents();
        EXPECT_EQ(comando->currentText(), shown);
        EXPECT_EQ(input->text(), "/DX 144300 SM5QXT");
        EXPECT_TRUE(socket.sent.empty());
    }

    // Tab still leaves the list for the next control.
    comando->setFocus();
    QTest::keyClick(comando, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control("CBSound"));
}

TEST_F(PickerTest, AFailedSendKeepsTheCommandLine) {
    socket.sendFailure = Failure{10057, Windows1252Text("Not connected")};
    comando->setCurrentIndex(comando->findText("Show Config"));
    comando->setFocus();
    QTest::keyClick(comando, Qt::Key_Down); // Show DX
    // The command stays without its line end. Unlike after a successful send, the focus remains on
    // the list, so the Enter below is pressed there.
    EXPECT_EQ(input->text(), "/Show DX");
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Error 10057 (Not connected)");
    EXPECT_EQ(QApplication::focusWidget(), comando);

    // Ready to be sent again once the connection is there.
    socket.sendFailure.reset();
    QTest::keyClick(comando, Qt::Key_Enter);
    // One line in total: the failed attempt was not recorded as sent.
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Show DX\n"});
}

} // namespace
} // namespace velkor::test
