// Recording fake of libVelgoSRK.so.
#include "FakeRecorder.h"

#include "rating/RatingRecords.h"

// Both calls turn their arguments into an array of doubles and one record reference, then leave
// output, status and return value to fakeRecorderCall. The array follows the parameter order,
// which here puts level last, after vc.
FAKE_EXPORT bool SRKQRH(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float q,
                        float tL1, float tC1, float tC2, double vc, float level, int16_t* status,
                        HeatExchangerSrk* input, ErgebnisSrk* output) {
    const double scalars[] = {
        double(int16_t(brine)), conc, double(int16_t(mode)), distance, dpMax, q, tL1, tC1, tC2, vc, level};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    return fakeRecorderCall("SRKQRH", scalars, 11, records, 1, output, sizeof *output, status);
}

FAKE_EXPORT bool SRKQDT1(int32_t brine, float conc, int32_t mode, float distance, float dpMax, float q,
                         float tL1, float tC1, double vc, float level, int16_t* status,
                         HeatExchangerSrk* input, ErgebnisSrk* output) {
    const double scalars[] = {
        double(int16_t(brine)), conc, double(int16_t(mode)), distance, dpMax, q, tL1, tC1, vc, level};
    const FakeRecordRef records[] = {{input, sizeof *input}};
    // One scalar fewer than SRKQRH, as tC2 is absent: 10 entries. A new parameter needs both a new
    // entry and a new count.
    return fakeRecorderCall("SRKQDT1", scalars, 10, records, 1, output, sizeof *output, status);
}
