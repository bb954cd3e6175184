#pragma once
// The soak's only source of chance: one seeded generator, drawn from with plain modulo so that a
// seed replays the same run with any standard library.

#include <cstdint>
#include <initializer_list>
#include <random>

namespace soak {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n-1.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // lo .. hi, both included.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool OneIn(int n) { return Below(n) == 0; }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

    // An index into `weights`, each chosen in proportion to its weight.
    int Weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (const int w : weights)
            total += w;
        int roll = Below(total);
        int index = 0;
        for (const int w : weights) {
            if (roll < w)
                return index;
            roll -= w;
            ++index;
        }
        return index - 1;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace soak
