// Recording fake of libVelgoALVK.so.
#include "FakeRecorder.h"

#include "rating/velgoalvk/VelgoALVK.h"

FAKE_EXPORT bool ALVK(int32_t cycles, int32_t geoH, int32_t fMat, float qcr22, int32_t rl, int32_t rohrsystem,
                      int32_t rr, int32_t x, const HeatExchangerALV* input, ErgebnisALV* output) {
    const double scalars[] = {
        double(int16_t(cycles)), double(int16_t(geoH)), double(int16_t(fMat)), qcr22,
        double(int16_t(rl)),     double(rohrsystem),    double(int16_t(rr)),   double(int16_t(x))};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    return fakeRecorderCall("ALVK", scalars, 8, records, 1, output, sizeof *output, nullptr);
}
