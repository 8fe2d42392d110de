#pragma once
// The data access the air-cooler lines with circuit variants share (brine circuit variants, pump
// variants): the product query run into the line's result set, one row per unit, circuit
// variant and fan speed, with the variant's price added to its unit's; the price-sum rule; and
// the medium list of the line's input strip.

#include "core/MediumList.h"
#include "core/SearchRequest.h"
#include "core/db/QueryText.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CircuitResultSet;

namespace frimo {

/// How a line's query names its circuit variant.
struct CircuitVariantColumn {
    /// The result column of the variant's article number.
    const char* articleColumn;
    /// The variant in the catalogue errors ("a brine circuit variant").
    const char* kind;
};

/// The price of a unit with its circuit variant: `v_summe` plus `v_brutto_euro` when the
/// variant is an article of its own (both article numbers given and different, ignoring case),
/// else `v_summe` alone; a Null amount counts 0. A cost sum (`Proko`) whose two amounts are both
/// Null is the empty text. Throws RecordSetError for an amount that is no number.
QVariant circuitPriceSum(const QVariant& v_summe, const QVariant& v_artnr_var, const QVariant& v_Artnr,
                         const QVariant& v_brutto_euro, bool Proko);

/// Runs the request's query on `db` into `set` (the set's first row is opened here): a row per
/// result record and fan speed, the placeholder row when there is none; sets i_NRecFirst and
/// leaves the cursor on the first row. Throws SqlError (statement, missing column, missing
/// price factor, a unit without or with more than two fan speeds, a variant without article
/// number; each naming the unit) or RecordSetError (a value that is no number).
/// A large catalogue's query runs in parts, each into a set `newSet()` makes (fillProductRows).
void fillCircuitSet(const std::shared_ptr<CircuitResultSet>& set,
                    const std::function<std::shared_ptr<CircuitResultSet>()>& newSet,
                    const SearchRequest& request, const QSqlDatabase& db,
                    const CircuitVariantColumn& variant);
/// fillCircuitSet into a set of the line's class.
template <class Set>
void fillCircuitSet(const std::shared_ptr<Set>& set, const SearchRequest& request, const QSqlDatabase& db,
                    const CircuitVariantColumn& variant) {
    fillCircuitSet(
        set, [] { return std::make_shared<Set>(); }, request, db, variant);
}

/// Which media a line's list holds: the flag column of VELGO_KAELTEMITTEL and whether the
/// second name is read (SRK: the brine air coolers, SLK: the dry coolers, both with the
/// second name; PLK without; ALV: the condensers' refrigerants with their hot-gas offsets and no
/// concentration limits).
enum class MediumFlag { Srk, Plk, Slk, Alv };

/// A concentration limit of the medium list: -1 when the catalogue has none, else the nearest
/// 16-bit integer (halves to the even neighbour). Throws SqlError outside 16 bits.
int16_t GetKonzGrenze(const QVariant& value);

/// The error of a catalogue row, naming its unit.
SqlError unitError(const QVariant& unit, const QString& what);

/// The number of fan speeds of a unit's row: an error naming the unit when there is none or
/// more than two (the speed columns exist for two; a third would be silently dropped).
int fanSpeedCount(const QVariant& unit, const QVariant& anzDreh);

/// Reads the media flagged for a line into `list`, their names in `language`; false (the list
/// untouched) when there is none. Throws SqlError for a medium without id or name or with a
/// limit outside 16 bits.
bool readMediumList(const QSqlDatabase& db, MediumFlag flag, MediumList& list, int16_t language = 1);

} // namespace frimo
