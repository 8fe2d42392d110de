#include "selection/lks/CLS_LKSSet.h"

namespace {

using T = RecordSet::FieldType;
using namespace frimo::cell;

// Unit ids: 1 temperature, 2 length in mm, 3 length in m, 4 area, 6 volume flow, 8 capacity,
// 9 velocity, 12 temperature difference.
constexpr ResultField kLksFields[CLS_LKSSet::kFieldCount] = {
    {"Typ", T::Text, -1},
    {"X", T::Double, -1},
    {"Leistung", T::Double, 8},
    {"Dps", T::Text, -1},
    {"Flaeche", T::Double, 4},
    {"Luftstrom", T::Double, 6},
    {"Wurf", T::Integer, 3},
    {"Drehzahl", T::Double, -1},
    {"Lwa", T::Integer, -1},
    {"LPA", T::Double, -1},
    {"Preis", T::Double, -1},
    {"VlKorr", T::Double, -1},
    {"BlasKorr", T::Double, -1},
    {"Zeich_Path", T::Text, -1},
    {"Height", T::Double, 2},
    {"Depth", T::Double, 2},
    {"Width", T::Double, 2},
    {"Bez_Id", T::Text, -1},
    {"Pakete", T::Integer, -1},
    {"Rohrsys", T::Text, -1},
    {"La_Tat", T::Double, 2},
    {"RR", T::Double, -1},
    {"RL", T::Double, -1},
    {"LI", T::Double, 2},
    {"X_OPTIMUM", T::Integer, -1},
    {"TMat", T::Integer, -1},
    {"AAI", T::Double, -1},
    {"AlphaI", T::Double, -1},
    {"AlphaS", T::Double, -1},
    {"DTM", T::Double, 12},
    {"FG", T::Double, -1},
    {"HL1", T::Double, -1},
    {"HL2", T::Double, -1},
    {"K", T::Double, -1},
    {"Re", T::Double, -1},
    {"VC", T::Double, 6},
    {"XL1", T::Double, -1},
    {"XL2", T::Double, -1},
    {"Equat", T::Integer, -1},
    {"LRX", T::Double, 3},
    {"Phi2", T::Double, -1},
    {"Qo", T::Double, 8},
    {"tC1", T::Double, 1},
    // The brine outlet is a temperature like the inlet: under US units both are shown in °F.
    {"tC2", T::Double, 1},
    {"tL1", T::Double, 1},
    {"tL2", T::Double, 1},
    {"wC", T::Double, 9},
    {"wL", T::Double, 9},
    {"DpL", T::Double, -1},
    {"SK_Var", T::Text, -1},
    {"La_Id", T::Text, -1},
    {"anz_dreh", T::Integer, -1},
    {"xOld", T::Integer, -1},
    {"VUSKEN_AEND_VL", T::Double, -1},
    {"LUFTFILTER_AEND_VL", T::Double, -1},
    {"LAH_AEND_VL", T::Double, -1},
    {"Proko_LG1", T::Text, -1},
    {"Proko_LG2", T::Text, -1},
    {"Proko_LG3", T::Text, -1},
    {"Proko_LG5", T::Text, -1},
    {"Proko_LAGER", T::Text, -1},
    {"hat_VAR_Proko", T::Boolean, -1},
    {"hat_VAR_Proko1", T::Boolean, -1},
    {"hat_VAR_Proko2", T::Boolean, -1},
    {"hat_VAR_Proko3", T::Boolean, -1},
    {"hat_VAR_Proko5", T::Boolean, -1},
    {"XChanged", T::Boolean, -1},
    {"PED_Class", T::Integer, -1},
    {"Fgrp", T::Integer, -1},
    {"VenTaxil_Aend_Wurf", T::Variant, -1},
};

/// The speed's air-volume factor: none (also a blank text) counts 1.
QVariant speedFactor(const QVariant& v) {
    const QVariant n = toNumber(v);
    return noValue(n) ? QVariant(1.0) : n;
}

} // namespace

static_assert(CLS_LKSSet::VenTaxil_Aend_Wurf == CLS_LKSSet::kFieldCount - 1,
              "the field numbers follow the record");

CLS_LKSSet::CLS_LKSSet() : SchemaResultSet(kLksFields) {}

QVariant CLS_LKSSet::tubeMaterialCode(const QVariant& material) {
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

void CLS_LKSSet::addItem(const LksItem& it) {
    RecordSet& r = m_items;
    r.setValue(Typ, noValue(it.Typ) ? QVariant(QString()) : QVariant(it.Typ.toString()));
    r.setValue(X, toNumber(it.X));
    r.setValue(Flaeche, toNumber(it.Flaeche));
    r.setValue(Luftstrom, toNumber(it.Luftstrom));
    r.setValue(Wurf, toInt16(it.Wurf));
    r.setValue(Drehzahl, toNumber(it.Drehzahl));
    r.setValue(Lwa, toInt16(it.Lwa));
    r.setValue(Preis, toNumber(it.Preis));
    r.setValue(VlKorr, speedFactor(it.VlKorr));
    r.setValue(BlasKorr, toNumber(it.BlasKorr));
    r.setValue(Zeich_Path, toText(it.Zeich_Path));
    r.setValue(Height, toNumber(it.Height));
    r.setValue(Depth, toNumber(it.Depth));
    r.setValue(Width, toNumber(it.Width));
    r.setValue(Bez_Id, toText(it.Bez_Id));
    r.setValue(Pakete, toInt16(it.Pakete));
    r.setValue(Rohrsys, toText(it.Rohrsys));
    r.setValue(La_Tat, toNumber(it.La_Tat));
    r.setValue(RR, toNumber(it.RR));
    r.setValue(RL, toNumber(it.RL));
    r.setValue(LI, toNumber(it.LI));
    r.setValue(X_OPTIMUM, toInt16(it.X_OPTIMUM));
    r.setValue(TMat, tubeMaterialCode(it.TMat));
    r.setValue(SK_Var, toText(it.SK_Var));
    r.setValue(La_Id, toText(it.La_Id));
    r.setValue(anz_dreh, toInt16(it.anz_dreh));
    r.setValue(VUSKEN_AEND_VL, toNumber(factorOrOne(it.VUSKEN_AEND_VL)));
    r.setValue(LUFTFILTER_AEND_VL, toNumber(factorOrOne(it.LUFTFILTER_AEND_VL)));
    r.setValue(LAH_AEND_VL, toNumber(factorOrOne(it.LAH_AEND_VL)));
    r.setValue(LPA, QVariant());
    // The air-volume correction of the row: the fan speed's factor times the accessories' factors.
    const auto factor = [&r](int field) {
        const QVariant v = r.value(field);
        return noValue(v) ? 1.0 : v.toDouble();
    };
    r.setValue(VlKorr,
               factor(VlKorr) * factor(LAH_AEND_VL) * factor(LUFTFILTER_AEND_VL) * factor(VUSKEN_AEND_VL));
    r.setValue(Proko_LG1, costText(it.Proko_LG1));
    r.setValue(Proko_LG2, costText(it.Proko_LG2));
    r.setValue(Proko_LG3, costText(it.Proko_LG3));
    r.setValue(Proko_LG5, costText(it.Proko_LG5));
    r.setValue(Proko_LAGER, costText(it.Proko_LAGER));
    r.setValue(hat_VAR_Proko, it.hat_VAR_Proko);
    r.setValue(hat_VAR_Proko1, it.hat_VAR_Proko1);
    r.setValue(hat_VAR_Proko2, it.hat_VAR_Proko2);
    r.setValue(hat_VAR_Proko3, it.hat_VAR_Proko3);
    r.setValue(hat_VAR_Proko5, it.hat_VAR_Proko5);
    r.setValue(XChanged, false);
    r.setValue(VenTaxil_Aend_Wurf, factorOrOne(it.VenTaxil_Aend_Wurf));
    r.update();
    r.addNew();
}

LksItem CLS_LKSSet::placeholder() {
    LksItem it;
    it.Typ = QString();
    it.VUSKEN_AEND_VL = 1.0;
    it.LUFTFILTER_AEND_VL = 1.0;
    it.LAH_AEND_VL = 1.0;
    it.VenTaxil_Aend_Wurf = 1.0;
    it.Proko_LG1 = it.Proko_LG2 = it.Proko_LG3 = it.Proko_LG5 = it.Proko_LAGER = QStringLiteral("0");
    return it;
}
