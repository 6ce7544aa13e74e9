/*
 * Picks single elements from vectors, by position, by a supplied draw or by a seed. The accessors
 * that can remove go through `At`, which tests for an empty list before it uses the index.
 * `SeededRandom` derives its index from the seed and the list's size alone, so equal input gives
 * the same element.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrelle {

/// Lists at their ends and at random. Where there is no element, the element type's default stands in.
class ListExtension {
public:
    template <class T>
    static T Top(std::vector<T>& list, bool remove = false) {
        // On an empty list the subtraction wraps to the largest index, but `At` returns the
        // default before using it.
        return At(list, list.size() - 1, remove);
    }

    template <class T>
    static T Bottom(std::vector<T>& list, bool remove = false) {
        return At(list, 0, remove);
    }

    /// `draw(0, count)` chooses the index; the client passes the engine's `Random::Range`.
    template <class T, class Draw>
    static T Random(std::vector<T>& list, Draw draw, bool remove = false) {
        return At(list, static_cast<std::size_t>(draw(0, static_cast<int>(list.size()))), remove);
    }

    template <class T>
    static T SeededRandom(const std::vector<T>& list, int seed) {
        if (list.empty()) return T();
        // The seed is widened before `abs`, as the lowest int has no positive counterpart. Seed 1
        // gives 58598, a share of about 0.251, and so index 1 in a list of four.
        const float share = static_cast<float>(NextSeed(std::abs(std::int64_t{seed}))) / kSeedModulus;
        return list.at(static_cast<std::size_t>(share * static_cast<float>(list.size())));
    }

    template <class T>
    static T RemoveAtAndReturnAt(std::vector<T>& list, std::size_t index) {
        return At(list, index, true);
    }

    template <class Range, class T>
    static bool Contains(const Range& list, const T& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    static constexpr int kSeedModulus = 233280;
    static constexpr std::int64_t NextSeed(std::int64_t seed) {
        // Reducing the seed first keeps the product within 64 bits for any seed.
        return (seed % kSeedModulus * 9301 + 49297) % kSeedModulus;
    }

private:
    template <class T>
    static T At(std::vector<T>& list, std::size_t index, bool remove) {
        if (list.empty()) return T();
        // Only an empty list yields the default; an index past the end of any other list throws.
        // The element is copied before it is erased.
        T element = list.at(index);
        if (remove) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }
};

}  // namespace tavrelle
