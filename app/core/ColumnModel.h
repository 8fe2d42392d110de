#pragma once
// The grid column model of a line (Cls_ViewAdapter, Cls_ViewAdapterLks, Cls_ViewAdapterPlk,
// Cls_ViewAdapterSrk, Cls_ViewAdapterAlv): formats the result grid and holds the window's
// control items (the item set, its German copy and the line's series codes). The controller
// creates one per line at start and reaches it by device type.

#include "core/db/RecordSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class Cls_Controler;

class ColumnModel {
public:
    virtual ~ColumnModel() = default;

    /// Set by the controller right after creation.
    Cls_Controler* AppControler = nullptr;

    /// Closes the control-item set (the window was unloaded).
    virtual void finalize() = 0;
    /// Text of the first control item with this designation id; empty when none.
    virtual QString GetBez(int16_t bezId) = 0;
    /// Designation id of the first control item whose text equals `text` ignoring case; 0 when none.
    virtual int16_t GetBezId(const QString& text) = 0;
    /// Text chosen in the option control found by (selection, control, sub-control); `bezId`
    /// receives its designation id; `checkValue`, when given, the tick state of a check box.
    virtual QString GetExpressionFromControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                                             int16_t& bezId, QVariant* checkValue = nullptr) = 0;
    /// Shows `text` (or the text of `bezId` when that is not -1, written back) in that control.
    virtual void LetExpressionToControl(int16_t selectionId, int16_t controlId, int16_t subControlId,
                                        QString& text, int16_t bezId) = 0;
    /// Codes of the active buttons of the window's series pickers.
    virtual QStringList GetStringOfActiveButton() = 0;
    /// Sets up and formats the columns of the window's result grid for the bound set.
    virtual void gridsettings() = 0;
    virtual void formatGrid() = 0;
    /// Condenser: the number of grid columns (the fields of the set).
    virtual void setColCount(int16_t count) { (void)count; }

    /// The window's control-item set; nullptr while none is loaded.
    virtual RecordSet* RstControlItems() = 0;
    virtual void setRstControlItems(const RecordSet& rst) = 0;

    /// German control items of the window.
    RecordSet rst_LkBezDt;
    /// The line's series codes.
    void setTypId(const QStringList& codes) { m_typId = codes; }
    QStringList getTypId() const { return m_typId; }

protected:
    QStringList m_typId;
};
