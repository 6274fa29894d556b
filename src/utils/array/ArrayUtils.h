#pragma once

#include "platform/core/Random.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace utils {

// The framework's general array operations, drawing on the process-wide random source.
class ArrayUtils {
public:
    // The element at floor(random * length); nothing for an empty list.
    template <class T>
    static std::optional<T> getRandomElement(const std::vector<T>& list)
    {
        if (list.empty())
            return std::nullopt;
        return list[indexBelow(list.size())];
    }

    // A new list in random order; the given list is unchanged.
    template <class T>
    static std::vector<T> randomiseArray(const std::vector<T>& list)
    {
        if (list.size() < 2)
            return list;
        std::vector<T> work = list;
        std::vector<T> result;
        result.reserve(list.size());
        while (!work.empty()) {
            auto i = indexBelow(work.size());
            result.push_back(std::move(work[i]));
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return result;
    }

    // In place: each index i swaps with i + int(random * (length - i)).
    template <class T>
    static void shuffle(std::vector<T>& list)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::size_t j = i + indexBelow(list.size() - i);
            std::swap(list[i], list[j]);
        }
    }

private:
    // floor(random * n), kept below n even if the source returns 1.
    static std::size_t indexBelow(std::size_t n)
    {
        auto i = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(n)));
        return i < n ? i : n - 1;
    }
};

} // namespace utils
