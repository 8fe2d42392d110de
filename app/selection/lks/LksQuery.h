#pragma once
// The brine product query (what FormLKS.GetSelect assembles): the user filter of one search
// and the window's modes turned into the SELECT, FROM and WHERE texts over the velgo_lk tables
// with their bound values, the price factor and the calculation kind. Pure: it reads its inputs
// and changes nothing; the window applies the filter effects it reports.

#include "core/SearchRequest.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class Cls_UserDataFilter;

struct LksQueryInput {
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
};

struct LksQueryResult {
    /// 0 when the query was built; else the text id of the message that refuses the search.
    int16_t i_MsgId = 0;
    SearchRequest request;
    /// The filter's SchallArtProfi as the device data ask for it (a sound limit was given).
    std::optional<int16_t> SchallArtProfi;
    bool ok() const { return i_MsgId == 0; }
};

class LksQuery {
public:
    /// Message of a search without an active series or fin class.
    static constexpr int16_t I_MsgKeinButton = 1990;
    /// The marker of the variants dialog's call.
    static QString markerText() { return QStringLiteral("Aufruf auf dem FormVarianten"); }

    static LksQueryResult GetSelect(const LksQueryInput& input);
    /// The brine series list: "QXI" asks for QXIG, "WJ" for WJIG, a JX code for JX and JXG; the
    /// Zyr codes as they are.
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// What the window does with the effects: SchallArtProfi and the four air-volume texts.
    static void applyFilterEffects(const LksQueryResult& result, Cls_UserDataFilter& filter);
};
