// Test main for tests that need Qt: a QApplication on the offscreen platform unless the
// caller chose one, a fixed locale, and GoogleTest on top.
#include <QApplication>
#include <QLocale>
#include <QtGlobal>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
