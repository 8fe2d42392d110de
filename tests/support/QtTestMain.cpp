// Test entry for the program's code: a QApplication for the widget-based parts, offscreen
// unless the caller chose a platform (test discovery runs it without the test environment).
// A modal dialog that no test expects fails its test instead of waiting for a user.
#include "ModalDialogGuard.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ModalDialogGuard guard;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
