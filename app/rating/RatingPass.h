#pragma once
// The state of one rating pass and the row access the line steps share (inside the engine).
//
// A row step reads its row's values in the set and keeps what it writes beside them, by field
// index (resolved once per pass and name); what it writes, its trace lines, its removal and its
// library warnings are handed back to the frame, which applies them in row order. So rows can be rated on
// several threads and still leave exactly what one thread leaves.

#include "core/LibraryWarnings.h"
#include "core/ResultSet.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingContext.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The air-inlet limits of the product groups, looked up by series code and fin class (both
/// upper case): the first group record of a pair wins, as the linear search finds it.
class GroupLimits {
public:
    GroupLimits() = default;
    /// Reads the records of the walk of `group` (nullptr: none).
    explicit GroupLimits(const RecordSet* group);
    /// Tl_Max / Tl_Min of the pair; false when the group set has no record of it.
    bool find(const QString& code, const QString& fin, double& tlMax, double& tlMin) const;

private:
    struct Limits {
        double tlMax = 0;
        double tlMin = 0;
    };
    QHash<QString, Limits> m_limits;
    std::string m_missingField;
};

/// What rating one row leaves, applied by the frame in row order.
struct RowOutcome {
    int row = -1;
    /// Ordinal of the row among the rated rows (from 1).
    int ordinal = 0;
    /// The row without a type: not rated (and deleted when the line drops such rows).
    bool untyped = false;
    /// The row's values in the set, read only while the row is rated.
    const QVector<QVariant>* values = nullptr;
    /// What the step wrote, (field index, value) in the order written; applied over the row.
    std::vector<std::pair<int, QVariant>> writes;
    bool removed = false;
    bool capacityRemoval = false;
    /// The capacity the unit gives where it fell short of the duty (NaN: none); the largest of
    /// a pass tells the user how far the chosen series reach.
    double capacityShort = std::numeric_limits<double>::quiet_NaN();
    /// The user's limit that removed the row (Cls_ResultSet::LimitRemoval); -1: none.
    int limitRemoval = -1;
    QStringList traceIn;
    QStringList traceOut;
    /// Work that touches what the rows share (the circuit table), done in row order.
    std::vector<std::function<void()>> commits;
    std::vector<frimo::LibraryWarning> warnings;
    int16_t noticeId = 0;
    std::exception_ptr error;

    /// Back to a new row's state; the lists keep their room.
    void reset() {
        row = -1;
        ordinal = 0;
        untyped = false;
        values = nullptr;
        writes.clear();
        removed = false;
        capacityRemoval = false;
        capacityShort = std::numeric_limits<double>::quiet_NaN();
        limitRemoval = -1;
        traceIn.clear();
        traceOut.clear();
        commits.clear();
        warnings.clear();
        noticeId = 0;
        error = nullptr;
    }
};

struct RatingPass {
    RatingPass(Cls_Calculator& calculator, Cls_ResultSet& resultSet, RatingContext& ctx, int16_t device);

    Cls_Calculator& calc;
    Cls_ResultSet& set;
    RecordSet& items;
    RatingContext& context;
    Cls_UserDataFilter& filter;
    int16_t deviceType;
    frimo::Separators seps;
    /// Trace lines are written (every line but the dry coolers write them on every pass).
    bool tracing = true;
    /// The air-inlet limits of the line's product groups.
    std::shared_ptr<const GroupLimits> groups;
    /// The rows depend on each other (a value carried from row to row or into the user
    /// filter): the pass rates them one after the other on one thread. Set by the line's begin.
    bool serialOnly = false;

    // Read once before the walk, on the program's thread ----------------------------------------
    /// Selection mode and calculation mode of the line's open window.
    int16_t auswahlId = 0;
    int16_t windowCalcMode = 0;
    /// The profi limits of GeraeteDaten (empty or not a number: 0).
    std::array<double, Cls_UserDataFilter::kGeraeteDatenSlots> deviceData{};
    /// Sound distance for SoundPressure (m).
    int16_t soundDistance = 0;

    // The row being rated ------------------------------------------------------------------------
    RowOutcome* row = nullptr;
    bool removed = false;
    /// The most values one row of this pass wrote so far (room reserved for the next row).
    std::size_t writesHint = 0;
    /// Ordinal of the row among the rated rows (from 1).
    int ordinal() const { return row->ordinal; }

    // Pass level ----------------------------------------------------------------------------------
    /// Removals the "no unit fits for the capacity" message counts, and rows rated.
    int capacityRemovals = 0;
    int rated = 0;
    /// The capacity the user asks of one unit, as the line's begin reads it (0: the pass is
    /// given no capacity, e.g. a flow): what a unit that falls short is measured against.
    double capacityAsked = 0;
    /// A pass-level notice shown once after the pass (text id; 0 none).
    int16_t noticeId = 0;

    // Row access (current row) -----------------------------------------------------------------
    /// Field index of a name (without regard to case), resolved once per pass; an unknown name
    /// throws RecordSetError as the record set does.
    int field(const QString& name) const;
    QVariant value(const QString& name) const { return valueAt(field(name)); }
    /// The value as a number; Null raises "Invalid use of Null", a text that is no number a
    /// type mismatch.
    double number(const QString& name) const;
    /// Null, empty or 0 counts as no value.
    bool isEmptyOrZero(const QString& name) const;
    QString text(const QString& name) const;
    /// text() read in place: the row's own text, not a copy, when the field holds a text. A text
    /// that many rows share (a series, a fin class) is then not counted up and down by every
    /// rating thread at once. Valid while the row is rated and until the second call after.
    QStringView textInPlace(const QString& name) const;
    int16_t int16(const QString& name) const;
    int32_t int32(const QString& name) const;
    /// Field index of a name given as Latin-1 text (the names of the lines' tables of results),
    /// without making a QString of it on every row.
    int field(QLatin1String name) const;
    /// field() of a field the set may lack: -1 when it has none.
    int optionalField(QLatin1String name) const;
    /// Writes a number; a value that is not finite is stored as Null so no NaN reaches a sort.
    void put(const QString& name, double number);
    void put(QLatin1String name, double number) { putAt(field(name), number); }
    /// put() into the field of that index (from field()).
    void putAt(int index, double number);
    /// Converted to the field's type as the record set converts it.
    void putValue(const QString& name, const QVariant& value);
    bool hasField(const QString& name) const { return items.hasField(name); }
    /// Work done in row order on the program's thread when the row is applied.
    void atCommit(std::function<void()> work) { row->commits.push_back(std::move(work)); }

    // Removal rule --------------------------------------------------------------------------------
    /// Removes the current row unless b_NoCheckQ; true when it was removed.
    bool remove(bool countsAsCapacity);
    /// remove(true) for a unit outside the capacity band. `usable`: the library rated the row
    /// and no other check of the line would remove it, so `reached` is what a unit the user can
    /// take gives; below capacityAsked it is kept for the message that names the largest
    /// capacity the chosen series reach.
    bool removeForCapacity(bool usable, double reached);
    /// The same for a removal by one of the user's limits (Cls_ResultSet::LimitRemoval).
    bool removeByLimit(int limit);
    /// A circuit count the user chose (the capacity check off) that the library refused for more
    /// circuits than the coil has tubes: the row has no rating, and the user is told why after
    /// the pass.
    void namesCircuitsBeyondTubes(int16_t status);
    /// The group temperature check: T outside the group's limits removes the row unless the
    /// capacity check is off and the group check is not asked for.
    bool groupCheck(double T, QStringView series, QStringView finClass, int16_t foldDevice);
    /// Profi limit of GeraeteDaten (empty or not a number: 0).
    double geraeteDaten(int16_t index) const;
    /// The distance of the sound pressure: the user's, or the profi panel's when the profi
    /// selection limits the sound pressure.
    void takeSoundDistance();
    /// A correction factor the row does not give (Null, empty or 0) counts as 1.
    void correctionOrOne(const QString& name) {
        if (isEmptyOrZero(name)) putValue(name, 1.0);
    }
    /// Sound limit by ModLpaLwa (only after a successful rating).
    void soundLimit(bool ok, double lwa, double lpa);
    /// Minimum air flow, then minimum throw distance (only after a successful rating).
    void deviceLimits(bool ok);
    /// The sound pressure at the pass's distance from the row's dimensions and sound power.
    int16_t soundPressure();
    /// Throw-distance factor of the row: its VenTaxil_Aend_Wurf, 1 when it has none.
    float wurfFaktor() const;

    // Trace -------------------------------------------------------------------------------------
    QString num(double v) const { return frimo::formatGeneral(v, seps); }
    /// The number a value's shown text says: a pressure drop is kept as the rounded number the
    /// grid and the documents show, and sorts and compares as a number.
    double shownNumber(const QString& shown, double value) const {
        return frimo::parseLocaleNumber(shown, seps).value_or(value);
    }
    QString numF(float v) const { return frimo::formatGeneral(v, seps, 7); }
    QString val(const QVariant& v) const;
    static QString flag(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
    void in(const QString& line) {
        if (tracing) (row != nullptr ? row->traceIn : m_traceIn) << line;
    }
    void out(const QString& line) {
        if (tracing) (row != nullptr ? row->traceOut : m_traceOut) << line;
    }
    /// Hands the lines written outside a row to the trace (aligned when `align`).
    void flushTrace(Form1& trace, bool align);

private:
    /// The row's value of a field: the latest write, else the set's value.
    const QVariant& valueAt(int index) const {
        for (auto w = row->writes.rbegin(); w != row->writes.rend(); ++w)
            if (w->first == index) return w->second;
        return row->values->at(index);
    }
    mutable QHash<QString, int> m_fields;
    /// The fields of names written in the code, by where their text lies (see field()).
    struct LiteralField {
        qsizetype size;
        int index;
    };
    mutable QHash<quintptr, LiteralField> m_literalFields;
    /// The last names found, by where their text lies: a row asks for the same few dozen names
    /// in the same order, and a look-up here costs less than one in the hash above.
    struct RecentField {
        quintptr place = 0;
        qsizetype size = -1;
        int index = -1;
    };
    static constexpr std::size_t kRecentFields = 64;
    mutable std::array<RecentField, kRecentFields> m_recentFields{};
    /// The fields of Latin-1 names, by where the name lies; the text is compared on every find.
    struct LatinField {
        QByteArray name;
        int index;
    };
    mutable QHash<quintptr, LatinField> m_latinFields;
    rating::SoundPressureFn m_soundPressure = nullptr;
    /// The group limits last looked up: the rows of one unit follow each other and ask alike.
    struct GroupLookUp {
        bool valid = false;
        QString series, finClass;
        int16_t foldDevice = 0;
        bool found = false;
        double tlMax = 0, tlMin = 0;
    };
    GroupLookUp m_lastGroup;
    /// Texts of values that are no texts, made by textInPlace: two, used in turn.
    mutable std::array<QString, 2> m_madeTexts;
    mutable std::size_t m_nextMadeText = 0;
    /// A number held as text, read in the user's format; the text read last and what it gave
    /// are kept, as the rows of a result repeat such texts (a tube system) row after row.
    std::optional<double> parsedText(const QString& text) const;
    mutable std::u16string m_lastParsedText;
    mutable std::optional<double> m_lastParsed;
    mutable bool m_parsedAny = false;
    QStringList m_traceIn;
    QStringList m_traceOut;
};

/// A value of a library's result record with its name. Not a std::pair: the records are packed,
/// and a pair's constructor would bind a reference to a member at any address (undefined
/// behaviour); the aggregate copies the value.
template <typename T> struct NamedResult {
    const char* name;
    T value;
};

/// The coil results that the brine and the pump-circulation libraries both return, in the
/// order of the trace and of the result columns (the water contents in g/kg).
template <typename Output> std::array<NamedResult<double>, 13> coilResults(const Output& o) {
    return {{{"AAI", o.AAI},
             {"AlphaI", o.AlphaI},
             {"AlphaS", o.AlphaS},
             {"DpL", o.DpL},
             {"DTM", o.DTM},
             {"FG", o.FG},
             {"HL1", o.HL1},
             {"HL2", o.HL2},
             {"K", o.K},
             {"Re", o.Re},
             {"VC", o.VC},
             {"XL1", o.XL1 * 1000},
             {"XL2", o.XL2 * 1000}}};
}

/// Lets the line's row step `rate(pass, state)` run with its own copy of the line's state
/// (taken after the line's begin filled it): one copy per thread of the pass.
template <typename State, typename Rate>
void setRowStep(Cls_Calculator::Line& line, const State& state, Rate rate) {
    line.rowStep = [&state, rate]() -> Cls_Calculator::RowStep {
        return [rate, copy = state](RatingPass& p) mutable { rate(p, copy); };
    };
}

/// Rounds halves to even into 16 bits; overflow raises error 6.
int16_t toInt16OrThrow(double value);
int32_t toInt32OrThrow(double value);
/// A number typed with the locale's separators; a type mismatch when it is none.
double parseOrThrow(const QString& text, const frimo::Separators& seps);
