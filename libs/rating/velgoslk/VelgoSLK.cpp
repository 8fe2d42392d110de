/*
 * Turns the C entry points of the library into calls of the rating routines. Each rating export
 * resets the status word, refuses null records, packs its loose arguments into one SlkDuty and
 * passes the records on by reference. The routine's bool result goes back to the caller unchanged,
 * with the details in the status word. The entry points keep no state of their own.
 */
#include "rating/velgoslk/VelgoSLK.h"

#include "rating/velgoslk/SlkRating.h"

namespace {

// An address inside this library: the brine library is looked for in its folder. A function
// of its own, not an export, which another copy of the library loaded first would stand in for.
void anchorFunction() {}

const void* libraryAnchor() {
    // C++ leaves a cast from function pointer to object pointer to the platform; platforms that
    // load libraries at run time support it.
    return reinterpret_cast<const void*>(&anchorFunction);
}

// Seven floats in a row, DpCMax to tC2, convert into each other silently, so the compiler does not
// notice swapped arguments: keep the order at every call.
velgoslk::SlkDuty duty(int32_t BIndex, float c2, int32_t CalMode, float DpCMax, float Level, float Phi1,
                       float Q, float tL1, float tC1, float tC2, double VC) {
    velgoslk::SlkDuty d;
    d.brineType = BIndex;
    d.conc = c2;
    d.calMode = CalMode;
    d.dpCMax = DpCMax;
    d.level = Level;
    d.phi1 = Phi1;
    d.Q = Q;
    d.tL1 = tL1;
    d.tC1 = tC1;
    d.tC2 = tC2;
    d.VC = VC;
    return d;
}

} // namespace

CVelgoSLK::CVelgoSLK() = default;
// There are no data members to copy, so assignment only returns the object.
CVelgoSLK& CVelgoSLK::operator=(const CVelgoSLK&) {
    return *this;
}

bool SLKQRH(int32_t BIndex, float c2, int32_t CalMode, float /*Distance*/, float DpCMax, float Level,
            float Phi1, float Q, float tL1, float tC1, float tC2, double VC, int16_t* KS_Error,
            SlkEingabe* input, SlkAusgabe* output) {
    // Without a status word there is nowhere to put a reason, so false is the only sign.
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (input == nullptr || output == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    return velgoslk::RateSlkqrh(libraryAnchor(),
                                duty(BIndex, c2, CalMode, DpCMax, Level, Phi1, Q, tL1, tC1, tC2, VC),
                                *KS_Error, *input, *output);
}

bool SLKQDT1(int32_t BIndex, float c2, int32_t CalMode, float /*Distance*/, float DpCMax, float Level,
             float Phi1, float Q, float tL1, float tC1, double VC, int16_t* KS_Error, SlkEingabe* input,
             SlkAusgabe* output) {
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (input == nullptr || output == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    // The brine outlet temperature is the result sought here, so tC2 goes in as 0.
    return velgoslk::RateSlkqdt1(libraryAnchor(),
                                 duty(BIndex, c2, CalMode, DpCMax, Level, Phi1, Q, tL1, tC1, 0, VC),
                                 *KS_Error, *input, *output);
}

bool SLKQRH2(int32_t CalMode, float /*Distance*/, float DpCMax, float Level, float Phi1, float Q, float tL1,
             float tC1, float tC2, double VC, int16_t* KS_Error, const BrinePropertyRecord* brine,
             SlkEingabe* input, SlkAusgabe* output) {
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (brine == nullptr || input == nullptr || output == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    return velgoslk::RateSlkqrh2(duty(0, 0, CalMode, DpCMax, Level, Phi1, Q, tL1, tC1, tC2, VC), *brine,
                                 *KS_Error, *input, *output);
}

bool BPPSLK(int32_t Type, float Conc, int32_t ConcByVolume, float t, BrinePropertyRecord* record,
            int32_t /*notRead*/, int16_t* status) {
    // The same anchor as for the ratings, so the properties come from the brine library in the
    // same folder.
    return rating::FillBrinePropertyRecord(libraryAnchor(), Type, Conc, ConcByVolume, t, record, status);
}
