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
#include <QVariant>

#include <cstdint>

class Cls_UserDataFilter;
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
    virtual void SetToolTips(int16_t language) { (void)language; }
    /// Writes the panel's part of the search criteria into the filter (display panels: none).
    virtual Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) { return filter; }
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

    // Sound preset ("DlgZu_SchallVorg") and the profi panel ------------------------------------
    /// The sound limit: kind i_Lwa or i_Lpa, level in dB(A), distance (only for i_Lpa).
    virtual void getSoundData(int16_t& kind, double& level, double& distance) {
        (void)kind;
        (void)level;
        (void)distance;
    }
    virtual void setSoundData(int16_t kind, double level, double distance) {
        (void)kind;
        (void)level;
        (void)distance;
    }
    /// Rewrites restored field values in their display format.
    virtual void formatValues() {}

    // Profi criteria panel ("MachVerdprofi"), called by the window at a search -----------------
    /// True when every ticked limit field holds a number; otherwise the panel has shown why.
    virtual bool VerifyEingabe() { return true; }
    /// The sound-pressure distance in metres (the filter's SchallEntfProfi).
    virtual double GetSchallEntf() { return 0; }
    /// Records the designation ids of the chosen list items.
    virtual void AktualisiereWerte() {}
    /// The recorded designation id for I_AttAbbtau, I_AttVent or I_AttRost; invalid otherwise.
    virtual QVariant profiAttributeId(int16_t attributeId) const {
        (void)attributeId;
        return {};
    }
};

/// A picker of buttons with an active and a passive picture each.
class ButtonPicker {
public:
    virtual ~ButtonPicker() = default;
    SelectionWindow* host = nullptr;
    /// No button is marked active afterwards.
    virtual void SetAllActiveButtonsVisibleFalse() = 0;
    /// The button with this code shows its active picture. Answers the code as the picker
    /// understood it (a code of the R744 or ammonia form comes back in its plain form).
    virtual QString SetPicVisible(const QString& code) = 0;
    /// Codes of the active buttons, in the picker's order.
    virtual QStringList activeCodes() const = 0;
    /// Highest picture slot (2 x buttons - 1); slot 2k is button k's active picture.
    virtual int16_t NPicture() const = 0;
    /// Whether the picture at that slot shows (an even slot: the button is active).
    virtual bool PicVisible(int16_t index) const = 0;
    /// True while (buttons not active - allowance) stays below NPicture / 2 - 1.
    virtual bool ButtonAktiv(int16_t allowance) const = 0;
    /// True when switching off one more button must be refused.
    virtual bool Buttonkontrolle() const = 0;
    /// Writes the active codes into the filter's series (or fin) list.
    virtual Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) = 0;
    /// Active codes for the option lists and column models (see each picker for where it
    /// starts and what it adds); `last` is the last index used.
    virtual void GetStringOfActiveButton(QStringList& codes, int16_t& last) const = 0;
    /// Appends the active codes in series-type order at `next` and advances it.
    virtual void IsButtonActiv(QStringList& codes, int16_t& next) const = 0;
    /// Hands the active series to the option panel of the selection mode.
    virtual void SetControlItems() {}
    /// The button with this code shows its passive picture.
    virtual void SetPicColorBlue(const QString& code) = 0;
    virtual void SetToolTips(int16_t language) { (void)language; }
    virtual void SpracheUmsetzen(int16_t language) { (void)language; }
    /// Preview: cleared; the picture of a cooler-type tile; the first active button's picture.
    virtual void UnloadPicture() {}
    virtual void loadPictGes(int16_t tile) { (void)tile; }
    virtual void UnloadPictGes() {}
    /// Restriction to the series that exist for R744 (false) and its end (true).
    virtual void AdjustButtonsTo744(bool enabled) { (void)enabled; }
    /// True while any button (the Zyr picker: any but VQ) is active.
    virtual bool IsButtonNotVqActiv() const { return false; }
    /// Position of the code in the picker's list (letter case ignored); 0 when absent.
    virtual int16_t getSelectedButtonIndex(const QString& code) const = 0;
    /// Position of the button a caller's code names, by its code or by its caption (letter
    /// case ignored); -1 when the picker offers no such button.
    virtual int16_t offeredIndex(const QString& code) const { return getSelectedButtonIndex(code); }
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

/// The cooler-type page ("DlgZu_Kuehlertypen"): 13 type tiles (0 to 12) mirrored with the
/// window's series pickers.
class CoolerTypePage {
public:
    virtual ~CoolerTypePage() = default;
    SelectionWindow* host = nullptr;
    /// Builds the page for its host window; once, after the host placed it.
    virtual void SetInitialValues() = 0;
    /// Passes the tile's shown state on to the picker that holds its series.
    virtual void setButtonActive(int16_t tile) = 0;
    /// Shows the tile chosen / not chosen; nothing is passed on.
    virtual void setPictureActive(int16_t tile) = 0;
    virtual void setPicturePassiv(int16_t tile) = 0;
    virtual void SetAllActiveButtonsVisibleFalse() = 0;
    /// Marks the tile of a code; answers the code as the page understood it.
    virtual QString SetPicVisible(const QString& code) = 0;
    virtual void AdjustButtonsTo744(bool enabled) = 0;
    /// True while the tile shows chosen.
    virtual bool isPictureActive(int16_t tile) const = 0;
};
