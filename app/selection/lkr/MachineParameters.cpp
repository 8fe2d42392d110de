/*
 * Runs the input strip of the DX coolers: refrigerant, calculation type, temperatures and capacity
 * are entered, checked and handed to the user filter. Signals of the boxes, options and list keep
 * the two difference fields, the shown column and the series pickers in step. LetInitialValues has
 * to run before CheckParameterValues, because it fetches the table of series and fin classes used
 * there. ControlValues converts the shown numbers to SI for the filter, and setControlValues
 * writes changed entries back to the stored dialog rows.
 */
#include "selection/lkr/MachineParameters.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/OptionPanel.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"
#include "core/model/Cls_Units.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/NumberFormat.h"
#include "rating/RatingLibraries.h"
#include "selection/BlockHost.h"
#include "selection/common/StripFields.h"
#include "selection/lkr/FormLKR.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include <cmath>

// Serves as the object name and also as the key under which the strip's values are found in the
// stored dialog rows, so a change would lose the stored entries.
const QString MachineParameters::S_DialogId = QStringLiteral("MachineParameters");

namespace {

using D = Cls_Definitions;

// Unit ids for the conversions and number formats. The unit texts in the messages are asked for
// with "#1#" and "#8#", which have to stay in step with these two.
constexpr int16_t kUnitTemp = 1;
constexpr int16_t kUnitCapacity = 8;

const QString kR744 = QStringLiteral("R744");

// One function shared by all strips. While it is empty, checkVT calls the rating library.
MachineParameters::CheckVtFunction& checkVtOverride() {
    static MachineParameters::CheckVtFunction function;
    return function;
}

const void*& libraryAnchor() {
    static const void* anchor = nullptr;
    return anchor;
}

/// True when the refrigerant's name names R744 after its first character ("R744", "R-744").
bool names744(const QString& name) {
    return name.indexOf(QLatin1String("744"), 1) >= 0;
}

struct LabelSpec {
    const char* name;
    int left, top, width;
    int16_t id;
};

// Captions in the order of UserControl_AddLabelBez; places in twips.
const LabelSpec kLabels[] = {
    {"lbl_Kaeltemi", 75, 0, 1200, 1300},       {"lbl_Luft1", 1400, 0, 1440, 1301},
    {"lbl_Luft2", 1400, 240, 1440, 1302},      {"lbl_Raum1", 1400, 0, 1440, 1312},
    {"lbl_Raum2", 1400, 240, 1440, 1313},      {"lbl_4", 2930, 0, 1240, 1305},
    {"lbl_5", 2930, 240, 1240, 1306},          {"lbl_6", 4250, 0, 1360, 1307},
    {"lbl_7", 4250, 240, 1360, 1308},          {"lbl_8", 5690, 0, 1960, 1100},
    {"lbl_Dt", 5690, 240, 1960, 1310},         {"lbl_Td", 5690, 240, 1960, 1311},
    {"lbl_OptDt", 360, 240, 330, 1314},        {"lbl_OptTd", 360, 600, 330, 1315},
    {"lbl_RelFeuchte", 3000, 960, 1300, 1303}, {"lbl_RelFeuchteProzent", 3120, 1200, 1200, 1304},
};

/// One bound of a range message, already shown in the current unit system.
struct Bound {
    // The number is already converted and formatted, so rangeText joins texts and does no
    // arithmetic.
    QString text;
    bool inclusive = true;
};

/// The allowed range of a field as the check compares it: "-40,0 ≤ RT ≤ 25,0 °C",
/// "0,00 < Qo ≤ 999,00 kW"; a side without a bound is left out ("TL1 ≤ 25,0 °C").
QString rangeText(const std::optional<Bound>& low, const QString& symbol, const std::optional<Bound>& high,
                  const QString& unit) {
    // The same sign serves both sides, since the symbol stands between the bounds: it follows the
    // lower text and precedes the upper one.
    const auto sign = [](const Bound& b) {
        return b.inclusive ? QStringLiteral(" ≤ ") : QStringLiteral(" < ");
    };
    QString range;
    if (low) range += low->text + sign(*low);
    range += symbol;
    if (high) range += sign(*high) + high->text;
    return range + QLatin1Char(' ') + unit;
}

// Caption ids of the fields whose range a message names.
constexpr int16_t kCaptionTL1 = 1302;
constexpr int16_t kCaptionRT = 1313;
constexpr int16_t kCaptionTo = 1306;
constexpr int16_t kCaptionQo = 1308;

} // namespace

void MachineParameters::setCheckVtFunction(CheckVtFunction function) {
    checkVtOverride() = std::move(function);
}

// Has to be called before the first checkVT that reaches the library, because the library object
// there is built once with the anchor known at that moment.
void MachineParameters::setLibraryAnchor(const void* anchor) {
    libraryAnchor() = anchor;
}

MachineParameters::MachineParameters(QWidget* parent) : QWidget(parent) {
    setObjectName(S_DialogId);
    // The host comes first: the number formats used for the first texts below ask the host's
    // controller for its separators.
    host = frimo::hostWindowOf(this);
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto makeEdit = [this](const char* name, int left, int width, const QString& initial) {
        auto* edit = new QLineEdit(initial, this);
        edit->setObjectName(QLatin1String(name));
        edit->setAlignment(Qt::AlignCenter);
        // All boxes start in one row at 480 twips; the humidity box is moved to its own row
        // afterwards.
        frimo::placeTwips(edit, left, 480, width, 315);
        edit->installEventFilter(this);
        edit->setMouseTracking(true);
        return edit;
    };
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("combo_kaeltemittel"));
    frimo::placeTwips(m_combo, 0, 480, 1320, 330);
    m_combo->installEventFilter(this);
    // The first values in the program's own number format: a caller start that names no air
    // inlet keeps this one, and the check reads it with the same separators.
    m_tfLuft = makeEdit("tf_Lufteintritt", 1320, 1575, format(0, QStringLiteral("0.0")));
    // Lies exactly on the air inlet box. The calculation type decides which of the two is visible,
    // so both need the same place and width.
    m_tfTraum = makeEdit("tf_Traum", 1320, 1575, format(0, QStringLiteral("0.0")));
    m_tfVerdampf = makeEdit("tf_Verdampf", 2880, 1335, QStringLiteral("-8"));
    m_tfQo = makeEdit("tf_QoKaelteleistung", 4200, 1455, format(5, QStringLiteral("0.00")));
    m_tfDt1 = makeEdit("tf_tdeltadt1", 5640, 2055, QString());
    m_tfTd = makeEdit("tf_tdeltatd", 5625, 2055, QString());
    m_tfFeuchte = makeEdit("tf_RelFeuchte", 2880, 1455, QStringLiteral("85 %"));
    frimo::placeTwips(m_tfFeuchte, 2880, 1440, 1455, 315);
    m_tfFeuchte->setReadOnly(true);
    m_tfFeuchte->hide();
    m_tfTd->hide();

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFlat(true);
    m_frame->setStyleSheet(QStringLiteral("QGroupBox { border: 0; }"));
    frimo::placeTwips(m_frame, 7680, 0, 735, 900);
    m_frame->setMouseTracking(true);
    m_frame->installEventFilter(this);
    m_optDt1 = new QRadioButton(m_frame);
    m_optDt1->setObjectName(QStringLiteral("opt_dt1"));
    frimo::placeTwips(m_optDt1, 60, 240, 260, 260);
    m_optTd = new QRadioButton(m_frame);
    m_optTd->setObjectName(QStringLiteral("opt_td"));
    frimo::placeTwips(m_optTd, 60, 600, 260, 260);
    for (QRadioButton* option : {m_optDt1, m_optTd}) {
        option->setMouseTracking(true);
        option->installEventFilter(this);
    }

    for (const LabelSpec& spec : kLabels) {
        // The two option captions are children of the frame, so their places in kLabels count from
        // the frame's corner and not from the strip's.
        const bool inFrame = QLatin1String(spec.name).startsWith(QLatin1String("lbl_Opt"));
        auto* label = new QLabel(inFrame ? static_cast<QWidget*>(m_frame) : this);
        label->setObjectName(QLatin1String(spec.name));
        QFont bold = font;
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(inFrame ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
        frimo::placeTwips(label, spec.left, spec.top, spec.width, 240);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_labels << label;
        // m_labels and m_labelIds grow together; the same index in both belongs to one row of
        // kLabels, on which the captions rely.
        m_labelIds << spec.id;
    }
    for (const char* hidden : {"lbl_Raum1", "lbl_Raum2", "lbl_Td", "lbl_RelFeuchte", "lbl_RelFeuchteProzent"})
        label(QLatin1String(hidden))->hide();

    // The two mouse-over areas of the refrigerant and difference columns, under the labels.
    m_image2 = new QWidget(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image1 = new QWidget(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    frimo::placeTwips(m_image2, 0, 0, 1320, 470);
    frimo::placeTwips(m_image1, 5640, 0, 2055, 470);
    for (QWidget* area : {m_image1, m_image2}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
        area->lower();
    }
    // Column separators.
    for (int x : {1320, 2880, 4200, 5640}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        frimo::placeTwips(line, x - 15, 0, 30, 870);
        line->lower();
    }

    // Changing the option fires toggled on both buttons. Acting on the checked one alone keeps
    // showCalculationKind from running a second time for the type just left.
    connect(m_optDt1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) onOptDt1();
    });
    connect(m_optTd, &QRadioButton::toggled, this, [this](bool on) {
        if (on) onOptTd();
    });
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { onRefrigerantChosen(); });
    connect(m_tfLuft, &QLineEdit::textChanged, this, [this] { onLuftChanged(); });
    connect(m_tfTraum, &QLineEdit::textChanged, this, [this] { onTraumChanged(); });
    connect(m_tfVerdampf, &QLineEdit::textChanged, this, [this] { onVerdampfChanged(); });

    // The order air, room, evaporating temperature, capacity is shared with sa_UnitFormat,
    // getCollUnitLblTxt and getCollUnitTfVal. A box moved in one of them has to move in all.
    tf_Values = {m_tfLuft, m_tfTraum, m_tfVerdampf, m_tfQo};
    coll_StoredControls = {m_combo, m_tfLuft, m_tfTraum, m_tfVerdampf, m_tfQo,
                           m_tfTd,  m_tfDt1,  m_optTd,   m_optDt1,     m_tfFeuchte};
    // Placeholders for the four value boxes until reloadUnitFormats can ask a controller.
    sa_UnitFormat = QStringList(4, QString());

    // The design selects neither calculation type; the strip starts in DT1 until the stored
    // values or the caller say otherwise.
    m_optDt1->setChecked(true);
    m_tfTraum->hide();

    // The signals are connected by now, so the texts set here refresh the difference as well: an
    // air inlet of 2.5 first gives 10.5 against the initial -8, and an evaporating temperature of
    // -10 then makes it 12.5.
    if (callerStart()) {
        const StartValues start = startValues();
        // In the user's separators: the caller writes "2.5" whatever the locale.
        if (!start.Lufteintritt.isEmpty()) m_tfLuft->setText(numberText(start.LufteintrittWert));
        m_tfTraum->setText(numberText(start.Traum));
        m_tfVerdampf->setText(numberText(start.Verdampf));
        m_tfQo->setText(numberText(start.QoKaelteleistung));
    }
}

MachineParameters::~MachineParameters() = default;

// Host and core ---------------------------------------------------------------------------------

FormLKR* MachineParameters::hostWindow() const {
    // Gives nullptr when the strip sits in a different kind of window, so the callers test the
    // result before using it.
    return dynamic_cast<FormLKR*>(host);
}

Cls_Controler* MachineParameters::controler() const {
    return host != nullptr ? host->AppControler : nullptr;
}

QString MachineParameters::text(int16_t id) const {
    return controler() != nullptr ? controler()->LoadString(id) : QString();
}

int MachineParameters::language() const {
    return controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D;
}

int16_t MachineParameters::berechArt() const {
    // The window's own value wins. The option buttons are asked when there is no FormLKR around
    // the strip.
    const FormLKR* window = hostWindow();
    return window != nullptr ? window->i_BerechArt : (m_optTd->isChecked() ? D::I_Td : D::I_Dt1);
}

void MachineParameters::setBerechArt(int16_t value) {
    if (FormLKR* window = hostWindow()) window->i_BerechArt = value;
}

bool MachineParameters::callerStart() const {
    return host != nullptr && host->IsTaviAufrufer();
}

MachineParameters::StartValues MachineParameters::startValues() const {
    StartValues values;
    if (const FormLKR* window = hostWindow()) values = window->dxStartValues();
    return values;
}

frimo::Separators MachineParameters::separators() const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->Envirement().separators() : frimo::Separators::system();
}

// Empty or unreadable text gives no value instead of 0, which lets each caller decide: the
// differences go blank, while the checks and the filter fall back to 0.
std::optional<double> MachineParameters::number(const QLineEdit* box) const {
    return frimo::parseLocaleNumber(box->text().trimmed(), separators());
}

QString MachineParameters::numberText(double value) const {
    return frimo::formatFieldNumber(value, separators());
}

QString MachineParameters::format(double value, const QString& pattern) const {
    return frimo::formatNumber(value, pattern, separators());
}

std::optional<double> MachineParameters::valueSI(const QLineEdit* box, int16_t unitId) const {
    const std::optional<double> shown = number(box);
    // Without a controller there is no unit system to convert from, and the shown number is
    // returned as it is.
    if (!shown || controler() == nullptr) return shown;
    bool ok = false;
    const double si = controler()->LoadUnitValSI(*shown, unitId).toDouble(&ok);
    if (!ok) return std::nullopt;
    return si;
}

QString MachineParameters::shownLimit(double limitSI, int16_t unitId) const {
    if (controler() == nullptr) return numberText(limitSI);
    // The opposite direction of valueSI: limits are kept in SI in the code and converted for
    // messages, with the number format of their unit.
    const double shown = controler()->LoadUnitVal(limitSI, unitId).toDouble();
    return format(shown, controler()->LoadUnitFormat(unitId));
}

QString MachineParameters::fieldSymbol(int16_t captionId) const {
    const QString caption = text(captionId);
    // Cuts the caption before its unit, so "RT [°C]" gives "RT". Without a bracket indexOf returns
    // -1, and left then returns the whole caption.
    return caption.left(caption.indexOf(QLatin1Char('['))).trimmed();
}

void MachineParameters::reloadUnitFormats() {
    if (controler() == nullptr) return;
    const QString temperature = controler()->LoadUnitFormat(kUnitTemp);
    // Three temperatures and one capacity, in the order of tf_Values.
    sa_UnitFormat = {temperature, temperature, temperature, controler()->LoadUnitFormat(kUnitCapacity)};
}

void MachineParameters::dropShownResult() {
    // A result that is not on screen needs no dropping, so typing before the first search does not
    // disturb the host.
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
}

// Compares without regard to case and returns nullptr for an unknown name. Several callers use the
// result directly, so a name changed in kLabels must be changed at those calls too.
QLabel* MachineParameters::label(const QString& name) const {
    for (QLabel* l : m_labels)
        if (l->objectName().compare(name, Qt::CaseInsensitive) == 0) return l;
    return nullptr;
}

// Captions ----------------------------------------------------------------------------------------

void MachineParameters::SpracheUmsetzen() {
    SpracheUmsetzen(controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D);
}

void MachineParameters::SpracheUmsetzen(int16_t language) {
    QStringList captions;
    for (int16_t id : m_labelIds)
        captions << text(id);
    // The texts follow the controller's language; Qt finds Cyrillic glyphs by itself, so the
    // language needs no character set of its own.
    (void)language;
    UserControl_AddLabelBez(captions);
}

void MachineParameters::UserControl_AddLabelBez(const QStringList& captions) {
    // Stops at the shorter list: surplus captions are ignored, and labels without one keep their
    // text.
    for (int i = 0; i < m_labels.size() && i < captions.size(); ++i) {
        QLabel* label = m_labels[i];
        label->setText(captions[i]);
        // A caption longer in its language than the column is wide gets a smaller font.
        frimo::fitCaption(*label);
    }
    reloadUnitFormats();
}

QList<QWidget*> MachineParameters::getCollUnitLblTxt() {
    return {label(QStringLiteral("lbl_Luft2")), label(QStringLiteral("lbl_Raum2")),
            label(QStringLiteral("lbl_5")), label(QStringLiteral("lbl_7"))};
}

void MachineParameters::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    tfUnit = {m_tfLuft, m_tfTraum, m_tfVerdampf, m_tfQo};
    tfUnitID = {kUnitTemp, kUnitTemp, kUnitTemp, kUnitCapacity};
}

void MachineParameters::relfeuchtetempdifffalse() {
    for (const char* name : {"lbl_RelFeuchte", "lbl_RelFeuchteProzent", "lbl_8", "lbl_Dt", "lbl_Td"})
        label(QLatin1String(name))->setEnabled(false);
    for (QLineEdit* edit : {m_tfFeuchte, m_tfTd, m_tfDt1})
        edit->setEnabled(false);
}

void MachineParameters::DT1Auswaehlen() {
    // Checking the TD option runs showCalculationKind through its signal and unchecks DT1.
    // Disabling DT1 afterwards keeps the user from switching back.
    m_optTd->setChecked(true);
    m_optDt1->setEnabled(false);
}

// Calculation type, differences, refrigerant ------------------------------------------------------

void MachineParameters::onOptDt1() {
    showCalculationKind(D::I_Dt1);
}

void MachineParameters::onOptTd() {
    showCalculationKind(D::I_Td);
}

// DT1 rates from the air inlet TL1, TD from the room temperature TR: the strip shows one
// temperature with its difference and carries the typed temperature over from the other.
void MachineParameters::showCalculationKind(int16_t kind) {
    // Takes the four fields by role, so one sequence serves both directions. The window's
    // calculation type, the visible temperature and the visible difference must agree at the end,
    // because the checks and the filter read them separately.
    const bool td = kind == D::I_Td;
    QLineEdit* shownTemp = td ? m_tfTraum : m_tfLuft;
    QLineEdit* hiddenTemp = td ? m_tfLuft : m_tfTraum;
    QLineEdit* shownDiff = td ? m_tfTd : m_tfDt1;
    QLineEdit* hiddenDiff = td ? m_tfDt1 : m_tfTd;
    const QString shownPrefix = td ? QStringLiteral("lbl_Raum") : QStringLiteral("lbl_Luft");
    const QString hiddenPrefix = td ? QStringLiteral("lbl_Luft") : QStringLiteral("lbl_Raum");

    if (host != nullptr) host->mnu_neuewerte_Click();
    const auto temperature = number(shownTemp);
    const auto to = number(m_tfVerdampf);
    // Needed although the text handlers compute differences too: onVerdampfChanged updates the
    // visible one alone, so the difference coming into view may be old, and copying an equal
    // temperature below sends no change signal.
    if (temperature && to) shownDiff->setText(format(*temperature - *to, QStringLiteral("0.0")));
    setBerechArt(kind);
    label(hiddenPrefix + "1")->hide();
    label(hiddenPrefix + "2")->hide();
    hiddenTemp->hide();
    label(shownPrefix + "1")->show();
    label(shownPrefix + "2")->show();
    // After the start the typed temperature moves along: with 2.0 in the air box and -8
    // evaporating, choosing TD puts 2.0 into the room box, whose handler then shows 10.0. Before
    // m_initDone the copy is left out, so that loaded room and air values do not overwrite each
    // other.
    if (m_initDone) shownTemp->setText(hiddenTemp->text());
    shownTemp->show();
    shownDiff->show();
    hiddenDiff->hide();
    label(td ? QStringLiteral("lbl_Td") : QStringLiteral("lbl_Dt"))->show();
    label(td ? QStringLiteral("lbl_Dt") : QStringLiteral("lbl_Td"))->hide();
}

void MachineParameters::onLuftChanged() {
    const auto luft = number(m_tfLuft);
    const auto to = number(m_tfVerdampf);
    // The difference is air minus evaporating temperature, 0.0 and -8 giving 8.0. If either text
    // is no number the field is emptied, so no old difference stays beside it.
    m_tfDt1->setText(luft && to ? format(*luft - *to, QStringLiteral("0.0")) : QString());
}

void MachineParameters::onTraumChanged() {
    const auto raum = number(m_tfTraum);
    const auto to = number(m_tfVerdampf);
    m_tfTd->setText(raum && to ? format(*raum - *to, QStringLiteral("0.0")) : QString());
}

void MachineParameters::onVerdampfChanged() {
    const auto luft = number(m_tfLuft);
    const auto raum = number(m_tfTraum);
    const auto to = number(m_tfVerdampf);
    // While one of the three texts cannot be read, for instance a lone minus sign during typing,
    // the differences keep their last values.
    if (!luft || !raum || !to) return;
    // isVisibleTo asks whether the field is shown within the strip. isVisible would be false for
    // both fields as long as the window itself is not on screen.
    if (m_tfTd->isVisibleTo(this))
        m_tfTd->setText(format(*raum - *to, QStringLiteral("0.0")));
    else if (m_tfDt1->isVisibleTo(this))
        m_tfDt1->setText(format(*luft - *to, QStringLiteral("0.0")));
}

void MachineParameters::onRefrigerantChosen() {
    dropShownResult();
    if (host == nullptr) return;
    const QString name = m_combo->currentText();
    bool switchTo = false;
    // Acts on the change to or from R744, remembered in m_is744. R404A to R744 sets the flag and
    // passes false to the pickers, the way back passes true, and a change between two other
    // refrigerants returns here.
    if (name == kR744 && !m_is744) {
        m_is744 = true;
        switchTo = true;
    } else if (name != kR744 && m_is744) {
        m_is744 = false;
    } else {
        return;
    }
    const bool enabled = !switchTo;
    // Either picker and the cooler-type page may be absent; each is adjusted if the host has it.
    for (const char* picker : {"MachVerdPerlaneN", "MachVerdZyr"})
        if (ButtonPicker* p = host->buttonPicker(QLatin1String(picker))) p->AdjustButtonsTo744(enabled);
    if (CoolerTypePage* page = host->coolerTypePage()) page->AdjustButtonsTo744(enabled);
}

void MachineParameters::SetKaeltemittel(const QVector<int16_t>& codes, const QStringList& names) {
    // Codes are appended just as the names are below. The list position is the index into the
    // codes, so both lists must arrive in the same order and with the same length.
    ia_KaeltemittelId += codes;
    const int before = m_combo->currentIndex();
    int chosen = before;
    {
        // Adding items would choose the first one by itself; only R404A is chosen.
        const QSignalBlocker block(m_combo);
        for (int i = 0; i < names.size(); ++i) {
            m_combo->addItem(names[i]);
            if (i < codes.size() && codes[i] == I_KaeltemittelVorgabe) chosen = m_combo->count() - 1;
        }
        // Undoes the choice the list made by itself while the signals are still blocked; on a list
        // that was empty before, this is -1, no choice.
        m_combo->setCurrentIndex(before);
    }
    // Stands outside the blocked part on purpose: this change has to reach onRefrigerantChosen,
    // and it does so once.
    if (chosen != before) m_combo->setCurrentIndex(chosen);
}

void MachineParameters::ChangeKaeltemittel(const QString& km) {
    // Forgetting the state makes R744 count as a fresh switch, so the pickers are adjusted again
    // even if R744 was chosen before.
    m_is744 = false;
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemText(i) == km) {
            // Setting the index that is already current sends no signal, hence the direct call.
            if (m_combo->currentIndex() == i)
                onRefrigerantChosen();
            else
                m_combo->setCurrentIndex(i);
            return;
        }
    }
    onRefrigerantChosen();
}

std::optional<int16_t> MachineParameters::selectedRefrigerant() const {
    const int index = m_combo->currentIndex();
    // No value comes back when nothing is chosen or when the entry has no code. The check refuses
    // such a search, and storing writes an empty text.
    if (index < 0 || index >= ia_KaeltemittelId.size()) return std::nullopt;
    return ia_KaeltemittelId[index];
}

// Keys, focus, status texts -----------------------------------------------------------------------

void MachineParameters::focusField(QLineEdit* box, bool selectAll) {
    if (box == nullptr) return;
    box->setFocus(Qt::OtherFocusReason);
    if (selectAll) box->selectAll();
}

bool MachineParameters::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool valueBox = edit != nullptr && tf_Values.contains(edit);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Capacity is the last field, so Enter and Tab lead back to the refrigerant list. The
        // focus-chain step below would leave this cycle.
        if (edit == m_tfQo && (enter || key->key() == Qt::Key_Tab)) {
            m_combo->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Enter moves on like Tab; the event is consumed so that nothing else reacts to the key.
        if (enter && (valueBox || edit == m_tfFeuchte || watched == m_combo)) {
            focusNextChild();
            return true;
        }
        // Runs before the box takes the key, so a shown result is dropped before the input it was
        // calculated from changes.
        if (valueBox) dropShownResult();
        break;
    }
    case QEvent::FocusIn:
        // Queued, because a mouse click gives the focus first and then sets the cursor, which
        // would undo a selection made at once.
        if (edit != nullptr) QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (watched == m_combo && host != nullptr) host->PrintMSg(1073);
        break;
    case QEvent::FocusOut: {
        // The flag is off while a check is already running or when leaving should not check.
        if (valueBox && frimo::leavesField(*static_cast<QFocusEvent*>(event)) && b_CheckOnLeave)
            CheckUserValueNumeric();
        break;
    }
    case QEvent::MouseMove: {
        if (host == nullptr) break;
        const QString name = watched->objectName();
        // 0 means there is no status text for this object; its move then takes the normal way.
        int16_t id = 0;
        if (watched == m_frame || watched == m_optDt1 || watched == m_optTd)
            id = 2001;
        else if (name == QLatin1String("lbl_Kaeltemi") || watched == m_image2)
            id = 1073;
        else if (name.startsWith(QLatin1String("lbl_Luft")) || watched == m_tfLuft)
            id = 2002;
        else if (name.startsWith(QLatin1String("lbl_Raum")) || watched == m_tfTraum)
            id = 2004;
        else if (name == QLatin1String("lbl_4") || name == QLatin1String("lbl_5") || watched == m_tfVerdampf)
            id = 2000;
        else if (name == QLatin1String("lbl_6") || watched == m_tfQo)
            id = 2003;
        else if (name == QLatin1String("lbl_Dt"))
            id = 1076;
        else if (name == QLatin1String("lbl_Td"))
            id = 1077;
        else if (watched == m_image1)
            id = label(QStringLiteral("lbl_Dt"))->isVisibleTo(this) ? 1076 : 1077;
        if (id != 0) host->PrintMSg(id);
        // A label passes the move on to the strip, whose background empties the status line.
        if (id != 0 && edit == nullptr) return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MachineParameters::mouseMoveEvent(QMouseEvent* event) {
    if (host != nullptr) host->setStatusText(QString());
    QWidget::mouseMoveEvent(event);
}

// Checks ----------------------------------------------------------------------------------------------

bool MachineParameters::CheckUserValueNumeric() {
    // An invisible window has no user to correct a value, so the check passes without testing.
    if (host == nullptr || !host->widget()->isVisible() || controler() == nullptr) return true;
    // The check's own message moves the focus; no second check may start from that.
    const bool checkOnLeave = b_CheckOnLeave;
    // The former state is kept and put back, not simply set to true, so a caller that had switched
    // the check off finds it off afterwards.
    b_CheckOnLeave = false;
    Cls_Controler& c = *controler();
    const bool ok = frimo::checkNumericFields(
        tf_Values, sa_UnitFormat, c.Envirement(), separators(), {},
        [](QLineEdit* box) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        },
        [this, &c](const QLineEdit* box) -> std::optional<frimo::FieldRule> {
            // The ranges the search checks: air at most 25 °C, room -40 to 25 °C, Qo above 0 up to 999 kW.
            if (box == m_tfLuft) return frimo::describeField(c, {1301, 1302, kUnitTemp, {}, 25.0});
            // The first two numbers are the caption ids of this column in kLabels, and the limits
            // are SI values. The limits repeat those of CheckParameterValues, so a changed limit
            // has to be changed in both places.
            if (box == m_tfTraum) return frimo::describeField(c, {1312, 1313, kUnitTemp, -40.0, 25.0});
            if (box == m_tfVerdampf) return frimo::describeField(c, {1305, 1306, kUnitTemp, {}, {}});
            // The closing false belongs to the lower bound: 0 is not an allowed capacity, matching
            // the test in CheckParameterValues.
            if (box == m_tfQo) return frimo::describeField(c, {1307, 1308, kUnitCapacity, 0.0, 999.0, false});
            return std::nullopt;
        });
    b_CheckOnLeave = checkOnLeave;
    return ok;
}

MachineParameters::VtLimits MachineParameters::checkVT(int16_t refrigerant, bool dt1, float t) const {
    // The replacement function is asked first, and the library is then not loaded at all.
    if (checkVtOverride()) return checkVtOverride()(refrigerant, dt1, t);
    // Built at the first call that gets here and kept for the rest of the program, so the library
    // is not opened again for each check.
    static rating::Libraries libraries(libraryAnchor());
    using CheckVtFn = bool (*)(int32_t, int32_t, float, float*, float*, float*, float*);
    VtLimits limits;
    auto fn = libraries.entry<CheckVtFn>(rating::kVelgoVE, "CheckVT");
    // The calculation type is passed as 1 for DT1 and 0 for TD, and the library writes the four
    // limits through the pointers.
    fn(refrigerant, dt1 ? 1 : 0, t, &limits.minVT, &limits.maxVT, &limits.minVtVq, &limits.maxVtVq);
    return limits;
}

void MachineParameters::CheckParameterValues(bool& b_Ok) {
    b_Ok = true;
    Cls_Controler* c = controler();
    // Without a controller there are no messages and no rating to feed, and b_Ok stays true.
    if (c == nullptr) return;
    const auto show = [c](const QString& message) { c->ShowMsgbox(message); };

    // Without a refrigerant there is nothing to rate: the search is refused.
    const std::optional<int16_t> refrigerant = selectedRefrigerant();
    if (!refrigerant) {
        b_Ok = false;
        show(text(I_MsgKeinKaeltemittel));
        m_combo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool dt1 = berechArt() == D::I_Dt1;
    const bool td = berechArt() == D::I_Td;
    QLineEdit* airBox = td ? m_tfTraum : m_tfLuft;
    // Unreadable text counts as 0 from here on. Telling the user about such text is the work of
    // CheckUserValueNumeric.
    const double to = valueSI(m_tfVerdampf, kUnitTemp).value_or(0);
    const double air = valueSI(airBox, kUnitTemp).value_or(0);

    // A: air (or room) temperature; the message names the field tested, with the bounds of
    // its calculation type (DT1 has no lower one).
    if (air > 25 || (td && air < -40)) {
        // A value of -41 is refused in TD with both bounds in the message. In DT1 it passes this
        // step, which is why its message names the upper bound alone.
        const std::optional<Bound> low =
            td ? std::optional<Bound>(Bound{shownLimit(-40, kUnitTemp)}) : std::nullopt;
        show(frimo::joinWords(
            language(), {text(td ? I_MsgRTBereich : I_MsgTL1Bereich),
                         rangeText(low, fieldSymbol(td ? kCaptionRT : kCaptionTL1),
                                   Bound{shownLimit(25, kUnitTemp)}, c->LoadUnit(QStringLiteral("#1#")))}));
        b_Ok = false;
        focusField(airBox, true);
        return;
    }
    // B: capacity; 0 itself is refused.
    const double qo = valueSI(m_tfQo, kUnitCapacity).value_or(0);
    // 999 itself is accepted. An unreadable capacity became 0 above and is refused here as well.
    if (qo > 999 || qo <= 0) {
        show(frimo::joinWords(
            language(),
            {text(I_MsgQoBereich),
             rangeText(Bound{shownLimit(0, kUnitCapacity), false}, fieldSymbol(kCaptionQo),
                       Bound{shownLimit(999, kUnitCapacity)}, c->LoadUnit(QStringLiteral("#8#")))}));
        b_Ok = false;
        focusField(m_tfQo, true);
        return;
    }
    // C: the evaporating temperature below the air temperature (both in the shown unit).
    const double toShown = number(m_tfVerdampf).value_or(0);
    // Comparing the shown numbers is enough, since both boxes use the same temperature unit. Equal
    // temperatures pass this step.
    if (dt1 && number(m_tfLuft).value_or(0) < toShown) {
        show(text(I_MsgToUeberTL1));
        b_Ok = false;
        focusField(m_tfVerdampf, false);
        return;
    }
    if (td && number(m_tfTraum).value_or(0) < toShown) {
        show(text(I_MsgToUeberTR));
        b_Ok = false;
        focusField(m_tfVerdampf, false);
        return;
    }
    // Single precision, as the library's CheckVT takes it.
    const float t = static_cast<float>(air);
    QStringList series, fins;
    if (FormLKR* window = hostWindow()) {
        window->GetActivTyp(series);
        window->GetActivlam(fins);
    }
    // D: the pressure limit of R744.
    const QString name = m_combo->currentText();
    // Applies to DT1 alone, and the limit itself is allowed: an air inlet of -10 °C passes, -9.5
    // °C is refused.
    if (names744(name) && m_optDt1->isChecked() && t > -10) {
        focusField(m_tfLuft, false);
        b_Ok = false;
        show(text(I_MsgDruckR744));
        return;
    }
    // E: the air-temperature window of every active series and fin class.
    for (const QString& typ : series) {
        if (typ.isEmpty()) continue;
        // Tests each pair, two series with three fin classes giving six, and collects the
        // complaints in the message members, so the user gets one message instead of six.
        for (const QString& lam : fins)
            if (!lam.isEmpty()) CheckLamTypT(lam, typ, t);
    }
    if (!s_MsgNichtVerfuegbar.isEmpty() || !s_MsgBereich.isEmpty()) {
        // Each refused series with the fin spacings it allows at this air temperature: the user
        // sees which choice to change.
        std::vector<frimo::SeriesFinSpacings> refused;
        // A series lands here when a table row exists and excludes the temperature. For pairs that
        // are merely missing the list stays empty, and the message then carries no remedy.
        for (const QString& typ : std::as_const(m_seriesOutOfRange))
            refused.push_back({typ, rstDxGruppe != nullptr
                                        ? frimo::finSpacingsAllowed(
                                              *rstDxGruppe, names744(name) ? QStringLiteral("QXCO") : typ, t)
                                        : QStringList()});
        const frimo::TextLookup texts = [this](int16_t id) { return text(id); };
        show(frimo::messageParts({s_MsgNichtVerfuegbar, s_MsgBereich,
                                  refused.empty() ? QString() : frimo::finSpacingRemedy(texts, refused)}));
        // The texts are members and decide above whether the check fails. Left filled, they would
        // refuse the next search even with corrected inputs.
        s_MsgNichtVerfuegbar.clear();
        s_MsgBereich.clear();
        m_seriesOutOfRange.clear();
        b_Ok = false;
    }
    // The evaporating-temperature window goes to the rating in any case.
    const VtLimits limits = checkVT(*refrigerant, dt1, t);
    // Set even after a refusal by the series test just above. The earlier refusals return before
    // this point and leave the controller's limits as they were.
    c->SetMinVT(limits.minVT);
    c->SetMaxVT(limits.maxVT);
    c->SetMinVTVQ(limits.minVtVq);
    c->SetMaxVTVQ(limits.maxVtVq);
    // The limits are allowed values themselves; they are shown in the current unit system.
    const frimo::Separators seps = c->Envirement().separators();
    // Converts the library's SI limit for the message; the comparisons below use the unconverted
    // values.
    const auto limit = [&](float valueSI) {
        return Bound{frimo::formatGeneral(c->LoadUnitVal(double(valueSI), kUnitTemp).toDouble(), seps, 7)};
    };
    const auto limitText = [&](float low, float high) {
        return frimo::joinWords(
            language(), {text(I_MsgToGrenzen), rangeText(limit(low), fieldSymbol(kCaptionTo), limit(high),
                                                         c->LoadUnit(QStringLiteral("#1#")))});
    };
    // Brought to the precision of the limits before comparing. As a double, a typed -8.1 lies
    // slightly above the float -8.1, so a value equal to such an upper limit would be refused.
    const float toF = static_cast<float>(to);
    FormLKR* window = hostWindow();
    // The window of to follows from the air temperature: one the series refused above gives no
    // window worth naming (below -35 °C its table has none, "0 ≤ to ≤ -54 °C" at -50 °C).
    if (!b_Ok) return;
    // G: series VQ.
    if (window != nullptr && window->IsButtonVqActiv() && (toF > limits.maxVtVq || toF < limits.minVtVq)) {
        // VQ has its own pair of limits. When both kinds of series are active this test comes
        // first, and its refusal ends the check, so the user sees one message at a time.
        show(limitText(limits.minVtVq, limits.maxVtVq));
        b_Ok = false;
        focusField(m_tfVerdampf, false);
        return;
    }
    // H: every other series.
    if (window != nullptr && window->IsButtonNotVqActiv() && (toF < limits.minVT || toF > limits.maxVT)) {
        show(limitText(limits.minVT, limits.maxVT));
        b_Ok = false;
        focusField(m_tfVerdampf, false);
    }
}

void MachineParameters::CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double d_T) {
    // Under R744 the row of QXCO decides for each series, but the messages name the series the
    // user picked.
    const QString lookup = names744(m_combo->currentText()) ? QStringLiteral("QXCO") : s_Typ;
    const QString unit = controler() != nullptr ? controler()->LoadUnit(QStringLiteral("#1#")) : QString();
    const frimo::TextLookup texts = [this](int16_t id) { return text(id); };
    bool found = false;
    if (rstDxGruppe != nullptr) {
        // Works on a clone, so stepping through the rows does not move the position of the shared
        // table.
        RecordSet rows = rstDxGruppe->clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.value("bez_id").toString().toUpper() != lookup.toUpper() ||
                rows.value("la_id").toString().toUpper() != s_Lam.toUpper())
                continue;
            // Set before the range test: a pair whose row excludes the temperature is out of
            // range, not missing, and must not be reported twice.
            found = true;
            const double low = rows.value("tl_min").toDouble();
            const double high = rows.value("tl_max").toDouble();
            // Both ends are allowed: a row from -30 to 10 accepts 10 and refuses 10.5. Each row of
            // the pair is tested, and each one that excludes the temperature adds a line.
            if (d_T >= low && d_T <= high) continue;
            s_MsgBereich +=
                QStringLiteral("\n") + frimo::seriesTemperatureMessage(texts, language(), s_Typ, s_Lam,
                                                                       shownLimit(low, kUnitTemp),
                                                                       shownLimit(high, kUnitTemp), unit);
            // A series can fail with several fin classes but is listed once, because the remedy is
            // given per series.
            if (!m_seriesOutOfRange.contains(s_Typ)) m_seriesOutOfRange << s_Typ;
        }
    }
    // Also reached when no table was loaded, so each pair would then be reported as missing.
    if (!found)
        s_MsgNichtVerfuegbar +=
            QStringLiteral("\n") + frimo::seriesMissingMessage(texts, language(), s_Typ, s_Lam);
}

// Values --------------------------------------------------------------------------------------------

void MachineParameters::LetInitialValues() {
    reloadUnitFormats();
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
        const StartValues start = startValues();
        // The caller names no calculation type: an air inlet text means DT1 and an empty one TD.
        // The numbers themselves were already put into the boxes by the constructor.
        if (!start.Lufteintritt.isEmpty())
            m_optDt1->setChecked(true);
        else
            m_optTd->setChecked(true);
        int found = -1;
        for (int i = 0; i < m_combo->count() && found < 0; ++i)
            if (m_combo->itemText(i).compare(start.Kaeltemittel, Qt::CaseInsensitive) == 0) found = i;
        // An unknown refrigerant gives -1 and clears the choice, so the check later asks for one.
        // If the index does not change there is no signal, and the handler is called directly to
        // bring the pickers in line.
        if (found != m_combo->currentIndex())
            m_combo->setCurrentIndex(found);
        else
            onRefrigerantChosen();
        // Records the name that could not be matched; an empty name was no request and is not
        // recorded.
        if (found < 0 && !start.Kaeltemittel.isEmpty())
            c->Auswahlkriterien.addNichtUebernommen(QStringLiteral("P_combo_refrigerant"),
                                                    start.Kaeltemittel);
    } else {
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        Cls_OcxValues::forEachStoredControl(rows, S_DialogId, coll_StoredControls, [&](QWidget* control) {
            const QVariant prae = rows.value("valueSepPrae");
            const QString kind = rows.value("valueTypID").toString();
            if (kind == QLatin1String("tf_numeric")) {
                // A number is stored in two parts around the separator and joined with the current
                // one, so a value saved with a comma can be read where a point is used.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    edit->setText(Cls_OcxValues::joinNumeric(prae, rows.value("valueSepPost"), c->s_SepDec));
            } else if (kind == QLatin1String("tf_text")) {
                if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(prae.toString());
            } else if (kind == QLatin1String("opt")) {
                // The entry "unchecked" needs no action: the two buttons share a frame, and
                // checking one unchecks the other.
                if (auto* option = qobject_cast<QRadioButton*>(control);
                    option != nullptr && prae.toString() == QLatin1String("checked"))
                    option->setChecked(true);
            } else if (kind == QLatin1String("combo") && control == m_combo) {
                // The refrigerant is stored by its code: the list may have changed since.
                bool ok = false;
                const int code = prae.toString().trimmed().toInt(&ok);
                const int index = ok ? int(ia_KaeltemittelId.indexOf(int16_t(code))) : -1;
                // An empty or unknown code leaves the present choice alone.
                if (index >= 0 && index < m_combo->count()) m_combo->setCurrentIndex(index);
            }
        });
    }
    const bool fixedDt1 = c->Envirement().WertDestID == 11;
    QLabel* optDt = label(QStringLiteral("lbl_OptDt"));
    // Both option buttons and the TD caption disappear in this case, and the remaining DT1 caption
    // moves to a place of its own in the frame.
    if (fixedDt1) {
        frimo::placeTwips(optDt, 210, 390, 330, 240);
    } else {
        frimo::placeTwips(optDt, 360, 240, 330, 240);
    }
    m_optDt1->setVisible(!fixedDt1);
    m_optTd->setVisible(!fixedDt1);
    label(QStringLiteral("lbl_OptTd"))->setVisible(!fixedDt1);

    // Both differences are computed afresh, the hidden one too. They are stored like the other
    // fields, and the values just loaded need not fit the temperatures.
    const auto to = number(m_tfVerdampf);
    if (const auto luft = number(m_tfLuft); luft && to)
        m_tfDt1->setText(format(*luft - *to, QStringLiteral("0.0")));
    if (const auto raum = number(m_tfTraum); raum && to)
        m_tfTd->setText(format(*raum - *to, QStringLiteral("0.0")));
    // CheckLamTypT looks up its rows in this table; until it is fetched, no series and fin pair is
    // found.
    rstDxGruppe = c->GetRstGruppe(D::I_LKR);
    m_optDt1->setToolTip(text(3330));
    m_optTd->setToolTip(text(3331));
    // From here on a change of calculation type carries the typed temperature over, so this has to
    // follow the loading of both temperatures.
    m_initDone = true;
}

void MachineParameters::LetInitialValuesQKata() {
    const QString sep = controler() != nullptr ? controler()->s_SepDec : QStringLiteral(",");
    m_tfLuft->setText(QStringLiteral("0") + sep + QStringLiteral("0"));
    m_tfTraum->setText(QStringLiteral("0") + sep + QStringLiteral("0"));
    m_tfVerdampf->setText(QStringLiteral("-8") + sep + QStringLiteral("0"));
    m_tfQo->setText(QStringLiteral("5") + sep + QStringLiteral("00"));
    // Comes after the temperatures, because the switch may copy the air text into the room box.
    // Both are 0 by then, and the difference shows 8.0 against -8.
    if (!m_optTd->isChecked()) m_optTd->setChecked(true);
}

// Resets the three temperatures and leaves capacity, refrigerant and calculation type as the user
// set them.
void MachineParameters::setStandardValues() {
    const QString sep = controler() != nullptr ? controler()->s_SepDec : QStringLiteral(",");
    m_tfLuft->setText(QStringLiteral("0") + sep + QStringLiteral("0"));
    m_tfTraum->setText(QStringLiteral("0") + sep + QStringLiteral("0"));
    m_tfVerdampf->setText(QStringLiteral("-8") + sep + QStringLiteral("0"));
}

void MachineParameters::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    RecordSet rows = c->Envirement().rstDialogValues.clone();
    Cls_OcxValues::forEachStoredControl(rows, S_DialogId, coll_StoredControls, [&](QWidget* control) {
        const QString kind = rows.value("valueTypID").toString();
        const QString prae = rows.value("valueSepPrae").toString();
        if (kind == QLatin1String("tf_numeric")) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit == nullptr) return;
            // Compared as stored, in the parts before and after the separator; a row whose two
            // parts are unchanged is left untouched.
            const Cls_OcxValues::Split split = Cls_OcxValues::splitAtSeparator(edit->text(), c->s_SepDec);
            if (split.prae == prae && split.post == rows.value("valueSepPost").toString()) return;
            rows.setValue("valueSepPrae", split.prae);
            rows.setValue("valueSepPost", split.post);
        } else if (kind == QLatin1String("tf_text")) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit == nullptr || edit->text() == prae) return;
            rows.setValue("valueSepPrae", edit->text());
        } else if (kind == QLatin1String("opt")) {
            auto* option = qobject_cast<QRadioButton*>(control);
            // A button whose state matches the stored word needs no new entry.
            if (option == nullptr || option->isChecked() == (prae == QLatin1String("checked"))) return;
            rows.setValue("valueSepPrae",
                          option->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        } else if (kind == QLatin1String("combo") && control == m_combo) {
            const std::optional<int16_t> code = selectedRefrigerant();
            // The code is stored rather than the name or list position, matching the lookup in
            // LetInitialValues. No choice becomes an empty text, which that lookup ignores.
            const QString now = code ? QString::number(*code) : QString();
            if (now == prae.trimmed()) return;
            rows.setValue("valueSepPrae", now);
        } else {
            return;
        }
        // Reached by changed rows alone, since the unchanged and unknown ones return earlier; the
        // mark tells the two apart.
        rows.setValue("state", true);
    });
}

void MachineParameters::ControlValues(Cls_UserDataFilter& filter) {
    Cls_Controler* c = controler();
    Cls_Units units;
    if (c != nullptr) units.init(c->GetEnvt());
    // Text that is no number enters the filter as 0, so the checks belong before this call.
    const auto si = [&](int16_t unitId, const QLineEdit* box) {
        return units.valSI(unitId, number(box).value_or(0)).toDouble();
    };
    // A search without a refrigerant is refused by the checks; 20 stays the filter's mark.
    filter.Kaeltemittel = selectedRefrigerant().value_or(20);
    filter.sKaeltemittel = m_combo->currentText();
    filter.VerdampfTemp = si(kUnitTemp, m_tfVerdampf);
    filter.Kaelteleistung = si(kUnitCapacity, m_tfQo);
    filter.TempDiff = units.valSI(12, number(m_tfTd).value_or(0)).toDouble();
    // One temperature is passed on and the other neutralised, so that an old value does not stay
    // in the filter: RaumTemperatur becomes 0 in DT1, and the Lufteintritt text is emptied in TD.
    if (m_optDt1->isChecked()) {
        filter.Berechnungsart = D::I_Dt1;
        filter.RaumTemperatur = 0;
        filter.Lufteintritt = numberText(si(kUnitTemp, m_tfLuft));
    } else if (m_optTd->isChecked()) {
        filter.Berechnungsart = D::I_Td;
        filter.RaumTemperatur = si(kUnitTemp, m_tfTraum);
        filter.Lufteintritt.clear();
    }
    // Any other mode of the host leaves the filter's Auswahlart as it was.
    if (host != nullptr && (host->i_AuswahlId == D::I_SAuswahl || host->i_AuswahlId == D::I_PAuswahl))
        filter.Auswahlart = host->i_AuswahlId;
}

QVariant MachineParameters::GetDT1_TD() const {
    // Returns the visible difference in the shown unit, without conversion. An unreadable field or
    // another calculation type gives an invalid QVariant, not 0.
    const int16_t art = berechArt();
    std::optional<double> value;
    if (art == D::I_Td)
        value = number(m_tfTd);
    else if (art == D::I_Dt1)
        value = number(m_tfDt1);
    else
        return {};
    return value ? QVariant(*value) : QVariant();
}

void MachineParameters::LetLeistung(double value) {
    // Written without conversion, so the value has to be in the unit the strip currently shows.
    m_tfQo->setText(numberText(value));
}
