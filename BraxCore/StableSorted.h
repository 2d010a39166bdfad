// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace brax {

// Answers the elements of `collection` sorted stably by `inIncreasingOrder(a, b)` ("a goes
// before b"); an exception thrown by the predicate propagates and leaves the collection as it was.
//
// The predicate is only ever asked with the element that currently stands later as its first
// argument, and that element moves before the earlier one exactly when the predicate answers
// true. So with a strict predicate (<) equal elements keep their input order, and with one that
// answers true for equal elements (<=) they come out in the reverse of their input order. The
// task list relies on both.
template <std::ranges::random_access_range Collection, class Predicate>
std::vector<std::ranges::range_value_t<Collection>> stableSorted(const Collection& collection,
                                                                 Predicate&& inIncreasingOrder) {
    using Value = std::ranges::range_value_t<Collection>;
    std::vector<Value> items(std::ranges::begin(collection), std::ranges::end(collection));
    const std::size_t count = items.size();
    constexpr std::size_t runLength = 16;

    // Short runs by insertion: the element being placed is always the later one.
    for (std::size_t start = 0; start < count; start += runLength) {
        const std::size_t end = std::min(start + runLength, count);
        for (std::size_t i = start + 1; i < end; ++i) {
            for (std::size_t j = i; j > start && inIncreasingOrder(items[j], items[j - 1]); --j)
                std::swap(items[j], items[j - 1]);
        }
    }

    // Merge neighbouring runs: every element of the right run stands later than every element of
    // the left run, so the right head is asked first and wins only on true.
    std::vector<Value> buffer;
    buffer.reserve(count);
    for (std::size_t width = runLength; width < count; width *= 2) {
        for (std::size_t low = 0; low + width < count; low += 2 * width) {
            const std::size_t middle = low + width;
            const std::size_t high = std::min(low + 2 * width, count);
            buffer.clear();
            std::size_t left = low;
            std::size_t right = middle;
            while (left < middle && right < high) {
                if (inIncreasingOrder(items[right], items[left]))
                    buffer.push_back(std::move(items[right++]));
                else
                    buffer.push_back(std::move(items[left++]));
            }
            while (left < middle)
                buffer.push_back(std::move(items[left++]));
            while (right < high)
                buffer.push_back(std::move(items[right++]));
            std::move(buffer.begin(), buffer.end(),
                      items.begin() + static_cast<std::ptrdiff_t>(low));
        }
    }
    return items;
}

} // namespace brax
