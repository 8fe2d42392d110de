/*
 * Builds the input panel for condenser circuits, one row each for up to kRows circuits, and turns
 * its fields into the search criteria. Text is held in the user's units; it is converted to SI
 * when limits are checked and when ControlValues fills the filter. Three pieces of state tie the
 * methods together: the circuit count box, the previous count i_AnzKreislaufAlt, and the current
 * row i_AktZeile, which supplies the values for added circuits. LetInitialValues has to run before
 * the count is changed, because until then rows are only shifted, not filled or shown. The
 * rating's results come back through setKreislaufValues and are hidden again by neueWerte.
 */
#include "selection/alv/MachineParamAlv.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/SelectionWindow.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "core/model/GroupedPattern.h"
#include "selection/BlockHost.h"
#include "selection/alv/CLS_AlvSet.h"
#include "selection/common/StripFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>

#include <cmath>

// Key under which the panel's field values are loaded in LetInitialValues and stored in
// setControlValues; both must use the same one, or stored values are not found again.
const QString MachineParamAlv::S_DialogId = QStringLiteral("MachineParamAlv");

namespace {

using D = Cls_Definitions;

// Unit ids for the controller's conversions and display formats; a field must use the same id
// wherever it is converted, checked or formatted.
constexpr int16_t kUnitTemp = 1;
constexpr int16_t kUnitLength = 3;
constexpr int16_t kUnitCapacity = 8;
/// A temperature difference: what the hot-gas offset is.
constexpr int16_t kUnitTempDiff = 12;
/// "Circuit %1": leads a field's name in the messages when there is more than one circuit.
constexpr int16_t kTextCircuit = 3479;
// Row positions are in twips: the boxes of row r start at kRowTop + kRowPitch * r, below the two
// lines of column heads.
constexpr int kRowTop = 525;
constexpr int kRowHeight = 330;

// One line of a column head. `result` marks heads that belong to the result columns, which stay
// hidden until there is a result to show.
struct LabelSpec {
    const char* name;
    int16_t textId;
    int left, top, width;
    bool result;
};
// Heads come in pairs, the upper line at 75 and the lower at 300, over the column of boxes with
// about the same left edge. The names double as keys: SpracheUmsetzen finds the text id of a label
// by its object name, so each name must be unique.
const LabelSpec kLabels[] = {
    {"lbl_KreislaufO", 1602, 0, 75, 630, false},    {"lbl_KreislaufU", 1603, 0, 300, 630, false},
    {"lbl_Kaeltemi", 1300, 630, 75, 1185, false},   {"lbl_Luft1", 1301, 1815, 75, 1080, false},
    {"lbl_Luft2", 1302, 1815, 300, 1080, false},    {"lbl_4", 1604, 2895, 75, 1080, false},
    {"lbl_5", 1605, 2895, 300, 1080, false},        {"lbl_HeissgasO", 1524, 3975, 75, 945, false},
    {"lbl_HeissgasU", 1525, 3975, 300, 945, false}, {"lbl_6", 1606, 4920, 75, 1320, false},
    {"lbl_7", 1607, 4920, 300, 1320, false},        {"lbl_StraengeO", 1322, 6240, 75, 960, true},
    {"lbl_StraengeU", 1916, 6240, 300, 960, true},  {"lbl_tcEffO", 1608, 7200, 75, 1200, true},
    {"lbl_tcEffU", 1609, 7200, 300, 1200, true},
};

// Finds the row of a box within one column by comparing addresses; -1 means the object is not in
// that column. The checks use this to tell which kind of field they were given.
int rowOf(const auto& array, const QObject* object) {
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == object) return static_cast<int>(i);
    return -1;
}

} // namespace

// Makes the panel available under its control name, so that a window can create it without knowing
// this class.
void MachineParamAlv::registerClass() {
    frimo::registerControlClass(QStringLiteral("Frimo.MachineParamAlv"),
                                [](QWidget* parent) -> QWidget* { return new MachineParamAlv(parent); });
}

// Creates every row up front, so changing the circuit count later only shows, hides and fills
// boxes. Text written here before the connections are made triggers no handler.
MachineParamAlv::MachineParamAlv(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachineParamAlv"));
    host = frimo::hostWindowOf(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    const frimo::Separators seps = separators();
    const auto design = [&seps](double value, const char* pattern) {
        return frimo::formatNumber(value, QLatin1String(pattern), seps);
    };
    // Each box gets its row number in its object name and this panel as event filter, which
    // handles Enter, selecting on entry and checking on leaving.
    const auto makeEdit = [this](const QString& name, int row, int left, int width, const QString& initial,
                                 bool enabled) {
        auto* edit = new QLineEdit(initial, this);
        edit->setObjectName(name + QStringLiteral("(%1)").arg(row));
        edit->setAlignment(Qt::AlignCenter);
        edit->setEnabled(enabled);
        frimo::placeTwips(edit, left, kRowTop + kRowPitch * row, width, kRowHeight);
        edit->installEventFilter(this);
        return edit;
    };
    // Runs one step further than the input rows: the number column has an extra box, which is
    // hidden right away and stays out of the row loops below.
    for (int r = 0; r <= kRows; ++r)
        m_number[static_cast<size_t>(r)] =
            makeEdit(QStringLiteral("tf_Kreislauf"), r, 0, 615, QString::number(r + 1), false);
    m_number[kRows]->hide();
    for (int r = 0; r < kRows; ++r) {
        const auto i = static_cast<size_t>(r);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("combo_kaeltemittel(%1)").arg(r));
        frimo::placeTwips(combo, 630, kRowTop + kRowPitch * r, 1200, kRowHeight);
        combo->installEventFilter(this);
        m_refrigerant[i] = combo;
        m_air[i] = makeEdit(QStringLiteral("tf_Lufteintritt"), r, 1815, 1095, design(0, "0.0"), true);
        m_tc[i] = makeEdit(QStringLiteral("tf_Verdampf"), r, 2895, 1095, QStringLiteral("-8"), true);
        m_hot[i] = makeEdit(QStringLiteral("tf_Heissgas"), r, 3975, 945, QStringLiteral("-8"), true);
        m_qc[i] = makeEdit(QStringLiteral("tf_QoKaelteleistung"), r, 4920, 1335, design(5, "0.00"), true);
        m_strands[i] = makeEdit(QStringLiteral("tf_straenge"), r, 6240, 975, QString(), false);
        m_tcEff[i] = makeEdit(QStringLiteral("tf_tcEff"), r, 7200, 1215, QString(), false);

        // `activated` comes from a choice by the user, not from setCurrentIndex, so loading values
        // or adding circuits does not start the hot-gas calculation and its check.
        connect(combo, &QComboBox::activated, this, [this, r] {
            if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
                callNeueWerte();
            i_AktZeile = r;
            HeissgasAutomatik(r, true);
        });
        for (QLineEdit* edit : {m_air[i], m_hot[i]})
            connect(edit, &QLineEdit::textChanged, this, [this, r] {
                // The row last edited becomes the current one, unless b_ZeileMerken is off, as it
                // is while CheckUserValueNumeric works through the fields.
                if (b_ZeileMerken) i_AktZeile = r;
            });
        // The hot gas follows the condensing temperature only when its value or the unit system
        // changes. Rewriting "-8" as "-8.0" gives the same SI value, so a hot gas already in the
        // box is kept. Unreadable text is remembered as no value, so the next readable number
        // counts as a change.
        connect(m_tc[i], &QLineEdit::textChanged, this, [this, r, i] {
            if (b_ZeileMerken) i_AktZeile = r;
            const std::optional<double> tc = numberSI(m_tc[i], kUnitTemp);
            const int16_t system =
                controler() != nullptr ? controler()->GetEnvt().getUnitSystemID() : int16_t(0);
            if (tc && m_tcForHotGas[i] && std::abs(*tc - *m_tcForHotGas[i]) < 1e-6 &&
                system == m_systemForHotGas[i])
                return;
            m_tcForHotGas[i] = tc;
            m_systemForHotGas[i] = system;
            HeissgasAutomatik(r, false);
        });
        connect(m_qc[i], &QLineEdit::textChanged, this, [this, r] { onQcChanged(r); });
    }

    m_count = new QComboBox(this);
    m_count->setObjectName(QStringLiteral("combo_AnzKreislauf"));
    for (int n = 1; n <= kRows; ++n)
        m_count->addItem(QString::number(n), n);
    // No count is chosen yet; LetInitialValues relies on this to see whether a caller or stored
    // value has set one, and falls back to one circuit if not.
    m_count->setCurrentIndex(-1);
    connect(m_count, &QComboBox::activated, this, [this] { setKreislaufAnz(kreislaufAnz()); });
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("lbl_AnzKreislaufOben"));
    m_auto = new QCheckBox(this);
    m_auto->setObjectName(QStringLiteral("chkAuto"));
    m_auto->setChecked(true);
    // Bound to `clicked`, which setChecked does not emit: code that sets the box directly must
    // enable or disable the hot-gas boxes itself.
    connect(m_auto, &QCheckBox::clicked, this, [this] {
        // The hot-gas boxes are locked while the automatic offset fills them. When the box has
        // just been unchecked, HeissgasAutomatik returns at once and the last values stay as a
        // starting point for typing.
        for (int r = 0; r < kRows; ++r) {
            m_hot[static_cast<size_t>(r)]->setEnabled(!m_auto->isChecked());
            HeissgasAutomatik(r, true);
        }
        callNeueWerte();
    });
    m_totalQ = new QLabel(this);
    m_totalQ->setObjectName(QStringLiteral("lbl_GesamtQ"));
    m_totalQ->setAlignment(Qt::AlignCenter);
    m_totalStrands = new QLabel(this);
    m_totalStrands->setObjectName(QStringLiteral("lbl_GesamtStraenge"));
    m_totalStrands->setAlignment(Qt::AlignCenter);
    QFont bold = font;
    bold.setBold(true);
    for (QWidget* w : {static_cast<QWidget*>(m_countLabel), static_cast<QWidget*>(m_auto),
                       static_cast<QWidget*>(m_totalQ), static_cast<QWidget*>(m_totalStrands)})
        w->setFont(bold);
    for (const LabelSpec& spec : kLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(spec.name));
        label->setFont(bold);
        frimo::placeTwips(label, spec.left, spec.top, spec.width, 225);
        m_labels << label;
        if (spec.result) m_resultHeaders << label;
    }
    // The strand total is no head, but it appears and disappears together with the result columns.
    m_resultHeaders << m_totalStrands;
    // Order of the formats: air inlet, condensing temperature, capacity, hot gas.
    // CheckUserValueNumeric lists its fields in the same order, so the two must change together.
    s_Format = {QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("0.0")};
    if (callerStart() && controler() != nullptr) {
        // The caller's duty stands in every row; the count and refrigerant come with the
        // initial values.
        const Cls_LineAuswahlkrit& k = controler()->AlvAuswahlkriterien();
        for (int r = 0; r < kRows; ++r) {
            const auto i = static_cast<size_t>(r);
            m_air[i]->setText(frimo::formatGeneral(k.Lufteintritt, seps));
            m_tc[i]->setText(frimo::formatGeneral(k.Verfltemp, seps));
            m_hot[i]->setText(frimo::formatGeneral(k.Heissgas, seps));
            m_qc[i]->setText(frimo::formatGeneral(k.Verflleistung, seps));
        }
    }
    placeBottomLine();
    frimo::placeTwips(this, 0, 0, 8595, 4620);
}

MachineParamAlv::~MachineParamAlv() = default;

// Null when the panel stands in no host window or the host has no controller; the methods below
// therefore test it or fall back to defaults.
Cls_Controler* MachineParamAlv::controler() const {
    return host != nullptr ? host->AppControler : nullptr;
}

// Without a controller the id itself is shown in brackets, for example "[1604]", so the panel
// still gets readable placeholders.
QString MachineParamAlv::text(int16_t id) const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->LoadString(id) : QStringLiteral("[%1]").arg(id);
}

int MachineParamAlv::language() const {
    const Cls_Controler* c = controler();
    return c != nullptr ? c->i_spracheflag : D::I_Sp_D;
}

frimo::Separators MachineParamAlv::separators() const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->Envirement().separators() : frimo::Separators::system();
}

std::optional<double> MachineParamAlv::number(const QLineEdit* box) const {
    return frimo::parseLocaleNumber(box->text(), separators());
}

// Reads a box and converts it to SI. Without a controller the number is returned as typed;
// unreadable text and a failed conversion both give no value, which callers must treat differently
// from 0.
std::optional<double> MachineParamAlv::numberSI(const QLineEdit* box, int16_t unitId) const {
    const std::optional<double> v = number(box);
    Cls_Controler* c = controler();
    if (!v || c == nullptr) return v;
    const QVariant si = c->LoadUnitValSI(*v, unitId);
    bool ok = false;
    const double d = si.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString MachineParamAlv::unitFormat(int16_t unitId) const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->LoadUnitFormat(unitId) : QStringLiteral("0.00");
}

QString MachineParamAlv::totalFormat() const {
    return frimo::groupedPattern(unitFormat(kUnitCapacity));
}

QString MachineParamAlv::formatted(double value, const QString& pattern) const {
    return frimo::formatNumber(value, pattern, separators());
}

bool MachineParamAlv::callerStart() const {
    return host != nullptr && host->IsTaviAufrufer();
}

// Tells the host that a criterion changed, so that it can react to results that no longer match
// the input; the panel's own result columns are reset separately by neueWerte.
void MachineParamAlv::callNeueWerte() {
    if (host != nullptr) host->CallNeueWerteIfFilterChange();
}

// An empty selection converts to 0 and falls outside the range, so the count is 1 then. Loops over
// the circuits can rely on a value from 1 to kRows.
int MachineParamAlv::kreislaufAnz() const {
    const int n = m_count->currentText().toInt();
    return n >= 1 && n <= kRows ? n : 1;
}

// Captions ---------------------------------------------------------------------------------------

void MachineParamAlv::SpracheUmsetzen() {
    // Labels are matched by object name rather than position, so the order of m_labels does not
    // matter.
    for (QLabel* label : m_labels)
        for (const LabelSpec& spec : kLabels)
            if (label->objectName() == QLatin1String(spec.name)) label->setText(text(spec.textId));
    // One type size per row of column heads, small enough for its longest caption.
    frimo::fitCaptionRows(m_labels);
    m_countLabel->setText(text(1527));
    m_auto->setText(text(1526));
    // The formats depend on the user's unit system, so they are read again together with the
    // captions.
    s_Format[0] = s_Format[1] = unitFormat(kUnitTemp);
    s_Format[2] = unitFormat(kUnitCapacity);
}

void MachineParamAlv::SetKaeltemittel(const MediumList& list) {
    // An empty list leaves the present refrigerants and offsets standing.
    if (list.i_KaeltM.isEmpty()) return;
    i_KaeltemittelId = list.i_KaeltM;
    d_TOH = list.d_TOH;
    // Offsets are looked up by the index in the refrigerant box, so both lists need the same
    // length; a refrigerant without an offset of its own gets 0.
    d_TOH.resize(i_KaeltemittelId.size());
    // Every row is refilled and left without a choice, so a refrigerant has to be selected again
    // after this call. The id travels as item data, which GetKaeltemittelID and ChangeKaeltemittel
    // use.
    for (QComboBox* combo : m_refrigerant) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (int k = 0; k < list.s_KaeltM.size(); ++k)
            combo->addItem(list.s_KaeltM[k], static_cast<int>(list.i_KaeltM.value(k)));
        combo->setCurrentIndex(-1);
    }
}

// Collects the widgets the user fills in: the count, the refrigerants, then the numeric columns.
// The row numbers, the result boxes and the automatic check box are not among them.
QList<QWidget*> MachineParamAlv::getCollctr() {
    QList<QWidget*> out{m_count};
    for (const auto* column : {&m_refrigerant})
        for (QWidget* w : *column)
            out << w;
    for (const auto* column : {&m_air, &m_tc, &m_hot, &m_qc})
        for (QWidget* w : *column)
            out << w;
    return out;
}

// Both lists grow in step, four entries per row, so that entry k of one belongs to entry k of the
// other. Hidden rows are included, since their texts are in the user's units too.
void MachineParamAlv::getCollUnitTfVal(QList<QLineEdit*>& tfUnit, QList<int16_t>& tfUnitID) {
    for (int r = 0; r < kRows; ++r) {
        const auto i = static_cast<size_t>(r);
        tfUnit << m_air[i] << m_tc[i] << m_hot[i] << m_qc[i];
        tfUnitID << kUnitTemp << kUnitTemp << kUnitTemp << kUnitCapacity;
    }
}

// Circuit count and layout -------------------------------------------------------------------------

void MachineParamAlv::setKreislaufAnz(int n) {
    // The count box is set before the rows are changed because placeBottomLine reads the new count
    // from it. The signal blocker is only a precaution against handlers reacting to this change.
    n = std::clamp(n, 1, kRows);
    {
        const QSignalBlocker block(m_count);
        m_count->setCurrentIndex(n - 1);
    }
    // The old count and the current row are still needed by this call, as the starting point and
    // as the row to copy from, so they are updated only afterwards. The last shown circuit then
    // becomes the current one.
    anzKreislaufAendern(i_AnzKreislaufAlt, n);
    i_AnzKreislaufAlt = n;
    i_AktZeile = n - 1;
    // The data sheet and the type selection serve one circuit only.
    if (singleCircuitCommands) singleCircuitCommands(n < 2);
    if (n < 2)
        enableDaBla();
    else
        disableDaBla();
    // Results belong to the previous set of circuits: the panel clears its own columns first, then
    // informs the host.
    neueWerte();
    callNeueWerte();
}

void MachineParamAlv::anzKreislaufAendern(int oldCount, int newCount) {
    // The texts of the current row are taken before anything is written, because setText on
    // another row moves i_AktZeile through the change handlers.
    const int ref = std::clamp(i_AktZeile, 0, kRows - 1);
    const auto refIndex = static_cast<size_t>(ref);
    const QString refRefrigerant = m_refrigerant[refIndex]->currentText();
    const QString refAir = m_air[refIndex]->text();
    const QString refTc = m_tc[refIndex]->text();
    const QString refHot = m_hot[refIndex]->text();
    const QString refQc = m_qc[refIndex]->text();
    if (oldCount < 1) oldCount = i_AnzKreislaufAlt = 1;
    // Before the initial values are loaded nothing is copied, shown or added up; only the layout
    // below is shifted.
    if (b_InitWerteGeladen) {
        const QString format = totalFormat();
        // The total is carried on from the label. From 2 to 4 circuits with 5 in each, 10 becomes
        // 10 + 5 + 5 = 20. It is kept in a local variable because writing the capacity boxes can
        // rewrite the label in between; the final text is set after the loops.
        double total = frimo::parseLocaleNumber(m_totalQ->text(), separators()).value_or(0);
        for (int r = oldCount; r < newCount; ++r) {
            const auto i = static_cast<size_t>(r);
            const QSignalBlocker block(m_refrigerant[i]);
            m_refrigerant[i]->setCurrentIndex(m_refrigerant[i]->findText(refRefrigerant));
            m_number[i]->setText(QString::number(r + 1));
            m_air[i]->setText(refAir);
            m_tc[i]->setText(refTc);
            // Written after the condensing temperature, whose change handler may put the automatic
            // value into this box; the copied hot gas must have the last word.
            m_hot[i]->setText(refHot);
            m_qc[i]->setText(refQc);
            total += frimo::parseLocaleNumber(refQc, separators()).value_or(0);
        }
        // Circuits that drop out are taken off the total: from 3 to 1 with 5 in each, 15 - 5 - 5 =
        // 5. Their texts stay in the hidden boxes and are overwritten when the rows are added
        // again.
        for (int r = newCount; r < oldCount; ++r)
            total -= number(m_qc[static_cast<size_t>(r)]).value_or(0);
        for (int r = 0; r < kRows; ++r) {
            const auto i = static_cast<size_t>(r);
            const bool shown = r < newCount;
            for (QWidget* w : {static_cast<QWidget*>(m_number[i]), static_cast<QWidget*>(m_refrigerant[i]),
                               static_cast<QWidget*>(m_air[i]), static_cast<QWidget*>(m_tc[i]),
                               static_cast<QWidget*>(m_hot[i]), static_cast<QWidget*>(m_qc[i])})
                w->setVisible(shown);
        }
        m_totalQ->setText(formatted(total, format));
    }
    // The shift is signed: 2 to 4 circuits moves down by two rows, 4 to 1 moves up by three, and
    // an unchanged count moves nothing. One more row is added as long as the initial values are
    // not loaded.
    const int direction = newCount >= oldCount ? 1 : -1;
    int rows = std::abs(newCount - oldCount);
    if (!b_InitWerteGeladen) ++rows;
    layoutVerschieben(direction, rows);
}

// Puts the count, the automatic check box and the totals directly under the last shown row. With n
// circuits the line starts 60 twips below the place where row n + 1 would begin. The totals keep
// the left edge of their columns.
void MachineParamAlv::placeBottomLine() {
    const int n = i_AnzKreislaufAlt < 1 ? 1 : std::min(kreislaufAnz(), kRows);
    const int y = kRowTop + kRowPitch * n + 60;
    frimo::placeTwips(m_count, 15, y, 615, kRowHeight);
    frimo::placeTwips(m_countLabel, 675, y + 60, 1590, 225);
    frimo::placeTwips(m_auto, 4095, y, 735, kRowHeight);
    frimo::placeTwips(m_totalQ, 4920, y, 1335, kRowHeight);
    frimo::placeTwips(m_totalStrands, 6240, y, 975, kRowHeight);
}

// Remembers the shift in twips and passes it to the host, which has to move whatever lies below
// the panel by the same amount.
void MachineParamAlv::layoutVerschieben(int direction, int rows) {
    m_lastShift = direction * kRowShift * rows;
    placeBottomLine();
    if (shiftHost) shiftHost(m_lastShift);
}

// Field events ------------------------------------------------------------------------------------

void MachineParamAlv::onQcChanged(int row) {
    if (b_ZeileMerken) i_AktZeile = row;
    const QString t = m_qc[static_cast<size_t>(row)]->text().trimmed();
    // A number being typed ("-", "+", nothing) leaves the total as it is.
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+")) return;
    const std::optional<double> v = number(m_qc[static_cast<size_t>(row)]);
    // v_QoAlt is the value last counted, set on entering a capacity box. Typing "5.0" over "5" is
    // the same number and leaves the total alone; "56" updates it.
    if (!v || *v == v_QoAlt) return;
    UpdateGesamtQo();
    v_QoAlt = *v;
}

bool MachineParamAlv::eventFilter(QObject* watched, QEvent* event) {
    // `input` is true only for enabled boxes of the four numeric columns. Row numbers, results and
    // a locked hot-gas box are ignored, and so are the refrigerant boxes, except for the Enter key
    // below.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool input = edit != nullptr && edit->isEnabled() &&
                       (rowOf(m_air, edit) >= 0 || rowOf(m_tc, edit) >= 0 || rowOf(m_hot, edit) >= 0 ||
                        rowOf(m_qc, edit) >= 0);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With a result on display, a key press in an input box reports the change to the host
        // before the box itself handles the key.
        if (input && host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
            callNeueWerte();
        if (!enter) break;
        // Enter moves through the rows like a form. With 3 circuits, Enter in the capacity of the
        // first row goes to the refrigerant of the second, and in the third row to the count box.
        // From other fields it goes to the next widget. The key is consumed here, so the box does
        // not see it.
        const int qcRow = rowOf(m_qc, watched);
        if (qcRow >= 0 && kreislaufAnz() > 1 && qcRow < kreislaufAnz() - 1)
            m_refrigerant[static_cast<size_t>(qcRow + 1)]->setFocus();
        else if (qcRow >= 0)
            m_count->setFocus();
        else
            focusNextChild();
        return true;
    }
    case QEvent::FocusIn:
        if (input) {
            // Queued, so that it runs after the event that gave the focus; a mouse press would
            // otherwise place the cursor afterwards and remove the selection.
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
            if (rowOf(m_qc, edit) >= 0) v_QoAlt = number(edit).value_or(0);
        }
        break;
    case QEvent::FocusOut:
        // b_PruefenBeiVerlassen is off while a check moves the focus back to a wrong field.
        // Without it, that move would make another field lose focus and start the same check
        // again.
        if (input && b_PruefenBeiVerlassen && frimo::leavesField(*static_cast<QFocusEvent*>(event)))
            CheckUserValueNumeric();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Hot gas -----------------------------------------------------------------------------------------

void MachineParamAlv::HeissgasAutomatik(int row, bool check) {
    // Fills the hot gas of one row as condensing temperature plus the refrigerant's offset: 45 °C
    // and 30 K give 75 °C, and in Fahrenheit 113 + 54 gives the matching 167. Does nothing when
    // the automatic is off, the temperature is unreadable or no refrigerant is chosen.
    if (row < 0 || row >= kRows || !m_auto->isChecked()) return;
    const auto i = static_cast<size_t>(row);
    // Rows the user cannot see are skipped, but only once the panel itself is visible; while the
    // window is still loading, the calculation has to go ahead.
    if (!m_hot[i]->isVisibleTo(this) && isVisible()) return;
    // Read in the user's unit, not in SI, because the sum is written back into a box of the same
    // unit.
    const std::optional<double> tc = number(m_tc[i]);
    const int index = m_refrigerant[i]->currentIndex();
    if (!tc || index < 0 || index >= d_TOH.size()) return;
    // The offset is a difference in K: shown in the user's system it scales, it is not shifted.
    double offset = d_TOH[index];
    if (Cls_Controler* c = controler()) offset = c->LoadUnitVal(offset, kUnitTempDiff).toDouble();
    m_hot[i]->setText(frimo::formatGeneral(*tc + offset, separators()));
    if (!check) return;
    // CheckUserValueNumeric covers the rows up to the current one, so this row must be current for
    // its new value to be checked.
    i_AktZeile = row;
    CheckUserValueNumeric();
}

void MachineParamAlv::CheckAuto() {
    if (callerGivesHotGas()) {
        // The caller's hot gas stands as given: the automatic offset would replace it.
        m_auto->setChecked(false);
        for (QLineEdit* hot : m_hot)
            hot->setEnabled(true);
        return;
    }
    m_auto->setChecked(true);
    m_auto->click();
    m_auto->setChecked(true);
}

// A hot gas counts as given only if the caller passed that key. The number alone would not tell,
// since it has some value either way.
bool MachineParamAlv::callerGivesHotGas() const {
    Cls_Controler* c = controler();
    return callerStart() && c != nullptr && !c->Auswahlkriterien.IsErsterAuftruf() &&
           c->AlvAuswahlkriterien().GegebeneSchluessel.contains(QStringLiteral("P_hotgas"));
}

// Checks ------------------------------------------------------------------------------------------

bool MachineParamAlv::CheckUserValueNumeric() {
    Cls_Controler* c = controler();
    // Before the window is shown there is nobody to correct a field, so the check passes without
    // looking at the values.
    if (host == nullptr || !host->widget()->isVisible() || c == nullptr) return true;
    QList<QLineEdit*> fields;
    QStringList formats;
    // Only the rows from the first to the current one are checked: with i_AktZeile at 1, that is
    // two rows and eight fields. Rows after it are left alone until one of them becomes current.
    const int last = std::clamp(i_AktZeile, 0, kRows - 1);
    for (int r = 0; r <= last; ++r) {
        const auto i = static_cast<size_t>(r);
        fields << m_air[i] << m_tc[i] << m_qc[i] << m_hot[i];
        formats << s_Format[0] << s_Format[1] << s_Format[2] << s_Format[3];
    }
    // Switched off during the check so that text changes in the fields do not move the current
    // row; it must be switched on again before any return.
    b_ZeileMerken = false;
    const bool ok = frimo::checkNumericFields(
        fields, formats, c->Envirement(), separators(), {},
        [this](QLineEdit* box) {
            b_PruefenBeiVerlassen = false;
            box->setFocus();
            box->selectAll();
            b_PruefenBeiVerlassen = true;
        },
        [this, c](const QLineEdit* box) -> std::optional<frimo::FieldRule> {
            if (const std::optional<frimo::FieldSpec> spec = fieldSpec(box))
                return frimo::describeField(*c, *spec);
            return std::nullopt;
        });
    b_ZeileMerken = true;
    // The total is added up afresh only after all checked fields proved readable.
    if (ok) UpdateGesamtQo();
    return ok;
}

void MachineParamAlv::showMessage(const QString& message, QLineEdit* focus) {
    // Busy guards are released before the message appears. The focus goes to the field only if it
    // is enabled, and the check on leaving is held back during the move so that no second message
    // follows.
    BusyGuard::releaseAll();
    if (Cls_Controler* c = controler()) c->ShowMsgbox(message);
    if (focus != nullptr && focus->isEnabled()) {
        b_PruefenBeiVerlassen = false;
        focus->setFocus();
        focus->selectAll();
        b_PruefenBeiVerlassen = true;
    }
}

std::optional<frimo::FieldSpec> MachineParamAlv::fieldSpec(const QLineEdit* box) const {
    // The circuit's number leads the caption: the message tells which row holds the field.
    if (rowOf(m_air, box) >= 0) return frimo::FieldSpec{1301, 1302, kUnitTemp, {}, {}};
    if (rowOf(m_tc, box) >= 0) return frimo::FieldSpec{1604, 1605, kUnitTemp, {}, {}};
    if (rowOf(m_hot, box) >= 0) return frimo::FieldSpec{1524, 1525, kUnitTemp, {}, {}};
    // Only the capacity has fixed limits here. The temperature limits come from the product
    // database and are filled in by VerifyEingabe. Callers that dereference the result must pass a
    // box from one of these four columns.
    if (rowOf(m_qc, box) >= 0) return frimo::FieldSpec{1606, 1607, kUnitCapacity, 0.0, kQcMax, false, true};
    return std::nullopt;
}

frimo::FieldRule MachineParamAlv::fieldRule(const QLineEdit* box, const frimo::FieldSpec& spec) const {
    Cls_Controler* c = controler();
    frimo::FieldRule rule;
    if (c != nullptr) rule = frimo::describeField(*c, spec);
    // A box lies in one column at most, so three of the lookups give -1 and the maximum is its
    // row. For the third condensing temperature the maximum is 2, and the caption starts with
    // circuit 3. With a single circuit the plain caption is kept.
    const int row = std::max({rowOf(m_air, box), rowOf(m_tc, box), rowOf(m_hot, box), rowOf(m_qc, box)});
    if (kreislaufAnz() > 1 && row >= 0)
        rule.caption = text(kTextCircuit).arg(row + 1) + QStringLiteral(", ") + rule.caption;
    return rule;
}

// Returns true when the field was refused; the message has then been shown and the focus set, so
// the caller only has to stop.
bool MachineParamAlv::refuseField(QLineEdit* box, const frimo::FieldSpec& spec) {
    const frimo::FieldRule rule = fieldRule(box, spec);
    const frimo::FieldVerdict verdict = frimo::judgeField(box->text(), rule, separators());
    if (verdict.fault == frimo::FieldFault::None) return false;
    showMessage(frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict, box->text(),
                                    separators()),
                box);
    return true;
}

// Checks condensing temperature and hot gas of every active circuit against the limits table, and
// stops at the first field that is wrong.
bool MachineParamAlv::VerifyEingabe() {
    QSqlDatabase db = productDb.isValid() ? productDb : frimo::g_ConnProdukt();
    QSqlQuery q =
        QueryText(
            QStringLiteral("Select * From VELGO_GRENZEN WHERE Variable like 'TC' OR Variable like 'TOH'"))
            .exec(db);
    float tcMin = 0, tcMax = 0, tohMin = 0, tohMax = 0;
    bool any = false;
    while (q.next()) {
        any = true;
        // Brought to upper case because the database may match the names without regard to case,
        // while the comparisons below are exact.
        const QString variable = q.value(QStringLiteral("Variable")).toString().toUpper();
        const float lo = q.value(QStringLiteral("min")).toFloat();
        const float hi = q.value(QStringLiteral("max")).toFloat();
        if (variable == QLatin1String("TC")) {
            tcMin = lo;
            tcMax = hi;
        } else if (variable == QLatin1String("TOH")) {
            tohMin = lo;
            tohMax = hi;
        }
    }
    // Without a single limit row nothing can be judged, so the input is refused with a message
    // instead of being passed unchecked.
    if (!any) {
        BusyGuard::releaseAll();
        if (Cls_Controler* c = controler()) c->ShowMsgbox(c->LoadString(I_MsgKeineGrenzen), 16);
        return false;
    }
    for (int r = 0; r < kreislaufAnz(); ++r) {
        const auto i = static_cast<size_t>(r);
        // The limits are SI: the fields are compared in SI, whatever the user's unit system.
        const auto tc = numberSI(m_tc[i], kUnitTemp);
        QLineEdit* wrong = nullptr;
        float lo = 0, hi = 0;
        // Both sides are compared as float, since the limits were read as float. A limit of 60.1
        // is stored as about 60.0999985; a typed 60.1 compared as double would be above it and be
        // refused.
        if (!tc || static_cast<float>(*tc) < tcMin || static_cast<float>(*tc) > tcMax) {
            wrong = m_tc[i];
            lo = tcMin;
            hi = tcMax;
        } else {
            // The hot gas is looked at only when the condensing temperature of the same circuit is
            // within its limits, so each run names one field.
            const auto hot = numberSI(m_hot[i], kUnitTemp);
            if (!hot || static_cast<float>(*hot) < tohMin || static_cast<float>(*hot) > tohMax) {
                wrong = m_hot[i];
                lo = tohMin;
                hi = tohMax;
            }
        }
        if (wrong == nullptr) continue;
        // The database limits go into the field's description, so that the message can name the
        // permitted range; the conversion from SI is left to the rule.
        frimo::FieldSpec spec = *fieldSpec(wrong);
        spec.lowSI = lo;
        spec.highSI = hi;
        frimo::FieldRule rule = fieldRule(wrong, spec);
        frimo::FieldVerdict verdict = frimo::judgeField(wrong->text(), rule, separators());
        // Compared in single precision above: a value at a limit that the shown unit rounds
        // across is still named as out of range.
        if (verdict.fault == frimo::FieldFault::None) verdict.fault = frimo::FieldFault::OutOfRange;
        showMessage(frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict, wrong->text(),
                                        separators()),
                    wrong);
        return false;
    }
    return true;
}

void MachineParamAlv::CheckParameterValues(bool& b_Ok, const QStringList& activeSeries) {
    // Checks go from the simple to the dependent: refrigerant, capacity, order of the
    // temperatures, then the temperature ranges of the series. The first three stop at the first
    // fault and show one message. Without a controller the result stays true.
    b_Ok = true;
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    const int n = kreislaufAnz();
    for (int r = 0; r < n; ++r) {
        // A circuit without a refrigerant is no duty: it is never rated as another one.
        if (m_refrigerant[static_cast<size_t>(r)]->currentIndex() < 0) {
            b_Ok = false;
            showMessage(text(I_MsgKeinKaeltemittel).replace(QStringLiteral("%1"), QString::number(r + 1)),
                        nullptr);
            m_refrigerant[static_cast<size_t>(r)]->setFocus();
            return;
        }
    }
    for (int r = 0; r < n; ++r) {
        QLineEdit* box = m_qc[static_cast<size_t>(r)];
        if (refuseField(box, *fieldSpec(box))) {
            b_Ok = false;
            return;
        }
    }
    for (int r = 0; r < n; ++r) {
        const auto i = static_cast<size_t>(r);
        // The three values are compared in the user's unit, which is enough because only their
        // order matters. Air 32, condensing 45 and hot gas 75 pass; air 45 with condensing 45 is
        // refused, since equality is not allowed either.
        const double air = number(m_air[i]).value_or(0);
        const double tc = number(m_tc[i]).value_or(0);
        const double hot = number(m_hot[i]).value_or(0);
        // Air entering at the condensing temperature leaves the condenser no temperature
        // difference: no unit condenses there, and the search would blame the catalogue.
        if (air >= tc) {
            b_Ok = false;
            showMessage(text(I_MsgLuftUeberTc), m_tc[i]);
            return;
        }
        if (tc >= hot) {
            b_Ok = false;
            // A hot-gas box locked by the automatic cannot be edited, so the focus goes to the
            // condensing temperature from which its value is derived.
            showMessage(text(I_MsgHeissgasUnterTc), m_hot[i]->isEnabled() ? m_hot[i] : m_tc[i]);
            return;
        }
    }
    // The first circuit's air temperature is the one held against the series ranges, just as
    // ControlValues takes it for the filter's single air value.
    const double tl1 = numberSI(m_air[0], kUnitTemp).value_or(0);
    // The list always has at least one entry, so that the preset below can replace the first one
    // without an index check.
    QStringList series = activeSeries.isEmpty() ? QStringList{QString()} : activeSeries;
    const QString preset = c->UserData().sTypauswahl;
    if (preset == QLatin1String("NQV") || preset == QLatin1String("NQH")) series[0] = preset;
    for (const QString& s : series)
        CheckLamTypT(QString(), s, static_cast<float>(tl1));
    if (s_MeldungTemp.isEmpty() && s_MeldungTyp.isEmpty()) return;
    // Range messages go before messages about missing series; the latter are shown only when there
    // is no range message. Both texts are emptied afterwards because CheckLamTypT appends to them,
    // and old lines would otherwise return with the next check.
    if (s_MeldungTemp.isEmpty()) s_MeldungTemp = s_MeldungTyp;
    BusyGuard::releaseAll();
    c->ShowMsgbox(s_MeldungTemp);
    s_MeldungTemp.clear();
    s_MeldungTyp.clear();
    b_Ok = false;
}

void MachineParamAlv::CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double tl1) {
    // Appends to the two message texts instead of showing anything, so that one box can cover
    // several series. The air temperature is expected in SI, like the limits in the group rows.
    Cls_Controler* c = controler();
    bool found = false;
    const QString br = QStringLiteral("\r\n");
    const frimo::TextLookup lookup = [this](int16_t id) { return text(id); };
    if (rst_Gruppen) {
        RecordSet rows = rst_Gruppen->clone();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.value(QStringLiteral("bez_id")).toString().compare(s_Typ, Qt::CaseInsensitive) != 0)
                continue;
            found = true;
            const double lo = rows.value(QStringLiteral("tl_min")).toDouble();
            const double hi = rows.value(QStringLiteral("tl_max")).toDouble();
            // Both ends belong to the range. With limits of 10 and 40, air at 40 passes and air at
            // 45 adds a line. A series with several group rows is tested against each of them.
            if (tl1 >= lo && tl1 <= hi) continue;
            const QString format = unitFormat(kUnitTemp);
            const auto shown = [&](double v) {
                return formatted(c != nullptr ? c->LoadUnitVal(v, kUnitTemp).toDouble() : v, format);
            };
            // The condenser groups have no fin class: the range sentence names the series only.
            s_MeldungTemp += br + frimo::seriesTemperatureMessage(lookup, language(), s_Typ, QString(),
                                                                  shown(lo), shown(hi));
        }
    }
    // Also reached when no groups have been set: each series then counts as missing.
    if (!found) s_MeldungTyp += br + frimo::seriesMissingMessage(lookup, language(), s_Typ, s_Lam);
}

// Values --------------------------------------------------------------------------------------------

void MachineParamAlv::ControlValues(Cls_UserDataFilter& f) {
    // The lists below are parallel, with one entry per active circuit in row order; each pass of
    // the loop must append to all of them, or the values of different circuits get mixed.
    const int n = kreislaufAnz();
    f.KreislaufAnz = static_cast<int16_t>(n);
    QVector<int16_t> ids, refrigerants;
    QStringList names, airs;
    QVector<double> tcs, hots, tohs, qcs;
    for (int r = 0; r < n; ++r) {
        const auto i = static_cast<size_t>(r);
        ids << static_cast<int16_t>(r + 1);
        const int index = m_refrigerant[i]->currentIndex();
        refrigerants << (index >= 0 && index < i_KaeltemittelId.size() ? i_KaeltemittelId[index]
                                                                       : int16_t(4041));
        names << m_refrigerant[i]->currentText();
        // The air temperature travels as text, written with the user's separators, whereas the
        // other temperatures are passed as numbers.
        airs << frimo::formatGeneral(numberSI(m_air[i], kUnitTemp).value_or(0), separators());
        tcs << numberSI(m_tc[i], kUnitTemp).value_or(0);
        hots << numberSI(m_hot[i], kUnitTemp).value_or(0);
        // The offset is stored in K and the rating takes K: it is no temperature to convert.
        tohs << (index >= 0 && index < d_TOH.size() ? d_TOH[index] : 0.0);
        qcs << numberSI(m_qc[i], kUnitCapacity).value_or(0);
    }
    f.setKreislaufId(ids);
    f.setKaeltemittelAlv(refrigerants);
    f.setsKaeltemittelAlv(names);
    f.setLufteintrittAlv(airs);
    f.setVerfluessigerTemp(tcs);
    f.setHeissgasTemp(hots);
    f.setTOH(tohs);
    f.setKaelteleistungAlv(qcs);
    // The single-value fields of the filter repeat the first circuit.
    f.Lufteintritt = airs.value(0);
    f.sKaeltemittel = names.value(0);
    f.VerdampfTemp = tcs.value(0);
    // One circuit passes its own capacity. Several pass their sum, taken from the total label and
    // converted to SI, so it has the label's rounding and the label must be up to date at this
    // point.
    if (n < 2) {
        f.Kaelteleistung = qcs.value(0);
    } else {
        const double total = frimo::parseLocaleNumber(m_totalQ->text(), separators()).value_or(0);
        Cls_Controler* c = controler();
        f.Kaelteleistung = c != nullptr ? c->LoadUnitValSI(total, kUnitCapacity).toDouble() : total;
    }
    // The selection kind is passed on only for these two kinds; otherwise the filter keeps the
    // value it had.
    if (host != nullptr && (host->i_AuswahlId == D::I_SAuswahl || host->i_AuswahlId == D::I_PAuswahl))
        f.Auswahlart = host->i_AuswahlId;
}

void MachineParamAlv::setGruppen(const RecordSet& groups) {
    // The panel keeps its own clone, so the range checks do not depend on how long the caller's
    // set lives.
    rst_Gruppen = std::make_unique<RecordSet>(groups.clone());
}

void MachineParamAlv::applyCallerPreset() {
    Cls_Controler* c = controler();
    // The controller is used without a test here: LetInitialValues calls this only when there is
    // one.
    const Cls_LineAuswahlkrit& k = c->AlvAuswahlkriterien();
    if (callerGivesHotGas()) m_auto->setChecked(false);
    const int count = m_count->findText(k.AnzKreislauf.trimmed(), Qt::MatchFixedString);
    if (count >= 0) m_count->setCurrentIndex(count);
    // What the lists do not offer is said after the start, not replaced unasked.
    if (count < 0 && !k.AnzKreislauf.trimmed().isEmpty())
        c->Auswahlkriterien.addNichtUebernommen(QStringLiteral("P_anzKreislauf"), k.AnzKreislauf);
    // Every row gets the caller's refrigerant, including the hidden ones. If the list does not
    // offer it, the index becomes -1 and no refrigerant is chosen, which CheckParameterValues
    // later refuses.
    for (QComboBox* combo : m_refrigerant)
        combo->setCurrentIndex(combo->findText(k.Kaeltemittel.trimmed(), Qt::MatchFixedString));
    if (m_refrigerant[0] != nullptr && m_refrigerant[0]->currentIndex() < 0 &&
        !k.Kaeltemittel.trimmed().isEmpty())
        c->Auswahlkriterien.addNichtUebernommen(QStringLiteral("P_refrigerant"), k.Kaeltemittel);
}

void MachineParamAlv::LetInitialValues() {
    // Captions and formats come first. The panel is then put into its one-circuit state, so that
    // the count and values loaded below start from a known layout.
    SpracheUmsetzen();
    b_PruefenBeiVerlassen = true;
    i_AnzKreislaufAlt = 1;
    i_AktZeile = 0;
    // All rows but the first are hidden; those needed for the loaded count are shown again further
    // down.
    for (int r = 1; r < kRows; ++r) {
        const auto i = static_cast<size_t>(r);
        for (QWidget* w : {static_cast<QWidget*>(m_number[i]), static_cast<QWidget*>(m_refrigerant[i]),
                           static_cast<QWidget*>(m_air[i]), static_cast<QWidget*>(m_tc[i]),
                           static_cast<QWidget*>(m_hot[i]), static_cast<QWidget*>(m_qc[i])})
            w->hide();
    }
    Cls_Controler* c = controler();
    if (c != nullptr) {
        if (callerStart() && !c->Auswahlkriterien.IsErsterAuftruf()) {
            // The caller's count and refrigerant hold once for the start, whatever is stored.
            applyCallerPreset();
        } else {
            RecordSet rows = c->Envirement().rstDialogValues.clone();
            Cls_OcxValues values;
            values.LetInitialValues(rows, c->s_SepDec, S_DialogId, this);
        }
    }
    // Neither the caller nor the stored values gave a usable count: one circuit is the default.
    if (m_count->currentIndex() < 0) m_count->setCurrentIndex(0);
    const int n = kreislaufAnz();
    // The total is added up from the boxes, because the label holds no earlier value to continue
    // from.
    double total = number(m_qc[0]).value_or(0);
    for (int r = 1; r < n; ++r) {
        const auto i = static_cast<size_t>(r);
        for (QWidget* w : {static_cast<QWidget*>(m_number[i]), static_cast<QWidget*>(m_refrigerant[i]),
                           static_cast<QWidget*>(m_air[i]), static_cast<QWidget*>(m_tc[i]),
                           static_cast<QWidget*>(m_hot[i]), static_cast<QWidget*>(m_qc[i])})
            w->show();
        total += number(m_qc[i]).value_or(0);
    }
    m_totalQ->setText(formatted(total, totalFormat()));
    // Before the initial values are loaded the shift takes one row more: the bottom line's.
    layoutVerschieben(1, n);
    i_AnzKreislaufAlt = n;
    i_AktZeile = n - 1;
    // Fills the hot gas without checking it, as the user has entered nothing yet that could be
    // reported.
    for (int r = 0; r < n; ++r)
        HeissgasAutomatik(r, false);
    neueWerte();
    if (c != nullptr) {
        // Without the groups CheckLamTypT finds no series, so this has to happen before the first
        // search.
        if (RecordSet* groups = c->GetRstGruppe(D::I_VFL)) setGruppen(*groups);
    }
    // Set last: from here on a change of the count copies and shows rows, and edits move the
    // current row.
    b_InitWerteGeladen = true;
    b_ZeileMerken = true;
}

// Counterpart to loading: hands the panel and the stored dialog values to the same helper class,
// under the same dialog key.
void MachineParamAlv::setControlValues() {
    Cls_Controler* c = controler();
    if (c == nullptr) return;
    Cls_OcxValues values;
    values.setControlValues(c->Envirement().rstDialogValues, c->s_SepDec, S_DialogId, this, c);
}

// Sets the capacity of the first circuit only. The number is written as it stands, so it has to be
// in the user's unit; the box's change handler updates the total.
void MachineParamAlv::LetLeistung(double value) {
    m_qc[0]->setText(frimo::formatGeneral(value, separators()));
}

// Results ---------------------------------------------------------------------------------------------

void MachineParamAlv::setKreislaufValues(CLS_AlvSet& set, int16_t recId) {
    // Both lists start with a zero for every row, so circuits the set does not fill read as 0.
    // This only writes the texts; setLblVisibilety decides which rows are seen.
    QVector<float> tceff(kRows, 0);
    QVector<int16_t> strands(kRows, 0);
    set.getTceff(recId, tceff);
    set.getStraenge(recId, strands);
    const QString format = unitFormat(kUnitTemp);
    for (int r = 0; r < kRows; ++r) {
        m_tcEff[static_cast<size_t>(r)]->setText(formatted(tceff.value(r), format));
        m_strands[static_cast<size_t>(r)]->setText(QString::number(strands.value(r)));
    }
    m_totalStrands->setText(formatted(set.Items().value(CLS_AlvSet::X).toDouble(), QStringLiteral("0")));
}

void MachineParamAlv::UpdateGesamtQo() {
    // Adds the active circuits only, in the user's unit; an empty or unreadable box counts as 0,
    // so 5, nothing and 7.5 give 12.5.
    double sum = 0;
    for (int r = 0; r < kreislaufAnz(); ++r)
        sum += number(m_qc[static_cast<size_t>(r)]).value_or(0);
    m_totalQ->setText(formatted(sum, totalFormat()));
}

void MachineParamAlv::neueWerte() {
    // Clears every row, not just the active ones, so that no result of an earlier, larger circuit
    // count can reappear.
    for (int r = 0; r < kRows; ++r) {
        const auto i = static_cast<size_t>(r);
        m_strands[i]->clear();
        m_tcEff[i]->clear();
        m_strands[i]->hide();
        m_tcEff[i]->hide();
    }
    setLblVisibilety(false);
}

void MachineParamAlv::setLblVisibilety(bool visible) {
    for (QWidget* w : m_resultHeaders)
        w->setVisible(visible);
    for (int r = 0; r < kRows; ++r) {
        // Result boxes appear only for active circuits, while the heads and the strand total
        // depend on `visible` alone.
        const bool shown = visible && r < kreislaufAnz();
        m_strands[static_cast<size_t>(r)]->setVisible(shown);
        m_tcEff[static_cast<size_t>(r)]->setVisible(shown);
    }
}

int16_t MachineParamAlv::GetKaeltemittelID() const {
    // The first circuit speaks for the panel; 0 means that no refrigerant is chosen.
    const int index = m_refrigerant[0]->currentIndex();
    return index < 0 ? int16_t(0) : static_cast<int16_t>(m_refrigerant[0]->itemData(index).toInt());
}

bool MachineParamAlv::ChangeKaeltemittel(int16_t id) {
    // Changes the first circuit only. An id the list does not offer returns false and leaves the
    // panel as it was.
    const int index = m_refrigerant[0]->findData(static_cast<int>(id));
    if (index < 0) return false;
    m_refrigerant[0]->setCurrentIndex(index);
    i_AktZeile = 0;
    // Called directly because setCurrentIndex does not emit `activated`, the signal that would
    // otherwise recalculate the hot gas.
    HeissgasAutomatik(0, true);
    return true;
}
