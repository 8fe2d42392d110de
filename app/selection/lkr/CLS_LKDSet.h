#pragma once
// The DX result set: one row per catalogue unit and fan speed, 39 fields in a fixed order that
// the grid's columns, the unit conversion and every reader by position follow. The query runner
// opens a row, fills it with addItem (which opens the next), and leaves the last opened row
// empty at the end of the set.

#include "selection/common/SchemaResultSet.h"

#include <QString>
#include <QVariant>

struct LkdItem {
    QVariant Typ;
    double Leistung = 0;
    double DT1_TD = 0;
    QVariant Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, Preis, Lager, QTD, QKorr, VlKorr, BlasKorr;
    bool b_LetLagerEmpty = false;
    QVariant Zeich_Path, Height, Depth, Width, Bez_Id, La_Id;
    QVariant VUSKEN_AEND_VL, LUFTFILTER_AEND_VL, LAH_AEND_VL;
    /// Cost figures: a number, or a text in the user's number format; null or empty: none.
    QVariant Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER;
    QVariant QDT1, VenTaxil_Aend_Wurf;
};

class CLS_LKDSet : public SchemaResultSet {
public:
    static constexpr int kFieldCount = 39;
    /// Number of capacity points of QDT1 and QTD, of correction factors of QKorr.
    static constexpr int kPoints = 18;
    static constexpr int kCorrections = 5;

    /// Field numbers, in the record's order.
    enum Field : int {
        Typ,
        Leistung,
        DT1_TD,
        Flaeche,
        Luftstrom,
        Wurf,
        Drehzahl,
        Lwa,
        LPA,
        Preis,
        Lager,
        QTD,
        QKorr,
        VlKorr,
        BlasKorr,
        tohein,
        tohber,
        Zeich_Path,
        Height,
        Depth,
        Width,
        Bez_Id,
        La_Id,
        VUSKEN_AEND_VL,
        LUFTFILTER_AEND_VL,
        LAH_AEND_VL,
        Proko_LG1,
        Proko_LG2,
        Proko_LG3,
        Proko_LG5,
        Proko_LAGER,
        tL2,
        PED_Class,
        Fgrp,
        QDT1,
        VenTaxil_Aend_Wurf,
        tL1,
        RT_VT,
        VT
    };

    CLS_LKDSet();

    /// Fills the open row (the caller appended it) and opens the next one. Throws
    /// RecordSetError when a value cannot be converted; the row keeps what was written.
    void addItem(const LkdItem& item);
    /// addItem with the cost texts of a whole fill.
    void addItem(const LkdItem& item, frimo::cell::CostTexts& costs);
    /// Fills the open row as the row added before it with the fan-speed values of `item`
    /// (Drehzahl, Lwa, QKorr, VlKorr, BlasKorr) in place of its own, and opens the next row: the
    /// next fan speed of the unit that row holds, `item` otherwise equal to the item that made
    /// it. Throws RecordSetError as addItem does for those values.
    void addSpeedItem(const LkdItem& item);
    /// The placeholder of a query without rows.
    static LkdItem placeholder();

private:
    /// The row's air-volume correction: the accessories' factors times the fan speed's.
    void setVlKorr(double speedFactor);
};
