#include "FakeRecorder.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {
struct Call {
    std::vector<double> scalars;
    std::vector<std::vector<unsigned char>> records;
};
struct Answer {
    std::vector<unsigned char> output;
    bool hasOutput = false;
    int16_t status = 0;
    bool result = true;
};
struct Recorder {
    std::map<std::string, std::vector<Call>> calls;
    std::map<std::string, std::deque<Answer>> answers;
};
Recorder& recorder() {
    static Recorder instance;
    return instance;
}
/// A pass of many rows calls the fakes from several threads at once.
std::mutex& recorderMutex() {
    static std::mutex mutex;
    return mutex;
}
} // namespace

void fakeRecorderReset() {
    const std::lock_guard lock(recorderMutex());
    recorder() = Recorder{};
}

void fakeRecorderScript(const char* entry, const void* output, int size, int16_t status, bool result) {
    const std::lock_guard lock(recorderMutex());
    Answer answer;
    if (output != nullptr && size > 0) {
        const auto* bytes = static_cast<const unsigned char*>(output);
        answer.output.assign(bytes, bytes + size);
        answer.hasOutput = true;
    }
    answer.status = status;
    answer.result = result;
    recorder().answers[entry].push_back(std::move(answer));
}

int fakeRecorderCalls(const char* entry) {
    const std::lock_guard lock(recorderMutex());
    auto found = recorder().calls.find(entry);
    return found == recorder().calls.end() ? 0 : static_cast<int>(found->second.size());
}

int fakeRecorderRecord(const char* entry, int call, int index, void* buffer, int size) {
    const std::lock_guard lock(recorderMutex());
    auto found = recorder().calls.find(entry);
    if (found == recorder().calls.end() || call < 0 || call >= static_cast<int>(found->second.size()))
        return 0;
    const Call& c = found->second[call];
    if (index < 0 || index >= static_cast<int>(c.records.size())) return 0;
    const int n = std::min(size, static_cast<int>(c.records[index].size()));
    std::memcpy(buffer, c.records[index].data(), n);
    return n;
}

int fakeRecorderScalars(const char* entry, int call, double* buffer, int max) {
    const std::lock_guard lock(recorderMutex());
    auto found = recorder().calls.find(entry);
    if (found == recorder().calls.end() || call < 0 || call >= static_cast<int>(found->second.size()))
        return 0;
    const Call& c = found->second[call];
    const int n = std::min(max, static_cast<int>(c.scalars.size()));
    std::copy_n(c.scalars.begin(), n, buffer);
    return static_cast<int>(c.scalars.size());
}

bool fakeRecorderCall(const char* entry, const double* scalars, int scalarCount, const FakeRecordRef* records,
                      int recordCount, void* output, int outputSize, int16_t* status) {
    const std::lock_guard lock(recorderMutex());
    Call call;
    call.scalars.assign(scalars, scalars + scalarCount);
    for (int i = 0; i < recordCount; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(records[i].data);
        call.records.emplace_back(bytes, bytes + records[i].size);
    }
    recorder().calls[entry].push_back(std::move(call));

    Answer answer;
    auto& queue = recorder().answers[entry];
    if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    if (answer.hasOutput && output != nullptr)
        std::memcpy(output, answer.output.data(),
                    std::min(outputSize, static_cast<int>(answer.output.size())));
    if (status != nullptr) *status = answer.status;
    return answer.result;
}
