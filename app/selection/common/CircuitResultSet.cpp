#include "selection/common/CircuitResultSet.h"

#include <iterator>

namespace {

using namespace frimo::cell;

/// The field names of the slots, in slot order; the fan-speed count is the line's own.
const char* const kSlotNames[] = {
    "Typ",
    "X",
    "Flaeche",
    "Luftstrom",
    "Wurf",
    "Drehzahl",
    "Lwa",
    "LPA",
    "Preis",
    "VlKorr",
    "BlasKorr",
    "Zeich_Path",
    "Height",
    "Depth",
    "Width",
    "Bez_Id",
    "Pakete",
    "Rohrsys",
    "La_Tat",
    "RR",
    "RL",
    "LI",
    "X_OPTIMUM",
    "TMat",
    "SK_Var",
    "La_Id",
    nullptr,
    "VUSKEN_AEND_VL",
    "LUFTFILTER_AEND_VL",
    "LAH_AEND_VL",
    "Proko_LG1",
    "Proko_LG2",
    "Proko_LG3",
    "Proko_LG5",
    "Proko_LAGER",
    "hat_VAR_Proko",
    "hat_VAR_Proko1",
    "hat_VAR_Proko2",
    "hat_VAR_Proko3",
    "hat_VAR_Proko5",
    "XChanged",
    "VenTaxil_Aend_Wurf",
};

/// The speed's air-volume factor: none (also a blank text) counts 1.
QVariant speedFactor(const QVariant& v) {
    const QVariant n = toNumber(v);
    return noValue(n) ? QVariant(1.0) : n;
}

} // namespace

CircuitResultSet::CircuitResultSet(std::span<const ResultField> schema, const char* speedCountField)
    : SchemaResultSet(schema) {
    static_assert(std::size(kSlotNames) == kSlots, "one name per slot");
    for (int s = 0; s < kSlots; ++s) {
        const char* name = kSlotNames[s] != nullptr ? kSlotNames[s] : speedCountField;
        m_field[s] = m_items.fieldIndex(QString::fromLatin1(name));
        if (m_field[s] < 0) throw RecordSetError(std::string("result set without field ") + name);
    }
}

QVariant CircuitResultSet::tubeMaterialCode(const QVariant& material) {
    if (noValue(material)) return {};
    if (material.typeId() != QMetaType::QString) return toInt16(material);
    const QString m = material.toString().trimmed().toUpper();
    if (m.isEmpty()) return {};
    if (m == QLatin1String("CU")) return 1;
    if (m == QLatin1String("ST")) return 2;
    if (m == QLatin1String("V2A") || m == QLatin1String("V4A")) return 3;
    bool ok = false;
    const int code = m.toInt(&ok);
    if (ok) return code;
    // The column holds codes only: a material it has no code for must not pass as a number.
    throw RecordSetError("unknown tube material: " + material.toString().toStdString());
}

void CircuitResultSet::addItem(const CircuitItem& it) {
    CostTexts costs;
    addItem(it, costs);
}

void CircuitResultSet::addItem(const CircuitItem& it, CostTexts& costs) {
    RecordSet& r = m_items;
    const int* f = m_field;
    for (const QVariant* cost : {&it.Proko_LG1, &it.Proko_LG2, &it.Proko_LG3, &it.Proko_LG5, &it.Proko_LAGER})
        costs.prefetch(*cost);
    r.setValue(f[sTyp], noValue(it.Typ) ? QVariant(QString()) : QVariant(it.Typ.toString()));
    r.setValue(f[sX], toNumber(it.X));
    r.setValue(f[sFlaeche], toNumber(it.Flaeche));
    r.setValue(f[sLuftstrom], toNumber(it.Luftstrom));
    r.setValue(f[sWurf], toInt16(it.Wurf));
    r.setValue(f[sDrehzahl], toNumber(it.Drehzahl));
    r.setValue(f[sLwa], toInt16(it.Lwa));
    r.setValue(f[sPreis], toNumber(it.Preis));
    r.setValue(f[sVlKorr], speedFactor(it.VlKorr));
    r.setValue(f[sBlasKorr], toNumber(it.BlasKorr));
    r.setValue(f[sZeich_Path], toText(it.Zeich_Path));
    r.setValue(f[sHeight], toNumber(it.Height));
    r.setValue(f[sDepth], toNumber(it.Depth));
    r.setValue(f[sWidth], toNumber(it.Width));
    r.setValue(f[sBez_Id], toText(it.Bez_Id));
    r.setValue(f[sPakete], toInt16(it.Pakete));
    r.setValue(f[sRohrsys], toText(it.Rohrsys));
    r.setValue(f[sLa_Tat], toNumber(it.La_Tat));
    r.setValue(f[sRR], toNumber(it.RR));
    r.setValue(f[sRL], toNumber(it.RL));
    r.setValue(f[sLI], toNumber(it.LI));
    r.setValue(f[sX_OPTIMUM], toInt16(it.X_OPTIMUM));
    r.setValue(f[sTMat], tubeMaterialCode(it.TMat));
    r.setValue(f[sSK_Var], toText(it.SK_Var));
    r.setValue(f[sLa_Id], toText(it.La_Id));
    r.setValue(f[sSpeedCount], toInt16(it.anz_dreh));
    r.setValue(f[sVUSKEN_AEND_VL], toNumber(factorOrOne(it.VUSKEN_AEND_VL)));
    r.setValue(f[sLUFTFILTER_AEND_VL], toNumber(factorOrOne(it.LUFTFILTER_AEND_VL)));
    r.setValue(f[sLAH_AEND_VL], toNumber(factorOrOne(it.LAH_AEND_VL)));
    r.setValue(f[sLPA], QVariant());
    setVlKorr();
    r.setValue(f[sProko_LG1], costs(it.Proko_LG1));
    r.setValue(f[sProko_LG2], costs(it.Proko_LG2));
    r.setValue(f[sProko_LG3], costs(it.Proko_LG3));
    r.setValue(f[sProko_LG5], costs(it.Proko_LG5));
    r.setValue(f[sProko_LAGER], costs(it.Proko_LAGER));
    r.setValue(f[shat_VAR_Proko], it.hat_VAR_Proko);
    r.setValue(f[shat_VAR_Proko1], it.hat_VAR_Proko1);
    r.setValue(f[shat_VAR_Proko2], it.hat_VAR_Proko2);
    r.setValue(f[shat_VAR_Proko3], it.hat_VAR_Proko3);
    r.setValue(f[shat_VAR_Proko5], it.hat_VAR_Proko5);
    r.setValue(f[sXChanged], false);
    r.setValue(f[sVenTaxil_Aend_Wurf], factorOrOne(it.VenTaxil_Aend_Wurf));
    r.update();
    r.addNew();
}

void CircuitResultSet::addSpeedItem(const CircuitItem& it) {
    RecordSet& r = m_items;
    const int* f = m_field;
    // Every other value is the unit's and was converted for the row before.
    r.copyRowValues(r.currentRowIndex() - 1);
    r.setValue(f[sDrehzahl], toNumber(it.Drehzahl));
    r.setValue(f[sLwa], toInt16(it.Lwa));
    r.setValue(f[sVlKorr], speedFactor(it.VlKorr));
    r.setValue(f[sBlasKorr], toNumber(it.BlasKorr));
    setVlKorr();
    r.update();
    r.addNew();
}

void CircuitResultSet::setVlKorr() {
    RecordSet& r = m_items;
    const int* f = m_field;
    // The air-volume correction of the row: the fan speed's factor times the accessories' factors.
    const auto factor = [&r, f](Slot slot) {
        const QVariant v = r.value(f[slot]);
        return noValue(v) ? 1.0 : v.toDouble();
    };
    r.setValue(f[sVlKorr], factor(sVlKorr) * factor(sLAH_AEND_VL) * factor(sLUFTFILTER_AEND_VL) *
                               factor(sVUSKEN_AEND_VL));
}

CircuitItem CircuitResultSet::placeholder() {
    CircuitItem it;
    it.Typ = QString();
    it.VUSKEN_AEND_VL = 1.0;
    it.LUFTFILTER_AEND_VL = 1.0;
    it.LAH_AEND_VL = 1.0;
    it.VenTaxil_Aend_Wurf = 1.0;
    it.Proko_LG1 = it.Proko_LG2 = it.Proko_LG3 = it.Proko_LG5 = it.Proko_LAGER = QStringLiteral("0");
    return it;
}

CircuitItem CircuitResultSet::itemFromRow(const RecordSet& rows, int row) const {
    const auto v = [&](Slot slot) { return rows.rowValue(row, m_field[slot]); };
    const auto text = [&](Slot slot) {
        const QVariant value = v(slot);
        return value.isNull() ? QVariant(QString()) : QVariant(value.toString());
    };
    CircuitItem item;
    item.Typ = v(sTyp);
    item.X = v(sX);
    item.Flaeche = v(sFlaeche);
    item.Luftstrom = v(sLuftstrom);
    item.Wurf = v(sWurf);
    item.Drehzahl = v(sDrehzahl);
    item.Lwa = v(sLwa);
    item.Preis = v(sPreis);
    item.Zeich_Path = v(sZeich_Path);
    item.Height = v(sHeight);
    item.Depth = v(sDepth);
    item.Width = v(sWidth);
    item.Bez_Id = v(sBez_Id);
    item.Pakete = v(sPakete);
    item.Rohrsys = v(sRohrsys);
    item.La_Tat = v(sLa_Tat);
    item.RR = v(sRR);
    item.RL = v(sRL);
    item.LI = v(sLI);
    item.X_OPTIMUM = v(sX_OPTIMUM);
    item.TMat = v(sTMat);
    item.SK_Var = v(sSK_Var);
    item.La_Id = v(sLa_Id);
    item.anz_dreh = v(sSpeedCount);
    item.VUSKEN_AEND_VL = v(sVUSKEN_AEND_VL);
    item.LUFTFILTER_AEND_VL = v(sLUFTFILTER_AEND_VL);
    item.LAH_AEND_VL = v(sLAH_AEND_VL);
    item.VenTaxil_Aend_Wurf = v(sVenTaxil_Aend_Wurf);
    item.Proko_LG1 = text(sProko_LG1);
    item.Proko_LG2 = text(sProko_LG2);
    item.Proko_LG3 = text(sProko_LG3);
    item.Proko_LG5 = text(sProko_LG5);
    item.Proko_LAGER = text(sProko_LAGER);
    item.hat_VAR_Proko = v(shat_VAR_Proko).toBool();
    item.hat_VAR_Proko1 = v(shat_VAR_Proko1).toBool();
    item.hat_VAR_Proko2 = v(shat_VAR_Proko2).toBool();
    item.hat_VAR_Proko3 = v(shat_VAR_Proko3).toBool();
    item.hat_VAR_Proko5 = v(shat_VAR_Proko5).toBool();
    return item;
}
