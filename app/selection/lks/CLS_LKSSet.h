#pragma once
// The brine result set: one row per catalogue unit, brine circuit variant and fan speed, 70
// fields in a fixed order that the grid's columns, the unit conversion and every reader by
// position follow. The product query opens a row, fills it with addItem (which opens the
// next), and leaves the last opened row empty at the end of the set; the rating pass writes
// the rating outputs.

#include "selection/common/SchemaResultSet.h"

#include <QString>
#include <QVariant>

/// The values of one row as the product query hands them to addItem. Numbers may come as
/// numbers or as texts in the user's number format; an invalid QVariant is no value.
struct LksItem {
    QVariant Typ, X, Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, Preis;
    /// Air-volume and throw factors of the fan speed.
    QVariant VlKorr, BlasKorr;
    QVariant Zeich_Path, Height, Depth, Width, Bez_Id, Pakete, Rohrsys, La_Tat, RR, RL, LI, X_OPTIMUM;
    /// Tube material as the catalogue names it ("Cu", "St", "V2A", "V4A").
    QVariant TMat;
    QVariant SK_Var, La_Id, anz_dreh;
    QVariant VUSKEN_AEND_VL, LUFTFILTER_AEND_VL, LAH_AEND_VL;
    /// Cost figures: a number, or a text in the user's number format; an empty text: none.
    QVariant Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER;
    bool hat_VAR_Proko = false;
    bool hat_VAR_Proko1 = false;
    bool hat_VAR_Proko2 = false;
    bool hat_VAR_Proko3 = false;
    bool hat_VAR_Proko5 = false;
    QVariant VenTaxil_Aend_Wurf;
};

class CLS_LKSSet : public SchemaResultSet {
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

    /// Fills the open row (the caller appended it) and opens the next one. Throws
    /// RecordSetError when a value cannot be converted (a text that is no number, a number
    /// outside 16 bits, an unknown tube material); the row keeps what was written.
    void addItem(const LksItem& item);
    /// The row of a query without records: no unit values, the corrections 1, the costs "0".
    static LksItem placeholder();
    /// The tube-material code: "CU" 1, "ST" 2, "V2A" and "V4A" 3 (any letter case); a number
    /// stays as it is. Throws RecordSetError for any other text.
    static QVariant tubeMaterialCode(const QVariant& material);
};
