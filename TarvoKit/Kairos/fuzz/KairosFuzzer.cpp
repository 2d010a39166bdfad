// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target on Kairos::parse. The first input byte picks the configuration, options and
// reference date; the rest is the text, as UTF-8 or as raw UTF-16 units (lone surrogates
// included). Every result must lie inside the text, quote it exactly, come in index order
// without overlapping the one before, begin and end between words (not inside a run of Latin
// letters and digits), and give a date; a repeating one gives its rule.

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Kairos.h"
#include "TarvoKit/Kairos/TextUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tarvo::kairos;

namespace {

Date reference(int which) {
    DateFields fields;
    switch (which) {
    case 0: // an ordinary Wednesday morning
        fields = {2027, 3, 10, 9, 0, 0, 0, 0, 0};
        break;
    case 1: // the day before Berlin moves to summer time
        fields = {2027, 3, 27, 23, 30, 0, 0, 0, 0};
        break;
    case 2: // a quarter past midnight on New Year's Eve
        fields = {2027, 12, 31, 0, 15, 0, 0, 0, 0};
        break;
    default: // 29 February
        fields = {2028, 2, 29, 13, 45, 30, 250, 0, 0};
        break;
    }
    return Calendar::date(fields).value();
}

bool isAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether a result boundary at `position` falls inside a word of Latin letters and digits.
bool cutsWord(const std::u16string& text, int position) {
    const auto at = static_cast<std::size_t>(position);
    return at > 0 && at < text.size() && isAsciiAlnum(text[at - 1]) && isAsciiAlnum(text[at]);
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Calendar::setDefaultTimeZone("Europe/Berlin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    ++data;
    --size;

    std::u16string text;
    if (flags & 0x08) {
        text.resize(size / 2);
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    } else {
        text = toUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    }

    // 0x80 reads the line as on a German desktop (day-first numeric dates).
    Kairos::preferredLanguage = (flags & 0x80)   ? std::optional(Language::german)
                                : (flags & 0x02) ? std::optional(Language::english)
                                                 : std::nullopt;
    Options opt;
    if (flags & 0x04)
        opt[OptionType::forwardDate] = 1;
    if (flags & 0x40)
        opt[OptionType::morning] = 8;
    const Kairos& kairos = (flags & 0x01) ? Kairos::strict() : Kairos::casual();
    const std::vector<ParsedResult> results = kairos.parse(text, reference((flags >> 4) & 3), opt);

    // Results come in order and never overlap.
    int previousEnd = 0;
    for (const ParsedResult& result : results) {
        check(result.index >= previousEnd);
        previousEnd = result.endIndex();
        check(result.endIndex() <= static_cast<int>(text.size()));
        check(text.compare(static_cast<std::size_t>(result.index), result.text.size(),
                           result.text) == 0);
        check(!result.isMoveIndexMode);
        check(!cutsWord(text, result.index) && !cutsWord(text, result.endIndex()));
        (void)result.start.date();
        (void)result.start.isPossibleDate();
        if (result.end)
            (void)result.end->date();
        if (result.recurrence)
            check(result.recurrence->rrule().starts_with("FREQ="));
    }
    return 0;
}
