/*
 * Carries the duty from six inputs to the search. The constructor builds the controls and the
 * tables the base strip works by; SetKaeltemittel then fills the refrigerant list and, through
 * LetInitialValues, loads the caller's refrigerant or the stored inputs. CheckParameterValues
 * belongs before ControlValues, because the latter replaces unreadable input by defaults without a
 * message. The refrigerant ids run parallel to the entries of the combo box, and several other
 * tables are matched by position in the same way. Temperatures and capacity are shown in the
 * user's units and converted to SI for the checks and the filter.
 */
#include "selection/plk/MachineParamPlk.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/LibraryWarnings.h"
#include "core/MessageBox.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "rating/RatingLibraries.h"
#include "rating/RatingRecords.h"
#include "selection/BlockHost.h"
#include "selection/common/SelectionFrame.h"
#include "selection/common/StripFields.h"

#include "platform/WarningBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <cmath>

// Storing and restoring both go by this id, so rows stored under one text are not found under
// another.
const QString MachineParamPlk::S_DialogId = QStringLiteral("MachineParamPlk");

namespace {

using D = Cls_Definitions;

// Unit ids for the controller's formats and conversions. In fieldSpec a 0 stands for a field
// without a unit to convert.
constexpr int16_t kUnitTemp = 1;
constexpr int16_t kUnitCapacity = 8;
constexpr double kQoMax = 999.0;
constexpr double kUmwaelzMax = 10.0;
/// Status words of the trial rating: pressure above 32 bar; to outside the valid range.
constexpr int16_t kStatusDruck = 107;
constexpr int16_t kStatusToUnter = 141;
constexpr int16_t kStatusToUeber = 142;
/// Answers about the trial coil rather than the duty: no capacity balances that coil (a small
/// temperature difference over its circuits), or its circuits lose the refrigerant's whole
/// pressure. The search's units, other coils, may well be rated.
constexpr int16_t kStatusKeinGleichgewicht = 130;
constexpr int16_t kStatusDruckverlustP0 = 149;

// One function shared by all strips, empty until setTrialFunction fills it. While it is empty,
// trialRating calls the library.
MachineParamPlk::TrialFunction& trialOverride() {
    static MachineParamPlk::TrialFunction function;
    return function;
}

// In the order of UserControl_AddLabelBez.
const LineStrip::LabelSpec kLabels[] = {
    {"lbl_pumpen", 120, 0, 975, true, false},
    {"lbl_Lufteintritt", 1920, 0, 975, true},
    {"lbl_lufteintrittprozent", 1920, 240, 855, false},
    {"lbl_Feuchte", 3000, 0, 1335, true},
    {"lbl_FeuchteUnten", 3240, 240, 975, false},
    {"lbl_verdampf", 4320, 0, 1200, true},
    {"lbl_toc", 4440, 240, 975, false},
    {"lbl_umwaeltz", 5520, 0, 1455, true},
    {"Lbl_n", 5760, 240, 975, false},
    {"lbl_Kaelteleistung", 6960, 0, 1335, true},
    {"lbl_KaelteleistungUnten", 7080, 240, 1095, false},
};

// Matched to kLabels by position, so both tables have to be changed together: the fourth id, 1303,
// goes to lbl_Feuchte. The same ids serve in fieldSpec as the names and units of the fields.
const int16_t kCaptionIds[] = {1300, 1301, 1302, 1303, 1304, 1305, 1306, 1323, 1324, 1307, 1308};

} // namespace

// Takes effect for every strip, including those that already exist.
void MachineParamPlk::setTrialFunction(TrialFunction function) {
    trialOverride() = std::move(function);
}

MachineParamPlk::MachineParamPlk(QWidget* parent) : LineStrip(QStringLiteral("MachineParamplk"), parent) {
    m_imgKMit = new QWidget(this);
    m_imgKMit->setObjectName(QStringLiteral("Img_KMit1"));
    frimo::placeTwips(m_imgKMit, 0, 0, 1695, 855);
    // Tracking delivers mouse moves without a pressed button, and the event filter brings them to
    // this strip.
    m_imgKMit->setMouseTracking(true);
    m_imgKMit->installEventFilter(this);

    m_combo = addList("combo_kaeltemittel", 1680, 330);
    // The start texts in the user's number format, so that they pass the number check.
    const frimo::Separators seps = separators();
    const auto design = [&seps](double value, const char* pattern) {
        return frimo::formatNumber(value, QLatin1String(pattern), seps);
    };
    m_tfLuft = addField("tf_lufteintritt", 1680, 1335, design(0, "0.0"));
    m_tfFeuchte = addField("tf_Feuchte", 3000, 1335, QStringLiteral("85"));
    m_tfVerdampf = addField("tf_verdampf", 4320, 1215, design(-8, "0.0"));
    m_tfUmwaelz = addField("tf_umwaeltz", 5520, 1455, design(3, "0.0"));
    m_tfQo = addField("tf_QoKaelteleistung", 6960, 1335, design(20, "0.00"));

    addLabels(kLabels, 255);
    addSeparatorLines({1680, 3000, 4320, 5520, 6960, 8280}, 600);
    // The picture area lies where lbl_pumpen stands and must stay beneath it.
    m_imgKMit->lower();

    // Both signals are needed: typing can change the text while the index stays, and the index
    // signal alone would leave an outdated result on show.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { dropShownResult(); });
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString&) { dropShownResult(); });

    // The order is binding: s_FeldFormat runs parallel to it, SetUnitFormats writes entries 0, 2
    // and 4, and SetTfQoVsValue reads entry 4 for the capacity.
    tf_Felder = {m_tfLuft, m_tfFeuchte, m_tfVerdampf, m_tfUmwaelz, m_tfQo};
    // Leaving the evaporation field starts no number check.
    m_fieldRules = {m_combo, m_tfQo, {}, {m_tfVerdampf}, 1073};
    // The empty entries belong to the fields with a unit and are filled by SetUnitFormats.
    // Humidity and circulation rate have no unit to convert and keep their fixed patterns.
    s_FeldFormat = {QString(), QStringLiteral("0"), QString(), QStringLiteral("0.0"), QString()};
    m_helpSpots = {
        {1073, {m_imgKMit}, {QStringLiteral("lbl_pumpen")}},
        {2002, {m_tfLuft}, {QStringLiteral("lbl_Lufteintritt*"), QStringLiteral("lbl_lufteintrittprozent")}},
        {1074, {m_tfFeuchte}, {QStringLiteral("lbl_Feuchte*")}},
        {2000, {m_tfVerdampf}, {QStringLiteral("lbl_verdampf")}},
        {1323, {m_tfUmwaelz}, {QStringLiteral("lbl_umwaeltz")}},
        {2003, {m_tfQo}, {QStringLiteral("lbl_Kaelteleistung*")}}};

    // Only the number fields are set here. The refrigerant list is still empty at this point, so
    // the caller's refrigerant waits for LetInitialValues.
    if (callerStart() && controler() != nullptr) {
        const Cls_LineAuswahlkrit& start = controler()->PLKAuswahlkriterien();
        m_tfLuft->setText(frimo::formatFieldNumber(start.Lufteintritt, seps));
        m_tfFeuchte->setText(frimo::formatFieldNumber(start.RelLuftFeuchtigkeit, seps));
        m_tfVerdampf->setText(frimo::formatFieldNumber(start.Verdampf, seps));
        m_tfUmwaelz->setText(frimo::formatFieldNumber(start.Umwaelzfaktor, seps));
        m_tfQo->setText(frimo::formatFieldNumber(start.QoKaelteleistung, seps));
    }
}

MachineParamPlk::~MachineParamPlk() = default;

// Host and core ---------------------------------------------------------------------------------

void MachineParamPlk::SetUnitFormats() {
    if (controler() == nullptr) return;
    const QString temperature = controler()->LoadUnitFormat(kUnitTemp);
    s_FeldFormat[0] = temperature;
    s_FeldFormat[2] = temperature;
    s_FeldFormat[4] = controler()->LoadUnitFormat(kUnitCapacity);
}

// The index is also checked against the id list, since a name added without an id would otherwise
// read past its end.
std::optional<int16_t> MachineParamPlk::chosenRefrigerant() const {
    const int index = m_combo->currentIndex();
    // A typed text that names no entry chooses nothing, whatever the list last stood on.
    if (index < 0 || index >= i_KaeltMListe.size() || m_combo->currentText() != m_combo->itemText(index))
        return std::nullopt;
    return i_KaeltMListe[index];
}

// Captions ----------------------------------------------------------------------------------------

void MachineParamPlk::SpracheUmsetzen() {
    SpracheUmsetzen(controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D);
}

void MachineParamPlk::SpracheUmsetzen(int16_t language) {
    (void)language; // the texts follow the controller's language; Qt finds Cyrillic glyphs itself
    QStringList captions;
    // Sets the capacity captions to 1307 and 1308 whatever the calculation mode, so in another
    // mode SetLblQoVs and SetLblQoVsU have to run again afterwards.
    for (int16_t id : kCaptionIds)
        captions << text(id);
    UserControl_AddLabelBez(captions);
}

void MachineParamPlk::UserControl_AddLabelBez(const QStringList& captions) {
    // A short list leaves the remaining labels as they are, and surplus captions are ignored.
    for (int i = 0; i < captions.size() && i < m_labels.size(); ++i)
        m_labels[i]->setText(captions[i]);
    SetUnitFormats();
    fitCaptions();
}

void MachineParamPlk::SetLblQoVs() {
    // Without a host the capacity mode is assumed. A mode that is neither I_CalcQo nor I_CalcVs
    // empties the caption.
    const int16_t mode = host != nullptr ? host->calcMode() : int16_t(D::I_CalcQo);
    label(QStringLiteral("lbl_Kaelteleistung"))
        ->setText(mode == D::I_CalcQo   ? text(1307)
                  : mode == D::I_CalcVs ? text(1316)
                                        : QString());
    // The new text may differ in length, so the captions are fitted again.
    fitCaptions();
}

void MachineParamPlk::SetLblQoVsU() {
    const int16_t mode = host != nullptr ? host->calcMode() : int16_t(D::I_CalcQo);
    label(QStringLiteral("lbl_KaelteleistungUnten"))
        ->setText(mode == D::I_CalcQo   ? text(1308)
                  : mode == D::I_CalcVs ? text(1317)
                                        : QString());
}

void MachineParamPlk::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    // The two lists belong together by position. Humidity and circulation rate are left out
    // because they have no unit to convert.
    tfUnit = {m_tfLuft, m_tfVerdampf, m_tfQo};
    tfUnitID = {kUnitTemp, kUnitTemp, kUnitCapacity};
}

// Refrigerant list ----------------------------------------------------------------------------------

void MachineParamPlk::SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names,
                                      const QVector<int16_t>& konzMin, const QVector<int16_t>& konzMax) {
    // The entries are appended, so a second call extends the list. Ids and names have to be
    // equally long, or the later entries of the combo box would stand beside the wrong ids.
    i_KaeltMListe += ids;
    i_KonzMinListe += konzMin;
    i_KonzMaxListe += konzMax;
    const int before = m_combo->currentIndex();
    int chosen = before;
    {
        // Adding would choose the first entry by itself: only the entry of id 717 is chosen.
        const QSignalBlocker quiet(m_combo);
        for (int i = 0; i < names.size(); ++i) {
            m_combo->addItem(names[i]);
            // The index is taken after adding: if id 717 is the third entry of a list that was
            // empty, the count is 3 and chosen becomes 2. A later entry of the same id replaces an
            // earlier one.
            if (ids.value(i) == I_KaeltemittelVorgabe) chosen = m_combo->count() - 1;
        }
        // Goes back to the old index while signals are still blocked. The real choice follows
        // outside the block, so the change is signalled once, and not at all if the choice stays
        // the same.
        m_combo->setCurrentIndex(before);
    }
    if (chosen != before) m_combo->setCurrentIndex(chosen);
    // Has to come last: the restoring looks up the refrigerant in the list filled above.
    LetInitialValues();
}

// Stored values and caller values ----------------------------------------------------------------

QList<QWidget*> MachineParamPlk::getCollctr() {
    // Storing and restoring both take this list, so an input added here takes part in both.
    return {m_combo, m_tfLuft, m_tfFeuchte, m_tfVerdampf, m_tfUmwaelz, m_tfQo};
}

// Uses the controller without a test, so it is called only after LetInitialValues has checked it.
// Case is ignored, and the first matching entry wins.
void MachineParamPlk::applyCallerRefrigerant() {
    const QString name = controler()->PLKAuswahlkriterien().Kaeltemittel;
    int found = -1;
    for (int i = 0; i < m_combo->count() && found < 0; ++i)
        if (m_combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0) found = i;
    m_combo->setCurrentIndex(found);
    // A refrigerant the list lacks stays visible as typed text, so the search refuses it
    // with a message instead of rating ammonia.
    if (found < 0) m_combo->setEditText(name);
    // An empty name is not reported; the list then simply has no choice.
    if (found < 0 && !name.isEmpty()) noteNotTaken(QStringLiteral("P_combo_refrigerant"), name);
}

void MachineParamPlk::LetInitialValues() {
    SetUnitFormats();
    b_FeldCheck = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    // Both conditions are needed. On the first call, even one with caller values, the stored rows
    // are restored into the controls instead.
    if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
        // The caller's refrigerant counts whether or not stored rows exist.
        applyCallerRefrigerant();
    } else {
        // A clone is searched, so the shared record set itself is not used for walking through the
        // rows.
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        frimo::restoreStoredInputs(rows, S_DialogId, getCollctr(), c->s_SepDec, m_combo, i_KaeltMListe);
    }
    reloadGroups(D::I_LKP);
}

void MachineParamPlk::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    RecordSet rows = c->Envirement().rstDialogValues.clone();
    // The id is passed as an optional, so a typed text that names no entry reaches the storing as
    // no id at all.
    frimo::storeChangedInputs(rows, S_DialogId, getCollctr(), c->s_SepDec, m_combo, chosenRefrigerant());
}

// Never refuses: an unreadable number becomes 0 and a missing refrigerant becomes 717, while
// sKaeltemittel still holds the typed text. The checks therefore have to run first.
void MachineParamPlk::ControlValues(Cls_UserDataFilter& filter) {
    Cls_Controler* c = controler();
    Cls_Units units;
    if (c != nullptr) units.init(c->GetEnvt());
    const auto si = [&](int16_t unitId, const QLineEdit* box) {
        return units.valSI(unitId, number(box).value_or(0)).toDouble();
    };
    filter.Kaeltemittel = chosenRefrigerant().value_or(I_KaeltemittelVorgabe);
    filter.sKaeltemittel = m_combo->currentText();
    filter.Umwaelzfaktor = number(m_tfUmwaelz).value_or(0);
    filter.VerdampfTemp = si(kUnitTemp, m_tfVerdampf);
    // Unlike the other values, the air inlet goes out as text. It is the SI value written with the
    // user's separators, so a reader has to parse it with the same ones.
    filter.Lufteintritt = frimo::formatFieldNumber(si(kUnitTemp, m_tfLuft), separators());
    filter.Feuchte = number(m_tfFeuchte).value_or(0);
    filter.Kaelteleistung = si(kUnitCapacity, m_tfQo);
}

void MachineParamPlk::LetLeistung(double value) {
    m_tfQo->setText(frimo::formatFieldNumber(value, separators()));
}

void MachineParamPlk::SetTfQoVsValue(double value) {
    // The entry stays empty until a controller has supplied the unit format; two decimals serve
    // until then.
    const QString pattern = s_FeldFormat.value(4).isEmpty() ? QStringLiteral("0.00") : s_FeldFormat[4];
    m_tfQo->setText(frimo::formatNumber(value, pattern, separators()));
}

void MachineParamPlk::setEnableQR(bool enabled) {
    m_tfQo->setEnabled(enabled);
}

// Checks ----------------------------------------------------------------------------------------------

std::optional<frimo::FieldSpec> MachineParamPlk::fieldSpec(const QLineEdit* box) const {
    // The two temperatures carry no range of their own. CheckParameterValues compares them with
    // each other and leaves the rest to the series check and the trial rating.
    if (box == m_tfLuft) return frimo::FieldSpec{1301, 1302, kUnitTemp, {}, {}};
    if (box == m_tfFeuchte) return frimo::FieldSpec{1303, 1304, 0, 0.0, 100.0, true, true, "%"};
    if (box == m_tfVerdampf) return frimo::FieldSpec{1305, 1306, kUnitTemp, {}, {}};
    // Both ends are excluded, so 0 and 10 are refused while 9.9 passes. The capacity below
    // excludes 0 but admits 999, and the humidity above admits both 0 and 100.
    if (box == m_tfUmwaelz) return frimo::FieldSpec{1323, 1324, 0, 0.0, kUmwaelzMax, false, false};
    if (box == m_tfQo) return frimo::FieldSpec{1307, 1308, kUnitCapacity, 0.0, kQoMax, false, true};
    // Any other box has no rule. Callers that dereference the result directly may pass only the
    // five fields above.
    return std::nullopt;
}

bool MachineParamPlk::CheckUserValueNumeric() {
    return checkFieldForms([this](const QLineEdit* box) { return fieldSpec(box); });
}

MachineParamPlk::TrialResult MachineParamPlk::trialRating(int32_t refrigerant, float tL1, float to) const {
    // Tested first, so a replaced trial never loads the library.
    if (trialOverride()) return trialOverride()(refrigerant, tL1, to);
    // Static, so the libraries are set up at the first real trial and kept for all later ones. If
    // the setup throws, the next trial attempts it again.
    static rating::Libraries libraries(libraryAnchor());
    auto plkqrh = libraries.entry<rating::PlkqrhFn>(rating::kVelgoPLK, "PLKQRH");
    // The unit is fixed, and so are the other operating values in the call. The answer varies only
    // with the refrigerant and the two temperatures; the typed humidity, circulation rate and
    // capacity do not enter it.
    PlkEingabe unit{};
    unit.Flaeche = 60.0;
    unit.la_tat = 4.5f;
    unit.Li = 1000;
    unit.LWA = 0;
    unit.Pakete = 1;
    unit.RL = 10;
    unit.Rohrsys = 155050;
    unit.RR = 6;
    unit.TMat = 1;
    unit.LuftStrom = 3000;
    unit.x = 6.0f;
    PlkAusgabe out{};
    TrialResult result;
    result.ok =
        plkqrh(refrigerant, 0, 0.8f, 0.0f, 3.0f, 85.0f, 10.0f, tL1, to, 0.0, &result.status, &unit, &out);
    // The computed values in out are dropped; only the success flag and the status word count.
    return result;
}

QString MachineParamPlk::toRangeMessage(const std::vector<frimo::LibraryWarning>& held) const {
    Cls_Controler* c = controler();
    // Takes the first held temperature warning with a real range. One whose bounds are equal or
    // reversed has nothing to show and is passed over.
    const auto range = std::find_if(held.begin(), held.end(), [](const frimo::LibraryWarning& w) {
        return w.quantity == platform::kRangeTemperature && w.high > w.low;
    });
    if (c == nullptr || range == held.end()) return {};
    frimo::FieldRule rule = fieldRule(*fieldSpec(m_tfVerdampf));
    // The library's range in the field's unit, rounded inwards: shown to two decimals it must
    // not look wider than it is.
    const double low = c->LoadUnitVal(range->low, kUnitTemp).toDouble();
    const double high = c->LoadUnitVal(range->high, kUnitTemp).toDouble();
    // Worked example: a lower bound of -50.456 becomes -50.45 and an upper bound of 12.348 becomes
    // 12.34, so both shown bounds lie inside the library's range.
    rule.low = std::ceil(low * 100.0) / 100.0;
    rule.high = std::floor(high * 100.0) / 100.0;
    rule.lowIncluded = rule.highIncluded = true;
    // The verdict is filled by hand, because the library has already rejected the value and only
    // the wording of a range refusal is wanted.
    frimo::FieldVerdict verdict;
    verdict.fault = frimo::FieldFault::OutOfRange;
    verdict.value = number(m_tfVerdampf);
    return frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict, m_tfVerdampf->text(),
                               separators()) +
           QLatin1Char('\n') + text(I_TextStoffdatenBereich).arg(m_combo->currentText().trimmed());
}

// The checks run from simple to costly, and the first refusal ends them, so the user gets one
// reason at a time and the library sees only duties that passed the rest. Without a controller
// nothing is checked and b_Ok stays true.
void MachineParamPlk::CheckParameterValues(bool& b_Ok) {
    b_Ok = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    const auto fail = [&](const QString& message, QWidget* focus, bool selectAll = false) {
        refuse(b_Ok, message, focus, selectAll);
    };

    // A typed text names no refrigerant: rating it as ammonia would give wrong units.
    const std::optional<int16_t> refrigerant = chosenRefrigerant();
    if (!refrigerant) {
        fail(text(I_MsgKeinKaeltemittel), m_combo);
        return;
    }

    // Each field against its range; the message names the field, the range and the unit.
    for (QLineEdit* box : {m_tfQo, m_tfUmwaelz, m_tfFeuchte})
        if (!checkedField(b_Ok, box, *fieldSpec(box), box == m_tfQo)) return;
    // An unreadable temperature would count as 0 here, so the form of the numbers has to be
    // checked beforehand by CheckUserValueNumeric.
    const double tl1 = valueSI(m_tfLuft, kUnitTemp).value_or(0);
    const double to = valueSI(m_tfVerdampf, kUnitTemp).value_or(0);
    if (tl1 < to) {
        fail(text(I_MsgToUeberTl1), m_tfVerdampf);
        return;
    }
    // With an air inlet of 0, an evaporating temperature of -1 is refused because 0 lies below 1,
    // while -2 passes because the margin is exactly 2. The comparison uses float, the precision in
    // which the trial rating receives both values.
    if (float(tl1) < float(to) + 2.0f) {
        fail(text(I_MsgTl1UeberToPlus2), m_tfVerdampf);
        return;
    }

    if (const QString message = seriesAndFinMessage(double(float(tl1)), *fieldSpec(m_tfLuft));
        !message.isEmpty()) {
        fail(message, m_tfLuft);
        return;
    }

    TrialResult trial;
    // The library's warnings are held back: a range of the refrigerant's properties that to
    // leaves is told once, naming the field.
    std::vector<frimo::LibraryWarning> held;
    try {
        // The thread's sink is given back on every way out of the rating.
        struct HeldWarnings {
            // Holds the sink that was active before. The collector points to the local list held,
            // so it has to be replaced before that list ends; held is declared outside the try
            // block and outlives this guard.
            std::vector<frimo::LibraryWarning>* previous;
            ~HeldWarnings() { frimo::collectLibraryWarnings(previous); }
        } holding{frimo::collectLibraryWarnings(&held)};
        trial = trialRating(*refrigerant, float(tl1), float(to));
    } catch (const RatingError& error) {
        // Without the rating library no unit can be rated: no search, and the user is told.
        fail(text(I_MsgProbeFehler) + QLatin1Char('\n') + error.message(), nullptr);
        return;
    }
    const bool toOutside = trial.status == kStatusToUnter || trial.status == kStatusToUeber;
    const QString toMessage = toOutside ? toRangeMessage(held) : QString();
    // If no single message could be formed, the held warnings are shown one by one, even after a
    // successful trial. This happens after the earlier sink is back in place.
    if (toMessage.isEmpty())
        for (const frimo::LibraryWarning& w : held)
            platform::showWarning(w.caption.toStdString(), w.text.toStdString(), w.style);
    // The pressure status comes first, then the range of the evaporating temperature, then other
    // failures. A failed trial with status 130 or 149 matches none of the branches, so b_Ok stays
    // true and the search may run.
    if (trial.status == kStatusDruck) {
        fail(text(I_MsgDruck32), nullptr);
    } else if (toOutside) {
        fail(toMessage.isEmpty() ? text(I_MsgToBereich) : toMessage, m_tfVerdampf, true);
    } else if (!trial.ok && trial.status != kStatusKeinGleichgewicht &&
               trial.status != kStatusDruckverlustP0) {
        // Another failure (a property library missing, a state it cannot compute) would
        // otherwise end the search without a word.
        fail(text(I_MsgProbeFehler) + QStringLiteral(" (") + QString::number(trial.status) + QLatin1Char(')'),
             nullptr);
    }
}
