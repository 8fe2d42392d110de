/*
 * Input strip of the brine window: it takes the brine, its concentration, the air and brine
 * temperatures, the humidity and either a capacity or a brine flow. CheckParameterValues tests the
 * entries and ends with a trial rating; ControlValues then turns the fields into SI values in the
 * user filter, and ControlValuesSet goes the other way. The host's calculation mode decides which
 * of the two fields sharing the last place counts. Most lists here are matched by position, so
 * fields, formats, captions and units must be changed together.
 */
#include "selection/lks/MachineParamLKS.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/RatingEngine.h"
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

#include <cmath>

// Key under which the strip's stored values are both read in LetInitialValues and written in
// setControlValues; changing it cuts the strip off from values stored before.
const QString MachineParamLKS::S_DialogId = QStringLiteral("MachineParamLKS");

namespace {

using D = Cls_Definitions;

constexpr int16_t kUnitTemp = 1;
/// The brine flow is a liquid flow: m³/h with two decimals, gpm under US units.
constexpr int16_t kUnitFlow = 13;
/// "VS [m³/h]", "VS [gpm]".
constexpr int16_t kTextVsUnit = 3220;
/// The flow field's format in either unit system: a switch there and back gives the flow typed.
const QString kFlowFormat = QStringLiteral("0.00");
constexpr int16_t kUnitCapacity = 8;
constexpr double kQoMax = 999.0;
/// Status words of the trial rating: the brine freezes, boils, or its data cannot be loaded.
constexpr int16_t kStatusFreezes = 101;
constexpr int16_t kStatusBoils = 102;
constexpr int16_t kStatusNoBrineLibrary = 120;
constexpr int16_t kStatusNoBrineEntry = 121;

// A single function shared by all strips, created on first use and empty until set. An empty one
// means that the rating library is called.
MachineParamLKS::TrialFunction& trialOverride() {
    static MachineParamLKS::TrialFunction function;
    return function;
}

// Captions at top 0, unit captions at top 240, in the order of UserControl_AddLabelBez. The
// brine temperatures take the room their captions need in every language ("Выход
// хладоносителя"); the brine list keeps room for the longest brine name.
const LineStrip::LabelSpec kLabels[] = {
    {"lbl_sole", 0, 0, 1670, true},
    {"lbl_konz1", 1670, 0, 720, true},
    {"lbl_konz2", 1670, 240, 720, false},
    {"lbl_Lufteintritt", 2390, 0, 960, true},
    {"lbl_lufteintrittprozent", 2390, 240, 960, false},
    {"lbl_Feuchte", 3350, 0, 1080, true},
    {"lbl_FeuchteUnten", 3350, 240, 1080, false},
    {"lbl_Soleeintritt", 4430, 0, 1290, true},
    {"lbl_SoleeintrittUnten", 4430, 240, 1290, false},
    {"lbl_Soleaustritt", 5720, 0, 1380, true},
    {"Lbl_SoleaustrittUnten", 5720, 240, 1380, false},
    {"lbl_Kaelteleistung", 7100, 0, 1320, true},
    {"lbl_KaelteleistungUnten", 7100, 240, 1320, false},
};

// Matched by position with kOrder in UserControl_AddLabelBez: entry 1 (3301) goes to lbl_konz1 and
// entry 2 (1397) to lbl_konz2. 1397 stands twice because concentration and humidity share that
// caption. The two capacity captions are missing because they depend on the mode.
const int16_t kCaptionIds[] = {3300, 3301, 1397, 1301, 1302, 1303, 1397, 3302, 3303, 3304, 3305};

} // namespace

// Takes effect for strips that already exist too; passing an empty function brings the library
// call back.
void MachineParamLKS::setTrialFunction(TrialFunction function) {
    trialOverride() = std::move(function);
}

MachineParamLKS::MachineParamLKS(QWidget* parent) : BrineStrip(QStringLiteral("MachineParamlks"), parent) {
    m_imgKMit = new QWidget(this);
    m_imgKMit->setObjectName(QStringLiteral("ImgKMit"));
    frimo::placeTwips(m_imgKMit, 0, 0, 1685, 735);
    // With tracking on, Qt reports mouse moves over the image without a pressed button; the strip
    // receives them through the event filter.
    m_imgKMit->setMouseTracking(true);
    m_imgKMit->installEventFilter(this);

    m_combo = addList("combo_sole", 1670, 315);
    // The design values in the user's number format: a field that no stored value or caller
    // fills (the hidden flow field of a caller's start) must pass the number check.
    const frimo::Separators seps = separators();
    const auto design = [&seps](double value, const char* pattern) {
        return frimo::formatNumber(value, QLatin1String(pattern), seps);
    };
    m_tfKonz = addField("tf_konz", 1670, 735, QStringLiteral("30"));
    m_tfLuft = addField("tf_lufteintritt", 2390, 975, design(0, "0.0"));
    m_tfFeuchte = addField("tf_Feuchte", 3350, 1095, QStringLiteral("85"));
    m_tfTs1 = addField("tf_Soleeintritt", 4430, 1305, design(-10, "0.0"));
    m_tfTs2 = addField("tf_Soleaustritt", 5720, 1395, design(-7, "0.0"));
    m_tfQo = addField("tf_QoKaelteleistung", 7100, 1335, QStringLiteral("20"));
    // Lies exactly over the capacity field, same left edge and width. It starts hidden, and
    // SetLblQoVs keeps one of the two in view.
    m_tfVs = addField("tf_VsVorgabe", 7100, 1335, design(20, "0.00"));
    m_tfVs->hide();

    addLabels(kLabels, 240);
    addSeparatorLines({1670, 2390, 3350, 4430, 5720, 7100, 8420}, 870);
    // The image shares its area with the brine caption, so it goes beneath its siblings and does
    // not cover them.
    m_imgKMit->lower();

    // Connected before any brine is in the list, so the preset chosen in SetKaeltemittel also runs
    // onBrineChosen. Typing in the box raises the second signal, which drops the shown result.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { onBrineChosen(); });
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString&) { dropShownResult(); });

    // The order fixes the indexes used in s_FeldFormat and reloadFormats: 0 concentration, 1 air,
    // 2 humidity, 3 and 4 brine temperatures, 5 capacity, 6 flow.
    tf_Felder = {m_tfKonz, m_tfLuft, m_tfFeuchte, m_tfTs1, m_tfTs2, m_tfQo, m_tfVs};
    // The flow field, shown in flow mode in the capacity's place, drops a shown result when
    // typed into as every other field does; it is checked with the search, not when left.
    m_fieldRules = {m_combo, m_tfQo, {m_tfVs}, {m_tfVs}, 1069};
    // Concentration and humidity are whole numbers in either unit system. The empty entries are
    // filled by reloadFormats once a controller is there.
    s_FeldFormat = {QStringLiteral("0"), QString(), QStringLiteral("0"), QString(), QString(),
                    QString(),           QString()};
    m_helpSpots = {{1069, {m_imgKMit}, {QStringLiteral("lbl_sole")}},
                   {1068, {m_tfKonz}, {QStringLiteral("lbl_konz*")}},
                   {2002, {m_tfLuft}, {QStringLiteral("lbl_Lufteintritt")}},
                   {1070, {m_tfFeuchte}, {QStringLiteral("lbl_Feuchte")}},
                   {1071, {m_tfTs1}, {QStringLiteral("lbl_Soleeintritt")}},
                   {1072, {m_tfTs2}, {QStringLiteral("lbl_Soleaustritt")}},
                   {2003, {m_tfQo}, {QStringLiteral("lbl_Kaelteleistung")}}};

    // A caller's values replace the design values set above. They bring no flow, so the flow field
    // keeps its design value of 20.
    if (callerStart() && controler() != nullptr) {
        const Cls_LineAuswahlkrit& start = controler()->LKSAuswahlkriterien();
        m_tfKonz->setText(frimo::formatFieldNumber(start.Konz, seps));
        m_tfLuft->setText(frimo::formatFieldNumber(start.Lufteintritt, seps));
        m_tfFeuchte->setText(frimo::formatFieldNumber(start.RelFeuchte, seps));
        m_tfTs1->setText(frimo::formatFieldNumber(start.SoleEintritt, seps));
        m_tfTs2->setText(frimo::formatFieldNumber(start.SoleAustritt, seps));
        m_tfQo->setText(frimo::formatFieldNumber(start.QoKaelteleistung, seps));
    }
    // Switched on last, after the fields have received their starting values.
    b_KonzVorbelegen = true;
}

MachineParamLKS::~MachineParamLKS() = default;

// Host and core ---------------------------------------------------------------------------------

int16_t MachineParamLKS::modeCalcStandard() const {
    // Without a host the strip works in capacity mode, the state the constructor sets up.
    return host != nullptr ? host->calcMode() : int16_t(D::I_CalcQo);
}

void MachineParamLKS::reloadFormats() {
    if (controler() == nullptr) return;
    // The three temperature fields share one format, while the flow keeps its fixed one. Entries 0
    // and 2 have no unit and are not reloaded.
    const QString temperature = controler()->LoadUnitFormat(kUnitTemp);
    s_FeldFormat[1] = temperature;
    s_FeldFormat[3] = temperature;
    s_FeldFormat[4] = temperature;
    s_FeldFormat[5] = controler()->LoadUnitFormat(kUnitCapacity);
    s_FeldFormat[6] = kFlowFormat;
}

// Captions ----------------------------------------------------------------------------------------

void MachineParamLKS::SpracheUmsetzen() {
    SpracheUmsetzen(controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D);
}

void MachineParamLKS::SpracheUmsetzen(int16_t language) {
    (void)language; // the texts follow the controller's language; Qt finds Cyrillic glyphs itself
    QStringList captions;
    for (int16_t id : kCaptionIds)
        captions << text(id);
    UserControl_AddLabelBez(captions);
}

void MachineParamLKS::UserControl_AddLabelBez(const QStringList& captions) {
    static const char* const kOrder[] = {"lbl_sole",
                                         "lbl_konz1",
                                         "lbl_konz2",
                                         "lbl_Lufteintritt",
                                         "lbl_lufteintrittprozent",
                                         "lbl_Feuchte",
                                         "lbl_FeuchteUnten",
                                         "lbl_Soleeintritt",
                                         "lbl_SoleeintrittUnten",
                                         "lbl_Soleaustritt",
                                         "Lbl_SoleaustrittUnten"};
    // A short list leaves the remaining captions as they are and surplus texts are ignored, so a
    // mismatch with kCaptionIds shows up only as a wrong or stale caption.
    for (int i = 0; i < captions.size() && i < int(std::size(kOrder)); ++i)
        if (QLabel* l = label(QLatin1String(kOrder[i]))) l->setText(captions[i]);
    // These follow the mode and the unit system rather than the passed texts, so they are renewed
    // with every caption change; the widths are fitted once all texts are in place.
    SetLblQoVs();
    SetLblQoVsU();
    reloadFormats();
    fitCaptions();
}

// Swaps caption and field together, so the caption names the field in view. Any mode other than
// the two leaves both as they were. The label is used without a null check, so its name must stay
// in kLabels.
void MachineParamLKS::SetLblQoVs() {
    const int16_t mode = modeCalcStandard();
    if (mode == D::I_CalcQo) {
        label(QStringLiteral("lbl_Kaelteleistung"))->setText(text(1307));
        m_tfQo->show();
        m_tfVs->hide();
    } else if (mode == D::I_CalcVs) {
        label(QStringLiteral("lbl_Kaelteleistung"))->setText(text(1316));
        m_tfVs->show();
        m_tfQo->hide();
    }
    fitCaptions();
}

void MachineParamLKS::SetLblQoVsU() {
    const int16_t mode = modeCalcStandard();
    if (mode == D::I_CalcQo)
        label(QStringLiteral("lbl_KaelteleistungUnten"))->setText(text(1308));
    else if (mode == D::I_CalcVs)
        label(QStringLiteral("lbl_KaelteleistungUnten"))->setText(text(kTextVsUnit));
}

// The two lists run in parallel: entry 3 of the second gives the unit of entry 3 of the first, the
// capacity. Concentration and humidity are left out, as they read the same in both unit systems.
void MachineParamLKS::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    tfUnit = {m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo, m_tfVs};
    tfUnitID = {kUnitTemp, kUnitTemp, kUnitTemp, kUnitCapacity, kUnitFlow};
}

// Brine list ----------------------------------------------------------------------------------------

void MachineParamLKS::SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names,
                                      const QStringList& names2, const QVector<int16_t>& konzMin,
                                      const QVector<int16_t>& konzMax, const QStringList& germanNames) {
    // The list chooses nothing by itself: only the preset brine is chosen, as by the user.
    m_brines.fill(*m_combo, ids, names, names2, konzMin, konzMax, germanNames);
    // indexOf gives -1 when the preset brine is not in the list; then nothing is chosen here.
    const int preset = int(ids.indexOf(I_SoleVorgabe));
    if (preset >= 0) m_combo->setCurrentIndex(preset);
}

// Checks ----------------------------------------------------------------------------------------------

std::optional<frimo::FieldSpec> MachineParamLKS::fieldSpec(const QLineEdit* box) const {
    // Gives the captions, unit and limits by which a field is checked: humidity 0 to 100, capacity
    // up to kQoMax, flow with a lower limit only. Temperatures have no limits here, since
    // CheckParameterValues compares them with each other. That method dereferences the answer
    // directly, so a field it checks needs a branch here.
    if (box == m_tfKonz) return frimo::FieldSpec{3301, 0, 0, {}, {}, true, true, "%"};
    if (box == m_tfLuft) return frimo::FieldSpec{1301, 1302, kUnitTemp, {}, {}};
    if (box == m_tfFeuchte) return frimo::FieldSpec{1303, 0, 0, 0.0, 100.0, true, true, "%"};
    if (box == m_tfTs1) return frimo::FieldSpec{3302, 3303, kUnitTemp, {}, {}};
    if (box == m_tfTs2) return frimo::FieldSpec{3304, 3305, kUnitTemp, {}, {}};
    if (box == m_tfQo) return frimo::FieldSpec{1307, 1308, kUnitCapacity, 0.0, kQoMax, false, true};
    if (box == m_tfVs) return frimo::FieldSpec{1316, kTextVsUnit, kUnitFlow, 0.0, {}, false};
    return std::nullopt;
}

bool MachineParamLKS::CheckUserValueNumeric() {
    return checkFieldForms([this](const QLineEdit* box) { return fieldSpec(box); },
                           // A brine without a concentration range shows "-" there.
                           [this](const QLineEdit* box) {
                               return box == m_tfKonz && box->text().trimmed() == QLatin1String("-");
                           });
}

// Rates one fixed sample unit with the user's brine, concentration and temperatures, only to learn
// whether the brine works at that point. The status word is the whole answer; the rated values in
// out are dropped. A function set through setTrialFunction takes the library's place.
int16_t MachineParamLKS::trialStatus(int32_t brine, float conc, float tL1, float tC1, float tC2) const {
    if (trialOverride()) return trialOverride()(brine, conc, tL1, tC1, tC2);
    // Loaded on the first call that gets here and kept for the rest of the program, so later
    // checks do not load it again.
    static rating::Libraries libraries(libraryAnchor());
    auto slkqrh = libraries.entry<rating::SlkqrhFn>(rating::kVelgoSLK, "SLKQRH");
    SlkEingabe unit{};
    unit.Flaeche = 60.0;
    unit.la_tat = 4.5f;
    unit.Li = 1000;
    unit.LwA = 0;
    unit.Pakete = 1;
    unit.RL = 10;
    unit.Rohrsys = 155050;
    unit.RR = 6;
    unit.TMat = 1;
    unit.TubeType = 1;
    unit.VL = 3000;
    unit.X = 6.0f;
    unit.XOpt = 0;
    SlkAusgabe out{};
    int16_t status = 0;
    // The sample is rated in capacity mode with a humidity of 85, whatever the window's mode and
    // fields say.
    slkqrh(brine, conc, D::I_CalcQo, 0.0f, 1.0f, 0.0f, 85.0f, 5.0f, tL1, tC1, tC2, 0.0, &status, &unit, &out);
    return status;
}

// Runs from cheap to costly: brine, main quantity, humidity, temperature order, series and fins,
// then the trial rating. The first failure reports and ends the check, so later steps can rely on
// the earlier ones. Without a controller b_Ok stays true and nothing is tested.
void MachineParamLKS::CheckParameterValues(bool& b_Ok) {
    b_Ok = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    const auto fail = [&](const QString& message, QWidget* focus, bool selectAll = false) {
        refuse(b_Ok, message, focus, selectAll);
    };

    // A typed text that names no brine cannot be rated: the search is refused.
    const std::optional<int> pos = checkedBrine(b_Ok, m_brines, m_combo, m_tfKonz);
    // No position means that checkedBrine has already refused the search; m_brines must not be
    // indexed then.
    if (!pos) return;
    const bool noRange = m_brines.withoutRange(*pos);

    // Used when the capacity or flow fails, so that no result stays in view beside a rejected main
    // value; the other checks leave the grid alone.
    const auto hideGrid = [this] {
        if (host != nullptr && host->DataGrid1() != nullptr) host->DataGrid1()->setVisible(false);
    };
    if (modeCalcStandard() == D::I_CalcVs) {
        // The flow mode gives the brine flow: that field is checked, not the hidden capacity.
        if (!checkedField(b_Ok, m_tfVs, *fieldSpec(m_tfVs))) {
            hideGrid();
            return;
        }
    } else if (!checkedField(b_Ok, m_tfQo, *fieldSpec(m_tfQo))) {
        hideGrid();
        return;
    }
    if (!checkedField(b_Ok, m_tfFeuchte, *fieldSpec(m_tfFeuchte), false)) return;

    // Read in the unit shown on screen. That is enough for the two order checks below, because °C
    // and °F sort temperatures alike.
    const float ts1 = float(number(m_tfTs1).value_or(0));
    const float ts2 = float(number(m_tfTs2).value_or(0));
    const float tl1 = float(number(m_tfLuft).value_or(0));
    // Equal temperatures are refused too: the brine must warm up, as from -10 to -7. The next
    // check wants the air above the outlet, so with -7 an air temperature of -7 fails and 0
    // passes.
    if (!(ts2 > ts1)) {
        fail(text(I_MsgTs2UeberTs1), m_tfTs2);
        return;
    }
    if (!(ts2 < tl1)) {
        fail(text(I_MsgTl1UeberTs2), m_tfTs2);
        return;
    }
    // The margin is 2 K: in US units the shown numbers are °F, where 2 would be only 1.1 K.
    const auto si = [this](QLineEdit* box) { return float(valueSI(box, kUnitTemp).value_or(0)); };
    // Air at 23 °F and brine entering at 21 °F are -5.0 and -6.1 °C, a gap of 1.1 K, and are
    // refused. Exactly 2 K passes, as with -8 and -10 °C.
    if (si(m_tfLuft) < si(m_tfTs1) + 2.0f) {
        fail(text(I_MsgTl1UeberTs1Plus2), m_tfTs2);
        return;
    }

    // An empty message means that series and fins suit the air temperature. The SI value is
    // passed, so the answer does not depend on the unit system on screen.
    if (const QString message = seriesAndFinMessage(double(si(m_tfLuft)), *fieldSpec(m_tfLuft));
        !message.isEmpty()) {
        fail(message, m_tfLuft);
        return;
    }

    // A brine without a range shows "-", which is no number, so the trial gets 100 for it.
    const float konz = noRange ? 100.0f : float(number(m_tfKonz).value_or(0));
    int16_t status = 0;
    try {
        // List ids lie 10000 above the numbers passed to the rating: id 10003 is passed as 3.
        status =
            trialStatus(int32_t(m_brines.ids[*pos]) - 10000, konz, si(m_tfLuft), si(m_tfTs1), si(m_tfTs2));
    } catch (const RatingError& error) {
        // Without the rating library no unit can be rated: no search.
        fail(text(I_MsgBibliothek) + QLatin1Char('\n') + error.message(), nullptr);
        return;
    }
    // Only these four status words refuse the search; any other value lets it go on.
    if (status == kStatusFreezes) {
        fail(text(I_MsgErstarrung), nullptr);
    } else if (status == kStatusBoils) {
        fail(text(I_MsgSieden), nullptr);
    } else if (status == kStatusNoBrineLibrary || status == kStatusNoBrineEntry) {
        // The library could not load the brine properties: every rating would fail alike.
        fail(text(I_MsgBibliothek) + QStringLiteral("\n") + QString::number(status), nullptr);
    }
}

// Values --------------------------------------------------------------------------------------------

QList<QWidget*> MachineParamLKS::getCollctr() {
    return {m_combo, m_tfKonz, m_tfLuft, m_tfFeuchte, m_tfTs1, m_tfTs2, m_tfQo, m_tfVs};
}

// False when there is no host or its window has no invokable method of that name. The direct
// connection makes the switch finish before the call returns, so the caller can read the new mode
// at once.
bool MachineParamLKS::callMnu_ItemQoVsCalcMode_Click() {
    // The window's capacity/flow switch, called by name as every line's strip does.
    return host != nullptr &&
           QMetaObject::invokeMethod(host->widget(), "callMnu_ItemQoVsCalcMode_Click", Qt::DirectConnection);
}

void MachineParamLKS::LetInitialValues() {
    reloadFormats();
    b_FeldCheck = true;
    // Lowered while values are put into the fields and raised again on both ways out, including
    // the early return without a controller.
    b_KonzVorbelegen = false;
    Cls_Controler* c = controler();
    if (c == nullptr) {
        b_KonzVorbelegen = true;
        return;
    }
    // After a caller's start the constructor has already filled the fields, so just the brine and
    // its concentration remain; loading the stored dialog values here would overwrite the caller's
    // numbers.
    if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
        applyCallerBrine(m_brines, m_combo, m_tfKonz);
    } else {
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        Cls_OcxValues values;
        values.LetInitialValues(rows, c->s_SepDec, S_DialogId, this);
    }
    b_KonzVorbelegen = true;
    reloadGroups(D::I_LKS);
}

void MachineParamLKS::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    Cls_OcxValues values;
    values.setControlValues(c->Envirement().rstDialogValues, c->s_SepDec, S_DialogId, this, c);
}

// Writes SI values whatever unit system is on screen, which is what ControlValuesSet expects back.
// It does not validate: an unreadable number becomes 0, so the checks have to run first.
void MachineParamLKS::ControlValues(Cls_UserDataFilter& filter) {
    Cls_Controler* c = controler();
    Cls_Units units;
    if (c != nullptr) units.init(c->GetEnvt());
    const auto si = [&](int16_t unitId, const QLineEdit* box) {
        return units.valSI(unitId, number(box).value_or(0)).toDouble();
    };
    // Empty when the box holds no brine of the list. The filter then gets I_SoleOhneAuswahl as its
    // brine, and the German and second names stay empty.
    const std::optional<int> pos = chosenPosition();
    filter.sole = pos ? m_brines.ids[*pos] : I_SoleOhneAuswahl;
    filter.SoleListIndex = pos ? int16_t(*pos) : int16_t(1);
    // "-" is stored as 0, and ControlValuesSet turns 0 back into "-".
    filter.Konz = m_tfKonz->text().trimmed() == QLatin1String("-") ? 0 : number(m_tfKonz).value_or(0);
    // The filter keeps this temperature as text, written with the user's separators;
    // ControlValuesSet must parse it with the same ones.
    filter.Lufteintritt = frimo::formatFieldNumber(si(kUnitTemp, m_tfLuft), separators());
    filter.Feuchte = number(m_tfFeuchte).value_or(0);
    filter.TSoleEintritt = si(kUnitTemp, m_tfTs1);
    filter.TSoleAustritt = si(kUnitTemp, m_tfTs2);
    // One filter field carries either quantity, depending on which box is in view. isVisibleTo
    // asks about the box within the strip, so the answer also holds while the window itself is not
    // shown.
    filter.Kaelteleistung = m_tfVs->isVisibleTo(this) ? si(kUnitFlow, m_tfVs) : si(kUnitCapacity, m_tfQo);
    filter.s_Sole = m_combo->currentText();
    filter.s_SoleDeutsch = pos ? m_combo->itemData(*pos).toString() : QString();
    filter.s_Sole2 = pos ? m_brines.names2.value(*pos) : QString();
    filter.Berechnungsart = modeCalcStandard();
    if (host != nullptr) filter.ModeCalc = host->modeCalc();
    filter.ModeCalcStandard = modeCalcStandard();
}

void MachineParamLKS::ControlValuesSet(const Cls_UserDataFilter& filter) {
    // The filter holds SI values; the fields show the current unit system.
    if (filter.SoleListIndex >= 0 && filter.SoleListIndex < m_combo->count())
        m_combo->setCurrentIndex(filter.SoleListIndex);
    // The brine is selected before the concentration is written: choosing one runs onBrineChosen,
    // and the filter's concentration has to be the last word.
    const frimo::Separators seps = separators();
    m_tfKonz->setText(filter.Konz != 0 ? frimo::formatFieldNumber(filter.Konz, seps) : QStringLiteral("-"));
    const double luft = frimo::parseLocaleNumber(filter.Lufteintritt, seps).value_or(0);
    m_tfLuft->setText(shownValue(luft, kUnitTemp));
    m_tfTs1->setText(shownValue(filter.TSoleEintritt, kUnitTemp));
    m_tfTs2->setText(shownValue(filter.TSoleAustritt, kUnitTemp));
    // In the flow mode the filter's capacity holds the brine flow: it goes to the flow field.
    if (modeCalcStandard() == D::I_CalcVs)
        m_tfVs->setText(
            controler() != nullptr
                ? format(controler()->LoadUnitVal(filter.Kaelteleistung, kUnitFlow).toDouble(), kFlowFormat)
                : shownValue(filter.Kaelteleistung, kUnitFlow));
    else
        m_tfQo->setText(shownValue(filter.Kaelteleistung, kUnitCapacity));
}

// Formats without converting, so the value must already be in the unit on screen.
// ControlValuesSet, in contrast, starts from SI values.
void MachineParamLKS::LetLeistung(double value) {
    if (controler() == nullptr) {
        m_tfQo->setText(frimo::formatFieldNumber(value, separators()));
        return;
    }
    m_tfQo->setText(format(value, controler()->LoadUnitFormat(kUnitCapacity)));
}

// Writes to the capacity field in either mode, even while the flow field covers it; rerate()
// brings the new capacity here. With no format loaded yet, two decimals are used.
void MachineParamLKS::SetTfQoVsValue(double value) {
    m_tfQo->setText(
        format(value, s_FeldFormat.value(5).isEmpty() ? QStringLiteral("0.00") : s_FeldFormat[5]));
}

// Derives the brine flow from the capacity in the strip, so that the flow field holds a matching
// value. If the capacity is unreadable, no flow can be derived or there is no controller, the
// field is emptied rather than left with an old number.
void MachineParamLKS::SetVsOfDuty() {
    const std::optional<double> qo = valueSI(m_tfQo, kUnitCapacity);
    const std::optional<double> flow = qo ? brineFlowOfDuty(*qo) : std::nullopt;
    if (!flow || controler() == nullptr) {
        m_tfVs->setText(QString());
        return;
    }
    // To two decimals, as the field is designed: the unit's display format may round a flow of
    // 3.28 m³/h to 3.
    m_tfVs->setText(format(controler()->LoadUnitVal(*flow, kUnitFlow).toDouble(), kFlowFormat));
}

// Both fields are switched, though one is hidden, so a later change of mode does not bring up a
// field in the wrong state.
void MachineParamLKS::setEnableQR(bool enabled) {
    m_tfVs->setEnabled(enabled);
    m_tfQo->setEnabled(enabled);
}
