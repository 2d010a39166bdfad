// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ExtractTimezoneOffsetRefiner.h"

#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

namespace tarvo::kairos {

std::vector<ParsedResult> ExtractTimezoneOffsetRefiner::refine(std::u16string_view text,
                                                               std::vector<ParsedResult> results,
                                                               const Options&) const {
    // The offset follows a blank or GMT/UTC ("0900-1100" is a range) and ends its word:
    // "+2019-03-05" is a date and "UTC-3:00/6" no offset.
    static const Regex& offsetPattern =
        Regex::shared(uR"(^(?:\s*(GMT|UTC)|\s+)(\+|\-)(\d{1,2}):?(\d{2})(?!\w|[\-+/:.,–]\d))");
    // The loop runs by index because extensionLimit needs the position of the current result among
    // all results.
    for (std::size_t i = 0; i < results.size(); ++i) {
        ParsedResult& result = results[i];
        // An offset the text already stated is never overwritten.
        if (result.start.isCertain(ComponentUnit::timeZoneOffset))
            continue;
        const int end = result.endIndex();
        // This guards against an end index outside the text before it becomes a search position.
        if (end < 0 || static_cast<std::size_t>(end) > text.size())
            continue;
        const std::optional<RegexMatch> match =
            offsetPattern.firstMatch(text, static_cast<std::size_t>(end));
        // The match may not run past the limit extensionLimit gives for result i. This keeps an
        // offset from being taken out of text beyond that bound.
        if (!match || static_cast<std::size_t>(match->end()) >
                          refinersupport::extensionLimit(text, results, i))
            continue;
        const std::optional<int> hours = parseDecimalDigits(match->group(3));
        const std::optional<int> minutes = parseDecimalDigits(match->group(4));
        // Offsets in use run from -12:00 to +14:00.
        if (!hours || !minutes || *hours > 14 || *minutes >= 60)
            continue;
        int offset = *hours * 60 + *minutes;
        if (match->group(2) == u"-")
            offset = -offset;
        // A range's end gets the same offset, so both ends share one zone.
        if (result.end)
            result.end->assign(ComponentUnit::timeZoneOffset, offset);
        result.start.assign(ComponentUnit::timeZoneOffset, offset);
        // Only the text grows. index stays, so the result now ends after the offset.
        result.text += match->group();
        result.tags.insert(TagUnit::extractTimezoneOffsetRefiner);
    }
    return results;
}

} // namespace tarvo::kairos
