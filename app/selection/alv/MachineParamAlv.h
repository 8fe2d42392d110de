#pragma once
// The input panel of the condenser window: a grid of one to eight refrigerant circuits (per
// circuit the refrigerant, the air inlet, condensing and hot-gas temperatures and the capacity;
// after a search the strands and the effective condensing temperature of the chosen unit), the
// circuit count, the automatic hot gas and the capacity total. It checks the duty before a
// search, keeps its inputs in the stored dialog values and writes the circuits into the user
// filter in SI units.

#include "core/InputPanel.h"
#include "core/MediumList.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/NumberFormat.h"
#include "selection/common/StripFields.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CLS_AlvSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RecordSet;

class MachineParamAlv : public QWidget, public InputPanel, public StoredValueControl {
    Q_OBJECT
public:
    static const QString S_DialogId;
    static constexpr int kRows = 8;
    /// Row pitch of the grid and the height a shown row adds to the window, twips.
    static constexpr int kRowPitch = 320;
    static constexpr int kRowShift = 330;
    /// Host height limits of the layout shift, twips.
    static constexpr int kHostMinHeight = 8685;
    static constexpr int kHostMaxHeight = 9990;
    /// Capacity range of a circuit in SI (kW): above 0, up to this.
    static constexpr double kQcMax = 9999;
    static constexpr int16_t I_MsgQcBereich = 1946;
    static constexpr int16_t I_MsgLuftUeberTc = 3468;
    static constexpr int16_t I_MsgHeissgasUnterTc = 1956;
    static constexpr int16_t I_MsgAusserhalb = 3322;
    static constexpr int16_t I_MsgBis = 3323;
    /// A shown circuit without a refrigerant chosen.
    static constexpr int16_t I_MsgKeinKaeltemittel = 3850;
    /// The limits table VELGO_GRENZEN holds no row.
    static constexpr int16_t I_MsgKeineGrenzen = 3713;

    /// Registers the class identifier "Frimo.MachineParamAlv".
    static void registerClass();

    explicit MachineParamAlv(QWidget* parent = nullptr);
    ~MachineParamAlv() override;

    // InputPanel ------------------------------------------------------------------------------
    bool CheckUserValueNumeric() override;
    void ControlValues(Cls_UserDataFilter& filter) override;
    void LetInitialValues() override;
    void LetLeistung(double value) override;
    void setLblVisibilety(bool visible) override;
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) override;
    void SpracheUmsetzen() override;
    QList<QWidget*> getCollUnitLblTxt() override { return {}; }

    // StoredValueControl ----------------------------------------------------------------------
    QList<QWidget*> getCollctr() override;

    // Members of the window -------------------------------------------------------------------
    /// Fills the eight refrigerant lists (names in order, the ids and hot-gas offsets beside).
    void SetKaeltemittel(const MediumList& list);
    void relfeuchtetempdifffalse() {}
    void relfeuchtetempdifftrue() {}
    /// Condensing and hot-gas temperatures of the shown circuits inside the limits table; the
    /// fields are converted to SI before they are compared with the stored limits.
    bool VerifyEingabe();
    /// Refrigerant chosen, capacity range, temperature order per circuit, air inlet inside the
    /// range of every active series (`activeSeries`, the window's picker codes).
    void CheckParameterValues(bool& b_Ok, const QStringList& activeSeries);
    void CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double tl1);
    void setControlValues();
    /// Strands and effective temperatures of the result row's circuit record; the total strands.
    void setKreislaufValues(CLS_AlvSet& set, int16_t recId);
    void UpdateGesamtQo();
    /// The automatic hot gas on; off in a caller start that gives the hot gas.
    void CheckAuto();
    void neueWerte();
    /// Refrigerant id of circuit 1; 0 when none is chosen.
    int16_t GetKaeltemittelID() const;
    /// Chooses the refrigerant `id` in circuit 1; false when the list has none.
    bool ChangeKaeltemittel(int16_t id);
    /// The circuit count; runs the count change as a click on the list does.
    void setKreislaufAnz(int n);
    int kreislaufAnz() const;
    /// The automatic hot gas of a row: condensing temperature + the refrigerant's offset, the
    /// offset (a temperature difference in K) shown in the user's unit system.
    void HeissgasAutomatik(int row, bool check);
    /// The window's data-sheet and type-selection commands: enabled for one circuit only.
    std::function<void(bool enabled)> singleCircuitCommands;
    /// Switches the host's unit data-sheet commands (window and accessories dialog); several
    /// circuits have an offer only.
    std::function<void(bool enabled)> dataSheetCommands;
    void enableDaBla() {
        if (dataSheetCommands) dataSheetCommands(true);
    }
    void disableDaBla() {
        if (dataSheetCommands) dataSheetCommands(false);
    }
    /// Moves the window's controls below the panel by `shift` twips (the window's layout).
    std::function<void(int shift)> shiftHost;
    /// The product database the limits are read from (tests give their own).
    QSqlDatabase productDb;
    /// The product groups of the condenser line (series and air inlet range); LetInitialValues
    /// reads them from the controller.
    void setGruppen(const RecordSet& groups);

    // The controls (tests and the window) ------------------------------------------------------
    QComboBox* combo_kaeltemittel(int row) const { return m_refrigerant[static_cast<size_t>(row)]; }
    QLineEdit* tf_Lufteintritt(int row) const { return m_air[static_cast<size_t>(row)]; }
    QLineEdit* tf_Verdampf(int row) const { return m_tc[static_cast<size_t>(row)]; }
    QLineEdit* tf_Heissgas(int row) const { return m_hot[static_cast<size_t>(row)]; }
    QLineEdit* tf_QoKaelteleistung(int row) const { return m_qc[static_cast<size_t>(row)]; }
    QLineEdit* tf_straenge(int row) const { return m_strands[static_cast<size_t>(row)]; }
    QLineEdit* tf_tcEff(int row) const { return m_tcEff[static_cast<size_t>(row)]; }
    QLineEdit* tf_Kreislauf(int row) const { return m_number[static_cast<size_t>(row)]; }
    QComboBox* combo_AnzKreislauf() const { return m_count; }
    QCheckBox* chkAuto() const { return m_auto; }
    QLabel* lbl_GesamtQ() const { return m_totalQ; }
    QLabel* lbl_GesamtStraenge() const { return m_totalStrands; }
    /// The row last edited: new rows copy it, the numeric check covers rows up to it.
    int aktZeile() const { return i_AktZeile; }
    void setAktZeile(int row) { i_AktZeile = row; }
    /// The shift of the last count change, twips (for the host's layout).
    int lastShift() const { return m_lastShift; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The name, unit and range of a number field for the checks' messages.
    std::optional<frimo::FieldSpec> fieldSpec(const QLineEdit* box) const;
    /// Its rule; with more than one circuit the caption names the circuit.
    frimo::FieldRule fieldRule(const QLineEdit* box, const frimo::FieldSpec& spec) const;
    /// True when the field is refused (the message shown, the field focused).
    bool refuseField(QLineEdit* box, const frimo::FieldSpec& spec);
    Cls_Controler* controler() const;
    QString text(int16_t id) const;
    /// The language of the messages (the controller's; German without one).
    int language() const;
    frimo::Separators separators() const;
    std::optional<double> number(const QLineEdit* box) const;
    std::optional<double> numberSI(const QLineEdit* box, int16_t unitId) const;
    QString unitFormat(int16_t unitId) const;
    /// The total of the demands as the grid shows capacities: grouped, with the unit's decimals.
    QString totalFormat() const;
    QString formatted(double value, const QString& pattern) const;
    void showMessage(const QString& message, QLineEdit* focus);
    void anzKreislaufAendern(int oldCount, int newCount);
    void layoutVerschieben(int direction, int rows);
    void placeBottomLine();
    void onQcChanged(int row);
    void callNeueWerte();
    /// A caller start whose file gives the hot gas.
    bool callerGivesHotGas() const;
    bool callerStart() const;
    void applyCallerPreset();

    std::array<QLineEdit*, kRows + 1> m_number{};
    std::array<QComboBox*, kRows> m_refrigerant{};
    std::array<QLineEdit*, kRows> m_air{};
    std::array<QLineEdit*, kRows> m_tc{};
    /// The condensing temperature (SI) each row's automatic hot gas was last set from: a text
    /// that only shows the same temperature anew (formatted, or in another unit system) leaves a
    /// typed hot gas as it is.
    std::array<std::optional<double>, kRows> m_tcForHotGas{};
    std::array<int16_t, kRows> m_systemForHotGas{};
    std::array<QLineEdit*, kRows> m_hot{};
    std::array<QLineEdit*, kRows> m_qc{};
    std::array<QLineEdit*, kRows> m_strands{};
    std::array<QLineEdit*, kRows> m_tcEff{};
    QComboBox* m_count = nullptr;
    QLabel* m_countLabel = nullptr;
    QCheckBox* m_auto = nullptr;
    QLabel* m_totalQ = nullptr;
    QLabel* m_totalStrands = nullptr;
    QList<QLabel*> m_labels;
    QList<QWidget*> m_resultHeaders;

    QVector<int16_t> i_KaeltemittelId;
    QVector<double> d_TOH;
    QStringList s_Format;
    bool b_PruefenBeiVerlassen = true;
    bool b_ZeileMerken = false;
    bool b_InitWerteGeladen = false;
    int i_AnzKreislaufAlt = 0;
    int i_AktZeile = 0;
    double v_QoAlt = 0;
    int m_lastShift = 0;
    std::unique_ptr<RecordSet> rst_Gruppen;
    QString s_MeldungTemp;
    QString s_MeldungTyp;
};
