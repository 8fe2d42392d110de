#include "rating/velgodx/VelgoDX.h"

#include "rating/velgodx/DxRating.h"

CVelgoDX::CVelgoDX() = default;
CVelgoDX& CVelgoDX::operator=(const CVelgoDX&) {
    return *this;
}

bool DXQRK(const DxRatingInput* input, const DxCapacityCurve* dt1Curve, const DxCapacityCurve* tdCurve,
           DxRatingOutput* output) {
    if (input == nullptr || dt1Curve == nullptr || tdCurve == nullptr || output == nullptr) return false;
    return velgodx::Rate(*input, *dt1Curve, *tdCurve, *output) == rating::kStatusOk;
}
