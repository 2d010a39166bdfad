// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

// Pieces shared by the refiners that merge neighbouring results.
namespace tarvo::kairos::refinersupport {

// A regex compiled on first use, for patterns that come from virtual functions.
class LazyRegex {
public:
    template <typename PatternFunction>
    const Regex& get(PatternFunction pattern) const {
        std::call_once(m_once, [&] { m_regex = &Regex::shared(pattern()); });
        return *m_regex;
    }

private:
    mutable std::once_flag m_once;
    mutable const Regex* m_regex = nullptr;
};

// The input between the end of `first` and the start of `second`; nothing when they overlap or
// lie outside the text.
std::optional<std::u16string_view> textBetween(std::u16string_view text, const ParsedResult& first,
                                               const ParsedResult& second);

// Whether the text between the two results matches the separator.
bool separatedBy(const Regex& separator, std::u16string_view text, const ParsedResult& first,
                 const ParsedResult& second);

// Makes `kept` cover both results: the smaller index, the input up to the larger end, and the
// tags of `absorbed` added to its own.
void absorb(std::u16string_view text, ParsedResult& kept, const ParsedResult& absorbed);

// Where the text after results[i] ends for a refiner that extends it: the start of the next
// result, or the end of the text. An extension past it would overlap that result.
std::size_t extensionLimit(std::u16string_view text, const std::vector<ParsedResult>& results,
                           std::size_t i);

// A result that names a time but no month and no weekday.
bool isTimeOnly(const ParsedResult& result);

// One result from a date-only result and a time-only result (in either text order): the date
// with the time's hour, minute, second and meridiem, the end likewise; an end that falls before
// the start of an overnight range moves to the next day. Index, text and tags cover both, and
// `tag` is added.
ParsedResult mergeDateAndTime(std::u16string_view text, ParsedResult date, const ParsedResult& time,
                              TagUnit tag);

// The pairwise merge loop: walks neighbours (prev, cur); when canMerge(prev, cur) holds, the
// pair is replaced by merge(prev, cur) and the walk continues after it, so each result merges at
// most once. In a chain A B C where A and B merge, C is kept as it is.
template <typename CanMerge, typename Merge>
std::vector<ParsedResult> mergePairwise(std::vector<ParsedResult> results, CanMerge canMerge,
                                        Merge merge) {
    const std::size_t count = results.size();
    if (count < 2)
        return results;
    std::vector<ParsedResult> merged;
    merged.reserve(count);
    std::size_t i = 1;
    while (i < count) {
        if (canMerge(results[i - 1], results[i])) {
            merged.push_back(merge(std::move(results[i - 1]), std::move(results[i])));
            i += 2;
        } else {
            merged.push_back(std::move(results[i - 1]));
            i += 1;
        }
    }
    if (i == count)
        merged.push_back(std::move(results[count - 1]));
    return merged;
}

} // namespace tarvo::kairos::refinersupport
