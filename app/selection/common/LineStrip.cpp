/*
 * Handles what the user types, focuses or points at in an input strip, checks it and passes the
 * outcome to the host window. Events come in through eventFilter, which lets fieldEvent deal with
 * keys and focus by m_fieldRules and then looks for a help text in m_helpSpots. Checks before a
 * search turn a field's text into a verdict against its rule, and a failed one ends in refuse,
 * which shows the message and clears the caller's ok flag. The series checks scan the rows in
 * rst_Gruppe, so reloadGroups must run first. Controller and window are both reached through host,
 * and b_FeldCheck keeps focus moves made by code from starting another check.
 */
#include "selection/common/LineStrip.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/RatingEngine.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_LineAuswahlkrit.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/ComposedText.h"
#include "rating/RatingLibraries.h"
#include "selection/BlockHost.h"
#include "selection/common/BrineList.h"
#include "selection/common/SelectionFrame.h"
#include "selection/common/StripFields.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>

namespace {
// Unit id of temperatures, handed to the unit conversion for air limits and for brine inlet and
// outlet alike.
constexpr int16_t kUnitTemp = 1;

// Returns a reference to a function-local static, so setter and getter work on one pointer for the
// whole process and it is initialised at first use.
const void*& anchorSlot() {
    static const void* anchor = nullptr;
    return anchor;
}
} // namespace

void LineStrip::setLibraryAnchor(const void* anchor) {
    anchorSlot() = anchor;
}

const void* LineStrip::libraryAnchor() {
    return anchorSlot();
}

// The host is looked up once here and may be null, so the methods below test it or controler()
// before use. The font has to be set before addLabels runs, because each label starts from a copy
// of the strip's font.
LineStrip::LineStrip(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    host = frimo::hostWindowOf(this);
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
}

// Defined here and not in the header, where RecordSet is only forward declared: destroying the
// unique_ptr to it needs the complete type.
LineStrip::~LineStrip() = default;

// Null without a host. Callers fall back to neutral results then, such as empty texts, system
// separators and unconverted numbers.
Cls_Controler* LineStrip::controler() const {
    return host != nullptr ? host->AppControler : nullptr;
}

QString LineStrip::text(int16_t id) const {
    return controler() != nullptr ? controler()->LoadString(id) : QString();
}

int LineStrip::language() const {
    return controler() != nullptr ? controler()->i_spracheflag : Cls_Definitions::I_Sp_D;
}

bool LineStrip::callerStart() const {
    return host != nullptr && host->IsTaviAufrufer();
}

frimo::Separators LineStrip::separators() const {
    Cls_Controler* c = controler();
    return c != nullptr ? c->Envirement().separators() : frimo::Separators::system();
}

// Reads the number as displayed, in the current unit system; valueSI is the converted counterpart.
// Text that is no number gives none, which is distinct from a typed 0.
std::optional<double> LineStrip::number(const QLineEdit* box) const {
    return frimo::parseLocaleNumber(box->text().trimmed(), separators());
}

// Without a controller there is no conversion and the typed number is returned unchanged. With
// one, a conversion result that is not numeric gives none, so a caller does not mistake it for 0.
std::optional<double> LineStrip::valueSI(const QLineEdit* box, int16_t unitId) const {
    const std::optional<double> shown = number(box);
    if (!shown || controler() == nullptr) return shown;
    bool ok = false;
    const double si = controler()->LoadUnitValSI(*shown, unitId).toDouble(&ok);
    if (!ok) return std::nullopt;
    return si;
}

// The opposite direction of valueSI. The number of decimals follows the format of the unit;
// without a controller the SI value is formatted directly.
QString LineStrip::shownValue(double valueSI, int16_t unitId) const {
    if (controler() == nullptr) return frimo::formatFieldNumber(valueSI, separators());
    const double shown = controler()->LoadUnitVal(valueSI, unitId).toDouble();
    return frimo::formatNumber(shown, controler()->LoadUnitFormat(unitId), separators());
}

void LineStrip::dropShownResult() {
    if (host != nullptr && host->DataGrid1() != nullptr && host->DataGrid1()->isVisible())
        host->CallNeueWerteIfFilterChange();
}

// Setting the focus sends a FocusOut to the field that had it, and fieldEvent would answer with
// the leave check. The flag is off just for the move and gets its former value back, not simply
// true, because it may have been off already, for instance during set-up.
void LineStrip::focusField(QLineEdit* box, bool selectAll) {
    const bool check = b_FeldCheck;
    b_FeldCheck = false;
    box->setFocus(Qt::OtherFocusReason);
    if (selectAll) box->selectAll();
    b_FeldCheck = check;
}

// The busy state ends before the message appears. Line edits get the focus through focusField so
// that no second check starts; other widgets, such as the list, take it directly and ignore
// selectAll. A null focus leaves it where it is.
void LineStrip::refuse(bool& ok, const QString& message, QWidget* focus, bool selectAll) {
    BusyGuard::releaseAll();
    if (Cls_Controler* c = controler()) c->ShowMsgbox(message);
    if (auto* box = qobject_cast<QLineEdit*>(focus))
        focusField(box, selectAll);
    else if (focus != nullptr)
        focus->setFocus(Qt::OtherFocusReason);
    // Only ever set to false, so several checks in a row can share one flag and an earlier refusal
    // is not lost.
    ok = false;
}

// Without a controller there are no texts and no units: the rule then holds only the SI limits and
// whether each limit itself is allowed, and its caption stays empty.
frimo::FieldRule LineStrip::fieldRule(const frimo::FieldSpec& spec) const {
    if (Cls_Controler* c = controler()) return frimo::describeField(*c, spec);
    frimo::FieldRule rule;
    rule.low = spec.lowSI;
    rule.high = spec.highSI;
    rule.lowIncluded = spec.lowIncluded;
    rule.highIncluded = spec.highIncluded;
    return rule;
}

std::optional<double> LineStrip::checkedField(bool& ok, QLineEdit* box, const frimo::FieldSpec& spec,
                                              bool selectAll) {
    // The same rule serves the verdict and the message, so the limits the user reads are the ones
    // the text was judged by.
    const frimo::FieldRule rule = fieldRule(spec);
    const frimo::FieldVerdict verdict = frimo::judgeField(box->text(), rule, separators());
    if (verdict.fault == frimo::FieldFault::None) return verdict.value;
    refuse(ok,
           frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict, box->text(),
                               separators()),
           box, selectAll);
    return std::nullopt;
}

bool LineStrip::checkFieldForms(
    const std::function<std::optional<frimo::FieldSpec>(const QLineEdit*)>& specOf,
    const std::function<bool(const QLineEdit*)>& skip) {
    // Passes without checking while the window is not visible, so filling fields before it is
    // shown raises no messages.
    if (host == nullptr || !host->widget()->isVisible() || controler() == nullptr) return true;
    // Formats in s_FeldFormat belong to the fields in tf_Felder by position, so both lists must be
    // kept in the same order and length.
    return frimo::checkNumericFields(
        tf_Felder, s_FeldFormat, controler()->Envirement(), separators(), skip,
        [this](QLineEdit* box) { focusField(box); },
        [this, specOf](const QLineEdit* box) -> std::optional<frimo::FieldRule> {
            if (const std::optional<frimo::FieldSpec> spec = specOf(box)) return fieldRule(*spec);
            return std::nullopt;
        });
}

std::optional<int> LineStrip::checkedBrine(bool& ok, const BrineList& brines, QComboBox* list,
                                           QLineEdit* konz) {
    // The position comes from the brine list's own lookup; a typed text that matches no entry has
    // none and is refused with the focus on the list.
    const std::optional<int> pos = brines.chosen(*list);
    if (!pos) {
        refuse(ok, text(I_MsgKeineSole), list);
        return std::nullopt;
    }
    // Must come before the number check: such a brine shows "-" as its concentration, which would
    // otherwise be judged as a faulty number.
    if (brines.withoutRange(*pos)) return pos;
    // Worded as every field's refusal, naming the brine whose range it is.
    const frimo::FieldRule rule = brines.konzRule(*pos, text(I_CaptionKonz) + QStringLiteral(" (") +
                                                            list->currentText() + QLatin1Char(')'));
    const frimo::FieldVerdict verdict = frimo::judgeField(konz->text(), rule, separators());
    if (verdict.fault != frimo::FieldFault::None) {
        refuse(ok,
               frimo::fieldRefusal([this](int16_t id) { return text(id); }, rule, verdict, konz->text(),
                                   separators()),
               konz);
        return std::nullopt;
    }
    return pos;
}

// Works in a fixed order: choose the brine, preset its concentration, then overwrite that with the
// caller's value if there is one. No range check happens here; checkedBrine judges the
// concentration later.
void LineStrip::applyCallerBrine(const BrineList& brines, QComboBox* list, QLineEdit* konz) {
    Cls_Controler* c = controler();
    if (c == nullptr || host == nullptr) return;
    const Cls_LineAuswahlkrit& start = c->LineAuswahlkriterien(host->viewId());
    // Stays -1 when neither name matches. The loop condition also ends the search at the first
    // hit, so an earlier entry wins over a later one.
    int found = -1;
    // The caller names the brine as the list shows it or by its German catalogue name.
    for (int i = 0; i < list->count() && found < 0; ++i)
        if (list->itemText(i).compare(start.sole, Qt::CaseInsensitive) == 0 ||
            brines.germanNames.value(i).compare(start.sole, Qt::CaseInsensitive) == 0)
            found = i;
    {
        // Choosing the brine presets its minimum concentration; the caller's is set below.
        const QSignalBlocker quiet(list);
        // With -1 this clears the selection and the edit text, so the caller's unknown name can
        // only be written after it.
        list->setCurrentIndex(found);
    }
    if (found < 0) {
        list->setEditText(start.sole);
        noteNotTaken(QStringLiteral("P_combo_brine"), start.sole);
        return;
    }
    // The blocked signal did not preset anything, so it is done by hand. This value remains if the
    // caller gave no concentration.
    brines.presetKonz(*konz, found);
    // The list of given keys decides, not the number itself: a concentration of 0 that was really
    // passed still counts as given.
    if (!start.GegebeneSchluessel.contains(QStringLiteral("P_conc"))) return;
    if (brines.withoutRange(found)) {
        noteNotTaken(QStringLiteral("P_conc"), frimo::formatGeneral(start.Konz, separators()));
        return;
    }
    konz->setText(frimo::formatFieldNumber(start.Konz, separators()));
}

void LineStrip::noteNotTaken(const QString& key, const QString& value) const {
    if (Cls_Controler* c = controler()) c->Auswahlkriterien.addNichtUebernommen(key, value);
}

// Compares names without regard to case and returns the first match in the order of addLabels. The
// result is null for an unknown name, so callers must test it.
QLabel* LineStrip::label(const QString& name) const {
    for (QLabel* l : m_labels)
        if (l->objectName().compare(name, Qt::CaseInsensitive) == 0) return l;
    return nullptr;
}

// The strip owns the field as its parent. Creating it does not make it a number field for the
// checks: fieldEvent treats it as one only once it is also in tf_Felder.
QLineEdit* LineStrip::addField(const char* name, int left, int width, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignCenter);
    frimo::placeTwips(edit, left, 480, width, 315);
    edit->installEventFilter(this);
    edit->setMouseTracking(true);
    return edit;
}

QComboBox* LineStrip::addList(const char* name, int width, int height) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    // Text confirmed with Enter must not become a new entry, because list positions are used as
    // positions in the brine data.
    combo->setInsertPolicy(QComboBox::NoInsert);
    frimo::placeTwips(combo, 0, 480, width, height);
    combo->installEventFilter(this);
    // In an editable list the keys go to the inner line edit, so the filter is needed there as
    // well as on the list.
    if (QLineEdit* edit = combo->lineEdit()) {
        edit->installEventFilter(this);
        // The catalogue's brine names are long: the chosen one shows whole.
        connect(edit, &QLineEdit::textChanged, combo, [combo] { frimo::fitListText(*combo); });
    }
    return combo;
}

void LineStrip::addLabels(std::span<const LabelSpec> specs, int height) {
    for (const LabelSpec& spec : specs) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(spec.name));
        QFont f = font();
        f.setBold(spec.bold);
        label->setFont(f);
        label->setAlignment(spec.centred ? Qt::AlignHCenter | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
        frimo::placeTwips(label, spec.left, spec.top, spec.width, height);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_labels << label;
    }
}

// Captions are fitted together as rows, lists one by one. Only direct children count, so lists
// nested in other widgets keep their font.
void LineStrip::fitCaptions() {
    frimo::fitCaptionRows(m_labels);
    for (QComboBox* list : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        frimo::fitListText(*list);
}

void LineStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitCaptions();
}

void LineStrip::addSeparatorLines(std::initializer_list<int> xs, int height) {
    for (int x : xs) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        // The given x is the middle of the line: for 1000 the frame covers 985 to 1015 twips.
        frimo::placeTwips(line, x - 15, 0, 30, height);
        // Puts the line beneath its siblings, so it cannot cover a caption or field that it
        // touches.
        line->lower();
    }
}

bool LineStrip::fieldEvent(QObject* watched, QEvent* event) {
    const FieldRules& rules = m_fieldRules;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // The list's inner line edit also passes the cast, but it is not in tf_Felder. It therefore
    // counts as part of the list and not as a number field.
    const bool field = edit != nullptr && tf_Felder.contains(edit);
    const bool list =
        rules.list != nullptr &&
        (watched == rules.list || (rules.list->lineEdit() != nullptr && watched == rules.list->lineEdit()));
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Has to stand before the general Enter case, which would move on to the next child
        // instead of back to the list. Shift+Tab arrives as Key_Backtab and so keeps its usual way
        // backwards.
        if (edit != nullptr && edit == rules.last && rules.list != nullptr &&
            (enter || key->key() == Qt::Key_Tab)) {
            rules.list->setFocus(Qt::TabFocusReason);
            return true;
        }
        // The key is consumed here, so Enter only moves the focus and does not drop a shown
        // result.
        if (enter && (field || list)) {
            focusNextChild();
            return true;
        }
        // Any field typed in drops a shown result: it was rated for the duty as it stood.
        if (field) dropShownResult();
        break;
    }
    case QEvent::FocusIn:
        // Queued, so that it runs after the current event: a mouse click that gives the focus
        // would otherwise place the cursor afterwards and undo the selection.
        if (field && !rules.noSelectAll.contains(edit))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (list && rules.listHelp != 0 && host != nullptr) host->PrintMSg(rules.listHelp);
        break;
    case QEvent::FocusOut:
        // Three things can hold back the check: the field is exempt, leavesField does not count
        // the focus change as leaving, or b_FeldCheck is off because code is moving the focus.
        if (field && !rules.noLeaveCheck.contains(edit) &&
            frimo::leavesField(*static_cast<QFocusEvent*>(event)) && b_FeldCheck)
            CheckUserValueNumeric();
        break;
    default:
        break;
    }
    // Not consumed: the widget still handles the key or focus change itself.
    return false;
}

// Field rules come first, and an event they consume gets no further. Mouse moves without a pressed
// button arrive only from widgets with mouse tracking on, which is why addField and addLabels
// switch it on.
bool LineStrip::eventFilter(QObject* watched, QEvent* event) {
    if (fieldEvent(watched, event)) return true;
    if (event->type() == QEvent::MouseMove && host != nullptr) {
        const QString name = watched->objectName();
        const auto named = [&name](const QString& pattern) {
            // A pattern "lb_*" is cut to "lb_" and matches "lb_1"; without the star the whole name
            // must be equal. Upper and lower case matter here, unlike in label().
            return pattern.endsWith(QLatin1Char('*')) ? name.startsWith(pattern.chopped(1)) : name == pattern;
        };
        for (const HelpSpot& spot : m_helpSpots)
            if (spot.widgets.contains(watched) || std::any_of(spot.names.begin(), spot.names.end(), named)) {
                host->PrintMSg(spot.textId);
                break;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// Stores the number as displayed, without converting it to SI.
void LineStrip::SetQoVsSwitch() {
    d_QoVsSwitch = number(m_tfQo).value_or(0);
}

QString LineStrip::format(double value, const QString& pattern) const {
    return frimo::formatNumber(value, pattern, separators());
}

void LineStrip::mouseMoveEvent(QMouseEvent* event) {
    if (host != nullptr) host->setStatusText(QString());
    QWidget::mouseMoveEvent(event);
}

// Series and fin classes against the group rows ---------------------------------------------------

void LineStrip::reloadGroups(int16_t deviceType) {
    // A fresh empty set replaces the old rows first, so rows of the former device type cannot
    // remain if nothing is fetched. The strip holds a clone because the checks move the row
    // cursor.
    rst_Gruppe = std::make_unique<RecordSet>();
    if (Cls_Controler* c = controler())
        if (RecordSet* groups = c->GetRstGruppe(deviceType)) *rst_Gruppe = groups->clone();
}

// Checks each active series with each active fin class, so 2 series and 3 fin classes make 6 calls
// of CheckLamTypT. Those calls return nothing and collect their lines in members, which are put
// together here.
QString LineStrip::seriesAndFinMessage(double t, const frimo::FieldSpec& air) {
    QStringList types;
    QStringList fins;
    if (auto* frame = dynamic_cast<SelectionFrame*>(host)) {
        frame->GetActivTyp(types);
        frame->GetActivlam(fins);
    }
    // An empty list gets one empty name, so the loops run at least once and a missing selection is
    // still looked up in the rows.
    if (types.isEmpty()) types << QString();
    if (fins.isEmpty()) fins << QString();
    const frimo::FieldRule rule = fieldRule(air);
    // CheckLamTypT only appends and can also be called from outside, so leftovers must go before
    // the loops start. They are cleared again before returning.
    s_MeldungTemp.clear();
    s_MeldungTyp.clear();
    m_seriesOutOfRange.clear();
    for (const QString& type : types)
        for (const QString& fin : fins)
            CheckLamTypT(fin, type, t, rule.unit);
    if (s_MeldungTemp.isEmpty() && s_MeldungTyp.isEmpty()) return {};
    // The refusal names the field it is about (the limits are those of the air inlet), then each
    // refused series with the fin spacings it allows at this temperature.
    std::vector<frimo::SeriesFinSpacings> refused;
    for (const QString& type : std::as_const(m_seriesOutOfRange))
        refused.push_back(
            {type, rst_Gruppe != nullptr ? frimo::finSpacingsAllowed(*rst_Gruppe, type, t) : QStringList()});
    const frimo::TextLookup lookup = [this](int16_t id) { return text(id); };
    const QString message =
        fieldHeading(rule) + QLatin1Char('\n') +
        frimo::messageParts({s_MeldungTyp, s_MeldungTemp,
                             refused.empty() ? QString() : frimo::finSpacingRemedy(lookup, refused)});
    s_MeldungTemp.clear();
    s_MeldungTyp.clear();
    m_seriesOutOfRange.clear();
    return message;
}

// A rule without a caption gives no heading at all; one without a unit gives just the caption and
// a colon, with no empty brackets.
QString LineStrip::fieldHeading(const frimo::FieldRule& rule) {
    if (rule.caption.isEmpty()) return {};
    return rule.unit.isEmpty() ? rule.caption + QLatin1Char(':')
                               : rule.caption + QStringLiteral(" [") + rule.unit + QStringLiteral("]:");
}

// Goes through all rows, since more than one can match the pair, and each matching row whose range
// is missed adds its own line. Results are appended to s_MeldungTemp, s_MeldungTyp and
// m_seriesOutOfRange, not returned.
void LineStrip::CheckLamTypT(const QString& s_Lam, const QString& s_Typ, double t, const QString& unit) {
    const frimo::TextLookup lookup = [this](int16_t id) { return text(id); };
    bool found = false;
    if (rst_Gruppe != nullptr) {
        RecordSet& rows = *rst_Gruppe;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            // Both names must match, regardless of case.
            if (rows.value("bez_id").toString().toUpper() != s_Typ.toUpper() ||
                rows.value("la_id").toString().toUpper() != s_Lam.toUpper())
                continue;
            // Set before the range test: a pair that exists but is out of range gets a range line
            // and no availability line.
            found = true;
            const QVariant low = rows.value("tl_min");
            // The limits belong to the range: with 40 as tl_max an air inlet of 40 passes and 40.5
            // is refused.
            const QVariant high = rows.value("tl_max");
            // An empty limit excludes no air temperature.
            const bool below = !rows.isBlank(QStringLiteral("tl_min")) && t < low.toDouble();
            const bool above = !rows.isBlank(QStringLiteral("tl_max")) && t > high.toDouble();
            if (!below && !above) continue;
            s_MeldungTemp += QStringLiteral("\n") +
                             frimo::seriesTemperatureMessage(lookup, language(), s_Typ, s_Lam,
                                                             shownValue(low.toDouble(), kUnitTemp),
                                                             shownValue(high.toDouble(), kUnitTemp), unit);
            // One series can fail with several fin classes or rows, yet its allowed spacings are
            // to be listed once.
            if (!m_seriesOutOfRange.contains(s_Typ)) m_seriesOutOfRange << s_Typ;
        }
    }
    if (!found)
        s_MeldungTyp += QStringLiteral("\n") + frimo::seriesMissingMessage(lookup, language(), s_Typ, s_Lam);
}

// Compares by series name alone and builds its lines in local strings, so the buffers of
// seriesAndFinMessage stay untouched. If the host is not a SelectionFrame there are no series to
// check and the message is empty.
QString LineStrip::seriesMessage(double t, const frimo::FieldSpec& air) {
    QStringList types;
    if (auto* frame = dynamic_cast<SelectionFrame*>(host)) frame->GetActivTyp(types);
    const frimo::FieldRule rule = fieldRule(air);
    QString range;
    QString missing;
    const QString br = QStringLiteral("\r\n");
    const frimo::TextLookup lookup = [this](int16_t id) { return text(id); };
    for (const QString& type : types) {
        if (type.isEmpty()) continue;
        bool found = false;
        if (rst_Gruppe != nullptr) {
            RecordSet& rows = *rst_Gruppe;
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                if (rows.value("bez_id").toString().compare(type, Qt::CaseInsensitive) != 0) continue;
                found = true;
                const double low = rows.value("tl_min").toDouble();
                const double high = rows.value("tl_max").toDouble();
                if (t > high || t < low)
                    range += br + frimo::seriesTemperatureMessage(lookup, language(), type, QString(),
                                                                  shownValue(low, kUnitTemp),
                                                                  shownValue(high, kUnitTemp), rule.unit);
            }
        }
        // This line has no fin classes: the sentences leave the fin spacing out.
        if (!found) missing += br + frimo::seriesMissingMessage(lookup, language(), type, QString());
    }
    // Range lines take precedence: with one series out of range and another without a row, only
    // the first is reported. Each line begins with a break, so the first one falls below the
    // heading.
    if (!range.isEmpty()) return fieldHeading(rule) + range;
    return missing;
}

// Brine strips -------------------------------------------------------------------------------------

void BrineStrip::setEnableTs2(bool enabled) {
    m_tfTs2->setEnabled(enabled);
}

void BrineStrip::setSoleAustritt(const QString& value) {
    m_tfTs2->setText(value);
}

std::optional<int> BrineStrip::chosenPosition() const {
    return m_brines.chosen(*m_combo);
}

// Gathers the typed duty in SI units and leaves the calculation to the brine calculator. The
// result is optional, so callers must be ready for none.
std::optional<double> BrineStrip::brineFlowOfDuty(double capacityKW) const {
    const std::optional<int> pos = chosenPosition();
    const std::optional<double> ts1 = valueSI(m_tfTs1, kUnitTemp);
    const std::optional<double> ts2 = valueSI(m_tfTs2, kUnitTemp);
    const auto& factory = frimo::components().brineDataCalculator;
    // Each part is required, and an unset factory counts like a missing input. Testing pos here is
    // also what makes the access to ids below valid.
    if (!pos || !ts1 || !ts2 || !factory) return std::nullopt;
    Cls_UserDataFilter duty;
    duty.sole = m_brines.ids[*pos];
    // The "-" of a brine without a concentration range counts as 0, and so does text that is no
    // number.
    duty.Konz = m_tfKonz->text().trimmed() == QLatin1String("-") ? 0 : number(m_tfKonz).value_or(0);
    duty.TSoleEintritt = *ts1;
    duty.TSoleAustritt = *ts2;
    // Only a RatingError is caught; other exceptions pass on to the caller.
    try {
        if (const std::unique_ptr<BrineDataCalculator> calculator = factory())
            return calculator->brineFlow(duty, capacityKW);
    } catch (const RatingError&) {
        // Without the brine library no flow: the field stays for the user to fill.
    }
    // Reached when the factory returns no calculator or the calculation failed with a RatingError.
    return std::nullopt;
}

void BrineStrip::onBrineChosen() {
    // Comes first and regardless of the flag, since a shown result belongs to the former brine
    // even when no concentration is preset.
    dropShownResult();
    if (b_KonzVorbelegen) SetTfKonzProperties();
}

void BrineStrip::SetTfKonzProperties() {
    // Without a matching entry the concentration field keeps its text.
    if (const std::optional<int> pos = chosenPosition()) m_brines.presetKonz(*m_tfKonz, *pos);
}
