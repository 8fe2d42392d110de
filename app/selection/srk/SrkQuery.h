#pragma once
// The dry-cooler product query (what FormSrk.GetSelect assembles): the user filter of one search
// and the window's modes turned into the SELECT, FROM and WHERE texts over the velgo_lv tables
// with their bound values, the price factor, the calculation kind and the two-mode flag, and the
// air-volume window the duty asks for with its four display values. Pure: it reads its inputs and
// changes nothing; the window applies the filter effects it reports.

#include "selection/common/LineQuery.h"

#include <QString>

#include <cstdint>
#include <optional>

/// The air-volume window of a duty (the export VLminLV of the sound and circuit library):
/// air inlet, brine inlet, duty, lower and upper factor in; the smallest and largest air
/// volume out; false (nothing written) when the air is not colder than the brine.
using VlMinLvFn = bool (*)(float tL1, float tC, float q, float fU, float fO, float* vlMin, float* vlMax);

struct SrkQueryInput : LineQueryInput {
    /// The window's calculation mode, passed on for the re-selection of one unit.
    int16_t i_ModeCalc = 0;
    /// Language of the operating-mode texts (Cls_Controler::i_spracheflag).
    int16_t i_spracheflag = 1;
    VlMinLvFn vlMinLv = nullptr;
};

struct SrkQueryResult : LineQueryResult {
    /// The display values of the air-volume window; none when the query carries no window
    /// (type preselection, re-rating): the filter keeps its former ones.
    struct AirVolume {
        QString pVLMinMalFakt, pVLMaxMalFakt, pVLMinFakt, pVLMaxFakt;
    };
    std::optional<AirVolume> airVolume;
};

class SrkQuery {
public:
    /// An accessory choice of the advanced selection that is not a whole number.
    static constexpr int16_t I_MsgZubehoerUngueltig = 3790;
    /// An air inlet temperature that is not a number.
    static constexpr int16_t I_MsgLufteintrittUngueltig = 3791;
    /// The depth limit of the container series CGQV, mm.
    static constexpr int32_t I_CGQVMaxTiefe = 2300;

    static SrkQueryResult GetSelect(const SrkQueryInput& input);
    /// The series list: the Perlane codes at even positions, brine air-cooler codes a shared
    /// filter may still hold mapped ("QXI" to QXIG, "WJ" to WJIG).
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// The lower and upper air-volume bound of the filter's duty: VLmin × 0.9 and VLmax × 6,
    /// each rounded to a whole number (halves to even); an infinite VLmin counts 0, an infinite
    /// VLmax 999000. Both 0 when the air is not colder than the brine. Nothing without a number
    /// as air inlet temperature.
    static std::optional<std::pair<qint64, qint64>> airVolumeBounds(const Cls_UserDataFilter& filter,
                                                                    VlMinLvFn vlMinLv);
    /// What the window does with the effects: the four display values, when the query set them.
    static void applyFilterEffects(const SrkQueryResult& result, Cls_UserDataFilter& filter);
};
