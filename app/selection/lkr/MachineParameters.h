#pragma once
// The input strip of the DX selection window: refrigerant, air inlet temperature TL1 (DT1
// calculation) or room temperature TR (TD calculation), evaporating temperature to, required
// capacity Qo and the computed temperature difference. It checks the duty before a search,
// keeps its values across runs in the stored dialog values and writes the duty into the user
// filter. Its host is the DX window (FormLKR).

#include "core/InputPanel.h"
#include "core/model/NumberFormat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class FormLKR;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class RecordSet;

class MachineParameters : public QWidget, public InputPanel {
    Q_OBJECT
public:
    /// Text ids of the checks' messages.
    /// The air inlet temperature TL1 (DT1) or the room temperature RT (TD) out of its range.
    static constexpr int16_t I_MsgTL1Bereich = 3930;
    static constexpr int16_t I_MsgRTBereich = 3931;
    static constexpr int16_t I_MsgQoBereich = 1946;
    static constexpr int16_t I_MsgToUeberTR = 1950;
    static constexpr int16_t I_MsgToUeberTL1 = 1951;
    static constexpr int16_t I_MsgDruckR744 = 3333;
    static constexpr int16_t I_MsgToGrenzen = 1943;
    /// Shown when no refrigerant of the list is chosen: the search is refused.
    static constexpr int16_t I_MsgKeinKaeltemittel = 3965;
    /// Refrigerant code preselected by SetKaeltemittel (R404A).
    static constexpr int16_t I_KaeltemittelVorgabe = 4041;
    /// The dialog id of the strip's stored values.
    static const QString S_DialogId;

    /// The evaporating-temperature limits computed by the rating library for a refrigerant,
    /// calculation type and air temperature: minVT, maxVT, minVtVq, maxVtVq.
    struct VtLimits {
        float minVT = 0, maxVT = 0, minVtVq = 0, maxVtVq = 0;
    };
    using CheckVtFunction = std::function<VtLimits(int16_t refrigerant, bool dt1, float t)>;
    /// Replaces the library call (tests); an empty function restores the library.
    static void setCheckVtFunction(CheckVtFunction function);
    /// Address inside the binary beside which the rating libraries lie (tests); nullptr: the
    /// binary this code is linked into.
    static void setLibraryAnchor(const void* anchor);

    /// The start values a caller's parameter file gives the DX line.
    struct StartValues {
        /// The air inlet as the caller wrote it (empty: none, the strip works in TD) and as
        /// the number it is.
        QString Lufteintritt;
        double LufteintrittWert = 0;
        double Traum = 0;
        double Verdampf = 0;
        double QoKaelteleistung = 0;
        QString Kaeltemittel;
    };

    explicit MachineParameters(QWidget* parent = nullptr);
    ~MachineParameters() override;

    // InputPanel ------------------------------------------------------------------------------
    bool CheckUserValueNumeric() override;
    void ControlValues(Cls_UserDataFilter& filter) override;
    void LetInitialValues() override;
    void LetInitialValuesQKata() override;
    void setStandardValues() override;
    void LetLeistung(double value) override;
    QVariant GetDT1_TD() const override;
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) override;
    void SpracheUmsetzen() override;
    QList<QWidget*> getCollUnitLblTxt() override;

    // Members of the window -------------------------------------------------------------------
    void SpracheUmsetzen(int16_t language);
    /// The sixteen captions in the order of the label table.
    void UserControl_AddLabelBez(const QStringList& captions);
    /// Fills the refrigerant list (appended); the entry of code 4041 is selected.
    void SetKaeltemittel(const QVector<int16_t>& codes, const QStringList& names);
    void relfeuchtetempdifffalse();
    /// Only the TD calculation type remains selectable.
    void DT1Auswaehlen();
    /// Selects the refrigerant entry of that exact name (the R744 switch of the type page).
    void ChangeKaeltemittel(const QString& km);
    /// Plausibility checks with their messages; hands the evaporating-temperature window to
    /// the controller.
    void CheckParameterValues(bool& b_Ok);
    void CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double d_T);
    /// Writes the controls that differ from their stored rows back into the rows.
    void setControlValues();

    /// The code of the chosen refrigerant; none while no entry is chosen.
    std::optional<int16_t> selectedRefrigerant() const;

    // The controls (tests and the window) ------------------------------------------------------
    QComboBox* combo_kaeltemittel() const { return m_combo; }
    QLineEdit* tf_Lufteintritt() const { return m_tfLuft; }
    QLineEdit* tf_Traum() const { return m_tfTraum; }
    QLineEdit* tf_Verdampf() const { return m_tfVerdampf; }
    QLineEdit* tf_QoKaelteleistung() const { return m_tfQo; }
    QLineEdit* tf_tdeltadt1() const { return m_tfDt1; }
    QLineEdit* tf_tdeltatd() const { return m_tfTd; }
    QLineEdit* tf_RelFeuchte() const { return m_tfFeuchte; }
    QRadioButton* opt_dt1() const { return m_optDt1; }
    QRadioButton* opt_td() const { return m_optTd; }
    QLabel* label(const QString& name) const;
    bool is744() const { return m_is744; }
    bool initDone() const { return m_initDone; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FormLKR* hostWindow() const;
    Cls_Controler* controler() const;
    QString text(int16_t id) const;
    /// The language of the messages (the controller's; German without one).
    int language() const;
    int16_t berechArt() const;
    void setBerechArt(int16_t value);
    frimo::Separators separators() const;
    /// The number in a box (the locale's number format); none when it holds none.
    std::optional<double> number(const QLineEdit* box) const;
    /// The number written as text with the locale's separator.
    QString numberText(double value) const;
    QString format(double value, const QString& pattern) const;
    /// The box value in SI (unit of the current system converted back).
    std::optional<double> valueSI(const QLineEdit* box, int16_t unitId) const;
    /// A limit (SI) shown in the current unit system with its display format.
    QString shownLimit(double valueSI, int16_t unitId) const;
    /// The symbol a field's caption gives it ("TL1" of "TL1 [°C]").
    QString fieldSymbol(int16_t captionId) const;
    void reloadUnitFormats();
    void dropShownResult();
    void onOptDt1();
    void onOptTd();
    void showCalculationKind(int16_t kind);
    void onRefrigerantChosen();
    void onLuftChanged();
    void onTraumChanged();
    void onVerdampfChanged();
    void focusField(QLineEdit* box, bool selectAll);
    StartValues startValues() const;
    bool callerStart() const;
    VtLimits checkVT(int16_t refrigerant, bool dt1, float t) const;

    QComboBox* m_combo = nullptr;
    QLineEdit* m_tfLuft = nullptr;
    QLineEdit* m_tfTraum = nullptr;
    QLineEdit* m_tfVerdampf = nullptr;
    QLineEdit* m_tfQo = nullptr;
    QLineEdit* m_tfDt1 = nullptr;
    QLineEdit* m_tfTd = nullptr;
    QLineEdit* m_tfFeuchte = nullptr;
    QGroupBox* m_frame = nullptr;
    QRadioButton* m_optDt1 = nullptr;
    QRadioButton* m_optTd = nullptr;
    QWidget* m_image1 = nullptr;
    QWidget* m_image2 = nullptr;
    /// The sixteen labels in the order of their captions.
    QList<QLabel*> m_labels;
    QList<int16_t> m_labelIds;

    QVector<int16_t> ia_KaeltemittelId;
    bool b_CheckOnLeave = true;
    bool m_initDone = false;
    bool m_is744 = false;
    QList<QLineEdit*> tf_Values;
    QStringList sa_UnitFormat;
    QList<QWidget*> coll_StoredControls;
    RecordSet* rstDxGruppe = nullptr;
    QString s_MsgBereich;
    QString s_MsgNichtVerfuegbar;
    /// The series whose fin spacings the air temperature refused, as shown, each once.
    QStringList m_seriesOutOfRange;
};
