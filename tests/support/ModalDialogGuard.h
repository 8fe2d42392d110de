#pragma once
// A modal dialog that a test did not expect would wait for a user who never comes, and the
// test would hang until ctest ends it. The guard watches every window that opens: a modal one
// still open when the event loop of its exec() first runs, while no ModalDialogExpected lives,
// fails the running test with what it shows and is closed, so the test goes on at once.
// A test that answers its dialog from a zero timer queued before the dialog opens needs no
// expectation: its answer runs first.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class ModalDialogGuard : public QObject {
public:
    ModalDialogGuard();
    ~ModalDialogGuard() override;

    /// Caption, text and visible labels of a dialog, as a failure message shows them.
    static QString describe(const QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkStillOpen(QPointer<QWidget> dialog, int loopLevelAtShow);
};

/// While an instance lives, modal dialogs are expected (the test answers them itself).
class ModalDialogExpected {
public:
    ModalDialogExpected();
    ~ModalDialogExpected();
    ModalDialogExpected(const ModalDialogExpected&) = delete;
    ModalDialogExpected& operator=(const ModalDialogExpected&) = delete;

    static bool armed();
};
