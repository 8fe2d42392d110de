// Permitted circuit counts: fixed lists of seven series, and the rule by coil geometry of
// every other series.
#include "rating/velgo_ve/Velgo_VE.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

struct Geometry {
    int16_t RL;
    int16_t RR;
};

struct FixedRow {
    std::initializer_list<Geometry> geometries;
    std::initializer_list<int16_t> counts;
};

struct FixedSeries {
    int slots;
    std::initializer_list<FixedRow> rows;
};

const FixedSeries kJXDF{9,
                        {
                            {{{6, 4}}, {1, 2, 4, 6, 8, 12, 24}},
                            {{{6, 6}}, {1, 2, 4, 6, 12, 18, 36}},
                            {{{6, 8}}, {1, 2, 4, 6, 8, 12, 24, 48}},
                            {{{8, 4}}, {1, 2, 4, 8, 16, 32}},
                            {{{8, 6}}, {1, 2, 4, 6, 8, 12, 16, 24, 48}},
                            {{{8, 8}}, {1, 2, 4, 8, 16, 32, 64}},
                        }};

const FixedSeries kJXDG{9,
                        {
                            {{{6, 4}}, {1, 2, 4, 6, 8, 12, 24}},
                            {{{6, 6}}, {1, 2, 4, 6, 12, 18}},
                            {{{6, 8}, {8, 6}}, {1, 2, 4, 6, 8, 12, 16, 24}},
                            {{{8, 4}}, {1, 2, 4, 6, 8, 10, 16, 32}},
                            {{{8, 8}}, {1, 2, 4, 6, 8, 12, 16, 22, 32}},
                        }};

const FixedSeries kJXDN{9,
                        {
                            {{{6, 4}}, {1, 2, 4, 8}},
                            {{{6, 6}}, {1, 2, 4, 6, 12}},
                            {{{6, 8}, {8, 4}}, {1, 2, 4, 8, 16}},
                            {{{8, 6}}, {1, 2, 4, 6, 12, 24}},
                            {{{8, 8}}, {1, 2, 4, 8, 16, 32}},
                        }};

const FixedSeries kGQ{17,
                      {
                          {{{24, 2}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
                          {{{24, 3}, {32, 3}, {36, 3}}, {1, 2, 3, 4, 6, 9, 12, 18, 27, 36, 54}},
                          {{{24, 4}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48}},
                          {{{32, 2}}, {1, 2, 4, 6, 8, 11, 16, 32, 64}},
                          {{{32, 4}}, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
                          {{{36, 2}}, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72}},
                          {{{36, 4}}, {1, 2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 36, 48, 72}},
                          {{{48, 2}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48}},
                          {{{48, 3}, {50, 3}}, {2, 3, 5, 6, 10, 15, 25, 30, 37, 50, 75}},
                          {{{48, 4}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96}},
                          {{{50, 2}}, {1, 2, 4, 5, 10, 25, 50, 100}},
                          {{{50, 4}}, {2, 4, 5, 8, 10, 20, 25, 40, 50, 100}},
                          {{{64, 2}}, {1, 2, 4, 6, 8, 13, 16, 21, 32, 64}},
                          {{{64, 3}}, {2, 3, 4, 6, 8, 9, 12, 18, 24, 27, 36, 54, 72, 108}},
                          {{{64, 4}}, {1, 2, 4, 8, 13, 16, 26, 32, 43, 64, 128}},
                          {{{72, 2}}, {2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 36, 48, 72}},
                          {{{72, 3}}, {2, 3, 4, 6, 8, 9, 12, 18, 24, 27, 36, 54, 72, 108}},
                          {{{72, 4}}, {2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 32, 36, 48, 72, 96, 144}},
                      }};

const FixedSeries kQXIG{14,
                        {
                            {{{12, 4}}, {1, 2, 3, 4, 6, 8, 12, 24}},
                            {{{12, 6}}, {1, 2, 3, 4, 6, 12, 18, 36}},
                            {{{12, 8}}, {1, 2, 3, 4, 6, 8, 12, 16, 24}},
                            {{{16, 4}}, {1, 2, 4, 6, 8, 10, 16, 32}},
                            {{{16, 6}}, {1, 2, 4, 5, 8, 12, 16, 24, 48}},
                            {{{16, 8}}, {1, 2, 4, 5, 8, 12, 16, 32}},
                            {{{18, 4}}, {1, 2, 3, 4, 5, 6, 9, 18, 36}},
                            {{{18, 6}}, {1, 2, 3, 4, 6, 9, 18, 27, 54}},
                            {{{18, 8}}, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36}},
                            {{{24, 4}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 48}},
                            {{{24, 6}}, {1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72}},
                            {{{24, 8}}, {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48}},
                            {{{28, 4}}, {1, 2, 4, 5, 7, 8, 11, 14, 18, 28, 56}},
                            {{{28, 6}}, {1, 2, 3, 4, 6, 7, 9, 12, 14, 17, 21, 28, 42, 84}},
                            {{{28, 8}}, {1, 2, 4, 7, 8, 10, 14, 16, 22, 28, 37, 56}},
                        }};

const FixedSeries kQXIN{14,
                        {
                            {{{12, 4}, {18, 8}, {28, 4}}, {1, 2, 4, 8}},
                            {{{12, 6}, {28, 6}}, {1, 2, 3, 6, 12}},
                            {{{12, 8}, {16, 4}, {24, 4}, {28, 8}}, {1, 2, 4, 8, 16}},
                            {{{16, 6}, {24, 6}}, {1, 2, 3, 6, 12, 24}},
                            {{{16, 8}, {24, 8}}, {1, 2, 4, 8, 16, 32}},
                            {{{18, 4}}, {1, 2, 4}},
                            {{{18, 6}}, {1, 2, 3, 6}},
                        }};

const FixedSeries kQZDG{8,
                        {
                            {{{8, 3}}, {1, 2, 3, 4, 6}},
                            {{{8, 4}}, {1, 2, 4, 8}},
                            {{{8, 6}, {10, 6}, {12, 6}}, {1, 2, 3, 4, 6, 9, 12}},
                            {{{10, 3}}, {1, 3, 5}},
                            {{{10, 4}}, {1, 2, 4, 5, 10}},
                            {{{12, 4}}, {1, 2, 3, 4, 6, 8, 12}},
                            {{{16, 4}}, {1, 2, 4, 8, 16}},
                            {{{16, 6}}, {1, 2, 3, 4, 6, 8, 12, 16}},
                        }};

std::initializer_list<int16_t> countsOf(const FixedSeries& series, int16_t RL, int16_t RR) {
    for (const FixedRow& row : series.rows)
        for (const Geometry& g : row.geometries)
            if (g.RL == RL && g.RR == RR) return row.counts;
    return {};
}

// The row of the geometry, then zeros, up to the slot count and the caller's capacity.
bool writeFixed(const FixedSeries& series, int32_t RL, int32_t RR, float* list, int32_t capacity) {
    if (list == nullptr || capacity <= 0) return false;
    const auto counts = countsOf(series, static_cast<int16_t>(RL), static_cast<int16_t>(RR));
    const int slots = std::min(series.slots, static_cast<int>(capacity));
    std::fill(list, list + slots, 0.0f);
    int slot = 0;
    for (int16_t count : counts) {
        if (slot == slots) return false;
        list[slot++] = count;
    }
    return true;
}

} // namespace

bool XFixedJXDF(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kJXDF, RL, RR, list, capacity);
}
bool XFixedJXDG(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kJXDG, RL, RR, list, capacity);
}
bool XFixedJXDN(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kJXDN, RL, RR, list, capacity);
}
bool XFixedGQ(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kGQ, RL, RR, list, capacity);
}
bool XFixedQXIG(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kQXIG, RL, RR, list, capacity);
}
bool XFixedQXIN(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kQXIN, RL, RR, list, capacity);
}
bool XFixedQZDG(int32_t RL, int32_t RR, float* list, int32_t capacity) {
    return writeFixed(kQZDG, RL, RR, list, capacity);
}

bool XPossible(int32_t RL32, int32_t RR32, int32_t N32, int32_t P32, float* list, int32_t capacity) {
    if (list == nullptr || capacity < 0) return false;
    const int RL = static_cast<int16_t>(RL32);
    const int RR = static_cast<int16_t>(RR32);
    const int N = static_cast<int16_t>(N32);
    const int P = static_cast<int16_t>(P32);
    int written = 0;
    bool complete = true;
    auto put = [&](int count) {
        if (written < capacity) {
            list[written++] = static_cast<float>(count);
        } else {
            complete = false;
        }
    };
    // N counting every tube of the coil and an even row count: the divisors of N up to the
    // tubes per row, then twice the tubes per row; otherwise every divisor of N.
    if (N == P * RR * RL && RR % 2 == 0) {
        for (int g = 1; g <= RL; ++g)
            if (N % g == 0) put(P * g);
        put(2 * P * RL);
    } else {
        for (int g = 1; g <= N; ++g)
            if (N % g == 0) put(P * g);
    }
    return complete;
}
