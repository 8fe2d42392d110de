/*
 * Holds the dialog's entries per control index and converts between two shapes: CtrArrays with one
 * array per column, as callers pass and receive them, and CtrItem records as the slots store them.
 * Access goes through slot(), which throws for an index outside 0 to kSlotCount - 1. AnzItems is
 * the index of the last readable entry, not a count, so -1 means there is nothing to read.
 */
#include "selection/variants/Cls_VarZubSet.h"

#include <stdexcept>

// Grows the ten arrays together, since item() reads them all at one position.
void CtrArrays::append(const CtrItem& item) {
    Id_AusLkBez.append(item.Id_AusLkBez);
    Bez.append(item.Bez);
    Artno.append(item.Artno);
    Preis.append(item.Preis);
    Proko_LG1.append(item.Proko_LG1);
    Proko_LG2.append(item.Proko_LG2);
    Proko_LG3.append(item.Proko_LG3);
    Proko_LG5.append(item.Proko_LG5);
    Proko_Lager.append(item.Proko_Lager);
    Kennzeichen.append(item.Kennzeichen);
}

CtrItem CtrArrays::item(int k) const {
    CtrItem out;
    out.Id_AusLkBez = Id_AusLkBez.at(k);
    out.Bez = Bez.at(k);
    out.Artno = Artno.at(k);
    out.Preis = Preis.at(k);
    out.Proko_LG1 = Proko_LG1.at(k);
    out.Proko_LG2 = Proko_LG2.at(k);
    out.Proko_LG3 = Proko_LG3.at(k);
    out.Proko_LG5 = Proko_LG5.at(k);
    out.Proko_Lager = Proko_Lager.at(k);
    out.Kennzeichen = Kennzeichen.at(k);
    return out;
}

void CtrArrays::clear() {
    *this = CtrArrays{};
}

const CtrData& Cls_VarZubSet::slot(int16_t i_IdCtr) const {
    if (i_IdCtr < 0 || i_IdCtr >= kSlotCount) throw std::out_of_range("control index out of range");
    return m_slots[std::size_t(i_IdCtr)];
}

CtrData& Cls_VarZubSet::slot(int16_t i_IdCtr) {
    return const_cast<CtrData&>(static_cast<const Cls_VarZubSet*>(this)->slot(i_IdCtr));
}

void Cls_VarZubSet::Let_CtrData(int16_t i_IdCtr, const CtrArrays& a) {
    CtrData& target = slot(i_IdCtr);
    // The designation ids set the number of entries; surplus values in a longer array are ignored.
    const int n = a.Id_AusLkBez.size();
    // Checked before anything changes, so a short array leaves the slot as it was.
    for (int size : {a.Bez.size(), a.Artno.size(), a.Preis.size(), a.Proko_LG1.size(), a.Proko_LG2.size(),
                     a.Proko_LG3.size(), a.Proko_LG5.size(), a.Proko_Lager.size(), a.Kennzeichen.size()})
        if (size < n) throw std::out_of_range("entry arrays shorter than the designation ids");

    CtrData filled;
    for (int k = 0; k < n; ++k)
        filled.items.append(a.item(k));
    // Three entries give 2, none gives -1. A single entry without an article number is stored but
    // also gets -1, so the readers pass over it.
    if (n == 1 && filled.items.front().Artno.isEmpty())
        filled.AnzItems = -1;
    else
        filled.AnzItems = int16_t(n - 1);
    if (n == 0) filled.items = target.items; // an empty refill keeps the stored entries unread
    target = filled;
}

void Cls_VarZubSet::Get_CtrData(int16_t i_IdCtr, CtrArrays& arrays, int16_t& i_AnzItems) const {
    const CtrData& source = slot(i_IdCtr);
    arrays.clear();
    i_AnzItems = source.AnzItems;
    for (int k = 0; k <= source.AnzItems; ++k)
        arrays.append(source.items.at(k));
}

QVector<CtrItem> Cls_VarZubSet::entries(int16_t i_IdCtr) const {
    const CtrData& source = slot(i_IdCtr);
    // An AnzItems of -1 asks for length 0 and so returns an empty list.
    return source.items.mid(0, source.AnzItems + 1);
}

int16_t Cls_VarZubSet::AnzItems(int16_t i_IdCtr) const {
    return slot(i_IdCtr).AnzItems;
}
