// The guard of every Qt test program against modal dialogs: one nobody expects fails the
// test with what it shows and lets the test go on; one the test answers passes.

#include "ModalDialogGuard.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<QDialog> labelledDialog(const QString& title, const QString& text) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(text, dialog.get()));
    return dialog;
}

std::unique_ptr<QDialog> messageBox(const QString& title, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box->setInformativeText(QStringLiteral("Bitte prüfen."));
    return box;
}

TEST(ModalDialogGuard, AnUnexpectedDialogFailsTheTestWithWhatItShowsAndIsClosedAtOnce) {
    const struct {
        const char* what;
        std::function<std::unique_ptr<QDialog>()> make;
        const char* shown;
    } cases[] = {
        {"message box", [] { return messageBox("Frimo", "Kein Gerät gefunden."); },
         "QMessageBox: \"Frimo\": Kein Gerät gefunden.: Bitte prüfen."},
        {"dialog", [] { return labelledDialog("Projekt", "Projekt speichern?"); },
         "QDialog: \"Projekt\": Projekt speichern?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog = c.make();
        QElapsedTimer clock;
        clock.start();
        EXPECT_NONFATAL_FAILURE(dialog->exec(), c.shown);
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(ModalDialogGuard, ADialogAnsweredByAZeroTimerQueuedBeforeItOpensPasses) {
    std::unique_ptr<QDialog> dialog = labelledDialog("Frage", "Weiter?");
    QTimer::singleShot(0, dialog.get(), [&dialog] { dialog->accept(); });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
}

TEST(ModalDialogGuard, ADialogTheTestExpectsMayWaitForItsAnswer) {
    std::unique_ptr<QDialog> dialog = messageBox("Frimo", "Weiter?");
    const ModalDialogExpected expected;
    QTimer::singleShot(50, dialog.get(), [&dialog] { dialog->accept(); });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
}

TEST(ModalDialogGuard, AModalWindowShownWithoutALoopOfItsOwnDoesNotBlockAndPasses) {
    std::unique_ptr<QDialog> dialog = labelledDialog("Projekt laden", "Projekte");
    dialog->setModal(true);
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
}

} // namespace
