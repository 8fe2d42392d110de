#pragma once
// The dry-cooler result set: one row per catalogue unit and fan operating mode, 65 fields in a
// fixed order that the grid's columns, the unit conversion and every reader by position follow.
// The product query opens a row, fills it with addItem (which opens the next), and leaves the
// last opened row empty at the end of the set; the rating pass writes the rating outputs.

#include "selection/common/SchemaResultSet.h"

#include <QVariant>

/// The values of one row as the dry-cooler query hands them to addItem. Numbers may come as
/// numbers or as texts in the user's number format; an invalid QVariant (a database NULL) leaves
/// its field Null. Fields the query supplies nothing for carry their zero value here.
struct SrkItem {
    QVariant Typ, X, SoleStrom, AnzMotor, ArtBetrieb;
    QVariant Drehzahl = 0.0;
    QVariant Lwa, Preis;
    /// Air-flow correction of the operating mode; none in a one-mode query.
    QVariant VlKorr;
    QVariant Zeich_Path, Height, Depth, Width, Bez_Id, Pakete, Rohrsys;
    QVariant La_Tat = 0.0;
    QVariant RR, RL, LI;
    /// Tube material as the catalogue names it ("Cu", "St", "V2A", "V4A").
    QVariant TMat;
    QVariant SK_Var = QString();
    QVariant A, LA, BetriebsartHlp;
    QVariant BetriebsartHlpVar = QString();
    QVariant temp_min, temp_max;
    /// Cost figures: a number, or a text in the user's number format; an empty text: none.
    QVariant Proko_LG1, Proko_LG2, Proko_LG3, Proko_LG5, Proko_LAGER;
    QVariant PV1, PV2;
    /// The catalogue's word of the row's operating mode ("Dreieck", "Stern"), the same in every
    /// language: what the rating and the documents go by; ArtBetrieb is its name for the user.
    QVariant BetriebsartWort = QString();
};

class CLS_SrkSet : public SchemaResultSet {
public:
    static constexpr int kFieldCount = 65;

    /// Field numbers, in the record's order.
    enum Field : int {
        Typ,
        X,
        Leistung,
        Dps,
        SoleStrom,
        AnzMotor,
        ArtBetrieb,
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
        TMat,
        AAI,
        AlphaI,
        AlphaS,
        DTM,
        K,
        Re,
        VC,
        Equat,
        LRX,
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
        A,
        LA,
        Flaeche,
        BetriebsartHlp,
        BetriebsartHlpVar,
        Ans,
        AnsAnz,
        AnsUnit,
        temp_min,
        temp_max,
        Proko_LG1,
        Proko_LG2,
        Proko_LG3,
        Proko_LG5,
        Proko_LAGER,
        EEC,
        PED_Class,
        Fgrp,
        PV1,
        PV2,
        BetriebsartWort
    };

    CLS_SrkSet();

    /// Fills the open row (the caller appended it) and opens the next one. Throws
    /// RecordSetError when a value cannot be converted (a text that is no number, a number
    /// outside 16 bits, an unknown tube material); the row keeps what was written.
    void addItem(const SrkItem& item);
    /// The row of a query without records: empty designation and texts, numbers 0, no circuit
    /// count, correction or material, the costs "0".
    static SrkItem placeholder();

    /// The unit ids by field number, with the one slot past the last field (0) that the unit
    /// conversion of this line reads.
    void getFldsUnitId(QVector<int16_t>& FldsUnId) override;
};
