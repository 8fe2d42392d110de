#pragma once
// The brine result set: one row per catalogue unit, brine circuit variant and fan speed, 70
// fields in a fixed order that the grid's columns, the unit conversion and every reader by
// position follow. The product query opens a row, fills it with addItem (which opens the
// next), and leaves the last opened row empty at the end of the set; the rating pass writes
// the rating outputs.

#include "selection/common/CircuitResultSet.h"

/// The values of one row as the brine query hands them to addItem.
using LksItem = CircuitItem;

class CLS_LKSSet : public CircuitResultSet {
public:
    static constexpr int kFieldCount = 70;

    /// Field numbers, in the record's order.
    enum Field : int {
        Typ,
        X,
        Leistung,
        Dps,
        Flaeche,
        Luftstrom,
        Wurf,
        Drehzahl,
        Lwa,
        LPA,
        Preis,
        VlKorr,
        BlasKorr,
        Zeich_Path,
        Height,
        Depth,
        Width,
        Bez_Id,
        Pakete,
        Rohrsys,
        La_Tat,
        RR,
        RL,
        LI,
        X_OPTIMUM,
        TMat,
        AAI,
        AlphaI,
        AlphaS,
        DTM,
        FG,
        HL1,
        HL2,
        K,
        Re,
        VC,
        XL1,
        XL2,
        Equat,
        LRX,
        Phi2,
        Qo,
        tC1,
        tC2,
        tL1,
        tL2,
        wC,
        wL,
        DpL,
        SK_Var,
        La_Id,
        anz_dreh,
        xOld,
        VUSKEN_AEND_VL,
        LUFTFILTER_AEND_VL,
        LAH_AEND_VL,
        Proko_LG1,
        Proko_LG2,
        Proko_LG3,
        Proko_LG5,
        Proko_LAGER,
        hat_VAR_Proko,
        hat_VAR_Proko1,
        hat_VAR_Proko2,
        hat_VAR_Proko3,
        hat_VAR_Proko5,
        XChanged,
        PED_Class,
        Fgrp,
        VenTaxil_Aend_Wurf
    };

    CLS_LKSSet();
};
