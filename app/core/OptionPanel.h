#pragma once
// The building blocks a selection window places at run time and the controller drives by
// name: button pickers (series pickers "MachVerdPerlaneN", "MachVerdZyr", "MachVerdSrk",
// "MachVerdAlv", the fin picker "MachVerdLam", the cooler-type page) and option panels (the
// equipment panel "MachineEquip" and the other panels whose captions and stored values the
// window handles). Each is a widget that also implements one of these interfaces; the
// controller finds it with frimo::findControl and a dynamic_cast.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;
class RecordSet;
class SelectionWindow;

/// A panel of a selection window or of the option window.
class OptionPanel {
public:
    virtual ~OptionPanel() = default;
    /// The window the panel sits on (set by its creator).
    SelectionWindow* host = nullptr;
    /// Rewrites the captions in the controller's current language.
    virtual void SpracheUmsetzen(int16_t language) { (void)language; }
    /// The controls whose values are stored across runs, in the stored order.
    virtual QList<QWidget*> getCollctr() { return {}; }
    /// Labels whose captions carry unit texts.
    virtual QList<QWidget*> getCollUnitLblTxt() { return {}; }

    // Equipment panel ("MachineEquip") -----------------------------------------------------
    /// Every list that stands on an entry after its first goes back to its first entry.
    virtual void LetControlsStandard() {}
    /// In the list named `controlName`, selects the entry whose text equals `itemText`.
    virtual void ClickControlItem(const QString& itemText, const QString& controlName) {
        (void)itemText;
        (void)controlName;
    }
    /// Refills the lists with the items the control-item set offers for the active series.
    virtual void SetControlItems(const QStringList& activeCodes, RecordSet& controlItems) {
        (void)activeCodes;
        (void)controlItems;
    }
};

/// A picker of buttons with an active and a passive picture each.
class ButtonPicker {
public:
    virtual ~ButtonPicker() = default;
    SelectionWindow* host = nullptr;
    /// No button is marked active afterwards.
    virtual void SetAllActiveButtonsVisibleFalse() = 0;
    /// The button with this code shows its active picture.
    virtual void SetPicVisible(const QString& code) = 0;
    /// Codes of the active buttons, in the picker's order.
    virtual QStringList activeCodes() const = 0;
    /// Position of the code in the picker's list (letter case ignored); 0 when absent.
    virtual int16_t getSelectedButtonIndex(const QString& code) const = 0;
    /// Shows the active picture at `index` and hides its passive twin at `index` + 1.
    virtual void setButtonActive(int16_t index, int16_t visible) = 0;
    /// For the index of an active picture (0, 2, 4 ...) acts as a click on its button.
    virtual void showActivesBild(int16_t index) = 0;
    /// Hides the series the brine (or pump-circulation) line does not offer.
    virtual void SettingsLks() {}
    virtual void SettingsPlk() {}
    /// Series picker of the air coolers: true while the QX button is active.
    virtual bool IsButtonQXActiv() const { return false; }
};
