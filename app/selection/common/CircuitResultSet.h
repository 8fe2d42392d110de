#pragma once
// The result sets of the air-cooler lines whose units come with circuit variants (brine circuit
// variants, pump variants): one row per catalogue unit, circuit variant and fan speed. The lines
// differ in their field tables only; the row rule of addItem is this one. The product query
// opens a row, fills it with addItem (which opens the next), and leaves the last opened row
// empty at the end of the set; the rating pass writes the rating outputs.

#include "selection/common/SchemaResultSet.h"

#include <QString>
#include <QVariant>

/// The values of one row as the product query hands them to addItem. Numbers may come as
/// numbers or as texts in the user's number format; an invalid QVariant is no value.
struct CircuitItem {
    QVariant Typ, X, Flaeche, Luftstrom, Wurf, Drehzahl, Lwa, Preis;
    /// Air-volume and throw factors of the fan speed.
    QVariant VlKorr, BlasKorr;
    QVariant Zeich_Path, Height, Depth, Width, Bez_Id, Pakete, Rohrsys, La_Tat, RR, RL, LI, X_OPTIMUM;
    /// Tube material as the catalogue names it ("Cu", "St", "V2A", "V4A").
    QVariant TMat;
    /// Article number of the circuit variant; the fin class; the unit's number of fan speeds.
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

class CircuitResultSet : public SchemaResultSet {
public:
    /// Fills the open row (the caller appended it) and opens the next one. Throws
    /// RecordSetError when a value cannot be converted (a text that is no number, a number
    /// outside 16 bits, an unknown tube material); the row keeps what was written.
    void addItem(const CircuitItem& item);
    /// addItem with the cost texts of a whole fill.
    void addItem(const CircuitItem& item, frimo::cell::CostTexts& costs);
    /// Fills the open row as the row added before it with the fan-speed values of `item`
    /// (Drehzahl, Lwa, VlKorr, BlasKorr) in place of its own, and opens the next row: the next
    /// fan speed of the unit that row holds, `item` otherwise equal to the item that made it.
    /// Throws RecordSetError as addItem does for those values.
    void addSpeedItem(const CircuitItem& item);
    /// The row of a query without records: no unit values, the corrections 1, the costs "0".
    static CircuitItem placeholder();
    /// The tube-material code: "CU" 1, "ST" 2, "V2A" and "V4A" 3 (any letter case); a number
    /// stays as it is. Throws RecordSetError for any other text.
    static QVariant tubeMaterialCode(const QVariant& material);
    /// The item of row `row` of `rows` (a set of this line's fields) as the one-row re-rating
    /// hands it to addItem: the unit's values, the corrections empty (the row's air flow and
    /// throw carry them already), the cost figures as texts (empty for none).
    CircuitItem itemFromRow(const RecordSet& rows, int row) const;

protected:
    /// `schema` names every field of CircuitItem (any letter case); the number of fan speeds is
    /// kept under `speedCountField`.
    CircuitResultSet(std::span<const ResultField> schema, const char* speedCountField);

private:
    enum Slot : int {
        sTyp,
        sX,
        sFlaeche,
        sLuftstrom,
        sWurf,
        sDrehzahl,
        sLwa,
        sLPA,
        sPreis,
        sVlKorr,
        sBlasKorr,
        sZeich_Path,
        sHeight,
        sDepth,
        sWidth,
        sBez_Id,
        sPakete,
        sRohrsys,
        sLa_Tat,
        sRR,
        sRL,
        sLI,
        sX_OPTIMUM,
        sTMat,
        sSK_Var,
        sLa_Id,
        sSpeedCount,
        sVUSKEN_AEND_VL,
        sLUFTFILTER_AEND_VL,
        sLAH_AEND_VL,
        sProko_LG1,
        sProko_LG2,
        sProko_LG3,
        sProko_LG5,
        sProko_LAGER,
        shat_VAR_Proko,
        shat_VAR_Proko1,
        shat_VAR_Proko2,
        shat_VAR_Proko3,
        shat_VAR_Proko5,
        sXChanged,
        sVenTaxil_Aend_Wurf,
        kSlots
    };
    /// The row's air-volume correction: its fan speed's factor (in VlKorr) times the
    /// accessories' factors.
    void setVlKorr();

    /// Field number of every slot, resolved once from the line's field table.
    int m_field[kSlots];
};
