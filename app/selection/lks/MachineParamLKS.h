#pragma once
// The input strip of the brine air cooler window: the brine and its concentration, the air
// inlet temperature and humidity, the brine inlet and outlet temperatures, and the required
// capacity Qo or the brine flow VS. It checks the duty before a search (numbers, ranges,
// temperature order, series against the group table, a trial rating of the brine), keeps its
// inputs in the stored dialog values and writes the duty into the user filter in SI units.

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

class MachineParamLKS : public BrineStrip {
    Q_OBJECT
public:
    /// The dialog id of the strip's stored values.
    static const QString S_DialogId;
    /// Brine id preselected by SetKaeltemittel.
    static constexpr int16_t I_SoleVorgabe = 4041;
    /// Brine id and list position written when no entry of the list is chosen.
    static constexpr int16_t I_SoleOhneAuswahl = 10010;
    /// Text ids of the checks' messages.
    static constexpr int16_t I_MsgQoBereich = 1946;
    static constexpr int16_t I_MsgFehler = 1991;
    static constexpr int16_t I_MsgTs2UeberTs1 = 2008;
    static constexpr int16_t I_MsgTl1UeberTs2 = 2009;
    static constexpr int16_t I_MsgTl1UeberTs1Plus2 = 1614;
    static constexpr int16_t I_MsgErstarrung = 2012;
    static constexpr int16_t I_MsgSieden = 2013;
    /// The brine flow of the flow mode is not above 0.
    static constexpr int16_t I_MsgVsBereich = 3811;
    /// The rating library cannot rate the brine (library or its brine data missing).
    static constexpr int16_t I_MsgBibliothek = 3812;

    /// The trial rating of the brine: the library's status for a brine id less 10000,
    /// concentration and the three temperatures in °C. Throws RatingError when the library
    /// or its entry is missing.
    using TrialFunction = std::function<int16_t(int32_t brine, float conc, float tL1, float tC1, float tC2)>;
    /// Replaces the library call (tests); an empty function restores the library.
    static void setTrialFunction(TrialFunction function);

    explicit MachineParamLKS(QWidget* parent = nullptr);
    ~MachineParamLKS() override;

    // InputPanel ------------------------------------------------------------------------------
    bool CheckUserValueNumeric() override;
    void ControlValues(Cls_UserDataFilter& filter) override;
    void ControlValuesSet(const Cls_UserDataFilter& filter) override;
    void LetInitialValues() override;
    void LetLeistung(double value) override;
    void setEnableQR(bool enabled) override;
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) override;
    void SpracheUmsetzen() override;
    QList<QWidget*> getCollUnitLblTxt() override { return {}; }

    // StoredValueControl ----------------------------------------------------------------------
    QList<QWidget*> getCollctr() override;
    bool callMnu_ItemQoVsCalcMode_Click() override;

    // Members of the window -------------------------------------------------------------------
    void SpracheUmsetzen(int16_t language);
    /// The eleven captions: brine, concentration and its unit, air inlet and its unit,
    /// humidity and its unit, brine inlet and its unit, brine outlet and its unit.
    void UserControl_AddLabelBez(const QStringList& captions);
    /// Fills the brine list; the entry of id 4041 is selected. Missing limits are -1.
    void SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names, const QStringList& names2,
                         const QVector<int16_t>& konzMin, const QVector<int16_t>& konzMax,
                         const QStringList& germanNames = {});
    void relfeuchtetempdifffalse() {}
    void relfeuchtetempdifftrue() {}
    /// Plausibility checks with their messages, then the trial rating of the brine.
    void CheckParameterValues(bool& b_Ok);
    /// Writes the controls that differ from their stored rows back into the rows.
    void setControlValues();
    /// Caption and visibility of the capacity or flow field by the window's mode.
    void SetLblQoVs();
    void SetLblQoVsU();
    /// The capacity field shows the value in its format.
    void SetTfQoVsValue(double value);
    /// The flow field takes the brine flow that carries the capacity typed between the brine
    /// temperatures typed, so that the flow mode rates the user's duty; empty when the inputs
    /// give no flow (the search then asks for one).
    void SetVsOfDuty();

    // The controls (tests and the window) ------------------------------------------------------
    QLineEdit* tf_Feuchte() const { return m_tfFeuchte; }
    QLineEdit* tf_VsVorgabe() const { return m_tfVs; }

private:
    /// The name, unit and range of a number field for the checks' messages.
    std::optional<frimo::FieldSpec> fieldSpec(const QLineEdit* box) const;
    int16_t modeCalcStandard() const;
    void reloadFormats();
    int16_t trialStatus(int32_t brine, float conc, float tL1, float tC1, float tC2) const;

    QLineEdit* m_tfFeuchte = nullptr;
    QWidget* m_imgKMit = nullptr;
};
