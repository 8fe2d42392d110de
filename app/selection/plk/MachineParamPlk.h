#pragma once
// The input strip of the pump-circulation air cooler window: refrigerant, air inlet
// temperature, humidity, evaporating temperature, circulation rate and required capacity. It
// checks the duty before a search (numbers, ranges, temperature margin, series against the
// group table, a trial rating of a reference unit), keeps its inputs in the stored dialog
// values and writes the duty into the user filter in SI units.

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
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class RecordSet;
namespace frimo {
struct LibraryWarning;
}

class MachineParamPlk : public LineStrip {
    Q_OBJECT
public:
    /// The dialog id of the strip's stored values.
    static const QString S_DialogId;
    /// Refrigerant id preselected by SetKaeltemittel and passed when none is chosen (R717).
    static constexpr int16_t I_KaeltemittelVorgabe = 717;
    /// Text ids of the checks' messages.
    static constexpr int16_t I_MsgQoBereich = 1946;
    static constexpr int16_t I_MsgFehler = 1991;
    static constexpr int16_t I_MsgToUeberTl1 = 1951;
    static constexpr int16_t I_MsgTl1UeberToPlus2 = 1613;
    static constexpr int16_t I_MsgDruck32 = 1088;
    static constexpr int16_t I_MsgToBereich = 2018;
    /// "The properties of %1 are valid in this range only."
    static constexpr int16_t I_TextStoffdatenBereich = 3221;
    /// A typed text that names no refrigerant of the list: the search is refused.
    static constexpr int16_t I_MsgKeinKaeltemittel = 3780;
    /// The trial rating failed with another status, or the library is missing.
    static constexpr int16_t I_MsgProbeFehler = 3781;

    /// What the trial rating answers: the library's result and its status word.
    struct TrialResult {
        bool ok = false;
        int16_t status = 0;
    };
    /// The trial rating of the reference unit for a refrigerant id, TL1 and to in °C. Throws
    /// RatingError when the library or its entry is missing.
    using TrialFunction = std::function<TrialResult(int32_t refrigerant, float tL1, float to)>;
    /// Replaces the library call (tests); an empty function restores the library.
    static void setTrialFunction(TrialFunction function);

    explicit MachineParamPlk(QWidget* parent = nullptr);
    ~MachineParamPlk() override;

    // InputPanel ------------------------------------------------------------------------------
    bool CheckUserValueNumeric() override;
    void ControlValues(Cls_UserDataFilter& filter) override;
    void LetInitialValues() override;
    void LetLeistung(double value) override;
    void setEnableQR(bool enabled) override;
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) override;
    void SpracheUmsetzen() override;
    QList<QWidget*> getCollUnitLblTxt() override { return {}; }
    void SetLblQoVs() override;
    void SetLblQoVsU() override;

    // StoredValueControl ----------------------------------------------------------------------
    QList<QWidget*> getCollctr() override;

    // Members of the window -------------------------------------------------------------------
    void SpracheUmsetzen(int16_t language);
    /// The eleven captions: refrigerant, air inlet and unit, humidity and unit, evaporation
    /// and unit, circulation rate and unit, capacity and unit.
    void UserControl_AddLabelBez(const QStringList& captions);
    /// Appends the refrigerants to the list; the (last) entry of id 717 is selected; then the
    /// stored inputs are restored.
    void SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names,
                         const QVector<int16_t>& konzMin, const QVector<int16_t>& konzMax);
    void relfeuchtetempdifffalse() {}
    void relfeuchtetempdifftrue() {}
    /// Plausibility checks with their messages, then the trial rating.
    void CheckParameterValues(bool& b_Ok);
    /// Writes the inputs that differ from their stored rows back into the rows.
    void setControlValues();
    /// The capacity field shows the value in the capacity format.
    void SetTfQoVsValue(double value);

    // The controls (tests and the window) ------------------------------------------------------
    QComboBox* combo_kaeltemittel() const { return m_combo; }
    QLineEdit* tf_Feuchte() const { return m_tfFeuchte; }
    QLineEdit* tf_verdampf() const { return m_tfVerdampf; }
    QLineEdit* tf_umwaeltz() const { return m_tfUmwaelz; }
    /// The refrigerant id chosen; none while the text names no entry of the list.
    std::optional<int16_t> chosenRefrigerant() const;

private:
    /// The name, unit and range of a number field for the checks' messages.
    std::optional<frimo::FieldSpec> fieldSpec(const QLineEdit* box) const;
    void SetUnitFormats();
    void applyCallerRefrigerant();
    TrialResult trialRating(int32_t refrigerant, float tL1, float to) const;
    /// The one message for an evaporating temperature outside the refrigerant's properties:
    /// the field, the value typed and the library's range (from the held warnings) in the
    /// field's unit. Empty when no held warning gives a temperature range.
    QString toRangeMessage(const std::vector<frimo::LibraryWarning>& held) const;

    QLineEdit* m_tfFeuchte = nullptr;
    QLineEdit* m_tfVerdampf = nullptr;
    QLineEdit* m_tfUmwaelz = nullptr;
    QWidget* m_imgKMit = nullptr;

    QVector<int16_t> i_KaeltMListe;
    QVector<int16_t> i_KonzMinListe;
    QVector<int16_t> i_KonzMaxListe;
};
