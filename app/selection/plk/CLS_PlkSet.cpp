#include "selection/plk/CLS_PlkSet.h"

namespace {

using T = RecordSet::FieldType;

// Unit ids: 1 temperature, 2 length in mm, 3 length in m, 4 area, 6 air flow, 8 capacity,
// 9 velocity, 12 temperature difference, 13 liquid flow.
constexpr ResultField kPlkFields[CLS_PlkSet::kFieldCount] = {
    {"Typ", T::Text, -1},
    {"X", T::Double, -1},
    {"Leistung", T::Double, 8},
    {"DpR", T::Double, -1},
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
    {"VC", T::Double, 13},
    {"XL1", T::Double, -1},
    {"XL2", T::Double, -1},
    {"Equat", T::Integer, -1},
    {"LRX", T::Double, 3},
    {"Phi2", T::Double, -1},
    {"Qo", T::Double, 8},
    {"tC1", T::Double, 1},
    {"tC2", T::Double, 1},
    {"tL1", T::Double, 1},
    {"tL2", T::Double, 1},
    {"wC", T::Double, 9},
    {"wL", T::Double, 9},
    {"DpL", T::Double, -1},
    {"SK_Var", T::Text, -1},
    {"La_Id", T::Text, -1},
    {"anzDreh", T::Integer, -1},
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

} // namespace

static_assert(CLS_PlkSet::VenTaxil_Aend_Wurf == CLS_PlkSet::kFieldCount - 1,
              "the field numbers follow the record");

CLS_PlkSet::CLS_PlkSet() : CircuitResultSet(kPlkFields, "anzDreh") {}

void CLS_PlkSet::getFldsUnitId(QVector<int16_t>& FldsUnId) {
    SchemaResultSet::getFldsUnitId(FldsUnId);
    FldsUnId.append(0);
}
