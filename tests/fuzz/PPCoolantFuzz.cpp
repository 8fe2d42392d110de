// PPCoolant with any type, concentration and temperature: it must never crash, and whatever
// it calls a success must be a usable set of properties (finite and positive).
#include "Brine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    struct Input {
        int32_t type;
        float conc;
        int32_t byVolume;
        float t;
    } in{};
    if (size < sizeof in) return 0;
    std::memcpy(&in, data, sizeof in);
    float concOther = 0, tFreeze = 0, tBoil = 0;
    double cp = 0, eta = 0, h = 0, lambda = 0, ny = 0, pr = 0, rho = 0;
    int32_t error = -1;
    PPCoolant(in.type, in.conc, in.byVolume, in.t, &concOther, &cp, &eta, &h, &lambda, &ny, &pr, &rho,
              &tFreeze, &tBoil, &error);
    if (error == kBrineOk) {
        for (double v : {cp, eta, lambda, ny, pr, rho})
            if (!std::isfinite(v) || v <= 0) std::abort();
        if (!std::isfinite(h)) std::abort();
    }
    return 0;
}
