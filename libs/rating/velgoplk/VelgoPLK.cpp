/*
 * Forms the C boundary of the rating: each exported function checks its pointers, sets the status
 * to OK and passes references on to the velgoplk functions, which do the calculating. The ratings
 * first gather their scalar arguments into one PlkDuty. Nothing is kept between calls here, and
 * the result of the inner function is returned unchanged.
 */
#include "rating/velgoplk/VelgoPLK.h"

#include "rating/velgoplk/PlkRating.h"

namespace {

// An address inside this library: the property libraries are looked for in its folder.
void anchorFunction() {}

// The function has internal linkage, so its address cannot resolve to a symbol of the same name in
// another loaded module.
const void* libraryAnchor() {
    return reinterpret_cast<const void*>(&anchorFunction);
}

// Seven of the arguments are floats, so two exchanged at a call still compile; keep the order of
// the exports. Values are copied without range checks.
velgoplk::PlkDuty duty(int32_t CalMode, float DruckverlustMax, int32_t InnerModel, float Level,
                       float Umwaelzfaktor, float Phi1, float Q, float tL1, float tR2, double VC) {
    velgoplk::PlkDuty d;
    d.calMode = CalMode;
    d.dpMax = DruckverlustMax;
    d.innerModel = InnerModel;
    d.level = Level;
    d.n = Umwaelzfaktor;
    d.phi1 = Phi1;
    d.Q = Q;
    d.tL1 = tL1;
    d.tR2 = tR2;
    d.VC = VC;
    return d;
}

} // namespace

CVelgoPLK::CVelgoPLK() = default;
// There are no data members to copy.
CVelgoPLK& CVelgoPLK::operator=(const CVelgoPLK&) {
    return *this;
}

bool PLKQRH(int32_t BIndex, int32_t CalMode, float DruckverlustMax, float Level, float Umwaelzfaktor,
            float Phi1, float Q, float tL1, float tR2, double VC, int16_t* KS_Error, PlkEingabe* input,
            PlkAusgabe* output) {
    // Without a status word no reason can be reported, so false is the only sign; the test must
    // precede the first write through the pointer.
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (input == nullptr || output == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    // This export has no InnerModel argument; the fixed 2 selects the circulation formula.
    return velgoplk::RatePlkqrh(
        libraryAnchor(), BIndex,
        duty(CalMode, DruckverlustMax, 2, Level, Umwaelzfaktor, Phi1, Q, tL1, tR2, VC), *KS_Error, *input,
        *output);
}

// The two unread parameters hold their places in the exported signature: C linkage carries no
// parameter types, so dropping one would shift the arguments of existing callers unnoticed.
bool RPPPLK(int32_t BIndex, int32_t /*notRead2*/, float tR, float t2, float /*notRead5*/,
            PlkRefrigerantRecord* record, int16_t* KS_Error) {
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (record == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    return velgoplk::FillRefrigerantRecord(libraryAnchor(), BIndex, tR, t2, *record, *KS_Error);
}

namespace {
bool ratePlkqrh2(velgoplk::PlkCoil coil, int32_t CalMode, float DruckverlustMax, int32_t InnerModel,
                 float Level, float Umwaelzfaktor, float Phi1, float Q, float tL1, float tR2, double VC,
                 int16_t* KS_Error, PlkEingabe* input, PlkAusgabe* output,
                 const PlkRefrigerantRecord* record) {
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (input == nullptr || output == nullptr || record == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    // An InnerModel of 3, for example, passes through here unchanged; only the pointers are
    // checked before the rating.
    return velgoplk::RatePlkqrh2(
        duty(CalMode, DruckverlustMax, InnerModel, Level, Umwaelzfaktor, Phi1, Q, tL1, tR2, VC), coil,
        *record, *KS_Error, *input, *output);
}
} // namespace

bool PLKQRH2(int32_t CalMode, float DruckverlustMax, int32_t InnerModel, float Level, float Umwaelzfaktor,
             float Phi1, float Q, float tL1, float tR2, double VC, int16_t* KS_Error, PlkEingabe* input,
             PlkAusgabe* output, const PlkRefrigerantRecord* record) {
    return ratePlkqrh2(velgoplk::PlkCoil::Finned, CalMode, DruckverlustMax, InnerModel, Level, Umwaelzfaktor,
                       Phi1, Q, tL1, tR2, VC, KS_Error, input, output, record);
}

bool PLKQRH2TR(int32_t CalMode, float DruckverlustMax, int32_t InnerModel, float Level, float Umwaelzfaktor,
               float Phi1, float Q, float tL1, float tR2, double VC, int16_t* KS_Error, PlkEingabe* input,
               PlkAusgabe* output, const PlkRefrigerantRecord* record) {
    return ratePlkqrh2(velgoplk::PlkCoil::BareTubes, CalMode, DruckverlustMax, InnerModel, Level,
                       Umwaelzfaktor, Phi1, Q, tL1, tR2, VC, KS_Error, input, output, record);
}
