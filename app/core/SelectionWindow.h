#pragma once
// A product line's selection window (FormLKR, FormLKS, FormPlk, FormSrk, FormAlv) as the
// controller sees it. The window is a QWidget that also implements this interface; the
// controller creates it once per line through the component registry, keeps it until the end,
// loads it (its panels are built then, with AppControler already set), shows, places and
// unloads it, and finishes each search on it.
//
// Loading and closing: loadWindow() builds the panels and is called by the controller before
// the window is first shown and again after each unload. When the user closes the window (its
// end command or its close box) the window calls Cls_Controler::finalizeView once; that calls
// unloadWindow(), which only takes the panels down and never calls finalizeView again.

#include "core/ResultSet.h"
#include "core/SearchRequest.h"
#include "core/UnitChoice.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

class Cls_Controler;
class InputPanel;
class OptionPanel;
class ButtonPicker;
class QTableView;
class QWidget;
class CoolerTypePage;
class RecordSet;

class SelectionWindow {
public:
    virtual ~SelectionWindow() = default;

    /// The controller; set by the creator before the window loads.
    Cls_Controler* AppControler = nullptr;
    /// Selection mode: Cls_Definitions::I_SAuswahl (0) standard, I_PAuswahl (1) advanced.
    int16_t i_AuswahlId = 0;
    /// The window's current result set ("data"): the set of the last search that found units;
    /// empty before and after a search that found none. (QWidget has a member named data.)
    const std::shared_ptr<Cls_ResultSet>& getData() const { return m_data; }
    void setData(std::shared_ptr<Cls_ResultSet> set) { m_data = std::move(set); }

    /// The window itself.
    virtual QWidget* widget() = 0;
    /// Device type of the window's line (Cls_Definitions::I_LKS ... I_VFL).
    virtual int16_t viewId() const = 0;

    // Loading ---------------------------------------------------------------------------------
    virtual bool isLoaded() const = 0;
    /// Builds the panels (by class identifier) and fills them; AppControler is set.
    virtual void loadWindow() = 0;
    /// Takes the panels down and hides the window; the object stays for the next load.
    virtual void unloadWindow() = 0;

    // Result grid ---------------------------------------------------------------------------
    /// The result grid ("DataGrid1").
    virtual QTableView* DataGrid1() = 0;
    /// Enables the search command again.
    virtual void letMenueBerechnenTrue() = 0;

    // Commands the controller runs on behalf of others ------------------------------------------
    /// Makes the data sheet (0) or offer (1) of the chosen unit, the grid's current row;
    /// records that row.
    virtual void CallDatenblatt(int16_t reportType, const UnitChoice& choice) = 0;
    /// Grid row (from 1) recorded by the last CallDatenblatt.
    virtual int16_t DgridRowAct() const = 0;
    /// Marks that the next accessory command comes from the report window.
    virtual void setCallFromReport(bool value) = 0;
    /// "Auswahl Zubehör": the variants and accessories of the grid's current row.
    virtual void umnuZubehoer_Click() = 0;
    /// "Suchen": the search exactly as the user's command runs it.
    virtual void mnu_item_Berechnen_Click() = 0;
    /// "Neue Werte": resets the window for new input.
    virtual void mnu_neuewerte_Click() = 0;
    /// Has every panel rewrite its texts in the current language and unit system.
    virtual void setNewUnitText(int16_t unitSystemId) = 0;
    /// Converts the input strip's values into the unit system.
    virtual void setNewUnitValues(int16_t unitSystemId) = 0;
    /// Hands the window's hidden sound-factor page to the option window.
    virtual void initDlgZuUnitOcx() = 0;
    /// Brine, pump circulation and dry coolers: re-rates the chosen row with that circuit count.
    virtual void Xcalc(int16_t circuitCount) { (void)circuitCount; }
    /// Calculation mode: i_ModeCalcStandard (brine, dry coolers) or i_BerechArt (pump
    /// circulation, condensers); 0 for the DX window.
    virtual int16_t calcMode() const { return 0; }
    /// Brine and dry coolers: the calculation mode (I_CalcStandard, I_CalcNach,
    /// I_CalcXAendern) and the re-rating mode (I_CalcNachQrTs2 ... I_CalcNachVr).
    virtual int16_t modeCalc() const { return 0; }
    virtual int16_t modeCalcNach() const { return 0; }
    /// The re-rating copy takes the three modes of the line's window.
    virtual void setCalcModes(int16_t modeCalc, int16_t modeCalcNach, int16_t modeCalcStandard) {
        (void)modeCalc;
        (void)modeCalcNach;
        (void)modeCalcStandard;
    }
    /// Brine and dry coolers: offers the circuit counts of the chosen row (`rerate` false) or
    /// re-rates the row with the inputs of the re-rating copy (true).
    virtual void XAendern(bool rerate) { (void)rerate; }
    /// The OK and cancel of the re-rating copy (its OK/cancel pair calls them).
    virtual void okClick() {}
    virtual void quitClick() {}
    /// Places a control of the window at (left, top) with (width, height) twips.
    virtual void placeControl(QWidget* control, int left, int top, int width, int height);
    /// Condenser: stores the YQ notice's "do not show again" in the controller.
    virtual void ChangeALV_Meldung_YQ() {}
    /// The product query of the current user filter as the variants dialog runs it again for
    /// one unit: built as in the profi selection, so that every variant choice enters it, and
    /// not run. False when it cannot be built; the user has been told why.
    virtual bool GetSelect(SearchRequest& parts) {
        (void)parts;
        return false;
    }

    // The grid's current row ----------------------------------------------------------------------
    /// Index of the current row in the grid's record set; -1 without a result or current row.
    int currentRecord();
    /// A field of the grid's current row; Null without a current row or such a field.
    QVariant currentRowValue(const QString& field);
    /// The same in SI: a field with a unit in the line's result set is read back from the unit
    /// system the rows are shown in (US units: Btu/h to kW); a field without one as it stands.
    /// What is kept (a project position) or checked against SI limits is read this way.
    QVariant currentRowValueSI(const QString& field);
    /// Makes the record-set row `record` the grid's current row (nothing for an invalid index).
    void setCurrentRecord(int record);
    /// The unit of the grid's current row as a choice: the line, the designation, fan speed,
    /// circuit variant and discount, and the unit's rows of the window's result (the current
    /// one chosen) in SI. No article (the line's catalogue names it) and no lines of a dialog;
    /// a choice without rows when there is no current row.
    virtual UnitChoice rowChoice();
    /// The same of the row with storage index `record` of `rows`, whose units and unit system
    /// `set` gives; the unit's rows are the rows of `rows` with its designation, in their walk.
    UnitChoice choiceOfRow(const RecordSet& rows, int record, Cls_ResultSet& set);

    // What the type preselection page asks of a window (other lines: nothing) ----------------
    /// DX: the input strip switches to refrigerant R744.
    virtual void Set_QXCO_JQCO() {}
    /// Condenser: the refrigerant id of the input strip; 0 for the other lines.
    virtual int16_t GetKaeltemittelID() const { return 0; }
    /// Condenser: the input strip switches to the refrigerant of that id.
    virtual void ChangeKaeltemittel(int16_t refrigerantId) { (void)refrigerantId; }
    /// Dry cooler: the text of the capacity field as typed; empty for the other lines.
    virtual QString getTF_Kaelteleistung() const { return {}; }
    /// Dry cooler: shows a value (capacity or brine flow, per the calculation mode) in that field.
    virtual void SetTfQoVsValue(double value) { (void)value; }

    // Members the building blocks call on their host -------------------------------------------
    /// Warning box (style 48) through the controller's ShowMsgbox.
    virtual void msgWarnung(const QString& text, const QString& title = {});
    /// The named picker's ButtonAktiv with allowance 1; false when the window has no such picker.
    virtual bool ButtonAktiv(const QString& pickerName);
    /// Drops the shown result because an input changed.
    virtual void CallNeueWerteIfFilterChange() { mnu_neuewerte_Click(); }
    /// The profi panel's designation id for defrost, fan or corrosion (I_AttAbbtau, I_AttVent,
    /// I_AttRost); an invalid value for other ids or while the window has no profi panel.
    virtual QVariant GetProfiText(int16_t attributeId);
    /// Status line: a string-table text, or a text as it stands (tf_Msg).
    virtual void PrintMSg(int16_t textId) { (void)textId; }
    virtual void setStatusText(const QString& text) { (void)text; }
    /// Back to the input of the profi or of the standard selection (result hidden).
    virtual void ErgebnisProfiAusblenden() {}
    virtual void ErgebnisStandardAusblenden() {}
    /// The control-item set of the window's line (the controller's for viewId()); nullptr
    /// while the line has none.
    virtual RecordSet* RstControlItems();
    /// True when a caller's parameter file started the program (the controller's flag).
    virtual bool IsTaviAufrufer() const;
    /// Codes of the window's active series: the main-series picker's first, then the other
    /// picker's (each in its series-type order).
    virtual QStringList GetActivTyp();

    // Controls found by name (without regard to case) -----------------------------------------------
    /// The input strip, or nullptr when the window has none of that name (not loaded).
    InputPanel* inputPanel(const QString& name);
    OptionPanel* optionPanel(const QString& name);
    ButtonPicker* buttonPicker(const QString& name);
    /// The cooler-type page ("DlgZu_Kuehlertypen"), or nullptr.
    CoolerTypePage* coolerTypePage();

private:
    std::shared_ptr<Cls_ResultSet> m_data;
};
