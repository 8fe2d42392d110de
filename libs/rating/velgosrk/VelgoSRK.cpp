#include "rating/velgosrk/VelgoSRK.h"

#include "rating/velgosrk/SrkRating.h"

using velgosrk::Duty;
using velgosrk::Variant;

CVelgoSRK::CVelgoSRK() = default;
CVelgoSRK& CVelgoSRK::operator=(const CVelgoSRK&) {
    return *this;
}

namespace {

void libraryAnchor() {}

bool rate(Variant variant, const Duty& duty, const BrinePropertyRecord* brine, int16_t* status,
          HeatExchangerSrk* in, ErgebnisSrk* out) {
    if (status == nullptr) return false;
    *status = rating::kStatusOk;
    if (in == nullptr || out == nullptr) {
        *status = rating::kStatusRecordMissing;
        return false;
    }
    return velgosrk::RateFixedTemperatures(variant, duty, brine, *status, *in, *out);
}

} // namespace

bool SRKQRH(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax, float Q, float tL1,
            float tC1, float tC2, double VC, float level, int16_t* KS_Error, HeatExchangerSrk* in,
            ErgebnisSrk* out) {
    const Duty d{.brineType = BIndex,
                 .conc = c2,
                 .mode = CalMode,
                 .distance = Distance,
                 .dpMax = DpCMax,
                 .Q = Q,
                 .tL1 = tL1,
                 .tC1 = tC1,
                 .tC2 = tC2,
                 .VC = VC,
                 .level = level};
    return rate(Variant::DryCooler, d, nullptr, KS_Error, in, out);
}

bool SRKQDT1(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax, float Q, float tL1,
             float tC1, double VC, float level, int16_t* KS_Error, HeatExchangerSrk* in, ErgebnisSrk* out) {
    if (KS_Error == nullptr) return false;
    *KS_Error = rating::kStatusOk;
    if (in == nullptr || out == nullptr) {
        *KS_Error = rating::kStatusRecordMissing;
        return false;
    }
    const Duty d{.brineType = BIndex,
                 .conc = c2,
                 .mode = CalMode,
                 .distance = Distance,
                 .dpMax = DpCMax,
                 .Q = Q,
                 .tL1 = tL1,
                 .tC1 = tC1,
                 .VC = VC,
                 .level = level};
    return velgosrk::RateOutletTemperature(d, *KS_Error, *in, *out);
}

bool SRKQRH2(int32_t CalMode, float Distance, float DpCMax, float Q, float tL1, float tC1, float tC2,
             double VC, float level, int16_t* KS_Error, const BrinePropertyRecord* brine,
             HeatExchangerSrk* in, ErgebnisSrk* out) {
    const Duty d{.mode = CalMode,
                 .distance = Distance,
                 .dpMax = DpCMax,
                 .Q = Q,
                 .tL1 = tL1,
                 .tC1 = tC1,
                 .tC2 = tC2,
                 .VC = VC,
                 .level = level};
    return rate(Variant::DryCoolerGivenBrine, d, brine, KS_Error, in, out);
}

bool AirHeater(int32_t BIndex, float c2, int32_t CalMode, float Distance, float DpCMax, float Phi1, float Q,
               float tL1, float tC1, float tC2, double VC, float level, int16_t* KS_Error,
               HeatExchangerSrk* in, ErgebnisSrk* out) {
    const Duty d{.brineType = BIndex,
                 .conc = c2,
                 .mode = CalMode,
                 .distance = Distance,
                 .dpMax = DpCMax,
                 .phi1 = Phi1,
                 .Q = Q,
                 .tL1 = tL1,
                 .tC1 = tC1,
                 .tC2 = tC2,
                 .VC = VC,
                 .level = level};
    return rate(Variant::AirHeater, d, nullptr, KS_Error, in, out);
}

bool AirHeater2(int32_t CalMode, float Distance, float DpCMax, float Phi1, float Q, float tL1, float tC1,
                float tC2, double VC, float level, int16_t* KS_Error, const BrinePropertyRecord* brine,
                HeatExchangerSrk* in, ErgebnisSrk* out) {
    const Duty d{.mode = CalMode,
                 .distance = Distance,
                 .dpMax = DpCMax,
                 .phi1 = Phi1,
                 .Q = Q,
                 .tL1 = tL1,
                 .tC1 = tC1,
                 .tC2 = tC2,
                 .VC = VC,
                 .level = level};
    return rate(Variant::AirHeaterGivenBrine, d, brine, KS_Error, in, out);
}

bool BPPSRK(int32_t Type, float Conc, int32_t ConcByVolume, float t, BrinePropertyRecord* record,
            int32_t notRead, int16_t* status) {
    (void)notRead;
    return rating::FillBrinePropertyRecord(reinterpret_cast<const void*>(&libraryAnchor), Type, Conc,
                                           ConcByVolume, t, record, status);
}
