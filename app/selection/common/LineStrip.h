#pragma once
// What the input strips of the circuit-variant lines (brine, pump circulation) share: the way
// to their window and controller, numbers read in the user's separators and converted between
// the unit systems, the caption labels and separator lines of the design, the focus moves of
// the checks, the dropping of a shown result, and the check of the active series and fin
// classes against the air-inlet range of the line's group rows. BrineStrip adds what the brine
// strips share: the brine list with its concentration and the brine temperatures.

#include "core/InputPanel.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/NumberFormat.h"
#include "selection/common/BrineList.h"
#include "selection/common/StripFields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class RecordSet;

class LineStrip : public QWidget, public InputPanel, public StoredValueControl {
    Q_OBJECT
public:
    /// One caption label of the design, in twips; `centred` false: left-aligned.
    struct LabelSpec {
        const char* name;
        int left, top, width;
        bool bold;
        bool centred = true;
    };

    /// Text ids of the brine strips' messages: the concentration is outside the brine's limits;
    /// no brine of the list chosen (a typed text).
    static constexpr int16_t I_CaptionKonz = 2064;
    static constexpr int16_t I_MsgKeineSole = 3810;

    ~LineStrip() override;

    /// Address inside the binary beside which the rating libraries lie (tests); nullptr: the
    /// binary this code is linked into.
    static void setLibraryAnchor(const void* anchor);
    static const void* libraryAnchor();

    /// One series and fin class against the group rows: a range line when the air inlet `t`
    /// (°C) lies outside a matching row's range (an empty limit excludes nothing), an
    /// availability line when no row matches; the limits are followed by `unit`.
    void CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double t, const QString& unit = {});
    QLabel* label(const QString& name) const;

    /// Keeps the capacity field's number (none: 0) for the window's capacity/flow switch.
    void SetQoVsSwitch();
    double GetQoVsSwitch() const { return d_QoVsSwitch; }
    QLineEdit* tf_lufteintritt() const { return m_tfLuft; }
    QLineEdit* tf_QoKaelteleistung() const { return m_tfQo; }

protected:
    LineStrip(const QString& objectName, QWidget* parent);

    Cls_Controler* controler() const;
    QString text(int16_t id) const;
    /// The language of the messages (the controller's; German without one).
    int language() const;
    bool callerStart() const;
    frimo::Separators separators() const;
    std::optional<double> number(const QLineEdit* box) const;
    std::optional<double> valueSI(const QLineEdit* box, int16_t unitId) const;
    /// An SI value as the field of that unit shows it in the current unit system.
    QString shownValue(double valueSI, int16_t unitId) const;
    /// The window drops its shown result (the grid is visible).
    void dropShownResult();
    /// Focuses a field without starting the leave-field check.
    void focusField(QLineEdit* box, bool selectAll = false);
    /// A check before the search fails: the pointer released, `message` shown, `focus` (a field,
    /// the list or none) focused, `ok` false.
    void refuse(bool& ok, const QString& message, QWidget* focus, bool selectAll = false);
    /// The rule of a field (name, unit, range) in the current language and unit system.
    frimo::FieldRule fieldRule(const frimo::FieldSpec& spec) const;
    /// The field's number when it lies in the range of `spec`; otherwise none, and the search
    /// refused with the message that names the field, its range and unit, the field focused.
    std::optional<double> checkedField(bool& ok, QLineEdit* box, const frimo::FieldSpec& spec,
                                       bool selectAll = true);
    /// The number check of the fields before a search and on leaving one; `specOf` describes a
    /// field for the message (none: the settings' separator message alone).
    bool checkFieldForms(const std::function<std::optional<frimo::FieldSpec>(const QLineEdit*)>& specOf,
                         const std::function<bool(const QLineEdit*)>& skip = {});
    /// The list position of the brine chosen in `list` with the concentration in `konz` within
    /// its limits; none, the search refused, when no brine is chosen or the concentration is
    /// outside them.
    std::optional<int> checkedBrine(bool& ok, const BrineList& brines, QComboBox* list, QLineEdit* konz);
    /// A caller start: the caller's brine chosen in `list` and the caller's concentration in
    /// `konz` as given (without one, the brine's minimum as for the user); a brine without a
    /// concentration range shows "-". A brine the list lacks stays as typed text (the search
    /// refuses it); it and a concentration the brine cannot take are noted as not taken.
    void applyCallerBrine(const BrineList& brines, QComboBox* list, QLineEdit* konz);
    /// A caller start's value the window cannot take, noted for the message after the start.
    void noteNotTaken(const QString& key, const QString& value) const;
    /// A centred number field of the input row (top 480, 315 twips high) with the strip's
    /// event filter.
    QLineEdit* addField(const char* name, int left, int width, const QString& text);
    /// The list of the input row that also takes typed text, with the strip's event filter.
    QComboBox* addList(const char* name, int width, int height);
    /// The caption labels, `height` twips high, in the order given; the separator lines.
    void addLabels(std::span<const LabelSpec> specs, int height);
    /// Every caption label shows its whole text (a smaller font where the language's text is
    /// longer): after each change of captions and when the strip shows.
    void fitCaptions();
    void showEvent(QShowEvent* event) override;
    void addSeparatorLines(std::initializer_list<int> xs, int height);
    /// The group rows of device type `deviceType`, fetched again.
    void reloadGroups(int16_t deviceType);
    /// The availability and range lines of every active series and fin class at the air inlet
    /// `t` (°C), availability lines first, under the name of the air-inlet field `air` and with
    /// the limits in its unit; empty when every pair passes.
    QString seriesAndFinMessage(double t, const frimo::FieldSpec& air);
    /// The same for a line without fin classes: every active series by its name alone; the
    /// range lines, or when there are none the availability lines; empty when every series
    /// passes.
    QString seriesMessage(double t, const frimo::FieldSpec& air);
    /// "Air inlet TL1 [°C]:", the line that names the field a refusal is about.
    static QString fieldHeading(const frimo::FieldRule& rule);

    void mouseMoveEvent(QMouseEvent* event) override;

    /// How the number fields and the list answer keys and focus: Enter moves on (Enter or Tab in
    /// the last field back to the list), typing drops a shown result, a field gets selected
    /// when focused and checked when left; the lists name the fields that do not.
    struct FieldRules {
        QComboBox* list = nullptr;
        QLineEdit* last = nullptr;
        QList<QLineEdit*> noSelectAll;
        QList<QLineEdit*> noLeaveCheck;
        /// The status text while the list has the focus (0: none).
        int16_t listHelp = 0;
    };
    FieldRules m_fieldRules;
    /// The key and focus events of the fields and the list by `m_fieldRules`; true when the
    /// event is consumed.
    bool fieldEvent(QObject* watched, QEvent* event);

    /// A help text of the status line, shown while the mouse moves over one of its widgets or
    /// over a widget of one of its names (a name ending in '*' stands for every name it begins).
    struct HelpSpot {
        int16_t textId;
        QList<const QObject*> widgets;
        QStringList names;
    };
    /// The help spots in order: the first the mouse is over gives the text.
    QList<HelpSpot> m_helpSpots;
    /// The fields' and the list's events by `m_fieldRules`, the mouse-over help by `m_helpSpots`.
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// A number in the user's separators.
    QString format(double value, const QString& pattern) const;

    QList<QLabel*> m_labels;
    /// The list of the input row (brine or refrigerant), the air inlet and the capacity field.
    QComboBox* m_combo = nullptr;
    QLineEdit* m_tfLuft = nullptr;
    QLineEdit* m_tfQo = nullptr;
    double d_QoVsSwitch = 0;
    /// The number fields in the order of the checks, and their display formats.
    QList<QLineEdit*> tf_Felder;
    QStringList s_FeldFormat;
    /// The leave-field check: off until the first LetInitialValues and while a check moves
    /// the focus back.
    bool b_FeldCheck = false;

private:
    std::unique_ptr<RecordSet> rst_Gruppe;
    QString s_MeldungTemp;
    QString s_MeldungTyp;
    /// The series whose fin spacings the air temperature refused, each once.
    QStringList m_seriesOutOfRange;
};

/// The strips of the brine lines (brine air coolers, dry coolers): a brine list with its
/// concentration, the brine inlet and outlet temperatures, and a flow field beside the capacity.
class BrineStrip : public LineStrip {
    Q_OBJECT
public:
    void setEnableTs2(bool enabled) override;
    /// The brine outlet field shows `value` as it is.
    void setSoleAustritt(const QString& value);
    /// Presets the concentration field for the chosen brine.
    void SetTfKonzProperties();
    /// The list position chosen; none while the text matches no entry.
    std::optional<int> chosenPosition() const;
    /// The brine flow (m³/h) that carries `capacityKW` between the brine temperatures typed;
    /// none without a brine, a temperature difference or the brine library.
    std::optional<double> brineFlowOfDuty(double capacityKW) const;

    QComboBox* combo_sole() const { return m_combo; }
    QLineEdit* tf_konz() const { return m_tfKonz; }
    QLineEdit* tf_Soleeintritt() const { return m_tfTs1; }
    QLineEdit* tf_Soleaustritt() const { return m_tfTs2; }

protected:
    using LineStrip::LineStrip;
    /// Choosing a brine drops a shown result and, once the strip is set up, presets the
    /// concentration.
    void onBrineChosen();

    QLineEdit* m_tfKonz = nullptr;
    QLineEdit* m_tfTs1 = nullptr;
    QLineEdit* m_tfTs2 = nullptr;
    QLineEdit* m_tfVs = nullptr;
    BrineList m_brines;
    /// Choosing a brine presets the concentration (off while stored or caller values go in).
    bool b_KonzVorbelegen = false;
};
