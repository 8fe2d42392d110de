#pragma once
// The input strip of a selection window ("MachineParameters", "MachineParamLks",
// "MachineParamplk", "MachineParamSrk", "MachineParamAlv"): a widget placed by its window
// and reached through this interface. The controller finds it in the window's controls by
// name (without regard to case) and calls these members.

#include "core/model/Cls_Units.h"

#include <QVariant>

#include <cstdint>

class Cls_Controler;
class Cls_UserDataFilter;
class SelectionWindow;

class InputPanel : public UnitInputPanel, public UnitLabelPanel {
public:
    ~InputPanel() override = default;

    /// The window the panel sits on; set by the window when it creates the panel. The panel
    /// reads the selection mode, the view id and the controller through it.
    SelectionWindow* host = nullptr;

    /// True when every numeric field holds a number (a message names the faulty one, which
    /// gets the focus); while the panel's window is not visible it checks nothing.
    bool CheckUserValueNumeric() override = 0;
    /// Copies the panel's inputs into the filter.
    virtual void ControlValues(Cls_UserDataFilter& filter) = 0;
    /// Fills the panel from the filter (the lines that re-rate one row use it).
    virtual void ControlValuesSet(const Cls_UserDataFilter& filter) { (void)filter; }
    /// Initial values: stored dialog values, or in caller mode the caller's criteria.
    virtual void LetInitialValues() = 0;
    /// The catalogue-capacity preset; only the DX strip has one.
    virtual void LetInitialValuesQKata() { LetInitialValues(); }
    /// The standard values of the first three fields; only the DX strip has them.
    virtual void setStandardValues() {}
    /// Shows `value` (kW) as the capacity, in the user's number format.
    virtual void LetLeistung(double value) = 0;
    /// DX: the entered TD or DT1 by the window's calculation kind; invalid for the others.
    virtual QVariant GetDT1_TD() const { return {}; }
    /// Condenser: shows or hides the result labels.
    virtual void setLblVisibilety(bool visible) { (void)visible; }
    /// Enables or locks the capacity field (brine and dry-cooler strips also the flow field).
    virtual void setEnableQR(bool enabled) { (void)enabled; }
    /// Enables or locks the brine outlet field.
    virtual void setEnableTs2(bool enabled) { (void)enabled; }
    /// Brine and dry coolers: caption, unit caption and visibility of the capacity or flow
    /// field by the window's capacity/flow mode.
    virtual void SetLblQoVs() {}
    virtual void SetLblQoVsU() {}
};
