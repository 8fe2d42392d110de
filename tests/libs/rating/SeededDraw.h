#pragma once
// Draws for the seeded sweeps of the rating tests: the same duties on every run and machine.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

class SeededDraw {
public:
    explicit SeededDraw(std::uint32_t seed) : m_random(seed) {}
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    template <class T> T pick(const std::vector<T>& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(m_random)];
    }
    template <class T> T pick(std::initializer_list<T> values) { return pick(std::vector<T>(values)); }

private:
    std::mt19937 m_random;
};
