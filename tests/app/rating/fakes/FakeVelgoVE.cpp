// Recording fake of libVelgo_VE.so: SoundPressure answers LWA − 10 unless scripted.
#include "FakeRecorder.h"

FAKE_EXPORT bool SoundPressure(int32_t a, int32_t b, int32_t c, float x, int32_t lwa, int16_t* lpa) {
    const double scalars[] = {double(a), double(b), double(c), double(x), double(lwa)};
    *lpa = static_cast<int16_t>(lwa - 10);
    return fakeRecorderCall("SoundPressure", scalars, 5, nullptr, 0, lpa, sizeof *lpa, nullptr);
}
