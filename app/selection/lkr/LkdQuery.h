#pragma once
// The DX product query (what FormLKR.GetSelect assembles): the user filter of one search turned
// into the SELECT, FROM and WHERE texts over the velgo_lk tables with their bound values, the
// price factor, the calculation kind, the capacity-correction flags and the stock flag. Pure:
// it reads its inputs and changes nothing; the window applies the filter effects it reports.

#include "core/SearchRequest.h"
#include "selection/common/ProductQueryBuilder.h"

#include <QString>

#include <cstdint>
#include <optional>

class Cls_UserDataFilter;

struct LkdQueryInput {
    const Cls_UserDataFilter* filter = nullptr;
    /// Release-level bound of the installation (Cls_Envirement::WertDestID).
    int16_t WertDestID = 0;
    /// Cls_Envirement::PreisFaktorAll: applied to the price sum by the query runner.
    std::optional<double> PreisFaktorAll;
    /// The window's selection mode (I_SAuswahl, I_PAuswahl) and calculation kind.
    int16_t i_AuswahlId = 0;
    int16_t i_BerechArt = 0;
    /// Parts mode (the variants dialog): always builds the advanced clauses.
    bool partsMode = false;
};

struct LkdQueryResult {
    /// 0 when the query was built; else the text id of the message that refuses the search.
    int16_t i_MsgId = 0;
    SearchRequest request;
    /// The filter's SchallArtProfi as the device data ask for it (a sound limit was given).
    std::optional<int16_t> SchallArtProfi;
    bool ok() const { return i_MsgId == 0; }
};

class LkdQuery {
public:
    /// Message of a search without an active series or fin class.
    static constexpr int16_t I_MsgKeinButton = 1990;
    /// Fan choice and VUSK-EN designation of the V462 fans (the business rules).
    static constexpr int32_t I_VentV462 = frimo::kVentV462;
    static constexpr int32_t I_VuskenV462BezId = frimo::kVuskenV462BezId;

    static LkdQueryResult GetSelect(const LkdQueryInput& input);
    /// The series list of the query: codes mapped, and for R744 the R744 codes only.
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// What the window does with the effects: SchallArtProfi and the four air-volume texts.
    static void applyFilterEffects(const LkdQueryResult& result, Cls_UserDataFilter& filter);
};
