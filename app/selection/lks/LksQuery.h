#pragma once
// The brine product query (what FormLKS.GetSelect assembles): the user filter of one search
// and the window's modes turned into the SELECT, FROM and WHERE texts over the velgo_lk tables
// with their bound values, the price factor and the calculation kind. Pure: it reads its inputs
// and changes nothing; the window applies the filter effects it reports.

#include "selection/common/LineQuery.h"

using LksQueryInput = LineQueryInput;
using LksQueryResult = LineQueryResult;

class LksQuery {
public:
    /// Message of a search without an active series or fin class.
    static constexpr int16_t I_MsgKeinButton = frimo::I_MsgKeinButton;
    /// The marker of the variants dialog's call.
    static QString markerText() { return QStringLiteral("Aufruf auf dem FormVarianten"); }

    static LksQueryResult GetSelect(const LksQueryInput& input);
    /// The brine series list: "QXI" asks for QXIG, "WJ" for WJIG, a JX code for JX and JXG; the
    /// Zyr codes as they are.
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// What the window does with the effects: SchallArtProfi and the four air-volume texts.
    static void applyFilterEffects(const LksQueryResult& result, Cls_UserDataFilter& filter);
};
