#include "ModalDialogGuard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

int& expectations() {
    static int count = 0;
    return count;
}

} // namespace

ModalDialogGuard::ModalDialogGuard() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ModalDialogGuard::~ModalDialogGuard() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

QString ModalDialogGuard::describe(const QWidget& dialog) {
    QStringList parts;
    parts << dialog.metaObject()->className();
    if (!dialog.windowTitle().isEmpty()) parts << QStringLiteral("\"%1\"").arg(dialog.windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        parts << box->text();
        if (!box->informativeText().isEmpty()) parts << box->informativeText();
    } else {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) parts << label->text();
    }
    return parts.join(QStringLiteral(": "));
}

bool ModalDialogGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // exec() shows the dialog and then enters its own loop; the check runs in that loop,
            // after whatever the test queued before the dialog opened.
            const int level = QThread::currentThread()->loopLevel();
            QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(widget), level] {
                checkStillOpen(dialog, level);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalDialogGuard::checkStillOpen(QPointer<QWidget> dialog, int loopLevelAtShow) {
    if (dialog.isNull() || !dialog->isVisible() || ModalDialogExpected::armed()) return;
    // A modal window shown without a loop of its own does not block the test.
    if (QThread::currentThread()->loopLevel() <= loopLevelAtShow) return;
    ADD_FAILURE() << "A modal dialog opened that the test did not expect (it would wait for a user): "
                  << describe(*dialog).toStdString();
    if (auto* asDialog = qobject_cast<QDialog*>(dialog.data()))
        asDialog->reject();
    else
        dialog->close();
}

ModalDialogExpected::ModalDialogExpected() {
    ++expectations();
}

ModalDialogExpected::~ModalDialogExpected() {
    --expectations();
}

bool ModalDialogExpected::armed() {
    return expectations() > 0;
}
