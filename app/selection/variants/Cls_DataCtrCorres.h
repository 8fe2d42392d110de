#pragma once
// Cls_DataCtrCorres: carries the choices of a selection window's panels into the condenser and
// dry-cooler accessories dialog when it opens. The groups (a panel and its controls) are data;
// a control's name is translated into the dialog's through the control-name table, and the
// dialog's list takes the entry that reads like the panel's choice.

#include <QString>
#include <QStringList>
#include <QVector>

class Cls_Controler;
class QWidget;
class SelectionWindow;

class Cls_DataCtrCorres {
public:
    struct Group {
        QString panel;        ///< control name of the panel in the window
        QStringList controls; ///< its controls whose choice is carried over
    };
    /// The one group: the fan of the equipment panel.
    static const QVector<Group>& groups();

    /// Selects, in every dialog list that corresponds to a carried-over control, the first entry
    /// whose text equals that control's text (without regard to case); when none does, the
    /// list stays on its first entry (the no-choice entry) rather than on a variant the user
    /// never chose.
    void setColl_VarLV_AlvSrk(SelectionWindow* ViewAlvSrk, QWidget* ViewVar, Cls_Controler* appCont);

    /// The dialog's control name for a window control name; empty when the table has none.
    static QString dialogName(const QString& windowControlName);
};
