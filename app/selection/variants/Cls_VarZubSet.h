#pragma once
// Cls_VarZubSet: what the air-cooler variants dialog shows for one unit of the DX, brine or
// pump-circulation line: the unit's designation, article number and price, and for every
// control index of the dialog the variants or accessories the unit can have. A plain data
// object: the variant query fills it, the dialog reads it.

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

/// One variant or accessory of a control index.
struct CtrItem {
    int16_t Id_AusLkBez = 0; ///< designation id (key of its text in the product database)
    QString Bez;             ///< designation in the user's language
    QString Artno;           ///< article number; an accessory carries "<quantity> x " in front
    double Preis = 0;        ///< price with quantity and price factor applied
    QString Proko_LG1;
    QString Proko_LG2;
    QString Proko_LG3;
    QString Proko_LG5;
    QString Proko_Lager;
    QString Kennzeichen; ///< the price table's mark ("L": stock article)
};

/// The entries of one control index as ten parallel arrays, element k describing entry k:
/// the form in which the query hands them over and the dialog takes them.
struct CtrArrays {
    QVector<int16_t> Id_AusLkBez;
    QVector<QString> Bez;
    QVector<QString> Artno;
    QVector<double> Preis;
    QVector<QString> Proko_LG1;
    QVector<QString> Proko_LG2;
    QVector<QString> Proko_LG3;
    QVector<QString> Proko_LG5;
    QVector<QString> Proko_Lager;
    QVector<QString> Kennzeichen;

    /// Appends one entry to every array.
    void append(const CtrItem& item);
    /// Entry k of the arrays (every array must hold index k).
    CtrItem item(int k) const;
    void clear();
};

/// One control slot: the entries and the index of the last one (-1: no entries).
struct CtrData {
    int16_t AnzItems = -1;
    QVector<CtrItem> items;
};

class Cls_VarZubSet {
public:
    /// Slots 0 to 20; the program fills and reads 0 to I_NCtr (19).
    static constexpr int16_t kSlotCount = 21;

    QString KuehlerBez;
    QString KuehlerArtno;
    /// Price of the unit times the price factor, as the text of a number in the user's locale.
    QString KuehlerPreis;
    /// Article number of the brine or pump variant; kept from the last brine or pump query.
    QString SoleArtno;
    QString SolePreis;

    /// Replaces the entries of a slot. A single entry without an article number counts as
    /// no entry (AnzItems -1, the entry is kept). Throws std::out_of_range for an index
    /// outside 0 to 20 or when one of the arrays is shorter than the id array; the slot is
    /// then unchanged.
    void Let_CtrData(int16_t i_IdCtr, const CtrArrays& arrays);
    /// Copies a slot out: `i_AnzItems` its AnzItems, `arrays` exactly AnzItems + 1 entries
    /// (empty arrays when the slot has none). Throws std::out_of_range for a bad index.
    void Get_CtrData(int16_t i_IdCtr, CtrArrays& arrays, int16_t& i_AnzItems) const;

    /// The slot's readable entries (0 to AnzItems); none when AnzItems is -1.
    QVector<CtrItem> entries(int16_t i_IdCtr) const;
    int16_t AnzItems(int16_t i_IdCtr) const;

private:
    const CtrData& slot(int16_t i_IdCtr) const;
    CtrData& slot(int16_t i_IdCtr);

    std::array<CtrData, kSlotCount> m_slots;
};
