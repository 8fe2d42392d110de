#pragma once
// Routes a message into the status text box of the selection window created last.

#include <QPointer>
#include <QString>
#include <QWidget>

class Cls_Meldungen {
public:
    /// The selection window that receives messages (set when a selection window is created).
    QPointer<QWidget> view_Aufrufende;
    /// Name of that window's output control ("tf_Msg"); empty: messages go nowhere.
    QString s_Ausgabe;

    /// Writes `message` into the control named s_Ausgabe (found by name without regard to case).
    void Melden(const QString& message) const;
};
