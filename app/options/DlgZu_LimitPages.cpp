/*
 * Runs three option pages of one shape: rows of value fields above Cancel, Standard and OK
 * buttons. The base constructor builds the rows from a list of specs, and the derived pages reach
 * their fields by position in m_fields. LetInitialValues copies the texts of a holder page and
 * remembers it; Weiter checks the fields, hands the numbers to the window or the user filter,
 * writes them back to that holder and hides the window. Captions and Weiter need the controller,
 * so the window has to be set before either is called.
 */
#include "options/DlgZu_LimitPages.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPageWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frimo::options;

namespace {

enum TextId : int16_t {
    kTextAbbrechen = 1362,
    kTextStandard = 1377,
    kTextWeiter = 1445,
    kTextLeistungOben = 1395,
    kTextLeistungUnten = 1396,
    kTextSchallOben = 1415,
    kTextSchallentfernung = 1416,
    kTextDruckVerGrenz = 1453,
    kTextBar = 1454,
    kMsgWertebereich = 1957,
};

/// Unit 3 of the unit table: lengths in m (SI).
constexpr int16_t kUnitLength = 3;
const QString kFormatWriteBack = QStringLiteral("0.0");
// Carries the same unit number as kUnitLength; the unit shown and the unit converted must agree,
// so change both together.
const QString kMeterPlaceholder = QStringLiteral("[#3#]");

// Twips. The caption, value and unit columns must not overlap: the field ends at 3360 + 615 =
// 3975, the unit label starts at 4080 and ends at 4080 + 600 = 4680, the full width of the two
// narrower pages.
constexpr int kLabelLeft = 120;
constexpr int kFieldLeft = 3360;
constexpr int kFieldWidth = 615;
constexpr int kFieldHeight = 285;
constexpr int kUnitLeft = 4080;
constexpr int kRowTop = 240;
constexpr int kRowStep = 360;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;

} // namespace

// Labels, text ids, fields and unit labels are appended in the same pass, so one index means the
// same row in all four lists. The getters of the derived pages depend on that and on the order of
// the specs.
DlgZu_LimitPage::DlgZu_LimitPage(QWidget* parent, const QString& className, int width, int height,
                                 const QList<FieldSpec>& fields, const QList<int>& storedOrder)
    : DlgZu_Page(parent) {
    setObjectName(className);
    setSizeTwips(this, width, height);
    int top = kRowTop;
    for (const FieldSpec& f : fields) {
        m_labels << addLabel(this, f.label, kLabelLeft, top + 30, kFieldLeft - kLabelLeft - 60, 255, true);
        m_labelTextIds << f.labelTextId;
        m_fields << addField(this, f.field, kFieldLeft, top, kFieldWidth, kFieldHeight, f.initial,
                             f.maxLength, f.rightAligned);
        m_unitLabels << addLabel(this, f.unitLabel, kUnitLeft, top + 30, 600, 255, true, f.unitText);
        top += kRowStep;
    }
    // The stored order can differ from the row order: {1, 0} on the sound page lists the distance
    // before the margin. Each index must be an existing row, as it is not checked here.
    for (int index : storedOrder)
        m_stored << m_fields[index];
    // Rule and buttons are placed from the bottom edge, so the height must leave room for the
    // rows. With height 1695 the rule stands at 1080, below the second row's end at 600 + 285 =
    // 885, and the buttons run from 1200 to 1575.
    const int ruleTop = height - 615;
    addRule(this, 120, 4560, ruleTop);
    const int buttonTop = ruleTop + 120;
    m_btnAbbrechen =
        addButton(this, QStringLiteral("btn_abbrechen"), 120, buttonTop, kButtonWidth, kButtonHeight);
    m_btnStandard =
        addButton(this, QStringLiteral("btn_standard"), 1680, buttonTop, kButtonWidth, kButtonHeight);
    m_btnWeiter = addButton(this, QStringLiteral("btn_weiter"), 3240, buttonTop, kButtonWidth, kButtonHeight);
    m_btnAbbrechen->setText(QStringLiteral("Abbrechen"));
    m_btnStandard->setText(QStringLiteral("Standard"));
    m_btnWeiter->setText(QStringLiteral("Weiter"));
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &DlgZu_LimitPage::Abbrechen);
    connect(m_btnStandard, &QPushButton::clicked, this, &DlgZu_LimitPage::Standard);
    connect(m_btnWeiter, &QPushButton::clicked, this, [this] { Weiter(); });
}

// Without a controller the captions set at construction stay. The language argument is not needed,
// as LoadString takes just the text number.
void DlgZu_LimitPage::SpracheUmsetzen(int16_t /*language*/) {
    const Cls_Controler* c = controller();
    if (c == nullptr) return;
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(c->LoadString(m_labelTextIds[i]));
    m_btnAbbrechen->setText(c->LoadString(kTextAbbrechen));
    m_btnStandard->setText(c->LoadString(kTextStandard));
    m_btnWeiter->setText(c->LoadString(kTextWeiter));
}

QList<QWidget*> DlgZu_LimitPage::getCollctr() {
    return m_stored;
}

// Rows are matched by index and the texts are copied unchecked. A null holder changes nothing, so
// an earlier holder stays the target of Weiter. m_holder is a QPointer and turns null by itself if
// the holder is deleted.
void DlgZu_LimitPage::LetInitialValues(DlgZu_LimitPage* holder) {
    if (holder == nullptr) return;
    for (int i = 0; i < m_fields.size() && i < holder->m_fields.size(); ++i)
        m_fields[i]->setText(holder->m_fields[i]->text());
    m_holder = holder;
}

void DlgZu_LimitPage::Abbrechen() {
    hideWindow();
}

void DlgZu_LimitPage::Standard() {
    const QStringList texts = standardTexts();
    for (int i = 0; i < m_fields.size() && i < texts.size(); ++i)
        m_fields[i]->setText(texts[i]);
}

// A missing controller counts as failed, so callers stop before they hand anything on. After true
// they can also rely on m_window being set, since the controller is reached through it.
bool DlgZu_LimitPage::fieldsNumeric(const QList<QLineEdit*>& fields) {
    Cls_Controler* c = controller();
    if (c == nullptr) return false;
    bool allNumeric = true;
    for (QLineEdit* field : fields)
        if (!c->Envirement().CheckUserValueNumeric(field)) allNumeric = false;
    return allNumeric;
}

void DlgZu_LimitPage::hideWindow() {
    if (m_window != nullptr) m_window->Hide();
}

// Capacity tolerance ---------------------------------------------------------------------------

DlgZu_Leistung::DlgZu_Leistung(QWidget* parent)
    : DlgZu_LimitPage(
          parent, QStringLiteral("DlgZu_Leistung"), 4800, 1695,
          {{QStringLiteral("tf_LeistungOben"), QStringLiteral("25"), QStringLiteral("lbl_LeistungOben"),
            kTextLeistungOben, QStringLiteral("lbl_ProzentOben"), QStringLiteral("[%]"), 0, false},
           {QStringLiteral("tf_LeistungUnten"), QStringLiteral("25"), QStringLiteral("lbl_LeistungUnten"),
            kTextLeistungUnten, QStringLiteral("lbl_ProzentUnten"), QStringLiteral("[%]"), 0, false}},
          {0, 1}) {}

QString DlgZu_Leistung::getQOben() const {
    return m_fields[0]->text();
}
QString DlgZu_Leistung::getQUnten() const {
    return m_fields[1]->text();
}
void DlgZu_Leistung::letQOben(const QString& text) {
    m_fields[0]->setText(text);
}
void DlgZu_Leistung::letQUnten(const QString& text) {
    m_fields[1]->setText(text);
}

QStringList DlgZu_Leistung::standardTexts() const {
    return {QStringLiteral("25"), QStringLiteral("25")};
}

void DlgZu_Leistung::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr || !fieldsNumeric({m_fields[0], m_fields[1]})) return;
    const std::optional<double> upper = number(getQOben());
    const std::optional<double> lower = number(getQUnten());
    // An empty optional, from a text number() could not read, counts as out of range. Both ends
    // are allowed: 0 and 100 pass, 100.5 is refused.
    const auto inRange = [](const std::optional<double>& v) { return v && *v >= 0 && *v <= 100; };
    if (!inRange(upper) || !inRange(lower)) {
        // The page stays, with the entry to correct selected, as for a text that is no number.
        c->ShowMsgbox(c->LoadString(kMsgWertebereich));
        QLineEdit* wrong = inRange(upper) ? m_fields[1] : m_fields[0];
        wrong->setFocus(Qt::OtherFocusReason);
        wrong->selectAll();
        return;
    }
    // The lower limit goes first here, although the upper one is the first row.
    m_window->SetLeistungsgrenze(*lower, *upper);
    if (auto* holder = qobject_cast<DlgZu_Leistung*>(m_holder.data())) {
        holder->letQOben(formatted(*upper, kFormatWriteBack));
        holder->letQUnten(formatted(*lower, kFormatWriteBack));
    }
    hideWindow();
}

// Pressure-drop limit ------------------------------------------------------------------------

DlgZu_Druckverlust::DlgZu_Druckverlust(QWidget* parent)
    : DlgZu_LimitPage(parent, QStringLiteral("DlgZu_Druckverlust"), 4680, 1710,
                      {{QStringLiteral("tf_DruckverlusstGrenze"), "0" + frimo::Separators::system().dec + "5",
                        QStringLiteral("lbl_DruckVerGrenz"), kTextDruckVerGrenz, QStringLiteral("lbl_Bar"),
                        QStringLiteral("[bar]"), 5, false}},
                      {0}) {}

QString DlgZu_Druckverlust::getPVerl() const {
    return m_fields[0]->text();
}
void DlgZu_Druckverlust::letPVerl(const QString& text) {
    m_fields[0]->setText(text);
}

void DlgZu_Druckverlust::SpracheUmsetzen(int16_t language) {
    DlgZu_LimitPage::SpracheUmsetzen(language);
    if (const Cls_Controler* c = controller()) m_unitLabels[0]->setText(c->LoadString(kTextBar));
}

// The value follows the line the window serves: with a decimal comma, 0,5 for I_LKP, 1,0 for I_RKL
// and 0,8 otherwise. The separator in force is used so that number() can read the text back.
QStringList DlgZu_Druckverlust::standardTexts() const {
    const QString sep = separators().dec;
    const int16_t served = m_window != nullptr ? m_window->ViewActiveId : int16_t(-1);
    switch (served) {
    case Cls_Definitions::I_LKP:
        return {"0" + sep + "5"};
    case Cls_Definitions::I_RKL:
        return {"1" + sep + "0"};
    default: // brine and every other line
        return {"0" + sep + "8"};
    }
}

void DlgZu_Druckverlust::LetInitialValues(DlgZu_LimitPage* holder) {
    // Must run first: getPVerl() below has to read the copied holder text, not the one left in the
    // field.
    DlgZu_LimitPage::LetInitialValues(holder);
    Cls_Controler* c = controller();
    if (holder == nullptr || c == nullptr) return;
    // Opening the page applies the line's stored limit, Cancel or not.
    if (const std::optional<double> limit = number(getPVerl())) c->UserData().setDruckverlustMax(*limit);
}

void DlgZu_Druckverlust::Weiter() {
    Cls_Controler* c = controller();
    if (c == nullptr) return;
    if (!fieldsNumeric({m_fields[0]})) {
        m_fields[0]->setFocus();
        return;
    }
    const std::optional<double> limit = number(getPVerl());
    if (!limit) return;
    // A result found under another limit no longer holds: it goes, as after a new tolerance.
    const bool changed = *limit != c->UserData().DruckverlustMax();
    // The comparison above has to come before this write, or it would find both limits equal. A
    // limit of 0.8 and an entry of 0.5 give changed = true; entering 0.8 again gives false and no
    // neueWerte().
    c->UserData().setDruckverlustMax(*limit);
    if (auto* holder = qobject_cast<DlgZu_Druckverlust*>(m_holder.data()))
        holder->letPVerl(formatted(*limit, kFormatWriteBack));
    hideWindow();
    if (changed && m_window != nullptr) m_window->neueWerte();
}

// Sound margin and distance --------------------------------------------------------------------

DlgZu_Faktoren::DlgZu_Faktoren(QWidget* parent)
    : DlgZu_LimitPage(
          parent, QStringLiteral("DlgZu_Faktoren"), 4680, 1560,
          {{QStringLiteral("tf_SchallOben"), QStringLiteral("3"), QStringLiteral("lbl_SchallOben"),
            kTextSchallOben, QStringLiteral("lbl_Dba"), QStringLiteral("dB(A)"), 0, true},
           {QStringLiteral("tf_Schallentfernung"), QStringLiteral("10"),
            QStringLiteral("lbl_Schallentfernung"), kTextSchallentfernung, QStringLiteral("lbl_Meter"),
            QStringLiteral("[m]"), 0, true}},
          {1, 0}) {}

QString DlgZu_Faktoren::getSOben() const {
    return m_fields[0]->text();
}
QString DlgZu_Faktoren::getSEntfern() const {
    return m_fields[1]->text();
}
void DlgZu_Faktoren::letSOben(const QString& text) {
    m_fields[0]->setText(text);
}
void DlgZu_Faktoren::letSEntfern(const QString& text) {
    m_fields[1]->setText(text);
}

QStringList DlgZu_Faktoren::standardTexts() const {
    return {QStringLiteral("3"), QStringLiteral("10")};
}

void DlgZu_Faktoren::SpracheUmsetzen(int16_t language) {
    DlgZu_LimitPage::SpracheUmsetzen(language);
    if (const Cls_Controler* c = controller()) m_unitLabels[1]->setText(c->LoadUnit(kMeterPlaceholder));
}

// The distance is the one unit here that follows the unit system; dB(A) stays.
QList<QWidget*> DlgZu_Faktoren::getCollUnitLblTxt() {
    return {m_unitLabels[1]};
}

void DlgZu_Faktoren::setDistanceProp(bool visible) {
    m_labels[1]->setVisible(visible);
    m_fields[1]->setVisible(visible);
    m_unitLabels[1]->setVisible(visible);
}

// Order matters: the metres are read from the copied text before the converted length may replace
// it, and m_loadedText is taken last, as the text really shown. For system ids up to 1 the metres
// stay in the field.
void DlgZu_Faktoren::LetInitialValues(DlgZu_LimitPage* holder) {
    DlgZu_LimitPage::LetInitialValues(holder);
    Cls_Controler* c = controller();
    if (holder == nullptr || c == nullptr) return;
    // The holder keeps metres; the field shows the unit system's length.
    m_loadedMetres = number(getSEntfern());
    const int16_t system = c->Envirement().getUnitSystemID();
    if (m_loadedMetres && system > 1)
        letSEntfern(
            c->LoadUnitVal(*m_loadedMetres, kUnitLength, {kFormatWriteBack, kFormatWriteBack}).toString());
    m_loadedText = getSEntfern();
}

void DlgZu_Faktoren::Weiter() {
    Cls_Controler* c = controller();
    // Both fields are checked, each reporting its own fault; the distance also while hidden.
    if (c == nullptr || !fieldsNumeric({m_fields[0], m_fields[1]})) return;
    const std::optional<double> margin = number(getSOben());
    const std::optional<double> shown = number(getSEntfern());
    if (!margin || !shown) return;
    // An unchanged text hands on the remembered metres. If the length were shown in feet, for
    // example, 10 m would read 32.8, and converting that back would give 9.997 m, so a mere OK
    // would shift the value.
    const double metres = m_loadedMetres && getSEntfern() == m_loadedText
                              ? *m_loadedMetres
                              : c->LoadUnitValSI(*shown, kUnitLength).toDouble();
    m_window->SetSchallItems(*margin, metres);
    if (auto* holder = qobject_cast<DlgZu_Faktoren*>(m_holder.data())) {
        holder->letSOben(formatted(*margin, kFormatWriteBack));
        // The holder gets metres, not the text shown, because LetInitialValues reads its field as
        // metres.
        holder->letSEntfern(formatted(metres, kFormatWriteBack));
    }
    hideWindow();
}
