// DXQRK with any input record and any two curves: it must never crash or compute undefined
// behaviour; true only with a complete, finite rating whose outlet air is not colder than the
// evaporating temperature; false with the output record untouched and a failure status.
//
// Input: the input record (40 bytes), the DT1 curve and the TD curve (224 bytes each); a
// shorter input leaves the rest zero.
#include "rating/velgodx/DxRating.h"
#include "rating/velgodx/VelgoDX.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

struct Records {
    DxRatingInput input;
    DxCapacityCurve dt1;
    DxCapacityCurve td;
};
static_assert(sizeof(Records) == 40 + 224 + 224);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Records r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, data, size < sizeof r ? size : sizeof r);

    DxRatingOutput out;
    std::memset(&out, 0xA5, sizeof out);
    DxRatingOutput untouched;
    std::memset(&untouched, 0xA5, sizeof untouched);

    const bool ok = DXQRK(&r.input, &r.dt1, &r.td, &out);
    if (!ok) {
        require(std::memcmp(&out, &untouched, sizeof out) == 0);
    } else {
        for (double v : {out.Leistung, out.DT1_TD, out.TDiffein, out.tohein, out.tohber, double(out.tL1),
                         double(out.tL2)})
            require(std::isfinite(v));
        require(out.Leistung > 0);
        require(double(out.tL2) >= r.input.t0);
        require(out.reserved == 0xA5); // byte 47 is not written
    }

    // The routine behind the export tells why, and agrees with it.
    DxRatingOutput again = untouched;
    const int16_t status = velgodx::Rate(r.input, r.dt1, r.td, again);
    require((status == rating::kStatusOk) == ok);
    if (ok) {
        require(std::memcmp(&out, &again, sizeof out) == 0);
    } else {
        require(status == rating::kStatusAirOutletBelowEvaporating ||
                status == rating::kStatusNoFiniteRating || status == rating::kStatusAltitudeOutOfRange ||
                status == rating::kStatusEvaporatingOutOfRange);
        require(std::memcmp(&again, &untouched, sizeof again) == 0);
    }
    return 0;
}
