#pragma once
// Random duties from one seed for the sweeps of the rating tests: the same duties on every run.

#include <array>
#include <cstddef>
#include <random>
#include <type_traits>

class SeededDice {
public:
    explicit SeededDice(unsigned seed) : m_random(seed) {}

    /// A value between low and high.
    float uniform(double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(m_random));
    }

    /// One of the values, each as likely (name one twice to make it twice as likely).
    template <typename... T> std::common_type_t<T...> pick(T... values) {
        const std::array<std::common_type_t<T...>, sizeof...(T)> all{values...};
        return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(m_random)];
    }

private:
    std::mt19937 m_random;
};
