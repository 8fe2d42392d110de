#pragma once
// Cls_OcxValues: maps the stored dialog values (rows of VELGO_DialogValues held in
// Cls_Envirement::rstDialogValues) to the controls of an option panel and back: restores the
// controls from the rows, stores changed controls into the rows and marks them for the
// end-of-run write, and creates a hidden option panel on a window when it is first needed.
//
// Control kinds: a QLineEdit (or an editable QComboBox) has a text ("tf_numeric",
// "tf_text"); a QCheckBox a value 0/1 ("check"); any other checkable button an on/off state
// ("opt"); a QComboBox a list index ("combo"); every widget a visibility ("tf_visible").

#include "core/db/RecordSet.h"

#include <QList>
#include <QString>

#include <functional>

class Cls_Controler;
class QWidget;

/// What an option panel offers to the stored values.
class StoredValueControl {
public:
    virtual ~StoredValueControl() = default;
    /// The controls whose values are stored, in their order; each found by its object name.
    virtual QList<QWidget*> getCollctr() = 0;
    /// The capacity/flow switch that a "tf_visible" row restores; false when the panel has none.
    virtual bool callMnu_ItemQoVsCalcMode_Click() { return false; }
};

class Cls_OcxValues {
public:
    /// The message of a row whose kind is unknown.
    static const QString S_UnknownTypId;

    /// For every row of dialog `s_dlgId` whose control differs from it: store the control's
    /// value and set `state`. `controller` shows the message of an unknown kind (may be empty).
    /// Throws std::runtime_error when `ocx` is no StoredValueControl.
    void setControlValues(RecordSet& rst, const QString& s_SepDec, const QString& s_dlgId, QWidget* ocx,
                          const Cls_Controler* controller = nullptr);
    /// Sets every control of `ocx` that has a row of dialog `s_dlgId` from that row.
    void LetInitialValues(RecordSet& rst, const QString& s_SepDec, const QString& s_dlgId, QWidget* ocx);
    /// With a marking, adds a hidden panel of class "Frimo." + ocxName to `frm` under that
    /// name (unless one is there); then hands back the panel of that name and restores it from
    /// a clone of the controller's dialog values under ocxName + frmMarking. nullptr when
    /// there is no such panel.
    QWidget* ocxInit(QWidget*& ocx, const QString& ocxName, QWidget* frm, const QString& frmMarking,
                     Cls_Controler& controller);

    /// Calls `apply` with every row of dialog `dlgId` (`rst` stands on it) and the control of
    /// `controls` that the row names, letter case ignored; a row naming none is passed over.
    static void forEachStoredControl(RecordSet& rst, const QString& dlgId, const QList<QWidget*>& controls,
                                     const std::function<void(QWidget*)>& apply);

    // The text forms, shared with the panels that map their own controls.
    struct Split {
        QString prae;
        QString post;
    };
    /// A number text split at its first decimal separator (without one: the text and "").
    static Split splitAtSeparator(const QString& text, const QString& sepDec);
    /// The text a "tf_numeric" row restores.
    static QString joinNumeric(const QVariant& prae, const QVariant& post, const QString& sepDec);
};
