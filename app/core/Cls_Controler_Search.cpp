// Cls_Controler: the searches of the five lines and what the controller does with their
// results; the limit, price and position setters; the series and fin indexes.

#include "core/BusyGuard.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/InputPanel.h"
#include "core/MediumList.h"
#include "core/MessageBox.h"
#include "core/ProjectControl.h"
#include "core/ResultSet.h"
#include "core/SelectionWindow.h"
#include "core/VariantsDialog.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/GroupedPattern.h"
#include "core/model/NumberFormat.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kTyp = QStringLiteral("typ");
const QString kLeistung = QStringLiteral("Leistung");
const QString kPriceSort = QStringLiteral("preis asc");

/// Deletes every record whose designation is empty: the query's trailing placeholder. Done by
/// designation, not by position, because a real unit without a price sorts first as well.
void deleteEmptyRecords(RecordSet& items) {
    const int typ = items.fieldIndex(kTyp);
    if (typ < 0) return;
    // Deleted at once: one rebuild of the walk, not one per row. The designations are read in
    // place, the field found once.
    std::vector<int> blank;
    const std::vector<RecordSet::Row>& rows = items.rows();
    const std::vector<int>& walk = items.visibleRows();
    for (std::size_t i = 0; i < walk.size(); ++i) {
        constexpr std::size_t kAhead = 8; // a row a few ahead is asked for meanwhile
        if (i + kAhead < walk.size()) items.prefetchValue(walk[i + kAhead], typ);
        const int row = walk[i];
        if (RecordSet::isBlankValue(rows[static_cast<std::size_t>(row)].values[typ])) blank.push_back(row);
    }
    items.deleteRows(blank);
    items.moveFirst();
}

/// True when the set holds a unit: a record with a designation (the condenser set, which has
/// no placeholder, any record).
bool holdsUnit(const Cls_ResultSet& set) {
    RecordSet items = set.Items().clone();
    if (!set.hasTrailingEmptyRecord() || !items.hasField(kTyp)) return items.recordCount() > 0;
    for (items.moveFirst(); !items.eof(); items.moveNext())
        if (!items.isBlank(kTyp)) return true;
    return false;
}

/// Shows `set` in the window's grid (or an empty grid without one).
void bindGrid(SelectionWindow& window, const std::shared_ptr<Cls_ResultSet>& set) {
    QTableView* grid = window.DataGrid1();
    if (grid == nullptr) return;
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    if (model == nullptr) {
        model = new RecordSetModel(grid);
        grid->setModel(model);
    }
    model->setRecordSet(set ? set->Items() : RecordSet());
}

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

/// Text id of the note that names how far the chosen series reach and suggests several units.
constexpr int16_t kTextLargestCapacityReached = 3889;
/// The same note without a split: where the units reach only a small part of the duty (a
/// demand the conditions rule out), a split into dozens of units is no advice.
constexpr int16_t kTextLargestCapacityFarShort = 3892;
constexpr double kMostUnitsSuggested = 10;

/// For a duty no unit reaches: the largest capacity a unit of the chosen series gives
/// (`largest`, SI) and a split of the duty (`asked`, SI) over as many units of equal share as
/// that takes, in the units on the screen; empty when no rated unit told how far they reach.
QString capacityReachNote(Cls_Controler& c, double largest, double asked) {
    if (!(largest > 0) || !(asked > largest)) return {};
    const double units = std::ceil(asked / largest);
    const frimo::Separators seps = c.Envirement().separators();
    const QString format = c.LoadUnitFormat(Cls_Units::kUnitCapacity);
    const auto capacity = [&](double si) {
        const double shown = c.LoadUnitVal(si, Cls_Units::kUnitCapacity).toDouble();
        // Grouped as the window shows its total duty ("564,638 Btu/h").
        const QString number = format.isEmpty()
                                   ? frimo::formatGeneral(shown, seps, 4)
                                   : frimo::formatNumber(shown, frimo::groupedPattern(format), seps);
        // One line break must not part the number from its unit.
        return number + QChar(0x00A0) + c.LoadUnit(QStringLiteral("#8#"));
    };
    if (units > kMostUnitsSuggested) return c.LoadString(kTextLargestCapacityFarShort).arg(capacity(largest));
    return c.LoadString(kTextLargestCapacityReached)
        .arg(capacity(largest), QString::number(units), capacity(asked / units));
}

/// Text ids of the message that names the user's limits that removed the units.
constexpr int16_t kTextLimitsRemovedAll = 3480;
constexpr int16_t kTextRemovedBySound = 3481;
constexpr int16_t kTextRemovedByAirFlow = 3482;
constexpr int16_t kTextRemovedByThrow = 3483;

/// A limit held in SI as the user reads it: in the units on the screen, with the unit's word
/// (`unitId` 0: a count, as it is).
QString limitValueText(Cls_Controler& c, const QVariant& si, int16_t unitId, const char* unit) {
    const double shown = unitId > 0 ? c.LoadUnitVal(si, unitId).toDouble() : si.toDouble();
    QString value = frimo::formatGeneral(shown, c.Envirement().separators(), 7);
    const QString word = unitId > 0 ? c.LoadUnit(QString::fromLatin1(unit)) : QString();
    if (!word.isEmpty()) value += QLatin1Char(' ') + word;
    return value;
}

/// The user's limits that removed every unit the rating saw, one line each with the limit as
/// the rating applied it (the sound limit with its tolerance added); empty when no limit removed
/// a unit.
QString limitRemovalMessage(Cls_Controler& c, const Cls_ResultSet& set) {
    Cls_UserDataFilter& filter = c.UserData();
    const frimo::Separators seps = c.Envirement().separators();
    const auto slot = [&](int16_t index) {
        const QVariant v = filter.getGeraeteDaten(index);
        if (!v.isValid() || v.isNull()) return 0.0;
        return v.typeId() == QMetaType::QString ? frimo::parseLocaleNumber(v.toString(), seps).value_or(0)
                                                : v.toDouble();
    };
    const auto number = [&](double v) { return frimo::formatGeneral(v, seps, 7); };
    QStringList lines;
    if (const int n = set.i_LimitRemovals[Cls_ResultSet::kRemovedBySound]; n > 0) {
        const bool lpa = filter.ModLpaLwa() == 1;
        const double limit = slot(lpa ? Cls_Definitions::I_GerLpa : Cls_Definitions::I_GerLwa);
        const double tolerance = filter.SchallOben();
        lines << c.LoadString(kTextRemovedBySound)
                     .arg(QString::number(n), lpa ? QStringLiteral("LpA") : QStringLiteral("LWA"),
                          number(limit), number(tolerance), number(limit + tolerance));
    }
    // Air flow and throw are held in SI (m³/h, m): the user typed them in the screen's units.
    if (const int n = set.i_LimitRemovals[Cls_ResultSet::kRemovedByAirFlow]; n > 0)
        lines << c.LoadString(kTextRemovedByAirFlow)
                     .arg(QString::number(n),
                          limitValueText(c, slot(Cls_Definitions::I_GerLuftStrom), 6, "#6#"));
    if (const int n = set.i_LimitRemovals[Cls_ResultSet::kRemovedByThrow]; n > 0)
        lines << c.LoadString(kTextRemovedByThrow)
                     .arg(QString::number(n),
                          limitValueText(c, slot(Cls_Definitions::I_GerBlasweite), 3, "#3#"));
    if (lines.isEmpty()) return {};
    return c.LoadString(kTextLimitsRemovedAll) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

/// Text ids of the limits the catalogue query applies (air flow and throw as the rating's).
constexpr int16_t kTextRemovedByFanCount = 3967;
constexpr int16_t kTextRemovedByArea = 3968;
constexpr int16_t kTextRemovedByWidth = 3969;
constexpr int16_t kTextRemovedByHeight = 3970;
constexpr int16_t kTextRemovedByDepth = 3971;
constexpr int16_t kTextLimitsRemovedTogether = 3972;
/// "Your limits removed further units:", under the message that no unit reaches the duty.
constexpr int16_t kTextLimitsRemovedToo = 3223;

/// The units `query` finds, counted by SQLite; -1 when it cannot count them.
qint64 countUnits(const QueryText& query, const QSqlDatabase& db) {
    try {
        QSqlQuery count = QueryText(QStringLiteral("SELECT COUNT(*) FROM ("))
                              .append(query)
                              .append(QStringLiteral(")"))
                              .exec(db);
        return count.next() ? count.value(0).toLongLong() : -1;
    } catch (const SqlError&) {
        return -1;
    }
}

/// The user's limits of the catalogue query that removed every unit, one line each with the
/// number of units it removed and the limit in the user's units; empty when the query found
/// units, applied no user limit or finds none without them either. A limit without which the
/// query finds units is named with the units it finds then; when there is none such (three or
/// more limits that remove the units only together), each limit is named with the units it
/// removes on its own of those the query finds without any.
/// A limit of the catalogue query, with its text and unit.
struct QueryLimitText {
    QueryLimit limit;
    int16_t text;
    int16_t unitId; // 0: a count without unit
    const char* unit;
};
constexpr QueryLimitText kQueryLimits[] = {
    {QueryLimit::FanCount, kTextRemovedByFanCount, 0, ""},
    {QueryLimit::AirFlow, kTextRemovedByAirFlow, 6, "#6#"},
    {QueryLimit::Area, kTextRemovedByArea, 4, "#4#"},
    {QueryLimit::Throw, kTextRemovedByThrow, 3, "#3#"},
    {QueryLimit::Width, kTextRemovedByWidth, 2, "#2#"},
    {QueryLimit::Height, kTextRemovedByHeight, 2, "#2#"},
    {QueryLimit::Depth, kTextRemovedByDepth, 2, "#2#"},
};

/// True for the mark of a limit the user gave (not the air-volume window drawn around the duty).
bool isUserLimit(int tag) {
    return std::any_of(std::begin(kQueryLimits), std::end(kQueryLimits),
                       [tag](const QueryLimitText& l) { return int(l.limit) == tag; });
}

/// `request` without the air-volume window its query draws around the duty (as it is when it
/// draws none).
SearchRequest withoutAirVolumeWindow(const SearchRequest& request) {
    SearchRequest wide = request;
    wide.s_Where = request.s_Where.without([](int t) { return t == kQueryTagAirVolumeWindow; });
    return wide;
}

/// A duty above every unit of a line whose query draws an air-volume window around the duty:
/// the window holds no unit, or only larger units that fail another check (a dry cooler's brine
/// velocity), so nothing that passes fell short. The same search without the window rates the
/// series' units, so that the message names the largest capacity they reach. None when the
/// query has no window or finds no unit without it.
std::optional<std::pair<SearchRequest, std::shared_ptr<Cls_ResultSet>>>
searchWithoutAirVolumeWindow(Cls_Configurator& configurator, const SearchRequest& request) {
    if (!request.s_Where.markedTags().contains(kQueryTagAirVolumeWindow)) return std::nullopt;
    const QSqlDatabase db = frimo::g_ConnProdukt();
    SearchRequest wide = withoutAirVolumeWindow(request);
    if (!db.isOpen() || countUnits(wide.query(), db) <= 0) return std::nullopt;
    try {
        std::shared_ptr<Cls_ResultSet> set = configurator.search(wide);
        if (!set) return std::nullopt;
        return std::pair{wide, set};
    } catch (const std::exception&) {
        // The note is an addition: without it the message still says that no unit was found.
        return std::nullopt;
    }
}

/// The largest capacity (SI) the rows of `set` hold, read back from the units they are shown in.
double largestCapacityShown(Cls_Controler& c, const Cls_ResultSet& set) {
    const RecordSet& items = set.Items();
    const int field = items.fieldIndex(kLeistung);
    if (field < 0) return 0;
    double largest = 0;
    for (const int row : items.visibleRows()) {
        const QVariant value = items.rowValue(row, field);
        if (RecordSet::isBlankValue(value)) continue;
        const double capacity = set.unitSystemId == Cls_Units::getSYSTEM_STANDARD_ID()
                                    ? value.toDouble()
                                    : c.LoadUnitValSI(value, Cls_Units::kUnitCapacity).toDouble();
        largest = std::max(largest, capacity);
    }
    return largest;
}

/// Halvings of the duty tried before the series are taken to rate no unit at any duty: a duty
/// a thousand times the largest unit's still finds it.
constexpr int kMostHalvings = 10;
/// The capacity band's upper edge (%) while the series are rated at a share of the duty: open,
/// so that a unit above the share is seen too.
constexpr double kBandOpenUpwards = 1e9;

/// A duty so far above the series that the rating refuses every unit (a condenser whose duty
/// would need an effective condensing temperature beyond what the refrigerant allows): a unit's
/// capacity under the duty's conditions does not depend on the duty, so `request` is rated again
/// at a share of the duty, halved until a unit is rated, with the band open upwards. The largest
/// capacity (SI) a unit that passes every check gives then; 0 when none is rated at any share.
/// The user's filter is as it was afterwards.
double largestCapacityAtAShare(Cls_Controler& c, Cls_Configurator& configurator,
                               const SearchRequest& request) {
    Cls_UserDataFilter& filter = c.UserData();
    const Cls_UserDataFilter typed = filter;
    struct Restore {
        Cls_UserDataFilter& filter;
        const Cls_UserDataFilter& typed;
        ~Restore() { filter = typed; }
    } restore{filter, typed};
    QVector<double> circuits;
    for (int16_t k = 1; k <= typed.KreislaufAnz; ++k)
        circuits << typed.getKaelteleistungAlv(k).toDouble();
    double share = 1;
    for (int halving = 0; halving < kMostHalvings; ++halving) {
        share /= 2;
        filter = typed;
        filter.Kaelteleistung = typed.Kaelteleistung * share;
        QVector<double> shares = circuits;
        for (double& circuit : shares)
            circuit *= share;
        if (!shares.isEmpty()) filter.setKaelteleistungAlv(shares);
        filter.setLeistungOben(kBandOpenUpwards);
        try {
            const std::shared_ptr<Cls_ResultSet> set = configurator.search(request);
            if (!set) return 0;
            const double largest = std::max(set->d_LargestCapacityShort, largestCapacityShown(c, *set));
            if (largest > 0) return largest;
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

/// How far the chosen series reach, for the message of a duty no unit meets: the request whose
/// limits it names, the set whose removals it tells, and the largest capacity (SI) a unit that
/// passes every other check gives under the duty's conditions (0: none).
struct SeriesReach {
    SearchRequest request;
    std::shared_ptr<Cls_ResultSet> set;
    double largest = 0;
};

/// The reach of the series the search rated; where it names no largest capacity, of the series
/// rated without the air-volume window, and then at a share of the duty.
SeriesReach seriesReach(Cls_Controler& c, Cls_Configurator* configurator, const SearchRequest& request,
                        const std::shared_ptr<Cls_ResultSet>& set) {
    SeriesReach reach{request, set, set->d_LargestCapacityShort};
    if (reach.largest > 0 || configurator == nullptr) return reach;
    if (auto wide = searchWithoutAirVolumeWindow(*configurator, request); wide && !holdsUnit(*wide->second))
        reach = {wide->first, wide->second, wide->second->d_LargestCapacityShort};
    // Only where the capacity alone removed every unit rated: a unit removed by another check
    // is no sign of a duty out of the rating's range.
    if (!(reach.largest > 0) && reach.set->b_AllRecDeleteByPower && reach.set->d_CapacityAsked > 0)
        reach.largest = largestCapacityAtAShare(c, *configurator, reach.request);
    return reach;
}

/// One line of a limit message: the units `l` removed and the limit in the user's units.
QString queryLimitLine(Cls_Controler& c, const QueryText& whole, const QueryLimitText& l, qint64 removed) {
    // The query holds the limit in SI; the user reads it in the units on the screen.
    const QVariant si = whole.markedValue(int(l.limit));
    return c.LoadString(l.text).arg(QString::number(removed), limitValueText(c, si, l.unitId, l.unit));
}

/// The user's limits of the catalogue query that removed units besides those the search found
/// and the rating then put below the duty: one line each with the units the query finds more
/// without it; empty when no limit removed a unit. Without it a width limit that removes every
/// unit large enough would be told as a capacity no unit reaches.
QString queryLimitNote(Cls_Controler& c, const SearchRequest& request) {
    const QList<int> tags = request.s_Where.markedTags();
    const QSqlDatabase db = frimo::g_ConnProdukt();
    if (tags.isEmpty() || !db.isOpen()) return {};
    const QueryText whole = request.query();
    const qint64 withAll = countUnits(whole, db);
    if (withAll < 0) return {};
    QStringList lines;
    for (const QueryLimitText& l : kQueryLimits) {
        const int tag = int(l.limit);
        if (!tags.contains(tag)) continue;
        const qint64 withoutIt = countUnits(whole.without([tag](int t) { return t == tag; }), db);
        if (withoutIt > withAll) lines << queryLimitLine(c, whole, l, withoutIt - withAll);
    }
    if (lines.isEmpty()) return {};
    return c.LoadString(kTextLimitsRemovedToo) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

QString queryLimitMessage(Cls_Controler& c, const SearchRequest& request) {
    const QList<int> tags = request.s_Where.markedTags();
    const QSqlDatabase db = frimo::g_ConnProdukt();
    if (tags.isEmpty() || !db.isOpen()) return {};
    const QueryText whole = request.query();
    if (countUnits(whole, db) != 0) return {}; // the query found units: the rating removed them
    const qint64 withoutAny = countUnits(whole.without(isUserLimit), db);
    if (withoutAny <= 0) return {};

    const auto& kLimits = kQueryLimits;
    using Limit = QueryLimitText;
    const auto line = [&](const Limit& l, qint64 removed) { return queryLimitLine(c, whole, l, removed); };
    QStringList alone;
    for (const Limit& l : kLimits) {
        const int tag = int(l.limit);
        if (!tags.contains(tag)) continue;
        const qint64 withoutIt = countUnits(whole.without([tag](int t) { return t == tag; }), db);
        if (withoutIt > 0) alone << line(l, withoutIt);
    }
    if (!alone.isEmpty())
        return c.LoadString(kTextLimitsRemovedAll) + QLatin1Char('\n') + alone.join(QLatin1Char('\n'));
    QStringList together;
    for (const Limit& l : kLimits) {
        const int tag = int(l.limit);
        if (!tags.contains(tag)) continue;
        const qint64 withOnlyIt =
            countUnits(whole.without([tag](int t) { return t != tag && isUserLimit(t); }), db);
        if (withOnlyIt >= 0 && withOnlyIt < withoutAny) together << line(l, withoutAny - withOnlyIt);
    }
    if (!together.isEmpty())
        return c.LoadString(kTextLimitsRemovedTogether) + QLatin1Char('\n') +
               together.join(QLatin1Char('\n'));
    return {};
}

} // namespace

std::shared_ptr<Cls_ResultSet> Cls_Controler::search(const SearchRequest& request) {
    if (!AppConfigurator) return nullptr;
    std::shared_ptr<Cls_ResultSet> set = AppConfigurator->search(request);
    finishSearch(request, set);
    return set;
}

void Cls_Controler::finishSearch(const SearchRequest& request, const std::shared_ptr<Cls_ResultSet>& set) {
    const int16_t t = request.deviceType;
    RecordSet& items = set->Items();
    if (!request.s_Var.isEmpty()) {
        // A variants dialog's set for one unit: sorted and cleaned; the window keeps the
        // user's search result in its grid.
        if (items.recordCount() > 0) items.setSort(kPriceSort);
        if (set->hasTrailingEmptyRecord()) deleteEmptyRecords(items);
        items.moveFirst();
        return;
    }

    SelectionWindow* window = getView(t);
    InputPanel* panel = window != nullptr ? window->inputPanel(inputPanelName(t)) : nullptr;
    if (t == Cls_Definitions::I_RKL) {
        BusyGuard::releaseAll();
        if (window != nullptr) window->widget()->setFocus();
    }
    if (!holdsUnit(*set)) {
        if (window != nullptr) {
            if (QTableView* grid = window->DataGrid1()) grid->setVisible(false);
            // The previous result goes too: documents and accessories must not be made from it.
            window->setData(nullptr);
            bindGrid(*window, nullptr);
        }
        if (t == Cls_Definitions::I_VFL && panel != nullptr) panel->setLblVisibilety(false);
        BusyGuard::releaseAll();
        if (window != nullptr) window->widget()->setFocus();
        // The user's limits that removed the units are named, not a missing capacity.
        QString limits;
        if (!set->b_AllRecDeleteByPower) {
            limits = limitRemovalMessage(*this, *set);
            // The rating saw no unit: the catalogue query's limits may have removed them all.
            if (limits.isEmpty()) limits = queryLimitMessage(*this, request);
        }
        if (!limits.isEmpty()) {
            ShowMsgbox(limits, frimo::kStyleExclamation);
        } else {
            // A duty no unit reaches names how far the series reach, also where units that
            // would reach it fail another check (a brine pressure drop above its limit): the
            // largest that passes them all is named. A duty above every unit of an air-volume
            // window finds none to rate: the series are rated without the window; one so far
            // above that the rating refuses every unit, at a share of the duty.
            const SeriesReach reach = seriesReach(*this, AppConfigurator.get(), request, set);
            int16_t id = reach.set->b_AllRecDeleteByPower ? I_MsgKeinGeraetLeistung : I_MsgKeinGeraet;
            if (t == Cls_Definitions::I_LKR && UserData().Kaeltemittel == 744) id = I_MsgKeinGeraetR744;
            QString message = LoadString(id);
            if (id != I_MsgKeinGeraetR744)
                if (const QString note = capacityReachNote(*this, reach.largest, reach.set->d_CapacityAsked);
                    !note.isEmpty())
                    message += QStringLiteral("\n\n") + note;
            // The units below the duty were not all there were: the user's limits removed others.
            if (const QString note = queryLimitNote(*this, reach.request); !note.isEmpty())
                message += QStringLiteral("\n\n") + note;
            ShowMsgbox(message, frimo::kStyleExclamation);
        }
        if (window != nullptr) window->letMenueBerechnenTrue();
        return;
    }

    if (UserData().b_NoCheckQ) {
        // A type search: the found unit's capacity goes back into the input strip.
        for (items.moveFirst(); !items.eof() && items.hasField(kTyp) && items.isBlank(kTyp);
             items.moveNext()) {
        }
        if (!items.eof()) {
            const double leistung = items.value(kLeistung).toDouble();
            if (panel != nullptr) panel->LetLeistung(round2(leistung));
            if (t == Cls_Definitions::I_LKR && panel != nullptr)
                items.setValue(QStringLiteral("DT1_TD"), panel->GetDT1_TD());
            if (t == Cls_Definitions::I_VFL && UserData().b_TypAuswahlAlv) {
                UserData().Kaelteleistung = round2(leistung);
                UserData().setKaelteleistungAlv({leistung});
            }
        }
    }

    // The placeholder rows go before the sort, so the rows are sorted once.
    if (set->hasTrailingEmptyRecord()) deleteEmptyRecords(items);
    items.setSort(kPriceSort);
    items.moveFirst();
    if (window == nullptr) return;
    showResult(*window, set);
    QTableView* grid = window->DataGrid1();
    if (grid != nullptr) grid->setVisible(true);
}

void Cls_Controler::showResult(SelectionWindow& window, const std::shared_ptr<Cls_ResultSet>& set) {
    const int16_t t = window.viewId();
    window.setData(set);
    bindGrid(window, set);
    QTableView* grid = window.DataGrid1();
    if (ColumnModel* model = getViewAdapt(t)) {
        if (t == Cls_Definitions::I_VFL && set)
            model->setColCount(static_cast<int16_t>(set->Items().fieldCount()));
        model->gridsettings();
        model->formatGrid();
    }
    if (grid != nullptr && grid->model() != nullptr && grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
    if (t == Cls_Definitions::I_RKL && grid != nullptr) {
        const int lines = 3;
        grid->horizontalHeader()->setFixedHeight(
            lines * grid->horizontalHeader()->fontMetrics().lineSpacing() + 8);
    }
}

namespace {

SearchRequest makeRequest(int16_t deviceType, const QueryText& s_Select, const QueryText& s_From,
                          const QueryText& s_Where, const QVariant& v_Where_muss, int16_t Calc_Id,
                          const QVariant& va_QKorr, bool b_LetLagerEmpty, const QString& s_Var) {
    SearchRequest request;
    request.deviceType = deviceType;
    request.s_Select = s_Select;
    request.s_From = s_From;
    request.s_Where = s_Where;
    request.v_Where_muss = v_Where_muss;
    request.Calc_Id = Calc_Id;
    request.va_QKorr = va_QKorr;
    request.b_LetLagerEmpty = b_LetLagerEmpty;
    request.s_Var = s_Var;
    return request;
}

} // namespace

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataVor(const QueryText& s_Select, const QueryText& s_From,
                                                         const QueryText& s_Where,
                                                         const QVariant& v_Where_muss, int16_t Calc_Id,
                                                         const QVariant& va_QKorr, bool b_LetLagerEmpty,
                                                         const QString& s_Var) {
    return search(makeRequest(Cls_Definitions::I_LKR, s_Select, s_From, s_Where, v_Where_muss, Calc_Id,
                              va_QKorr, b_LetLagerEmpty, s_Var));
}

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataVorLks(const QueryText& s_Select,
                                                            const QueryText& s_From, const QueryText& s_Where,
                                                            const QVariant& v_Where_muss, int16_t Calc_Id,
                                                            const QVariant& va_QKorr, const QString& s_Var) {
    return search(makeRequest(Cls_Definitions::I_LKS, s_Select, s_From, s_Where, v_Where_muss, Calc_Id,
                              va_QKorr, false, s_Var));
}

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataVorplk(const QueryText& s_Select,
                                                            const QueryText& s_From, const QueryText& s_Where,
                                                            const QVariant& v_Where_muss, int16_t Calc_Id,
                                                            const QVariant& va_QKorr, const QString& s_Var) {
    return search(makeRequest(Cls_Definitions::I_LKP, s_Select, s_From, s_Where, v_Where_muss, Calc_Id,
                              va_QKorr, false, s_Var));
}

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataVorSrk(const QueryText& s_Select,
                                                            const QueryText& s_From, const QueryText& s_Where,
                                                            const QVariant& v_Where_muss, int16_t Calc_Id,
                                                            const QVariant& va_QKorr, const QString& s_Var) {
    return search(makeRequest(Cls_Definitions::I_RKL, s_Select, s_From, s_Where, v_Where_muss, Calc_Id,
                              va_QKorr, false, s_Var));
}

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataVorAlv(const QueryText& s_Select,
                                                            const QueryText& s_From, const QueryText& s_Where,
                                                            const QVariant& v_Where_muss, int16_t Calc_Id,
                                                            const QVariant& va_QKorr, bool b_LetLagerEmpty,
                                                            const QString& s_Var) {
    return search(makeRequest(Cls_Definitions::I_VFL, s_Select, s_From, s_Where, v_Where_muss, Calc_Id,
                              va_QKorr, b_LetLagerEmpty, s_Var));
}

std::shared_ptr<Cls_ResultSet> Cls_Controler::GetDataRepAlv(const QueryText& s_Select,
                                                            const QueryText& s_From, const QueryText& s_Where,
                                                            const QVariant& v_Where_muss, int16_t Calc_Id,
                                                            const QVariant& va_QKorr, bool b_LetLagerEmpty) {
    if (!AppConfigurator) return nullptr;
    return AppConfigurator->search(makeRequest(Cls_Definitions::I_VFL, s_Select, s_From, s_Where,
                                               v_Where_muss, Calc_Id, va_QKorr, b_LetLagerEmpty, {}));
}

void Cls_Controler::GetDataDllLks(Cls_ResultSet& SetLks) {
    if (AppConfigurator) AppConfigurator->GetDataDllLks(SetLks);
}

void Cls_Controler::GetDataDllplk(Cls_ResultSet& SetPLK) {
    if (AppConfigurator) AppConfigurator->GetDataDllplk(SetPLK);
}

void Cls_Controler::GetDataDllsrk(Cls_ResultSet& SetSrK) {
    if (AppConfigurator) AppConfigurator->GetDataDllsrk(SetSrK);
}

bool Cls_Controler::GetPlkKaeltemittel(QVector<int16_t>& i_KaeltM, QStringList& s_KaeltM,
                                       QVector<int16_t>& i_KonzMin, QVector<int16_t>& i_KonzMax) {
    const auto& read = frimo::components().mediumList[Cls_Definitions::I_LKP];
    MediumList list;
    if (!read || !read(list)) return false;
    i_KaeltM = list.i_KaeltM;
    s_KaeltM = list.s_KaeltM;
    i_KonzMin = list.i_KonzMin;
    i_KonzMax = list.i_KonzMax;
    return true;
}

int16_t Cls_Controler::GetCalcModLks() const {
    const SelectionWindow* window = getView(Cls_Definitions::I_LKS);
    return window ? window->calcMode() : int16_t(0);
}

int16_t Cls_Controler::GetCalcModPLK() const {
    const SelectionWindow* window = getView(Cls_Definitions::I_LKP);
    return window ? window->calcMode() : int16_t(0);
}

int16_t Cls_Controler::GetCalcModSrk() const {
    const SelectionWindow* window = getView(Cls_Definitions::I_RKL);
    return window ? window->calcMode() : int16_t(0);
}

int16_t Cls_Controler::GetCalcModAlv() const {
    const SelectionWindow* window = getView(Cls_Definitions::I_VFL);
    return window ? window->calcMode() : int16_t(0);
}

// Limits, prices, positions ----------------------------------------------------------------------

void Cls_Controler::SetMinVT(double value) {
    UserData().setMinVT(value);
}
void Cls_Controler::SetMaxVT(double value) {
    UserData().setMaxVT(value);
}
void Cls_Controler::SetMinVTVQ(double value) {
    UserData().setMinVtVq(value);
}
void Cls_Controler::SetMaxVTVQ(double value) {
    UserData().setMaxVtVq(value);
}

void Cls_Controler::SetLeistungsgrenze(double d_Unten, double d_oben) {
    UserData().setLeistungUnten(d_Unten);
    UserData().setLeistungOben(d_oben);
}

void Cls_Controler::SetSchallItems(double d_SchallOben, double d_schallentf) {
    UserData().setSchallOben(d_SchallOben);
    UserData().setSchallentf(d_schallentf);
}

void Cls_Controler::SetGeodLevel(int16_t GeraetId, int16_t level) {
    Cls_UserDataFilter& filter = UserData();
    switch (GeraetId) {
    case Cls_Definitions::I_VFL:
        filter.levelALV = level;
        break;
    case Cls_Definitions::I_RKL:
        filter.levelSRK = level;
        break;
    case Cls_Definitions::I_LKR:
        filter.levelLKR = level;
        break;
    case Cls_Definitions::I_LKS:
        filter.levelSLK = level;
        break;
    case Cls_Definitions::I_LKP:
        filter.levelPLK = level;
        break;
    default:
        break;
    }
}

void Cls_Controler::SetPreisEinstItems(const QString& s_Waehrung, const QString& s_WaehrungFaktor) {
    Envirement().setWaehrung(s_Waehrung);
    Envirement().setWaehrungFaktor(s_WaehrungFaktor);
}

double Cls_Controler::getWaehrungsFaktor() {
    const std::optional<double> factor =
        frimo::parseLocaleNumber(Envirement().WaehrungFaktor(), Envirement().separators());
    if (factor) return *factor;
    // Prices must not silently vanish: an unreadable factor converts nothing.
    qWarning("currency factor \"%s\" is not a number: 1 is used", qPrintable(Envirement().WaehrungFaktor()));
    return 1.0;
}

void Cls_Controler::SetRabattFaktor(const QString& s_RabattFaktor) {
    Envirement().setRabattFaktor(s_RabattFaktor);
}

double Cls_Controler::getBruttoFactor() {
    const std::optional<double> factor =
        frimo::parseLocaleNumber(Envirement().RabattFaktor(), Envirement().separators());
    if (factor) return *factor;
    qWarning("discount factor \"%s\" is not a number: 1 is used", qPrintable(Envirement().RabattFaktor()));
    return 1.0;
}

void Cls_Controler::SetSteuerItems(const QString& s_Steuer, const QString& s_SteuerFaktor) {
    Envirement().setSteuer(s_Steuer);
    Envirement().setSteuerFaktor(s_SteuerFaktor);
}

void Cls_Controler::setPosition(const std::shared_ptr<Cls_ProjectPos>& Pos) {
    if (m_projectControler) m_projectControler->setPosition(Pos);
}

std::shared_ptr<Cls_ProjectPos> Cls_Controler::getPosition() const {
    return m_projectControler ? m_projectControler->getPosition() : nullptr;
}

void Cls_Controler::setBenutzerPosition(const std::shared_ptr<Cls_ProjectPos>& Pos) {
    if (m_projectControler) m_projectControler->setBenutzerPosition(Pos);
    if (m_viewVarianten) m_viewVarianten->setBenutzerSelection(Pos);
    if (m_viewVariantenLv) m_viewVariantenLv->setBenutzerSelection(Pos);
}

// Series and fin indexes -------------------------------------------------------------------------

int16_t Cls_Controler::GetLamId(const QString& s_Lam) {
    static const std::array<std::pair<const char*, int16_t>, 4> kFins = {{{"A", Cls_Definitions::I_LamA},
                                                                          {"B", Cls_Definitions::I_LamB},
                                                                          {"K", Cls_Definitions::I_LamK},
                                                                          {"L", Cls_Definitions::I_LamL}}};
    int16_t id = 0;
    for (const auto& [letter, index] : kFins)
        if (s_Lam == QLatin1String(letter)) id = index;
    return id;
}

int16_t Cls_Controler::getTypId(const QString& s_Typ) {
    static const std::array<std::pair<const char*, int16_t>, 13> kSeries = {{
        {"QX", Cls_Definitions::I_TypQX},
        {"QXI", Cls_Definitions::I_TypQXI},
        {"WJ", Cls_Definitions::I_TypWJI},
        {"JX", Cls_Definitions::I_TypJX},
        {"JQ", Cls_Definitions::I_TypJQD},
        {"JW", Cls_Definitions::I_TypJW},
        {"QJ", Cls_Definitions::I_TypZJ},
        {"UXU", Cls_Definitions::I_TypUXU},
        {"QZ", Cls_Definitions::I_TypQZC},
        {"JZ", Cls_Definitions::I_TypJZ},
        {"JYka", Cls_Definitions::I_TypJYka},
        {"JYnu", Cls_Definitions::I_TypJYnu},
        {"VQ", Cls_Definitions::I_TypVQ},
    }};
    int16_t id = 0;
    for (const auto& [code, index] : kSeries)
        if (s_Typ == QLatin1String(code)) id = index;
    return id;
}
