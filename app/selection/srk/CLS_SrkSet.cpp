#include "selection/srk/CLS_SrkSet.h"

#include "selection/common/CircuitResultSet.h"

namespace {

using T = RecordSet::FieldType;
using namespace frimo::cell;

// Unit ids: 1 temperature, 2 length in mm, 3 length in m, 4 area, 6 air flow, 8 capacity,
// 12 temperature difference, 13 liquid flow.
constexpr ResultField kSrkFields[CLS_SrkSet::kFieldCount] = {
    {"Typ", T::Text, -1},
    {"X", T::Double, -1},
    {"Leistung", T::Double, 8},
    {"Dps", T::Double, -1},
    {"SoleStrom", T::Double, 6},
    {"AnzMotor", T::Double, -1},
    {"ArtBetrieb", T::Text, -1},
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
    {"TMat", T::Integer, -1},
    {"AAI", T::Double, -1},
    {"AlphaI", T::Double, -1},
    {"AlphaS", T::Double, -1},
    {"DTM", T::Double, 12},
    {"K", T::Double, -1},
    {"Re", T::Double, -1},
    {"VC", T::Double, 13},
    {"Equat", T::Integer, -1},
    {"LRX", T::Double, 3},
    {"Qo", T::Double, 8},
    {"tC1", T::Double, 1},
    {"tC2", T::Double, 1},
    {"tL1", T::Double, 1},
    {"tL2", T::Double, 1},
    // The velocities stay in m/s (the data sheet converts them itself); the air pressure drop is
    // in Pa in either unit system, as the additional data label it.
    {"wC", T::Double, -1},
    {"wL", T::Double, -1},
    {"DpL", T::Double, -1},
    {"SK_Var", T::Text, -1},
    {"La_Id", T::Text, -1},
    {"A", T::Double, 4},
    {"LA", T::Double, 2},
    {"Flaeche", T::Double, 4},
    {"BetriebsartHlp", T::Text, -1},
    {"BetriebsartHlpVar", T::Text, -1},
    {"Ans", T::Double, -1},
    {"AnsAnz", T::Integer, -1},
    {"AnsUnit", T::Text, -1},
    {"temp_min", T::Double, 1},
    {"temp_max", T::Double, 1},
    {"Proko_LG1", T::Text, -1},
    {"Proko_LG2", T::Text, -1},
    {"Proko_LG3", T::Text, -1},
    {"Proko_LG5", T::Text, -1},
    {"Proko_LAGER", T::Text, -1},
    {"EEC", T::Integer, -1},
    {"PED_Class", T::Integer, -1},
    {"Fgrp", T::Integer, -1},
    {"PV1", T::Double, -1},
    {"PV2", T::Double, -1},
    {"BetriebsartWort", T::Text, -1},
};

} // namespace

static_assert(CLS_SrkSet::BetriebsartWort == CLS_SrkSet::kFieldCount - 1,
              "the field numbers follow the record");

CLS_SrkSet::CLS_SrkSet() : SchemaResultSet(kSrkFields) {}

void CLS_SrkSet::addItem(const SrkItem& it) {
    RecordSet& r = m_items;
    r.setValue(Typ, toText(it.Typ));
    r.setValue(X, toNumber(it.X));
    r.setValue(SoleStrom, toNumber(it.SoleStrom));
    r.setValue(AnzMotor, toInt16(it.AnzMotor));
    r.setValue(ArtBetrieb, toText(it.ArtBetrieb));
    r.setValue(Drehzahl, toNumber(it.Drehzahl));
    r.setValue(Lwa, toInt16(it.Lwa));
    r.setValue(Preis, toNumber(it.Preis));
    r.setValue(VlKorr, toNumber(it.VlKorr));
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
    r.setValue(TMat, CircuitResultSet::tubeMaterialCode(it.TMat));
    r.setValue(SK_Var, toText(it.SK_Var));
    r.setValue(A, toNumber(it.A));
    r.setValue(LA, toNumber(it.LA));
    r.setValue(BetriebsartHlp, toText(it.BetriebsartHlp));
    r.setValue(BetriebsartHlpVar, toText(it.BetriebsartHlpVar));
    r.setValue(temp_min, toNumber(it.temp_min));
    r.setValue(temp_max, toNumber(it.temp_max));
    r.setValue(Proko_LG1, costText(it.Proko_LG1));
    r.setValue(Proko_LG2, costText(it.Proko_LG2));
    r.setValue(Proko_LG3, costText(it.Proko_LG3));
    r.setValue(Proko_LG5, costText(it.Proko_LG5));
    r.setValue(Proko_LAGER, costText(it.Proko_LAGER));
    r.setValue(PV1, toNumber(it.PV1));
    r.setValue(PV2, toNumber(it.PV2));
    r.setValue(BetriebsartWort, toText(it.BetriebsartWort));
    r.setValue(LPA, QVariant());
    r.update();
    r.addNew();
}

SrkItem CLS_SrkSet::placeholder() {
    SrkItem it;
    const QVariant zero = 0.0;
    const QVariant text = QString();
    it.Typ = it.ArtBetrieb = it.Zeich_Path = it.Bez_Id = it.Rohrsys = it.BetriebsartHlp = text;
    it.SoleStrom = it.AnzMotor = it.Lwa = it.Preis = it.Height = it.Depth = it.Width = it.Pakete = it.RR =
        it.RL = it.LI = it.A = it.LA = it.temp_min = it.temp_max = it.PV1 = it.PV2 = zero;
    const QVariant noCost = QStringLiteral("0");
    it.Proko_LG1 = it.Proko_LG2 = it.Proko_LG3 = it.Proko_LG5 = it.Proko_LAGER = noCost;
    return it;
}

void CLS_SrkSet::getFldsUnitId(QVector<int16_t>& FldsUnId) {
    SchemaResultSet::getFldsUnitId(FldsUnId);
    FldsUnId.append(0);
}
