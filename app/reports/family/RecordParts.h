#pragma once
// The parts every line's report record holds under the same names: the fan and motor name plate,
// the offer's price and note texts, the unit dimensions with the packing dimensions and the two
// drawings. A record derives from the parts it has, so the family's texts (UnitTexts.h) and the
// answer file read one declaration instead of five copies.

#include <QString>
#include <QVariant>

#include <cstdint>

namespace frimo::report {

/// The fan's temperature range (°C in the unit system, 0 when none) and its operating values and
/// the motor's name-plate values per speed: as read (invalid when the product data have none)
/// and as the document shows them.
struct FanPlates {
    int16_t i_TEMP_MIN = 0, i_TEMP_MAX = 0;
    QVariant v_Vent_DREH1, v_Vent_DREH2, v_Vent_N_DREH1, v_Vent_N_DREH2, v_Vent_P_DREH1, v_Vent_P_DREH2,
        v_Vent_I_DREH1, v_Vent_I_DREH2;
    QVariant v_Mo_DREH1, v_Mo_DREH2, v_Mo_N_DREH1, v_Mo_N_DREH2, v_Mo_P_DREH1, v_Mo_P_DREH2, v_Mo_I_DREH1,
        v_Mo_I_DREH2;
    QString s_Vent_DREH1, s_Vent_DREH2, s_Vent_N_DREH1, s_Vent_N_DREH2, s_Vent_P_DREH1, s_Vent_P_DREH2,
        s_Vent_I_DREH1, s_Vent_I_DREH2;
    QString s_Mo_DREH1, s_Mo_DREH2, s_Mo_N_DREH1, s_Mo_N_DREH2, s_Mo_P_DREH1, s_Mo_P_DREH2, s_Mo_I_DREH1,
        s_Mo_I_DREH2;
};

/// The offer's price block (discount and tax notes, currency, total) and the notes of both
/// documents.
struct OfferTexts {
    QString s_Rabatt;
    double d_GesamtPreis = 0;
    QString s_Waehrung, s_Steuer, s_VarZubehoer, s_Hinweise, s_ProduktHinweis, s_KuehlerBez;
    /// The family as it stands after a preposition ("the VELGO dry cooler").
    QString s_KuehlerImText;
};

/// The unit dimensions H, B, T, L and F (mm as stored, 0 when none) and their texts, the packing
/// dimensions and the side and front drawings.
struct MainDimensions {
    int16_t i_MassB = 0, i_MassH = 0, i_MassT = 0, i_MassL = 0, i_MassF = 0;
    QString s_MassB, s_MassH, s_MassT, s_MassL, s_MassF;
    int16_t i_PackMassT = 0, i_PackMassB = 0, i_PackMassH = 0;
    QString s_Zeich_Seitenans, s_Zeich_Vorderans;
};

/// The air coolers' dimensions: besides the main ones the optional Hv (with its label), W and A,
/// and the optional dimensions E1-E5 and GE1-GE5.
struct CoilDimensions : MainDimensions {
    int16_t i_MassHV = 0, i_MassW = 0, i_MassA = 0;
    QString s_MassHv, s_BHv, s_MassW, s_MassA;
    int16_t i_MassE[5] = {}, i_MassGE[5] = {};
};

/// The condensers' and dry coolers' dimensions: besides the main ones the mounting dimensions
/// E1-E4.
struct FrameDimensions : MainDimensions {
    int16_t i_MassE1 = 0, i_MassE2 = 0, i_MassE3 = 0, i_MassE4 = 0;
};

/// What the air coolers' records (DX, brine, pump circulation) hold alike.
struct CoilRecordParts : FanPlates, OfferTexts, CoilDimensions {};
/// What the condensers' and dry coolers' records hold alike.
struct FrameRecordParts : FanPlates, OfferTexts, FrameDimensions {};

} // namespace frimo::report
