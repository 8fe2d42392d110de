#pragma once
// The input strip of the dry-cooler window: the brine and its concentration, the air inlet
// temperature TL1, the brine inlet and outlet temperatures TS1 and TS2, and the capacity QR or
// the brine flow VS in one shared field. It checks the duty before a search (numbers, the TS1
// limits of the catalogue, ranges, temperature order, series against the group table, a trial
// rating of the brine), keeps its inputs in the stored dialog values and writes the duty into
// the user filter in SI units.

#include "selection/common/BrineList.h"
#include "selection/common/LineStrip.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class RecordSet;

class MachineParamSrk : public BrineStrip {
    Q_OBJECT
public:
    /// The dialog id of the strip's stored values.
    static const QString S_DialogId;
    /// Text ids of the checks' messages.
    static constexpr int16_t I_MsgQoBereich = 1946;
    static constexpr int16_t I_MsgTs2UeberTs1 = 2043;
    static constexpr int16_t I_MsgTl1UeberTs2 = 2042;
    static constexpr int16_t I_MsgErstarrung = 2012;
    static constexpr int16_t I_MsgSieden = 2013;
    static constexpr int16_t I_MsgAusserhalb = 3322;
    static constexpr int16_t I_MsgBis = 3323;
    /// The rating library cannot bind its brine data.
    static constexpr int16_t I_MsgBibliothek = 3812;
    /// The brine flow lies outside its range.
    static constexpr int16_t I_MsgVsBereich = 3843;
    /// The trial rating does not know the brine.
    static constexpr int16_t I_MsgSoleUnbekannt = 3841;
    /// The trial rating failed otherwise (its status follows).
    static constexpr int16_t I_MsgProbeFehler = 3842;
    /// The message of an empty limits table.
    static constexpr int16_t I_MsgGrenzenLeer = 3713;
    /// Upper bound of the capacity (kW) and of the brine flow (m³/h), SI.
    static constexpr double kQMax = 9999.0;

    /// The trial rating of the brine: the library's truth value and status for a brine type
    /// (id less 10000), concentration and the three temperatures in °C. Throws RatingError when
    /// the library or its entry is missing.
    struct Trial {
        bool ok = false;
        int16_t status = 0;
    };
    using TrialFunction = std::function<Trial(int32_t brine, float conc, float tL1, float tC1, float tC2)>;
    /// Replaces the library call (tests); an empty function restores the library.
    static void setTrialFunction(TrialFunction function);

    explicit MachineParamSrk(QWidget* parent = nullptr);
    ~MachineParamSrk() override;

    // InputPanel ------------------------------------------------------------------------------
    bool CheckUserValueNumeric() override;
    void ControlValues(Cls_UserDataFilter& filter) override;
    void ControlValuesSet(const Cls_UserDataFilter& filter) override;
    void LetInitialValues() override;
    void LetLeistung(double value) override;
    void setEnableQR(bool enabled) override;
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) override;
    void getCollUnitAsideVal(QList<double*>& values, QList<int16_t>& unitIds) override;
    void SpracheUmsetzen() override;
    QList<QWidget*> getCollUnitLblTxt() override { return {}; }
    void SetLblQoVs() override;
    void SetLblQoVsU() override;

    // StoredValueControl ----------------------------------------------------------------------
    QList<QWidget*> getCollctr() override;

    // Members of the window -------------------------------------------------------------------
    void SpracheUmsetzen(int16_t language);
    /// The eleven captions: brine, concentration and its unit, air inlet and its unit, two
    /// humidity texts (not shown), brine inlet and its unit, brine outlet and its unit.
    void UserControl_AddLabelBez(const QStringList& captions);
    /// Fills the brine list and chooses its second entry. Missing limits are -1.
    void SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names, const QStringList& names2,
                         const QVector<int16_t>& konzMin, const QVector<int16_t>& konzMax,
                         const QStringList& germanNames = {});
    void relfeuchtetempdifffalse() {}
    void relfeuchtetempdifftrue() {}
    /// TS1 against the catalogue's limits table.
    bool VerifyEingabe();
    /// Plausibility checks with their messages, then the trial rating of the brine.
    void CheckParameterValues(bool& b_Ok);
    /// Writes the controls that differ from their stored rows back into the rows.
    void setControlValues();
    QString getTF_Kaelteleistung() const;
    /// The shared field shows the value in the format of the quantity it holds.
    void SetTfQoVsValue(double value);
    /// The brine flow, in the units shown, that carries the heat rejection in the shared field
    /// between the brine temperatures typed; read while the field still holds the capacity.
    std::optional<double> shownFlowOfDuty() const;

    // The controls (tests and the window) ------------------------------------------------------
    QLineEdit* tf_VS() const { return m_tfVs; }

private:
    /// The name, unit and range of a number field for the checks' messages.
    std::optional<frimo::FieldSpec> fieldSpec(const QLineEdit* box) const;
    int16_t modeCalcStandard() const;
    /// The unit of the shared field: capacity (8) or, while the flow is given, liquid flow (13).
    int16_t qoVsUnit() const;
    void reloadFormats();
    Trial trial(int32_t brine, float conc, float tL1, float tC1, float tC2) const;

    QList<QWidget*> m_images;
};
