/*
 * Moves one line of brine, concentration, temperatures and duty between the stored dialog rows,
 * the visible fields and the user filter. SetKaeltemittel fills the brine list and then calls
 * LetInitialValues, which takes the values from the caller or from the stored rows.
 * CheckUserValueNumeric, VerifyEingabe and CheckParameterValues test what was typed, ControlValues
 * hands it on in SI, and setControlValues writes it back to the rows. The host's calculation mode
 * decides whether m_tfQo holds a capacity or a brine flow; d_QoVsSwitch keeps the value of the
 * mode not shown, so unit, format, caption and range must follow the mode together.
 */
#include "selection/srk/MachineParamSrk.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/SelectionWindow.h"
#include "core/db/Cls_Persistent.h"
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

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>

const QString MachineParamSrk::S_DialogId = QStringLiteral("MachineParamSrk");

namespace {

using D = Cls_Definitions;

// Unit ids as the controller's LoadUnitFormat and LoadUnitVal take them; this one serves the air
// field and both brine temperature fields.
constexpr int16_t kUnitTemp = 1;
/// The brine flow is a liquid flow: m³/h with two decimals, gpm under US units.
constexpr int16_t kUnitFlow = 13;
/// "VS [m³/h]", "VS [gpm]".
constexpr int16_t kTextVsUnit = 3220;
// Unit of the shared field in each mode other than the flow mode.
constexpr int16_t kUnitCapacity = 8;
/// Brine id and list position written when no entry of the list is chosen.
constexpr int16_t kSoleOhneAuswahl = 10010;
/// Status words of the trial rating.
constexpr int16_t kStatusUnknownBrine = 100;
constexpr int16_t kStatusFreezes = 101;
constexpr int16_t kStatusBoils = 102;
// This status and the next share one message in CheckParameterValues; the appended number tells
// them apart.
constexpr int16_t kStatusNoBrineLibrary = 120;
constexpr int16_t kStatusNoBrineEntry = 121;

// The function-local static is created at the first call, so a replacement can be set before any
// strip exists. The returned reference lets setTrialFunction assign to it, and one replacement
// serves all strips.
MachineParamSrk::TrialFunction& trialOverride() {
    static MachineParamSrk::TrialFunction function;
    return function;
}

// Positions are in twips and repeat the column grid that the constructor uses for fields and
// separator lines: 3600 + 1290 = 4890, 4890 + 1380 = 6270, 6270 + 1335 = 7605. A changed width
// must be carried over to addField, addSeparatorLines and kImages too.
const LineStrip::LabelSpec kLabels[] = {
    {"lbl_sole", 720, 0, 1185, true, false},
    {"lbl_konz1", 1920, 0, 735, true},
    {"lbl_konz2", 1800, 240, 855, false},
    {"lbl_Lufteintritt", 2640, 0, 975, true},
    {"lbl_lufteintrittprozent", 2640, 240, 975, false},
    // The brine temperatures take the room their captions need in every language.
    {"lbl_Soleeintritt", 3600, 0, 1290, true},
    {"lbl_SoleeintrittUnten", 3600, 240, 1290, false},
    {"lbl_Soleaustritt", 4890, 0, 1380, true},
    {"Lbl_SoleaustrittUnten", 4890, 240, 1380, false},
    {"lbl_Kaelteleistung", 6270, 0, 1335, true},
    {"lbl_KaelteleistungUnten", 6270, 240, 1335, false},
};

/// The eleven caption texts; the humidity pair (1303, 1397) has no label on this strip.
const int16_t kCaptionIds[] = {3300, 3301, 1397, 1301, 1302, 1303, 1397, 3302, 3303, 3304, 3305};
/// The label of each caption, none for the humidity pair.
const char* const kCaptionLabels[] = {"lbl_sole",
                                      "lbl_konz1",
                                      "lbl_konz2",
                                      "lbl_Lufteintritt",
                                      "lbl_lufteintrittprozent",
                                      nullptr,
                                      nullptr,
                                      "lbl_Soleeintritt",
                                      "lbl_SoleeintrittUnten",
                                      "lbl_Soleaustritt",
                                      "Lbl_SoleaustrittUnten"};

/// The mouse-over areas over the column heads with their help text.
struct ImageSpec {
    const char* name;
    int left, width, height;
    // Goes into the strip's help spots together with the area built from the same entry.
    int16_t textId;
};
// The constructor creates m_images in this order and later pairs kImages[i] with m_images[i], so
// both must keep the same sequence.
const ImageSpec kImages[] = {
    {"Img_Sole", 0, 1935, 855, 1069},        {"Img_SoleKonz", 1920, 735, 735, 1068},
    {"Img_LuftEin", 2640, 975, 735, 2002},   {"Img_SoleEin1", 3600, 1290, 495, 1071},
    {"Img_SoleAus1", 4890, 1380, 495, 1072}, {"Img_QR", 6270, 1335, 495, 1067},
};

} // namespace

// trial() looks at the replacement on each call, so a change takes effect with the next check,
// also for strips already open.
void MachineParamSrk::setTrialFunction(TrialFunction function) {
    trialOverride() = std::move(function);
}

// Creates the controls first, then connects signals, and last overwrites the design values with a
// caller's. Fields and formats are kept by index, with the shared field at index 4.
MachineParamSrk::MachineParamSrk(QWidget* parent) : BrineStrip(QStringLiteral("MachineParamSrk"), parent) {
    for (const ImageSpec& spec : kImages) {
        auto* image = new QWidget(this);
        image->setObjectName(QLatin1String(spec.name));
        frimo::placeTwips(image, spec.left, 0, spec.width, spec.height);
        // Without tracking, Qt reports mouse moves only while a button is pressed, and hovering
        // would go unnoticed. The event filter then passes the area's events to the strip.
        image->setMouseTracking(true);
        image->installEventFilter(this);
        m_images << image;
    }

    m_combo = addList("combo_sole", 1920, 330);
    const frimo::Separators seps = separators();
    // Formats a design value with the user's separators, so that it can be read back like typed
    // text: -10 shows as -10,0 where the decimal separator is a comma.
    const auto design = [&seps](double value, const char* pattern) {
        return frimo::formatNumber(value, QLatin1String(pattern), seps);
    };
    m_tfKonz = addField("tf_konz", 1920, 735, QStringLiteral("30"));
    m_tfLuft = addField("tf_lufteintritt", 2640, 975, design(0, "0.0"));
    m_tfTs1 = addField("tf_Soleeintritt", 3600, 1290, design(-10, "0.0"));
    m_tfTs2 = addField("tf_Soleaustritt", 4890, 1380, design(-7, "0.0"));
    m_tfQo = addField("tf_QoKaelteleistung", 6270, 1335, design(20, "0.00"));
    // Carries the brine flow into the stored rows. Its first text is no number, so
    // LetInitialValues takes a flow from it only after a numeric text has been restored.
    m_tfVs = new QLineEdit(QStringLiteral("unsichtbares Hilfsfeld für die Volumenstrom Vorgabe"), this);
    m_tfVs->setObjectName(QStringLiteral("tf_VS"));
    m_tfVs->hide();

    addLabels(kLabels, 255);
    addSeparatorLines({1920, 2640, 3600, 4890, 6270, 7605}, 600);
    // Puts the mouse areas at the bottom of the stacking order, so that they do not cover the
    // labels and controls they overlap.
    for (QWidget* image : m_images)
        image->lower();

    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { onBrineChosen(); });
    // Typing in the list's edit line need not change the index, so the text has its own signal to
    // drop a result that no longer fits the input.
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString&) { dropShownResult(); });

    // s_FeldFormat below runs parallel to this list: concentration, air inlet, brine inlet, brine
    // outlet, shared field. A new field must be inserted in both, and the fixed indices in
    // reloadFormats must be adapted.
    tf_Felder = {m_tfKonz, m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo};
    m_fieldRules = {m_combo, m_tfQo, {}, {}, 0};
    // The concentration keeps the whole-number format for good; the empty entries are filled by
    // reloadFormats once a controller is there.
    s_FeldFormat = {QStringLiteral("0"), QString(), QString(), QString(), QString()};
    for (int i = 0; i < m_images.size(); ++i)
        m_helpSpots.append({kImages[i].textId, {m_images[i]}, {}});
    // These fields show the same help text as the column head above them, for example 1071 for
    // Img_SoleEin1 and m_tfTs1.
    m_helpSpots += QList<HelpSpot>{
        {2002, {m_tfLuft}, {}}, {1071, {m_tfTs1}, {}}, {1072, {m_tfTs2}, {}}, {1067, {m_tfQo}, {}}};

    // A caller's numbers replace the design values at once. Its brine has to wait for
    // LetInitialValues, because the list is still empty here.
    if (callerStart() && controler() != nullptr) {
        const Cls_LineAuswahlkrit& start = controler()->SRKAuswahlkriterien();
        m_tfKonz->setText(frimo::formatFieldNumber(start.Konz, seps));
        m_tfLuft->setText(frimo::formatFieldNumber(start.Lufteintritt, seps));
        m_tfTs1->setText(frimo::formatFieldNumber(start.SoleEintritt, seps));
        m_tfTs2->setText(frimo::formatFieldNumber(start.SoleAustritt, seps));
        m_tfQo->setText(frimo::formatFieldNumber(start.QoKaelteleistung, seps));
    }
    // From here on choosing a brine may preset its concentration; LetInitialValues suspends this
    // while it applies a caller's brine.
    b_KonzVorbelegen = true;
}

MachineParamSrk::~MachineParamSrk() = default;

// Host and core ---------------------------------------------------------------------------------

int16_t MachineParamSrk::modeCalcStandard() const {
    // A strip without a host works in capacity mode.
    return host != nullptr ? host->calcMode() : int16_t(D::I_CalcStandardQ);
}

// Asks the host anew on each call and stores nothing, so the unit follows a mode switch at once.
// Formats and captions do not, and have to be refreshed by their own methods.
int16_t MachineParamSrk::qoVsUnit() const {
    return modeCalcStandard() == D::I_CalcStandardV ? kUnitFlow : kUnitCapacity;
}

// Has to run again after a change of mode or unit system, before s_FeldFormat[4] is used. Without
// a controller the formats stay as they are.
void MachineParamSrk::reloadFormats() {
    if (controler() == nullptr) return;
    const QString temperature = controler()->LoadUnitFormat(kUnitTemp);
    s_FeldFormat[1] = temperature;
    s_FeldFormat[2] = temperature;
    s_FeldFormat[3] = temperature;
    // The shared field takes the format of the quantity it holds; a flow keeps two decimals in
    // either unit system, so that a switch there and back gives the flow typed.
    s_FeldFormat[4] =
        qoVsUnit() == kUnitFlow ? QStringLiteral("0.00") : controler()->LoadUnitFormat(qoVsUnit());
}

// Captions ----------------------------------------------------------------------------------------

void MachineParamSrk::SpracheUmsetzen() {
    SpracheUmsetzen(controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D);
}

// Loads the texts in the order of kCaptionIds, which UserControl_AddLabelBez matches by index to
// kCaptionLabels.
void MachineParamSrk::SpracheUmsetzen(int16_t language) {
    (void)language; // the texts follow the controller's language; Qt finds Cyrillic glyphs itself
    QStringList captions;
    for (int16_t id : kCaptionIds)
        captions << text(id);
    UserControl_AddLabelBez(captions);
}

// Assigns captions by position: entry 5 (text 1303) meets a null label and is skipped, entry 7
// (text 3302) goes to lbl_Soleeintritt. A shorter list leaves the remaining labels unchanged, and
// surplus captions are ignored.
void MachineParamSrk::UserControl_AddLabelBez(const QStringList& captions) {
    for (int i = 0; i < captions.size() && i < int(std::size(kCaptionLabels)); ++i)
        if (kCaptionLabels[i] != nullptr)
            if (QLabel* l = label(QLatin1String(kCaptionLabels[i]))) l->setText(captions[i]);
    SetLblQoVs();
    SetLblQoVsU();
    reloadFormats();
    // Fits once more, since SetLblQoVs fitted the captions before the unit line below was set.
    fitCaptions();
}

// A mode that is neither capacity nor flow leaves the caption empty. The label is used without a
// null test, so its name must stay in kLabels.
void MachineParamSrk::SetLblQoVs() {
    const int16_t mode = modeCalcStandard();
    QString caption;
    if (mode == D::I_CalcStandardQ)
        caption = text(3037);
    else if (mode == D::I_CalcStandardV)
        caption = text(1316);
    label(QStringLiteral("lbl_Kaelteleistung"))->setText(caption);
    fitCaptions();
}

// Sets the unit line by the same mode test as SetLblQoVs and then reloads the formats, because the
// shared field's format depends on that mode too. After a mode switch both methods are needed.
void MachineParamSrk::SetLblQoVsU() {
    const int16_t mode = modeCalcStandard();
    QString caption;
    if (mode == D::I_CalcStandardQ)
        caption = QStringLiteral("     ") + text(1325);
    else if (mode == D::I_CalcStandardV)
        caption = text(kTextVsUnit);
    label(QStringLiteral("lbl_KaelteleistungUnten"))->setText(caption);
    reloadFormats();
}

// Entry i of one list belongs to entry i of the other. The concentration is left out because it is
// a percentage in either unit system.
void MachineParamSrk::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    tfUnit = {m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo};
    tfUnitID = {kUnitTemp, kUnitTemp, kUnitTemp, qoVsUnit()};
}

// Hands out the member's address, so a conversion through the pointer changes d_QoVsSwitch itself.
// The pointer is valid only as long as the strip lives.
void MachineParamSrk::getCollUnitAsideVal(QList<double*>& values, QList<int16_t>& unitIds) {
    // The shared field's entry of the other mode: the flow in capacity mode, the capacity in flow mode.
    values = {&d_QoVsSwitch};
    unitIds = {qoVsUnit() == kUnitFlow ? kUnitCapacity : kUnitFlow};
}

// Brine list ----------------------------------------------------------------------------------------

void MachineParamSrk::SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names,
                                      const QStringList& names2, const QVector<int16_t>& konzMin,
                                      const QVector<int16_t>& konzMax, const QStringList& germanNames) {
    m_brines.fill(*m_combo, ids, names, names2, konzMin, konzMax, germanNames);
    // The entry after the first is the line's preset brine.
    if (m_combo->count() > 1) m_combo->setCurrentIndex(1);
    // Must come after the filling, since a caller's or stored brine can only be chosen from
    // entries that exist. It also overrides the preset choice made above.
    LetInitialValues();
}

// Checks ----------------------------------------------------------------------------------------------

std::optional<frimo::FieldSpec> MachineParamSrk::fieldSpec(const QLineEdit* box) const {
    // An empty result means that the box is not a number field of this strip. VerifyEingabe and
    // CheckParameterValues dereference the result untested, which holds because they pass only
    // boxes named here.
    if (box == m_tfKonz) return frimo::FieldSpec{3301, 0, 0, {}, {}, true, true, "%"};
    // The first two numbers are the text ids of the column head and its unit line, the same as in
    // kCaptionIds, so a message names the field as the user sees it.
    if (box == m_tfLuft) return frimo::FieldSpec{1301, 1302, kUnitTemp, {}, {}};
    if (box == m_tfTs1) return frimo::FieldSpec{3302, 3303, kUnitTemp, {}, {}};
    if (box == m_tfTs2) return frimo::FieldSpec{3304, 3305, kUnitTemp, {}, {}};
    // The shared field holds the heat rejection QR or, in the flow mode, the brine flow VS.
    if (box == m_tfQo)
        return qoVsUnit() == kUnitFlow
                   ? frimo::FieldSpec{1316, kTextVsUnit, kUnitFlow, 0.0, kQMax, false, true}
                   : frimo::FieldSpec{3037, 1325, kUnitCapacity, 0.0, kQMax, false, true};
    return std::nullopt;
}

// Tests only the form of the entries; the first function describes a box, the second exempts one.
// Limits and temperature order follow in VerifyEingabe and CheckParameterValues.
bool MachineParamSrk::CheckUserValueNumeric() {
    return checkFieldForms([this](const QLineEdit* box) { return fieldSpec(box); },
                           // A brine without a concentration range shows "-" there.
                           [this](const QLineEdit* box) {
                               return box == m_tfKonz && box->text().trimmed() == QLatin1String("-");
                           });
}

// Reads the limits from the product database on each call. Without a controller there is nowhere
// to show a message, and the check passes.
bool MachineParamSrk::VerifyEingabe() {
    Cls_Controler* c = controler();
    if (c == nullptr) return true;
    QSqlQuery query(frimo::g_ConnProdukt());
    bool found = false;
    double lo = 0;
    double hi = 0;
    if (query.exec(QStringLiteral("Select * From VELGO_GRENZEN WHERE Variable like 'TS1'"))) {
        while (query.next()) {
            found = true;
            if (query.value(QStringLiteral("Variable")).toString() == QLatin1String("TS1")) {
                // If several rows match, the last one read sets the limits.
                lo = double(query.value(QStringLiteral("min")).toFloat());
                hi = double(query.value(QStringLiteral("max")).toFloat());
            }
        }
    }
    // A query that fails and one that returns no row both end here, with the same message.
    if (!found) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(c->LoadString(I_MsgGrenzenLeer), frimo::kStyleCritical);
        return false;
    }
    // The table's limits are SI: the typed temperature is compared in SI, and the limits are
    // shown in the user's units.
    frimo::FieldSpec spec = *fieldSpec(m_tfTs1);
    // The limits go into a copy of the field's description, so other users of fieldSpec still get
    // it without them.
    spec.lowSI = lo;
    spec.highSI = hi;
    // Verdict and message are built from the same rule, so the limits shown are those that were
    // applied.
    const frimo::FieldRule rule = fieldRule(spec);
    const frimo::FieldVerdict verdict = frimo::judgeField(m_tfTs1->text(), rule, separators());
    if (verdict.fault != frimo::FieldFault::None) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict,
                                          m_tfTs1->text(), separators()),
                      frimo::kStyleInformation);
        // A disabled field cannot take the focus, so then only the message is shown.
        if (m_tfTs1->isEnabled()) focusField(m_tfTs1, true);
        return false;
    }
    return true;
}

MachineParamSrk::Trial MachineParamSrk::trial(int32_t brine, float conc, float tL1, float tC1,
                                              float tC2) const {
    // A replacement takes the whole call, so neither the library nor its entry point is touched.
    if (trialOverride()) return trialOverride()(brine, conc, tL1, tC1, tC2);
    // Created at the first real trial and kept for the rest of the program, so later trials reuse
    // it.
    static rating::Libraries libraries(libraryAnchor());
    auto srkqrh = libraries.entry<rating::SrkqrhFn>(rating::kVelgoSRK, "SRKQRH");
    // The unit is a fixed sample, not the article the user is looking for. The outcome therefore
    // varies only with the brine, its concentration and the three temperatures.
    HeatExchangerSrk unit{};
    unit.A = 60.0;
    unit.LA = 4.5f;
    unit.Li = 1000;
    unit.Pak = 1;
    unit.RL = 10;
    unit.Rohrsystem = 155050;
    unit.RR = 6;
    unit.TMat = 1;
    unit.TubeType = 1;
    unit.VL = 3000;
    unit.X = 6.0f;
    ErgebnisSrk out{};
    Trial result;
    // Only the truth value and the status are passed on; the computed figures in out are dropped.
    result.ok =
        srkqrh(brine, conc, 0, 0.0f, 1.0f, 5.0f, tL1, tC1, tC2, 0.0, 0.0f, &result.status, &unit, &out);
    return result;
}

// Each refusal returns at once, so the user gets one message at a time. The trial rating comes
// last because it needs a listed brine and temperatures in the right order.
void MachineParamSrk::CheckParameterValues(bool& b_Ok) {
    b_Ok = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    const auto fail = [&](const QString& message, QWidget* focus, bool selectAll = false) {
        refuse(b_Ok, message, focus, selectAll);
    };

    // A typed text that names no brine would be rated as the first brine of the catalogue.
    // A limit the catalogue does not give bounds nothing.
    const std::optional<int> pos = checkedBrine(b_Ok, m_brines, m_combo, m_tfKonz);
    if (!pos) return;
    const bool noRange = m_brines.withoutRange(*pos);

    // The shared field is checked in the unit of the quantity it holds.
    if (!checkedField(b_Ok, m_tfQo, *fieldSpec(m_tfQo))) return;

    // The three temperatures are compared in the units shown, which gives the same order as SI
    // because all share one unit. An empty field counts as 0.
    const double ts1 = number(m_tfTs1).value_or(0);
    const double ts2 = number(m_tfTs2).value_or(0);
    const double tl1 = number(m_tfLuft).value_or(0);
    // Equality is refused too, as the brine must cool down. With air at 25, brine from 40 to 35
    // passes; 40 to 40 fails here and 40 to 25 fails at the next test.
    if (ts2 >= ts1) {
        fail(text(I_MsgTs2UeberTs1), m_tfTs2);
        return;
    }
    if (ts2 <= tl1) {
        fail(text(I_MsgTl1UeberTs2), m_tfTs2);
        return;
    }

    // An empty message means that the series raise no objection to this air inlet temperature,
    // which is passed in SI.
    if (const QString message =
            seriesMessage(double(float(valueSI(m_tfLuft, kUnitTemp).value_or(0))), *fieldSpec(m_tfLuft));
        !message.isEmpty()) {
        fail(message, m_tfLuft);
        return;
    }

    // A brine without a concentration range shows "-", which is no number, and is rated at 100
    // instead.
    const float konz = noRange ? 100.0f : float(number(m_tfKonz).value_or(0));
    const auto si = [this](QLineEdit* box) { return float(valueSI(box, kUnitTemp).value_or(0)); };
    Trial result;
    try {
        // The library counts brine types without the list's offset: list id 10010 becomes type 10.
        // The temperatures must be passed as air inlet, brine inlet, brine outlet.
        result = trial(int32_t(m_brines.ids[*pos]) - 10000, konz, si(m_tfLuft), si(m_tfTs1), si(m_tfTs2));
    } catch (const RatingError& error) {
        // A missing library or entry point ends as a refusal with the error's own text, so a
        // RatingError does not reach the caller.
        fail(text(I_MsgBibliothek) + QLatin1Char('\n') + error.message(), nullptr);
        return;
    }
    // The status is looked at only when the library reports failure.
    if (result.ok) return;
    // A trial that fails stops the search, and the user learns why.
    switch (result.status) {
    case kStatusFreezes:
        fail(text(I_MsgErstarrung), nullptr);
        break;
    case kStatusBoils:
        fail(text(I_MsgSieden), nullptr);
        break;
    case kStatusUnknownBrine:
        fail(text(I_MsgSoleUnbekannt) + QStringLiteral(" (") + m_combo->currentText() + QLatin1Char(')'),
             nullptr);
        break;
    case kStatusNoBrineLibrary:
    case kStatusNoBrineEntry:
        fail(text(I_MsgBibliothek) + QStringLiteral(" (") + QString::number(result.status) + QLatin1Char(')'),
             nullptr);
        break;
    // A status without its own text is shown by number, so that it can still be told apart.
    default:
        fail(text(I_MsgProbeFehler) + QStringLiteral(" (") + QString::number(result.status) +
                 QLatin1Char(')'),
             nullptr);
        break;
    }
}

// Values --------------------------------------------------------------------------------------------

QList<QWidget*> MachineParamSrk::getCollctr() {
    // The controls that Cls_OcxValues saves and restores. The hidden field belongs here, or the
    // brine flow would be lost when the window closes.
    return {m_combo, m_tfKonz, m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo, m_tfVs};
}

// Runs after the brine list is filled. Without a controller only the formats step and the check
// flag take effect.
void MachineParamSrk::LetInitialValues() {
    reloadFormats();
    b_FeldCheck = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    // Stays off on the caller's path and is switched on again for both paths below.
    b_KonzVorbelegen = false;
    if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
        // The caller's concentration, not the brine's minimum that choosing the brine presets.
        applyCallerBrine(m_brines, m_combo, m_tfKonz);
    } else {
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        // Restoring the brine presets the concentration; a stored concentration after it wins.
        b_KonzVorbelegen = true;
        Cls_OcxValues values;
        values.LetInitialValues(rows, c->s_SepDec, S_DialogId, this);
    }
    b_KonzVorbelegen = true;
    // The window opens in capacity mode, so a restored flow becomes the value put aside for the
    // flow mode. If the hidden field holds no number, d_QoVsSwitch keeps its value.
    if (const std::optional<double> vs = number(m_tfVs)) d_QoVsSwitch = *vs;
    reloadGroups(D::I_RKL);
}

// In flow mode the capacity is swapped into the shared field just for the time of writing. With
// 12.50 shown and a capacity of 80 put aside, the row of tf_VS gets 12.50, the row of the shared
// field gets 80 in the capacity format, and the field ends up showing 12.50 again.
void MachineParamSrk::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    Cls_OcxValues values;
    if (modeCalcStandard() == D::I_CalcStandardQ) {
        values.setControlValues(c->Envirement().rstDialogValues, c->s_SepDec, S_DialogId, this, c);
        return;
    }
    // The shared field holds the brine flow; its row is the capacity's, and the window reopens
    // in capacity mode: the row keeps the capacity the flow mode put aside, not the flow.
    m_tfVs->setText(m_tfQo->text());
    const QString flow = m_tfQo->text();
    // Silences the field during the swap, so that nothing connected to it takes the temporary
    // capacity for typed input.
    const QSignalBlocker quiet(m_tfQo);
    m_tfQo->setText(frimo::formatNumber(d_QoVsSwitch, c->LoadUnitFormat(kUnitCapacity), separators()));
    values.setControlValues(c->Envirement().rstDialogValues, c->s_SepDec, S_DialogId, this, c);
    m_tfQo->setText(flow);
}

QString MachineParamSrk::getTF_Kaelteleistung() const {
    // The text as shown, in the user's units and separators; which quantity it is depends on the
    // mode.
    return m_tfQo->text();
}

void MachineParamSrk::ControlValues(Cls_UserDataFilter& filter) {
    // Fields that are empty or unreadable go into the filter as 0, so the checks should have run
    // before.
    const auto si = [this](int16_t unitId, const QLineEdit* box) { return valueSI(box, unitId).value_or(0); };
    const std::optional<int> pos = chosenPosition();
    filter.sole = pos ? m_brines.ids[*pos] : kSoleOhneAuswahl;
    filter.SoleListIndex = pos ? int16_t(*pos) : int16_t(1);
    const QString konz = m_tfKonz->text().trimmed();
    // The dash of a brine without a range, alone or followed by the decimal separator, becomes 0;
    // ControlValuesSet turns 0 back into the dash.
    filter.Konz = konz == QLatin1String("-") || konz == QStringLiteral("-") + separators().dec
                      ? 0
                      : number(m_tfKonz).value_or(0);
    // The filter keeps the air inlet as text, so it is SI but written with the user's separators,
    // and ControlValuesSet parses it the same way.
    filter.Lufteintritt = frimo::formatFieldNumber(si(kUnitTemp, m_tfLuft), separators());
    filter.TSoleEintritt = si(kUnitTemp, m_tfTs1);
    filter.TSoleAustritt = si(kUnitTemp, m_tfTs2);
    // Holds a capacity or a flow, depending on the mode; a reader needs ModeCalcStandard, set
    // below, to tell which.
    filter.Kaelteleistung = si(qoVsUnit(), m_tfQo);
    filter.s_Sole = m_combo->currentText();
    filter.s_SoleDeutsch = pos ? m_combo->itemData(*pos).toString() : QString();
    filter.s_Sole2 = pos ? m_brines.names2.value(*pos) : QString();
    filter.Berechnungsart = modeCalcStandard();
    if (host != nullptr) filter.ModeCalc = host->modeCalc();
    filter.ModeCalcStandard = modeCalcStandard();
}

void MachineParamSrk::ControlValuesSet(const Cls_UserDataFilter& filter) {
    // The filter holds SI values; the fields show the current unit system.
    if (filter.SoleListIndex >= 0 && filter.SoleListIndex < m_combo->count()) {
        // Keeps the choice from calling onBrineChosen, which would react as if the user had picked
        // the brine. An index outside the list leaves the present choice alone.
        const QSignalBlocker quiet(m_combo);
        m_combo->setCurrentIndex(filter.SoleListIndex);
    }
    const frimo::Separators seps = separators();
    m_tfKonz->setText(filter.Konz != 0 ? frimo::formatFieldNumber(filter.Konz, seps) : QStringLiteral("-"));
    const double luft = frimo::parseLocaleNumber(filter.Lufteintritt, seps).value_or(0);
    m_tfLuft->setText(shownValue(luft, kUnitTemp));
    m_tfTs1->setText(shownValue(filter.TSoleEintritt, kUnitTemp));
    m_tfTs2->setText(shownValue(filter.TSoleAustritt, kUnitTemp));
    reloadFormats();
    // The formats were reloaded just above, so entry 4 fits the current mode. Without a controller
    // or a format, shownValue does the conversion instead.
    if (controler() != nullptr && !s_FeldFormat[4].isEmpty())
        m_tfQo->setText(
            format(controler()->LoadUnitVal(filter.Kaelteleistung, qoVsUnit()).toDouble(), s_FeldFormat[4]));
    else
        m_tfQo->setText(shownValue(filter.Kaelteleistung, qoVsUnit()));
}

// Writes the number as it comes, with neither unit conversion nor the mode's format;
// SetTfQoVsValue is the one that applies the format.
void MachineParamSrk::LetLeistung(double value) {
    m_tfQo->setText(frimo::formatFieldNumber(value, separators()));
}

void MachineParamSrk::SetTfQoVsValue(double value) {
    // The mode may have changed since the last call, so the format is fetched before it is used.
    // Two decimals serve when none is loaded.
    reloadFormats();
    m_tfQo->setText(format(value, s_FeldFormat[4].isEmpty() ? QStringLiteral("0.00") : s_FeldFormat[4]));
}

std::optional<double> MachineParamSrk::shownFlowOfDuty() const {
    // Reads the field as a capacity whatever the mode says, turns it into an SI flow and converts
    // that to the shown unit. The result is empty if the capacity cannot be read, no flow can be
    // derived from it, or there is no controller.
    const std::optional<double> qr = valueSI(m_tfQo, kUnitCapacity);
    const std::optional<double> flow = qr ? brineFlowOfDuty(*qr) : std::nullopt;
    if (!flow || controler() == nullptr) return std::nullopt;
    return controler()->LoadUnitVal(*flow, kUnitFlow).toDouble();
}

void MachineParamSrk::setEnableQR(bool enabled) {
    m_tfQo->setEnabled(enabled);
}
