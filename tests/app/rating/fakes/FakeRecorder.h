#pragma once
// The recording fakes of the rating libraries share this recorder: every call of a fake entry
// is captured (its scalar arguments as numbers, its records as bytes) and answered with the
// next scripted output, status and result of that entry (or, with none scripted, an untouched
// output, status 0 and true).

#include <cstdint>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void fakeRecorderReset();
/// Queues an answer for the next call of `entry`: `size` bytes copied over its output record
/// (nullptr: output untouched), the status, the result.
FAKE_EXPORT void fakeRecorderScript(const char* entry, const void* output, int size, int16_t status,
                                    bool result);
FAKE_EXPORT int fakeRecorderCalls(const char* entry);
/// Copies record `index` (0 the input record, then the further records in argument order) of
/// call `call` (from 0) into `buffer`; returns the bytes captured.
FAKE_EXPORT int fakeRecorderRecord(const char* entry, int call, int index, void* buffer, int size);
/// Copies the scalar arguments of a call; returns their number.
FAKE_EXPORT int fakeRecorderScalars(const char* entry, int call, double* buffer, int max);

// For the fakes themselves --------------------------------------------------------------------
struct FakeRecordRef {
    const void* data;
    int size;
};
/// Records a call and answers it: writes the scripted output over `output`, sets `*status`
/// when given; returns the scripted result.
FAKE_EXPORT bool fakeRecorderCall(const char* entry, const double* scalars, int scalarCount,
                                  const FakeRecordRef* records, int recordCount, void* output, int outputSize,
                                  int16_t* status);
