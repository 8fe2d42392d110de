#pragma once
// The condenser product query (what FormAlv.GetSelect assembles): the user filter of one search
// and the window's modes turned into the SELECT, FROM and WHERE texts over the velgo_lv tables
// with their bound values, the price factor, the calculation kind, the five correction flags and
// the stock flag. Pure: it reads its inputs and changes nothing; the window applies the filter
// effects it reports (the sound bound and the air-volume window's four display values).

#include "selection/common/LineQuery.h"
#include "selection/common/LvQuery.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>

/// The air-volume window of a duty (export VLminLV of the sound and circuit library).
using AlvVlMinLvFn = bool (*)(float tL1, float tC, float q, float fU, float fO, float* vlMin, float* vlMax);
/// The largest sound power for a sound pressure at a distance (export LWAmax).
using AlvLwaMaxFn = int32_t (*)(float x, int32_t LpA);

struct AlvQueryInput : LineQueryInput {
    /// Language of the operating-mode texts (Cls_Controler::i_spracheflag).
    int16_t i_spracheflag = 1;
    /// The window's calculation kind, handed on unchanged.
    int16_t i_BerechArt = 0;
    AlvVlMinLvFn vlMinLv = nullptr;
    AlvLwaMaxFn lwaMax = nullptr;
};

struct AlvQueryResult : LineQueryResult {
    /// Flag 0 fan variant, 1 never, 2 VUSK-EN (390), 3 LAH (410), 4 air filter (540).
    std::array<bool, 5> va_QKorr{};
    bool b_LetLagerEmpty = false;
    /// The sound-power bound of the statement; 0 without one.
    int16_t i_LWARestriction = 0;
    /// The display values of the air-volume window; none when the statement carries none.
    struct AirVolume {
        QString pVLMinMalFakt, pVLMaxMalFakt, pVLMinFakt, pVLMaxFakt;
    };
    std::optional<AirVolume> airVolume;
};

class AlvQuery {
public:
    /// Refrigerant id of ammonia.
    static constexpr int16_t kAmmonia = 717;
    /// Depth limit of the container series, mm.
    static constexpr int32_t I_ContainerMaxTiefe = 2300;
    /// Message of a profi search with several series (the container series aside).
    static constexpr int16_t I_MsgNurEinButton = 1985;
    /// An accessory choice of the advanced selection that is not a whole number (the text the
    /// dry coolers use).
    static constexpr int16_t I_MsgZubehoerUngueltig = frimo::I_MsgZubehoerUngueltig;
    /// An air inlet temperature that is not a number.
    static constexpr int16_t I_MsgLufteintrittUngueltig = 3791;
    /// The marker of the accessories dialog's call.
    static QString markerText() { return QStringLiteral("Aufruf auf dem FormVarianten"); }

    static AlvQueryResult GetSelect(const AlvQueryInput& input);

    /// True when a refrigerant of circuits 1 to KreislaufAnz is ammonia.
    static bool IstNH3Kreislauf(const Cls_UserDataFilter& filter);
    /// A series code as an ammonia search asks for it: with `nh3Series` "N" and the code
    /// without its first letter, without it "###" (matches no series); without ammonia as is.
    static QString TypNH3(const QString& code, bool nh3Series, bool ammonia);
    /// The series list: the codes at the even places of the picker's array (the type
    /// preselection's NQV or NQH in front), CQ and YQ codes through TypNH3.
    static QStringList seriesCodes(const Cls_UserDataFilter& filter);
    /// The sound-power bound: (limit + tolerance) × 1.35, halves to even; in sound-pressure
    /// mode the limit is the sound power that keeps the pressure limit at the distance.
    static int16_t soundPowerBound(const Cls_UserDataFilter& filter, AlvLwaMaxFn lwaMax);
    /// The lower and upper air-volume bound of the duty: VLmin × 0.9 and VLmax × 2.5, rounded
    /// halves to even; an infinite VLmin counts 0, an infinite VLmax 999000; both 0 when the
    /// library declines. Nothing without a number as air inlet temperature.
    static std::optional<std::pair<qint64, qint64>> airVolumeBounds(const Cls_UserDataFilter& filter,
                                                                    AlvVlMinLvFn vlMinLv);
    /// True when a profi search must be refused: several series active, the container aside.
    static bool nurEinButton(int16_t i_AuswahlId, int activeSeries, bool containerActive);
    /// What the window does with the effects: the sound bound and the air-volume texts.
    static void applyFilterEffects(const AlvQueryResult& result, Cls_UserDataFilter& filter);
};
