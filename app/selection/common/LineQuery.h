#pragma once
// What the air-cooler lines with circuit variants share in assembling their product query: the
// inputs of one query (the user filter, the window's modes, the installation's release level and
// price factor), its result (the request or the message that refuses it), the series list with
// the line's mapping of picker codes to catalogue codes, and the closing of the query by mode.

#include "core/SearchRequest.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <span>

class Cls_UserDataFilter;

namespace frimo {
class ProductQueryBuilder;
}

struct LineQueryInput {
    enum class Mode {
        /// The window's own search: every unit that fits, ordered by designation.
        Search,
        /// The variants dialog re-selecting one unit: the query parts only, with the advanced
        /// clauses also in the standard selection; the caller adds the unit and runs it.
        Marker,
        /// The re-rating of one row: the search restricted to the unit `designation`.
        OneUnit,
    };
    const Cls_UserDataFilter* filter = nullptr;
    Mode mode = Mode::Search;
    QString designation;
    /// Release-level bound of the installation (Cls_Envirement::WertDestID).
    int16_t WertDestID = 0;
    /// Cls_Envirement::PreisFaktorAll: applied to the price sum by the query runner.
    std::optional<double> PreisFaktorAll;
    /// The window's selection mode (I_SAuswahl, I_PAuswahl) and capacity or flow mode
    /// (i_ModeCalcStandard).
    int16_t i_AuswahlId = 0;
    int16_t i_ModeCalcStandard = 0;

    /// True when the advanced (profi) clauses belong to the query: the profi selection, and the
    /// variants dialog, which takes over every option chosen for the unit.
    bool profiClauses() const;
};

struct LineQueryResult {
    /// 0 when the query was built; else the text id of the message that refuses the search.
    int16_t i_MsgId = 0;
    SearchRequest request;
    /// The filter's SchallArtProfi as the device data ask for it (a sound limit was given).
    std::optional<int16_t> SchallArtProfi;
    bool ok() const { return i_MsgId == 0; }
};

namespace frimo {

/// Message of a search without an active series or fin class.
inline constexpr int16_t I_MsgKeinButton = 1990;

/// A picker code that stands for several catalogue series: the code itself, or (`prefix`) any
/// code beginning with it.
struct SeriesMapping {
    const char* code;
    bool prefix;
    /// The catalogue series it asks for, in order (unused entries nullptr).
    const char* series[3];
};

/// The series list of a query: the Perlane codes through the line's mapping (others as they
/// are), then (`withZyr`) the Zyr codes as they are.
QStringList mappedSeriesCodes(const Cls_UserDataFilter& filter, std::span<const SeriesMapping> mapping,
                              bool withZyr = true);

/// The series and fin-class lists as bound values; false (result refused with I_MsgKeinButton)
/// when either is empty: an empty IN list is no query.
bool seriesAndFins(const QStringList& seriesCodes, const Cls_UserDataFilter& filter, QVariantList& series,
                   QVariantList& fins, LineQueryResult& result);

/// How a line with circuit variants writes the start of its query: the variant table, and the
/// line's own pieces of the select list (the unit's dimensions and throw, the variant's article
/// column, the variant's circuit columns with the tube material).
struct CircuitQueryBase {
    const char* variantTable;
    const char* dimensions;
    const char* variantArticle;
    const char* circuitColumns;
};

/// The start of the query of a line with circuit variants: the unit, its coil, data, dimensions,
/// picture, material and circuit variant with its separate price row p1; the release level and
/// the series list bound.
void startCircuitQuery(ProductQueryBuilder& q, const CircuitQueryBase& base, int16_t WertDestID,
                       const QVariantList& series);

/// Closes the query: prices, the type preset (designation and operating mode) and `conditions`,
/// then the mode's ending (a search ordered by designation unless `ordered` is false: the
/// condenser search is sorted by price afterwards); fills the request of the line `deviceType`
/// with the price factor and the calculation kind.
void finishLineQuery(ProductQueryBuilder& q, const LineQueryInput& input, int16_t deviceType,
                     LineQueryResult& result, const QueryText& conditions = {}, bool ordered = true);

} // namespace frimo
