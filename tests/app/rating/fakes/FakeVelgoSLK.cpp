// Recording fake of libVelgoSLK.so.
#include "FakeRecorder.h"

#include "rating/RatingRecords.h"

// Each entry point copies its scalar arguments, in parameter order, into an array of doubles and
// passes it to fakeRecorderCall with the address and size of the input record. The recorder also
// gets the output record and the status pointer, and its result is returned unchanged, so nothing
// is rated here.
FAKE_EXPORT bool SLKQRH(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float level,
                        float phi, float q, float tL1, float tC1, float tC2, double vc, int16_t* status,
                        SlkEingabe* input, SlkAusgabe* output) {
    // brine and mode are cut to 16 bits before they are widened, so 65537 is recorded as 1.
    const double scalars[] = {double(int16_t(brine)),
                              conc,
                              double(int16_t(mode)),
                              distance,
                              dpMax,
                              level,
                              phi,
                              q,
                              tL1,
                              tC1,
                              tC2,
                              vc};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    return fakeRecorderCall("SLKQRH", scalars, 12, records, 1, output, sizeof *output, status);
}

FAKE_EXPORT bool SLKQDT1(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float level,
                         float phi, float q, float tL1, float tC1, double vc, int16_t* status,
                         SlkEingabe* input, SlkAusgabe* output) {
    const double scalars[] = {
        double(int16_t(brine)), conc, double(int16_t(mode)), distance, dpMax, level, phi, q, tL1, tC1, vc};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    // 11, not 12: this call has no tC2. The count is written by hand and must match the array.
    return fakeRecorderCall("SLKQDT1", scalars, 11, records, 1, output, sizeof *output, status);
}
