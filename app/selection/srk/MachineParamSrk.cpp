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
const QString MachineParamSrk::S_MsgGrenzenLeer =
    QStringLiteral("There are no values on the table VELGO_GRENZEN. Plese contact the system administrator.");

namespace {

using D = Cls_Definitions;

constexpr int16_t kUnitTemp = 1;
constexpr int16_t kUnitFlow = 6;
constexpr int16_t kUnitCapacity = 8;
/// Brine id and list position written when no entry of the list is chosen.
constexpr int16_t kSoleOhneAuswahl = 10010;
/// Status words of the trial rating.
constexpr int16_t kStatusUnknownBrine = 100;
constexpr int16_t kStatusFreezes = 101;
constexpr int16_t kStatusBoils = 102;
constexpr int16_t kStatusNoBrineLibrary = 120;
constexpr int16_t kStatusNoBrineEntry = 121;

MachineParamSrk::TrialFunction& trialOverride() {
    static MachineParamSrk::TrialFunction function;
    return function;
}

const void*& anchorSlot() {
    static const void* anchor = nullptr;
    return anchor;
}

struct LabelSpec {
    const char* name;
    int left, top, width;
    bool bold;
};

const LabelSpec kLabels[] = {
    {"lbl_sole", 720, 0, 735, true},
    {"lbl_konz1", 1920, 0, 735, true},
    {"lbl_konz2", 1800, 240, 855, false},
    {"lbl_Lufteintritt", 2640, 0, 975, true},
    {"lbl_lufteintrittprozent", 2640, 240, 975, false},
    {"lbl_Soleeintritt", 3600, 0, 1095, true},
    {"lbl_SoleeintrittUnten", 3600, 240, 1095, false},
    {"lbl_Soleaustritt", 4680, 0, 1215, true},
    {"Lbl_SoleaustrittUnten", 4680, 240, 1215, false},
    {"lbl_Kaelteleistung", 5880, 0, 1335, true},
    {"lbl_KaelteleistungUnten", 5880, 240, 1335, false},
};

/// The eleven caption texts; the humidity pair (1303, 1397) has no label on this strip.
const int16_t kCaptionIds[] = {3300, 3301, 1397, 1301, 1302, 1303, 1397, 3302, 3303, 3304, 3305};
/// The label of each caption, none for the humidity pair.
const char* const kCaptionLabels[] = {"lbl_sole",         "lbl_konz1",           "lbl_konz2",
                                      "lbl_Lufteintritt", "lbl_lufteintrittprozent", nullptr,
                                      nullptr,            "lbl_Soleeintritt",    "lbl_SoleeintrittUnten",
                                      "lbl_Soleaustritt", "Lbl_SoleaustrittUnten"};

/// The mouse-over areas over the column heads with their help text.
struct ImageSpec {
    const char* name;
    int left, width, height;
    int16_t textId;
};
const ImageSpec kImages[] = {
    {"Img_Sole", 0, 1935, 855, 1069},       {"Img_SoleKonz", 1920, 735, 735, 1068},
    {"Img_LuftEin", 2640, 975, 735, 2002},  {"Img_SoleEin1", 3600, 1095, 495, 1071},
    {"Img_SoleAus1", 4680, 1215, 495, 1072}, {"Img_QR", 5880, 1335, 495, 1067},
};

} // namespace

void MachineParamSrk::setTrialFunction(TrialFunction function) {
    trialOverride() = std::move(function);
}

void MachineParamSrk::setLibraryAnchor(const void* anchor) {
    anchorSlot() = anchor;
}

const void* MachineParamSrk::libraryAnchor() {
    return anchorSlot();
}

MachineParamSrk::MachineParamSrk(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachineParamSrk"));
    host = frimo::hostWindowOf(this);
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    for (const ImageSpec& spec : kImages) {
        auto* image = new QWidget(this);
        image->setObjectName(QLatin1String(spec.name));
        frimo::placeTwips(image, spec.left, 0, spec.width, spec.height);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        m_images << image;
    }

    auto makeEdit = [this](const char* name, int left, int width, const QString& initial) {
        auto* edit = new QLineEdit(initial, this);
        edit->setObjectName(QLatin1String(name));
        edit->setAlignment(Qt::AlignCenter);
        frimo::placeTwips(edit, left, 480, width, 315);
        edit->installEventFilter(this);
        edit->setMouseTracking(true);
        return edit;
    };
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("combo_sole"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    frimo::placeTwips(m_combo, 0, 480, 1920, 330);
    m_combo->installEventFilter(this);
    if (m_combo->lineEdit() != nullptr) m_combo->lineEdit()->installEventFilter(this);
    const frimo::Separators seps = separators();
    const auto design = [&seps](double value, const char* pattern) {
        return frimo::formatNumber(value, QLatin1String(pattern), seps);
    };
    m_tfKonz = makeEdit("tf_konz", 1920, 735, QStringLiteral("30"));
    m_tfLuft = makeEdit("tf_lufteintritt", 2640, 975, design(0, "0.0"));
    m_tfTs1 = makeEdit("tf_Soleeintritt", 3600, 1095, design(-10, "0.0"));
    m_tfTs2 = makeEdit("tf_Soleaustritt", 4680, 1215, design(-7, "0.0"));
    m_tfQo = makeEdit("tf_QoKaelteleistung", 5880, 1335, design(20, "0.00"));
    m_tfVs = new QLineEdit(QStringLiteral("unsichtbares Hilfsfeld für die Volumenstrom Vorgabe"), this);
    m_tfVs->setObjectName(QStringLiteral("tf_VS"));
    m_tfVs->hide();

    for (const LabelSpec& spec : kLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(spec.name));
        QFont f = font;
        f.setBold(spec.bold);
        label->setFont(f);
        label->setAlignment(spec.left == 720 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
        frimo::placeTwips(label, spec.left, spec.top, spec.width, 255);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_labels << label;
    }
    for (int x : {1920, 2640, 3600, 4680, 5880, 7200}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        frimo::placeTwips(line, x - 15, 0, 30, 600);
        line->lower();
    }
    for (QWidget* image : m_images)
        image->lower();

    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { onBrineChosen(); });
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString&) { dropShownResult(); });

    NumericFields = {m_tfKonz, m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo};
    FieldFormats = {QStringLiteral("0"), QString(), QString(), QString(), QString()};

    if (callerStart() && controler() != nullptr) {
        const Cls_LineAuswahlkrit& start = controler()->SRKAuswahlkriterien();
        m_tfKonz->setText(frimo::formatFieldNumber(start.Konz, seps));
        m_tfLuft->setText(frimo::formatFieldNumber(start.Lufteintritt, seps));
        m_tfTs1->setText(frimo::formatFieldNumber(start.SoleEintritt, seps));
        m_tfTs2->setText(frimo::formatFieldNumber(start.SoleAustritt, seps));
        m_tfQo->setText(frimo::formatFieldNumber(start.QoKaelteleistung, seps));
    }
    b_KonzVorbelegen = true;
}

MachineParamSrk::~MachineParamSrk() = default;

// Host and core ---------------------------------------------------------------------------------

Cls_Controler* MachineParamSrk::controler() const {
    return host != nullptr ? host->AppControler : nullptr;
}

QString MachineParamSrk::text(int16_t id) const {
    return controler() != nullptr ? controler()->LoadString(id) : QString();
}

int16_t MachineParamSrk::modeCalcStandard() const {
    return host != nullptr ? host->calcMode() : int16_t(D::I_CalcStandardQ);
}

int16_t MachineParamSrk::qoVsUnit() const {
    return modeCalcStandard() == D::I_CalcStandardV ? kUnitFlow : kUnitCapacity;
}

bool MachineParamSrk::callerStart() const {
    return host != nullptr && host->IsTaviAufrufer();
}

frimo::Separators MachineParamSrk::separators() const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->Envirement().separators() : frimo::Separators::system();
}

std::optional<double> MachineParamSrk::number(const QLineEdit* box) const {
    return frimo::parseLocaleNumber(box->text().trimmed(), separators());
}

QString MachineParamSrk::format(double value, const QString& pattern) const {
    return frimo::formatNumber(value, pattern, separators());
}

std::optional<double> MachineParamSrk::valueSI(const QLineEdit* box, int16_t unitId) const {
    const std::optional<double> shown = number(box);
    if (!shown || controler() == nullptr) return shown;
    bool ok = false;
    const double si = controler()->LoadUnitValSI(*shown, unitId).toDouble(&ok);
    if (!ok) return std::nullopt;
    return si;
}

QString MachineParamSrk::shownValue(double valueSI, int16_t unitId) const {
    if (controler() == nullptr) return frimo::formatFieldNumber(valueSI, separators());
    const double shown = controler()->LoadUnitVal(valueSI, unitId).toDouble();
    return format(shown, controler()->LoadUnitFormat(unitId));
}

void MachineParamSrk::reloadFormats() {
    if (controler() == nullptr) return;
    const QString temperature = controler()->LoadUnitFormat(kUnitTemp);
    FieldFormats[1] = temperature;
    FieldFormats[2] = temperature;
    FieldFormats[3] = temperature;
    // The shared field takes the format of the quantity it holds.
    FieldFormats[4] = controler()->LoadUnitFormat(qoVsUnit());
}

void MachineParamSrk::dropShownResult() {
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
}

QLabel* MachineParamSrk::label(const QString& name) const {
    for (QLabel* l : m_labels)
        if (l->objectName().compare(name, Qt::CaseInsensitive) == 0) return l;
    return nullptr;
}

std::optional<int> MachineParamSrk::chosenPosition() const {
    const int index = m_combo->currentIndex();
    // A typed text that names no entry chooses nothing, whatever the list last stood on.
    if (index < 0 || index >= SoleIdList.size() || m_combo->currentText() != m_combo->itemText(index))
        return std::nullopt;
    return index;
}

// Captions ----------------------------------------------------------------------------------------

void MachineParamSrk::SpracheUmsetzen() {
    SpracheUmsetzen(controler() != nullptr ? controler()->i_spracheflag : D::I_Sp_D);
}

void MachineParamSrk::SpracheUmsetzen(int16_t language) {
    (void)language; // the texts follow the controller's language; Qt finds Cyrillic glyphs itself
    QStringList captions;
    for (int16_t id : kCaptionIds)
        captions << text(id);
    UserControl_AddLabelBez(captions);
}

void MachineParamSrk::UserControl_AddLabelBez(const QStringList& captions) {
    for (int i = 0; i < captions.size() && i < int(std::size(kCaptionLabels)); ++i)
        if (kCaptionLabels[i] != nullptr)
            if (QLabel* l = label(QLatin1String(kCaptionLabels[i]))) l->setText(captions[i]);
    SetLblQoVs();
    SetLblQoVsU();
    reloadFormats();
}

void MachineParamSrk::SetLblQoVs() {
    const int16_t mode = modeCalcStandard();
    QString caption;
    if (mode == D::I_CalcStandardQ)
        caption = text(3037);
    else if (mode == D::I_CalcStandardV)
        caption = text(1316);
    label(QStringLiteral("lbl_Kaelteleistung"))->setText(caption);
}

void MachineParamSrk::SetLblQoVsU() {
    const int16_t mode = modeCalcStandard();
    QString caption;
    if (mode == D::I_CalcStandardQ)
        caption = QStringLiteral("     ") + text(1325);
    else if (mode == D::I_CalcStandardV)
        caption = text(1317);
    label(QStringLiteral("lbl_KaelteleistungUnten"))->setText(caption);
    reloadFormats();
}

void MachineParamSrk::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    tfUnit = {m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo};
    tfUnitID = {kUnitTemp, kUnitTemp, kUnitTemp, qoVsUnit()};
}

// Brine list ----------------------------------------------------------------------------------------

void MachineParamSrk::SetKaeltemittel(const QVector<int16_t>& ids, const QStringList& names,
                                      const QStringList& names2, const QVector<int16_t>& konzMin,
                                      const QVector<int16_t>& konzMax) {
    SoleIdList = ids;
    KonzMinList = konzMin;
    KonzMaxList = konzMax;
    Sole2List.clear();
    {
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        for (int i = 0; i < ids.size(); ++i) {
            m_combo->addItem(names.value(i));
            Sole2List << names2.value(i);
        }
        m_combo->setCurrentIndex(-1);
    }
    // The entry after the first is the line's preset brine.
    if (m_combo->count() > 1) m_combo->setCurrentIndex(1);
    LetInitialValues();
}

void MachineParamSrk::onBrineChosen() {
    dropShownResult();
    if (b_KonzVorbelegen) SetTfKonzProperties();
}

void MachineParamSrk::SetTfKonzProperties() {
    const std::optional<int> pos = chosenPosition();
    if (!pos) return;
    const int16_t lo = KonzMinList.value(*pos, -1);
    const int16_t hi = KonzMaxList.value(*pos, -1);
    if (lo == -1 && hi == -1) {
        m_tfKonz->setEnabled(false);
        m_tfKonz->setText(QStringLiteral("-"));
    } else {
        m_tfKonz->setEnabled(true);
        m_tfKonz->setText(QString::number(lo));
    }
}

// Keyboard, focus and mouse ------------------------------------------------------------------------

void MachineParamSrk::focusField(QLineEdit* box, bool selectAll) {
    const bool check = b_CheckOnLeave;
    b_CheckOnLeave = false;
    box->setFocus(Qt::OtherFocusReason);
    if (selectAll) box->selectAll();
    b_CheckOnLeave = check;
}

bool MachineParamSrk::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool field = edit != nullptr && NumericFields.contains(edit);
    const bool combo = watched == m_combo || (m_combo->lineEdit() != nullptr && watched == m_combo->lineEdit());
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (edit == m_tfQo && (enter || key->key() == Qt::Key_Tab)) {
            m_combo->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (enter && (field || combo)) {
            focusNextChild();
            return true;
        }
        if (field) dropShownResult();
        break;
    }
    case QEvent::FocusIn:
        if (field) QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        if (field && frimo::leavesField(*static_cast<QFocusEvent*>(event)) && b_CheckOnLeave) CheckUserValueNumeric();
        break;
    case QEvent::MouseMove: {
        if (host == nullptr) break;
        int16_t id = 0;
        for (const ImageSpec& spec : kImages)
            if (watched->objectName() == QLatin1String(spec.name)) id = spec.textId;
        if (watched == m_tfLuft) id = 2002;
        if (watched == m_tfTs1) id = 1071;
        if (watched == m_tfTs2) id = 1072;
        if (watched == m_tfQo) id = 1067;
        if (id != 0) host->PrintMSg(id);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MachineParamSrk::mouseMoveEvent(QMouseEvent* event) {
    if (host != nullptr) host->setStatusText(QString());
    QWidget::mouseMoveEvent(event);
}

// Checks ----------------------------------------------------------------------------------------------

bool MachineParamSrk::CheckUserValueNumeric() {
    if (host == nullptr || !host->widget()->isVisible() || controler() == nullptr) return true;
    return frimo::checkNumericFields(
        NumericFields, FieldFormats, controler()->Envirement(), separators(),
        // A brine without a concentration range shows "-" there.
        [this](const QLineEdit* box) { return box == m_tfKonz && box->text().trimmed() == QLatin1String("-"); },
        [this](QLineEdit* box) { focusField(box); });
}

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
                lo = double(query.value(QStringLiteral("min")).toFloat());
                hi = double(query.value(QStringLiteral("max")).toFloat());
            }
        }
    }
    if (!found) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(S_MsgGrenzenLeer, frimo::kStyleCritical);
        return false;
    }
    // The table's limits are SI: the typed temperature is compared in SI, and the limits are
    // shown in the user's units.
    const std::optional<double> ts1 = valueSI(m_tfTs1, kUnitTemp);
    if (!ts1 || *ts1 < lo || *ts1 > hi) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(text(I_MsgAusserhalb) + QStringLiteral(" [ ") + shownValue(lo, kUnitTemp) + QLatin1Char(' ') +
                          text(I_MsgBis) + QLatin1Char(' ') + shownValue(hi, kUnitTemp) + QStringLiteral(" ]"),
                      frimo::kStyleInformation);
        if (m_tfTs1->isEnabled()) focusField(m_tfTs1, true);
        return false;
    }
    return true;
}

MachineParamSrk::Trial MachineParamSrk::trial(int32_t brine, float conc, float tL1, float tC1, float tC2) const {
    if (trialOverride()) return trialOverride()(brine, conc, tL1, tC1, tC2);
    static rating::Libraries libraries(libraryAnchor());
    auto srkqrh = libraries.entry<rating::SrkqrhFn>(rating::kVelgoSRK, "SRKQRH");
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
    result.ok = srkqrh(brine, conc, 0, 0.0f, 1.0f, 5.0f, tL1, tC1, tC2, 0.0, 0.0f, &result.status, &unit, &out);
    return result;
}

void MachineParamSrk::CheckParameterValues(bool& b_Ok) {
    b_Ok = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    const auto fail = [&](const QString& message, QLineEdit* focus, bool selectAll = false) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(message);
        if (focus != nullptr) focusField(focus, selectAll);
        b_Ok = false;
    };

    // A typed text that names no brine would be rated as the first brine of the catalogue.
    const std::optional<int> pos = chosenPosition();
    if (!pos) {
        BusyGuard::releaseAll();
        c->ShowMsgbox(text(I_MsgKeineSole));
        m_combo->setFocus(Qt::OtherFocusReason);
        b_Ok = false;
        return;
    }
    const int16_t lo = KonzMinList.value(*pos, -1);
    const int16_t hi = KonzMaxList.value(*pos, -1);
    const bool noRange = lo == -1 && hi == -1;
    if (!noRange) {
        const std::optional<double> konz = number(m_tfKonz);
        if (!konz || *konz < lo || *konz > hi) {
            fail(text(I_MsgKonzBereich) + QLatin1Char(' ') + m_combo->currentText() + QStringLiteral(" [") +
                     QString::number(lo) + QLatin1Char(',') + QString::number(hi) + QLatin1Char(']'),
                 m_tfKonz);
            return;
        }
    }

    // The shared field is checked in the unit of the quantity it holds.
    const int16_t unit = qoVsUnit();
    const std::optional<double> q = valueSI(m_tfQo, unit);
    if (!q || *q <= 0 || *q > kQMax) {
        const int16_t message = unit == kUnitFlow ? I_MsgVsBereich : I_MsgQoBereich;
        fail(text(message) + QStringLiteral(" [") + shownValue(0, unit) + QStringLiteral(" ; ") +
                 shownValue(kQMax, unit) + QStringLiteral("] ") +
                 c->LoadUnit(QStringLiteral("#%1#").arg(unit)),
             m_tfQo, true);
        return;
    }

    const double ts1 = number(m_tfTs1).value_or(0);
    const double ts2 = number(m_tfTs2).value_or(0);
    const double tl1 = number(m_tfLuft).value_or(0);
    if (ts2 >= ts1) {
        fail(text(I_MsgTs2UeberTs1), m_tfTs2);
        return;
    }
    if (ts2 <= tl1) {
        fail(text(I_MsgTl1UeberTs2), m_tfTs2);
        return;
    }

    QStringList types;
    if (auto* frame = dynamic_cast<SelectionFrame*>(host)) frame->GetActivTyp(types);
    const double tl1SI = double(float(valueSI(m_tfLuft, kUnitTemp).value_or(0)));
    s_RangeMessage.clear();
    s_MissingMessage.clear();
    for (const QString& type : types)
        if (!type.isEmpty()) CheckLamTypT(QString(), type, tl1SI);
    if (!s_RangeMessage.isEmpty() || !s_MissingMessage.isEmpty()) {
        const QString message = !s_RangeMessage.isEmpty() ? s_RangeMessage : s_MissingMessage;
        s_RangeMessage.clear();
        s_MissingMessage.clear();
        fail(message, nullptr);
        return;
    }

    const float konz = noRange ? 100.0f : float(number(m_tfKonz).value_or(0));
    const auto si = [this](QLineEdit* box) { return float(valueSI(box, kUnitTemp).value_or(0)); };
    Trial result;
    try {
        result = trial(int32_t(SoleIdList[*pos]) - 10000, konz, si(m_tfLuft), si(m_tfTs1), si(m_tfTs2));
    } catch (const RatingError& error) {
        fail(text(I_MsgBibliothek) + QLatin1Char('\n') + error.message(), nullptr);
        return;
    }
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
        fail(text(I_MsgSoleUnbekannt) + QStringLiteral(" (") + m_combo->currentText() + QLatin1Char(')'), nullptr);
        break;
    case kStatusNoBrineLibrary:
    case kStatusNoBrineEntry:
        fail(text(I_MsgBibliothek) + QStringLiteral(" (") + QString::number(result.status) + QLatin1Char(')'), nullptr);
        break;
    default:
        fail(text(I_MsgProbeFehler) + QStringLiteral(" (") + QString::number(result.status) + QLatin1Char(')'), nullptr);
        break;
    }
}

void MachineParamSrk::CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double t) {
    bool found = false;
    if (rstGruppe != nullptr) {
        RecordSet& rows = *rstGruppe;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.value("bez_id").toString().compare(s_Typ, Qt::CaseInsensitive) != 0) continue;
            found = true;
            const double low = rows.value("tl_min").toDouble();
            const double high = rows.value("tl_max").toDouble();
            if (t > high || t < low)
                s_RangeMessage += QStringLiteral("\r\n") + text(1992) + QLatin1Char(' ') + s_Typ + QLatin1Char(' ') +
                                  text(1994) + QLatin1Char(' ') + shownValue(low, kUnitTemp) + QLatin1Char(' ') +
                                  text(1995) + QLatin1Char(' ') + shownValue(high, kUnitTemp) + QLatin1Char(' ') +
                                  text(1996) + QLatin1Char('!');
        }
    }
    if (!found)
        s_MissingMessage += QStringLiteral("\r\n") + text(1997) + QLatin1Char(' ') + s_Typ + QLatin1Char(' ') +
                            text(1998) + QLatin1Char(' ') + text(1993) + QLatin1Char(' ') + s_Lam + QLatin1Char(' ') +
                            text(1999) + QLatin1Char('.');
}

QString MachineParamSrk::ConcutErrorMessage(const QString& oldMessage, const QString& newMessage) {
    return oldMessage + QStringLiteral("\r\n") + newMessage;
}

// Values --------------------------------------------------------------------------------------------

QList<QWidget*> MachineParamSrk::getCollctr() {
    return {m_combo, m_tfKonz, m_tfLuft, m_tfTs1, m_tfTs2, m_tfQo, m_tfVs};
}

void MachineParamSrk::LetInitialValues() {
    reloadFormats();
    b_CheckOnLeave = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    b_KonzVorbelegen = false;
    if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
        const QString sole = c->SRKAuswahlkriterien().sole;
        int found = -1;
        for (int i = 0; i < m_combo->count() && found < 0; ++i)
            if (m_combo->itemText(i).compare(sole, Qt::CaseInsensitive) == 0) found = i;
        {
            const QSignalBlocker quiet(m_combo);
            m_combo->setCurrentIndex(found);
        }
        b_KonzVorbelegen = true;
        onBrineChosen();
    } else {
        RecordSet rows = c->Envirement().rstDialogValues.clone();
        // Restoring the brine presets the concentration; a stored concentration after it wins.
        b_KonzVorbelegen = true;
        Cls_OcxValues values;
        values.LetInitialValues(rows, c->s_SepDec, S_DialogId, this);
    }
    b_KonzVorbelegen = true;
    if (const std::optional<double> vs = number(m_tfVs)) d_QoVsSwitch = *vs;
    rstGruppe = std::make_unique<RecordSet>();
    if (RecordSet* groups = c->GetRstGruppe(D::I_RKL)) *rstGruppe = groups->clone();
}

void MachineParamSrk::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    // The brine flow is remembered under the hidden field's row.
    if (modeCalcStandard() != D::I_CalcStandardQ) m_tfVs->setText(m_tfQo->text());
    Cls_OcxValues values;
    values.setControlValues(c->Envirement().rstDialogValues, c->s_SepDec, S_DialogId, this, c);
}

QString MachineParamSrk::getTF_Kaelteleistung() const {
    return m_tfQo->text();
}

void MachineParamSrk::ControlValues(Cls_UserDataFilter& filter) {
    const auto si = [this](int16_t unitId, const QLineEdit* box) { return valueSI(box, unitId).value_or(0); };
    const std::optional<int> pos = chosenPosition();
    filter.sole = pos ? SoleIdList[*pos] : kSoleOhneAuswahl;
    filter.SoleListIndex = pos ? int16_t(*pos) : int16_t(1);
    const QString konz = m_tfKonz->text().trimmed();
    filter.Konz = konz == QLatin1String("-") || konz == QStringLiteral("-") + separators().dec
                      ? 0
                      : number(m_tfKonz).value_or(0);
    filter.Lufteintritt = frimo::formatFieldNumber(si(kUnitTemp, m_tfLuft), separators());
    filter.TSoleEintritt = si(kUnitTemp, m_tfTs1);
    filter.TSoleAustritt = si(kUnitTemp, m_tfTs2);
    filter.Kaelteleistung = si(qoVsUnit(), m_tfQo);
    filter.s_Sole = m_combo->currentText();
    filter.s_Sole2 = pos ? Sole2List.value(*pos) : QString();
    filter.Berechnungsart = modeCalcStandard();
    if (host != nullptr) filter.ModeCalc = host->modeCalc();
    filter.ModeCalcStandard = modeCalcStandard();
}

void MachineParamSrk::ControlValuesSet(const Cls_UserDataFilter& filter) {
    // The filter holds SI values; the fields show the current unit system.
    if (filter.SoleListIndex >= 0 && filter.SoleListIndex < m_combo->count()) {
        const QSignalBlocker quiet(m_combo);
        m_combo->setCurrentIndex(filter.SoleListIndex);
    }
    const frimo::Separators seps = separators();
    m_tfKonz->setText(filter.Konz != 0 ? frimo::formatFieldNumber(filter.Konz, seps) : QStringLiteral("-"));
    const double luft = frimo::parseLocaleNumber(filter.Lufteintritt, seps).value_or(0);
    m_tfLuft->setText(shownValue(luft, kUnitTemp));
    m_tfTs1->setText(shownValue(filter.TSoleEintritt, kUnitTemp));
    m_tfTs2->setText(shownValue(filter.TSoleAustritt, kUnitTemp));
    m_tfQo->setText(shownValue(filter.Kaelteleistung, qoVsUnit()));
}

void MachineParamSrk::LetLeistung(double value) {
    m_tfQo->setText(frimo::formatFieldNumber(value, separators()));
}

void MachineParamSrk::SetQoVsSwitch() {
    d_QoVsSwitch = number(m_tfQo).value_or(0);
}

void MachineParamSrk::SetTfQoVsValue(double value) {
    reloadFormats();
    m_tfQo->setText(format(value, FieldFormats[4].isEmpty() ? QStringLiteral("0.00") : FieldFormats[4]));
}

void MachineParamSrk::setSoleAustritt(const QString& value) {
    m_tfTs2->setText(value);
}

void MachineParamSrk::setEnableTs2(bool enabled) {
    m_tfTs2->setEnabled(enabled);
}

void MachineParamSrk::setEnableQR(bool enabled) {
    m_tfQo->setEnabled(enabled);
}
