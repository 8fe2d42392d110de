// Recording fake of libVelgoPLK.so.
#include "FakeRecorder.h"

#include "rating/RatingRecords.h"

FAKE_EXPORT bool PLKQRH(int32_t bIndex, int32_t calMode, float dpMax, float level, float circulation,
                        float phi1, float q, float tL1, float tR2, double vc, int16_t* status,
                        PlkEingabe* input, PlkAusgabe* output) {
    const double scalars[] = {
        double(int16_t(bIndex)), double(int16_t(calMode)), dpMax, level, circulation, phi1, q, tL1, tR2, vc};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    return fakeRecorderCall("PLKQRH", scalars, 10, records, 1, output, sizeof *output, status);
}
