#include "rating/velgo_ve/Velgo_VE.h"

#include "rating/common/NumericGuards.h"
#include "rating/common/SoundLevel.h"

#include <cmath>

CVelgo_VE::CVelgo_VE() = default;
CVelgo_VE& CVelgo_VE::operator=(const CVelgo_VE&) {
    return *this;
}

int nVelgo_VE = 0;

int fnVelgo_VE() {
    return 42;
}

bool SoundPressure(int32_t a, int32_t b, int32_t c, float x, int32_t LWA, int16_t* LpA) {
    // a is the width, b the height, c the depth.
    return rating::SoundPressureAt(a, b, c, x, static_cast<int16_t>(LWA), *LpA);
}

int32_t LWAmax(float x, int32_t LpA) {
    // The box around a point source on the floor: four sides of 2x × x and a top of 2x × 2x.
    const double surface = 12.0 * x * x;
    int32_t level = 0;
    if (!(x > 0) || !rating::truncateTo(static_cast<int16_t>(LpA) + 10 * std::log10(surface) + 0.5, level))
        return 0;
    return level;
}
