#pragma once
// The pump-circulation product query (what FormPlk.GetSelect assembles): the user filter of one
// search and the window's modes turned into the SELECT, FROM and WHERE texts over the velgo_lk
// tables with their bound values, the price factor and the calculation kind. Pure: it reads its
// inputs and changes nothing; the window applies the filter effects it reports.

#include "selection/common/LineQuery.h"

class PlkQuery {
public:
    /// Refrigerant R717 (ammonia): its pump variants carry designation 320, all others 340.
    static constexpr int16_t I_R717 = 717;
    static constexpr int32_t I_PumpeR717 = 320;
    static constexpr int32_t I_PumpeStandard = 340;

    static LineQueryResult GetSelect(const LineQueryInput& input);
    /// The pump series list: "QXI" asks for QXIN and QXIG, "WJ" for WJIN and WJIG, a JX code for
    /// JXN, JXG and JX; the Zyr codes as they are.
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// What the window does with the effects: SchallArtProfi and the four air-volume texts.
    static void applyFilterEffects(const LineQueryResult& result, Cls_UserDataFilter& filter);
};
