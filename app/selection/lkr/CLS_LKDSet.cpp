/*
 * Turns one catalogue unit at one fan speed into one row of the DX result set. addItem converts
 * and writes a unit's values, and addSpeedItem copies the row just finished and replaces what
 * depends on the fan speed. Both write to the open row, close it with update and open the next
 * with addNew, so a row must be open before the first call. Both leave the air-volume correction
 * to setVlKorr, which reads the accessories' factors back from the row.
 */
#include "selection/lkr/CLS_LKDSet.h"

namespace {

using T = RecordSet::FieldType;
using namespace frimo::cell;

// Unit ids: 1 temperature, 2 length in mm, 3 length in m, 4 area, 6 air volume flow,
// 8 capacity, 12 temperature difference.
constexpr ResultField kLkdFields[CLS_LKDSet::kFieldCount] = {
    {"Typ", T::Text, -1},
    {"Leistung", T::Double, 8},
    {"DT1_TD", T::Double, 12},
    {"Flaeche", T::Double, 4},
    {"Luftstrom", T::Double, 6},
    {"Wurf", T::Double, 3},
    {"Drehzahl", T::Double, -1},
    {"Lwa", T::Integer, -1},
    {"LPA", T::Double, -1},
    {"Preis", T::Double, -1},
    {"Lager", T::Text, -1},
    {"QTD", T::Variant, -1},
    {"QKorr", T::Variant, -1},
    {"VlKorr", T::Double, -1},
    {"BlasKorr", T::Double, -1},
    {"tohein", T::Double, 1},
    {"tohber", T::Double, 1},
    {"Zeich_Path", T::Text, -1},
    {"Height", T::Double, 2},
    {"Depth", T::Double, 2},
    {"Width", T::Double, 2},
    {"Bez_Id", T::Text, -1},
    {"La_Id", T::Text, -1},
    {"VUSKEN_AEND_VL", T::Double, -1},
    {"LUFTFILTER_AEND_VL", T::Double, -1},
    {"LAH_AEND_VL", T::Double, -1},
    {"Proko_LG1", T::Text, -1},
    {"Proko_LG2", T::Text, -1},
    {"Proko_LG3", T::Text, -1},
    {"Proko_LG5", T::Text, -1},
    {"Proko_LAGER", T::Text, -1},
    // The rating's air temperatures are temperatures, so the unit system converts them too.
    {"tL2", T::Double, 1},
    {"PED_Class", T::Integer, -1},
    {"Fgrp", T::Integer, -1},
    {"QDT1", T::Variant, -1},
    {"VenTaxil_Aend_Wurf", T::Variant, -1},
    {"tL1", T::Double, 1},
    {"RT_VT", T::Double, 1},
    {"VT", T::Double, 1},
};

} // namespace

// This compares the length only. Two swapped entries in the enum or in kLkdFields still compile
// and put values under the wrong name, type and unit, so change both together.
static_assert(CLS_LKDSet::VT == CLS_LKDSet::kFieldCount - 1, "the field numbers follow the record");

CLS_LKDSet::CLS_LKDSet() : SchemaResultSet(kLkdFields) {}

namespace {

QVariant orEmpty(const QVariant& v) {
    return noValue(v) ? QVariant() : v;
}

/// The fan speed's air-volume factor: none (also an empty text) counts 1.
double speedVlFactor(const QVariant& v) {
    // An empty text is tested separately, so that it counts as factor 1 and never reaches the
    // number conversion.
    const bool blank = noValue(v) || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    return blank ? 1.0 : toNumber(v).toDouble();
}

} // namespace

void CLS_LKDSet::addItem(const LkdItem& it) {
    CostTexts costs;
    addItem(it, costs);
}

// Fields not written here, such as tohein, tL2 or PED_Class, keep what the open row holds. `costs`
// belongs to the caller and lives on across the rows of a fill.
void CLS_LKDSet::addItem(const LkdItem& it, CostTexts& costs) {
    RecordSet& r = m_items;
    const auto text = toText;
    r.setValue(Typ, noValue(it.Typ) ? QVariant(QString()) : QVariant(it.Typ.toString()));
    r.setValue(Leistung, it.Leistung);
    r.setValue(DT1_TD, it.DT1_TD);
    r.setValue(Flaeche, toNumber(it.Flaeche));
    r.setValue(Luftstrom, toNumber(it.Luftstrom));
    r.setValue(Wurf, toInt16(it.Wurf));
    r.setValue(Drehzahl, toNumber(it.Drehzahl));
    r.setValue(Lwa, toInt16(it.Lwa));
    r.setValue(Preis, toNumber(it.Preis));
    QVariant lager;
    if (!noValue(it.Lager)) {
        // A stock text beginning with "nein" in any case, such as "Nein" or "NEIN", leaves the
        // field empty, as b_LetLagerEmpty does for every text.
        const QString stock = it.Lager.toString();
        if (!stock.startsWith(QStringLiteral("nein"), Qt::CaseInsensitive) && !it.b_LetLagerEmpty)
            lager = stock;
    }
    r.setValue(Lager, lager);
    r.setValue(QTD, orEmpty(it.QTD));
    r.setValue(QKorr, orEmpty(it.QKorr));
    r.setValue(QDT1, orEmpty(it.QDT1));
    const double vlKorr = speedVlFactor(it.VlKorr);
    r.setValue(BlasKorr, toNumber(it.BlasKorr));
    r.setValue(LPA, QVariant());
    r.setValue(Zeich_Path, text(it.Zeich_Path));
    r.setValue(Height, toNumber(it.Height));
    r.setValue(Depth, toNumber(it.Depth));
    r.setValue(Width, toNumber(it.Width));
    r.setValue(Bez_Id, text(it.Bez_Id));
    r.setValue(La_Id, text(it.La_Id));
    r.setValue(VUSKEN_AEND_VL, factorOrOne(it.VUSKEN_AEND_VL));
    r.setValue(LUFTFILTER_AEND_VL, factorOrOne(it.LUFTFILTER_AEND_VL));
    r.setValue(LAH_AEND_VL, factorOrOne(it.LAH_AEND_VL));
    r.setValue(VenTaxil_Aend_Wurf, factorOrOne(it.VenTaxil_Aend_Wurf));
    // Must follow the three accessory factors above, which it reads from the row: 0.9, 1 and 0.95
    // with a speed factor of 0.8 give 0.684.
    setVlKorr(vlKorr);
    r.setValue(Proko_LG1, costs(it.Proko_LG1));
    r.setValue(Proko_LG2, costs(it.Proko_LG2));
    r.setValue(Proko_LG3, costs(it.Proko_LG3));
    r.setValue(Proko_LG5, costs(it.Proko_LG5));
    r.setValue(Proko_LAGER, costs(it.Proko_LAGER));
    r.update();
    r.addNew();
}

// Needs a finished row directly before the open one, so addItem comes first for each unit. VlKorr
// is computed anew from the copied accessory factors, so the previous speed's factor does not
// carry over.
void CLS_LKDSet::addSpeedItem(const LkdItem& it) {
    RecordSet& r = m_items;
    // Every other value is the unit's and was converted for the row before.
    r.copyRowValues(r.currentRowIndex() - 1);
    r.setValue(Drehzahl, toNumber(it.Drehzahl));
    r.setValue(Lwa, toInt16(it.Lwa));
    r.setValue(QKorr, orEmpty(it.QKorr));
    const double vlKorr = speedVlFactor(it.VlKorr);
    r.setValue(BlasKorr, toNumber(it.BlasKorr));
    setVlKorr(vlKorr);
    r.update();
    r.addNew();
}

void CLS_LKDSet::setVlKorr(double speedFactor) {
    RecordSet& r = m_items;
    // The air-volume correction of the row: the fan speed's factor times the accessories' factors.
    r.setValue(VlKorr, r.value(VUSKEN_AEND_VL).toDouble() * r.value(LUFTFILTER_AEND_VL).toDouble() *
                           r.value(LAH_AEND_VL).toDouble() * speedFactor);
}

// getStandadData adds this item when the query found nothing, so the set still has one filled row.
LkdItem CLS_LKDSet::placeholder() {
    // Empty arguments as the converters read them: 0 for numbers, the empty text for texts.
    LkdItem it;
    it.Typ = QString();
    it.Flaeche = it.Luftstrom = it.Wurf = it.Drehzahl = it.Lwa = it.Preis = 0.0;
    it.Height = it.Depth = it.Width = it.BlasKorr = 0.0;
    it.Lager = it.Zeich_Path = it.Bez_Id = it.La_Id = QString();
    // The factors are 1, not 0, because they are multiplied: with VlKorr left unset, which counts
    // as 1, the row's correction becomes 1.
    it.VUSKEN_AEND_VL = 1.0;
    it.LUFTFILTER_AEND_VL = 1.0;
    it.LAH_AEND_VL = 1.0;
    it.VenTaxil_Aend_Wurf = 1.0;
    it.Proko_LG1 = it.Proko_LG2 = it.Proko_LG3 = it.Proko_LG5 = it.Proko_LAGER = 0.0;
    return it;
}
