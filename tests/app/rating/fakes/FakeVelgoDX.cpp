// Recording fake of libVelgoDX.so.
#include "FakeRecorder.h"

#include "rating/velgodx/VelgoDX.h"

FAKE_EXPORT bool DXQRK(const DxRatingInput* input, const DxCapacityCurve* dt1, const DxCapacityCurve* td,
                       DxRatingOutput* output) {
    const FakeRecordRef records[] = {{input, sizeof *input}, {dt1, sizeof *dt1}, {td, sizeof *td}};
    return fakeRecorderCall("DXQRK", nullptr, 0, records, 3, output, sizeof *output, nullptr);
}
