// The command picker in the real window: picks by mouse and by arrow key, templates that
// wait for Enter, and sends that go out at once or stay in the input line when they fail.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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
        const int index = comando->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        comando->setFocus();
        comando->showPopup();
        QAbstractItemView* list = comando->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    }

    QComboBox* comando = nullptr;
    QLineEdit* input = nullptr;
};

TEST_F(PickerTest, ListsTheCommandsWithNothingPicked) {
    ASSERT_EQ(comando->count(), 27);
    EXPECT_EQ(comando->itemText(0), "Help");
    EXPECT_EQ(comando->itemText(6), "DX spot");
    EXPECT_EQ(comando->itemText(26), "Quit");
    EXPECT_EQ(comando->currentIndex(), -1);
    EXPECT_EQ(comando->currentText(), "");
}

TEST_F(PickerTest, ASendEntryGoesOutAtOnceAndEmptiesTheInputLine) {
    input->setText("half-typed");
    PickWithMouse("Chat 144");
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Chat 144\n"});
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), input);
    EXPECT_EQ(comando->currentText(), "Chat 144");

    PickWithMouse("Quit"); // sent like any other; the program stays open
    EXPECT_EQ(socket.sent.back(), "/Quit\n");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PickerTest, ATemplateWaitsInTheInputLineAndEnterSendsIt) {
    input->setText("half-typed");
    PickWithMouse("Set QRG");
    EXPECT_EQ(input->text(), "/SET QRG bands(s)");
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_EQ(QApplication::focusWidget(), comando);

    QTest::keyClick(comando, Qt::Key_Return); // BEnviar is the default button
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/SET QRG bands(s)\n"});
    EXPECT_EQ(input->text(), "");
}

TEST_F(PickerTest, TheArrowKeysOnTheClosedListPick) {
    comando->setCurrentIndex(comando->findText("Chat HF")); // shown, not picked
    EXPECT_EQ(input->text(), "");
    comando->setFocus();

    QTest::keyClick(comando, Qt::Key_Down);
    EXPECT_EQ(comando->currentText(), "DX spot");
    EXPECT_EQ(input->text(), "/DX qrg callsign [info]");
    EXPECT_TRUE(socket.sent.empty());

    QTest::keyClick(comando, Qt::Key_Down);
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Set Ann\n"});
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), input);
}

TEST_F(PickerTest, AFailedSendKeepsTheCommandLine) {
    socket.sendFailure = Failure{10057, "Not connected"};
    comando->setCurrentIndex(comando->findText("Show Config"));
    comando->setFocus();
    QTest::keyClick(comando, Qt::Key_Down); // Show DX
    EXPECT_EQ(input->text(), "/Show DX");
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Error 10057 (Not connected)");
    EXPECT_EQ(QApplication::focusWidget(), comando);

    // Ready to be sent again once the connection is there.
    socket.sendFailure.reset();
    QTest::keyClick(comando, Qt::Key_Enter);
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/Show DX\n"});
}

} // namespace
} // namespace velkor::test
