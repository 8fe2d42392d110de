#pragma once
// The advanced ("profi") criteria panel of the selection windows: minimum device data, a
// maximum sound power or sound pressure, maximum housing dimensions, six option lists and
// four groups of housing options and accessories, offered for the window's active series.
// The window shows it in the profi selection in place of the equipment panel.
//
// Every change of a box or a list, the program's as well as the user's, runs the control's
// handler: the limit fields follow their boxes, the sound mode follows the sound box, and the
// accessory interlocks cascade. Filling a list blocks its signals and then makes the choice
// with them, so that the handler runs once for the final choice.

#include "selection/Cls_BusinessRules.h"

#include "core/OptionPanel.h"

#include <QVector>
#include <QWidget>

#include <array>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class MachVerdprofi : public QWidget, public OptionPanel, public Cls_BusinessRules::G3Object {
    Q_OBJECT
public:
    /// The eleven designation-id lists, one per option list or check-box group.
    enum IdList {
        kAbtau,      // Combo_abtauung
        kVent,       // combo_ventilator
        kRost,       // Combo_rostschutz
        kGehaeuse,   // housing boxes
        kZbhAbtau,   // defrost-accessory boxes
        kZbhLuft,    // air-side boxes
        kZbhVent,    // fan-accessory boxes
        kBefest,     // Combo_befestigung
        kHeizReg,    // Combo_heizregister
        kKaeltetech, // refrigeration accessories (no control)
        kRegler,     // Combo_Regler
        kIdListCount
    };
    /// Text ids of the 20 captions, in the order of UserControl_AddLabelBez.
    static const std::array<int16_t, 20> kCaptionIds;

    /// One row of the control-item set as the lists read it.
    struct ItemRow;

    explicit MachVerdprofi(QWidget* parent);

    // Designation ids of the chosen items (AktualisiereWerte); the windows read the first three.
    int16_t i_Abtau = 0;
    int16_t i_Vent = 0;
    int16_t i_Korr = 0;
    int16_t i_Befest = 0;
    int16_t i_HeizReg = 0;
    /// The panel has no control for refrigeration accessories: always 0.
    int16_t i_ZbhKaeltetech = 0;
    int16_t i_Regler = 0;

    // Captions and units -------------------------------------------------------------------------
    /// Sets the 20 captions (frames, list headings, limit boxes) and the unit labels.
    void UserControl_AddLabelBez(const QStringList& captions);
    void SpracheUmsetzen(int16_t language) override;
    /// Labels whose captions carry a unit.
    QList<QWidget*> getCollUnitLblTxt() override;
    /// The panel offers no field for conversion when the unit system changes: its limit texts
    /// are read in the system current at the search. Leaves both lists as they are.
    void getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID);

    // Search ---------------------------------------------------------------------------------
    /// True when every ticked limit field holds a number; otherwise focus on the first bad
    /// field, message 1978, false.
    bool VerifyEingabe() override;
    /// The sound-pressure distance in metres, converted from the unit system on the screen;
    /// 0 when the text is no number.
    double GetSchallEntf() override;
    /// Records the designation ids of the chosen items of the six lists.
    void AktualisiereWerte() override;
    /// i_Abtau, i_Vent or i_Korr for the attribute ids of the equipment panel.
    QVariant profiAttributeId(int16_t attributeId) const override;
    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) override;
    void getSoundData(int16_t& kind, double& level, double& distance) override;
    void setSoundData(int16_t kind, double level, double distance) override;

    // Option lists -------------------------------------------------------------------------------
    void SetControlItems(const QStringList& activeCodes, RecordSet& controlItems) override;
    /// The panel's control of that name (case ignored), or nullptr.
    QWidget* GetCtrWithExpression(const QString& name) const;
    const QVector<int16_t>& idList(IdList list) const { return m_ids[list]; }

    // What the accessory rules call back ---------------------------------------------------------
    int16_t ViewActiveId() const override;
    Cls_Controler* AppControler() const override;
    int16_t getLastNotV583ListIndex() const override { return m_lastNotV583Index; }
    void showG3Message(int16_t msgId) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// "The tolerance of 3 dB(A) is added to the sound limit" on the sound limit's controls.
    static constexpr int16_t kTextSoundTolerance = 3484;
    /// "+ 3 dB(A) tolerance", the label under the sound box.
    static constexpr int16_t kTextSoundToleranceLabel = 3973;
    /// The options' tolerance on the label under the sound box and in the sound controls' tips.
    void showSoundTolerance();
    struct LimitField {
        QCheckBox* box;
        QLineEdit* field;
    };

    void buildControls();
    Cls_UserDataFilter* userFilter() const;
    std::optional<double> number(const QLineEdit* field) const;
    double toSI(int16_t unitId, double value) const;
    void focusField(QLineEdit* field);
    static void fitCaption(QAbstractButton* button);

    // Handlers
    void soundBoxClicked();
    void lwaOptionClicked();
    void lpaOptionClicked();
    void lwaTextChanged();
    void lpaTextChanged();
    void defrostChanged();
    void heaterChanged();
    void fanChanged();
    void vuskenClicked();
    void ventaxilClicked();
    void textileAdapterClicked();
    void applyG3Rule(QWidget* acting, QWidget* corresponding);
    bool companyRule0() const;

    // Filling
    /// Refills a list from the offered rows of its groups. The item with `defaultId` is chosen
    /// when it is added; afterwards the item showing `previous` text (keepText) or the first.
    void fillList(QComboBox* list, IdList ids, const QVector<ItemRow>& rows, const QVector<int>& groups,
                  int16_t defaultId, bool keepText, bool chooseFirst);
    /// The n-th row of the group captions box n; a box is enabled when some series offers it.
    void fillGroup(const QList<QCheckBox*>& boxes, IdList ids, const QVector<ItemRow>& rows, int group,
                   int16_t leftOut);
    void tailorToWindow();
    QVariant groupValues(const QList<QCheckBox*>& boxes, IdList ids) const;

    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frameGeraetedaten = nullptr;
    QGroupBox* m_frameAbmessungen = nullptr;
    QGroupBox* m_frameGehaeuse = nullptr;
    QGroupBox* m_frameAbtauung = nullptr;
    QGroupBox* m_frameLuft = nullptr;
    QGroupBox* m_frameVent = nullptr;

    LimitField m_luftstrom{};
    LimitField m_flaeche{};
    LimitField m_blasweite{};
    LimitField m_breite{};
    LimitField m_hoehe{};
    LimitField m_tiefe{};
    LimitField m_ventAnzahl{};
    QCheckBox* m_schallBox = nullptr;
    QRadioButton* m_optLwa = nullptr;
    QRadioButton* m_optLpa = nullptr;
    QLineEdit* m_tfLwa = nullptr;
    QLineEdit* m_tfLpa = nullptr;
    QLineEdit* m_tfEntf = nullptr;

    QLabel* m_lblM3h = nullptr;
    QLabel* m_lblM2 = nullptr;
    QLabel* m_lblM = nullptr;
    QLabel* m_lblSchallToleranz = nullptr;
    QLabel* m_lblMm[3] = {};
    QLabel* m_listHeadings[6] = {};

    QComboBox* m_comboVent = nullptr;
    QComboBox* m_comboAbtau = nullptr;
    QComboBox* m_comboRost = nullptr;
    QComboBox* m_comboBefest = nullptr;
    QComboBox* m_comboHeiz = nullptr;
    QComboBox* m_comboRegler = nullptr;

    QList<QCheckBox*> m_gehaeuse;
    QList<QCheckBox*> m_zbhAbtau;
    QList<QCheckBox*> m_zbhLuft;
    QList<QCheckBox*> m_zbhVent;

    QVector<int16_t> m_ids[kIdListCount];
    bool m_vuskenAvailable = false;
    bool m_adapterAvailable = false;
    bool m_ventaxilAvailable = false;
    int16_t m_lastNotV583Index = 0;
    std::array<double, 3> m_gehaeuseAbm{};
    std::array<double, 7> m_geraeteDaten{};
};
