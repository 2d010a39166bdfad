// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Accented and unaccented spellings are separate keys. Easter offsets count days from Easter
// Sunday, so viernes santo is two days before it and pentecostés 49 days after. Día de la madre
// passes month 5 and weekday 0 (Sunday in the weekday table), which is the first Sunday of May
// named in the class comment.
const HolidayTable& table() {
    static const HolidayTable holidays{
        {u"nochebuena", HolidayRule::fixed(12, 24)},
        {u"navidad", HolidayRule::fixed(12, 25)},
        {u"nochevieja", HolidayRule::fixed(12, 31)},
        {u"año nuevo", HolidayRule::fixed(1, 1)},
        {u"ano nuevo", HolidayRule::fixed(1, 1)},
        {u"día de reyes", HolidayRule::fixed(1, 6)},
        {u"dia de reyes", HolidayRule::fixed(1, 6)},
        {u"reyes magos", HolidayRule::fixed(1, 6)},
        {u"san valentín", HolidayRule::fixed(2, 14)},
        {u"san valentin", HolidayRule::fixed(2, 14)},
        {u"día de los enamorados", HolidayRule::fixed(2, 14)},
        {u"halloween", HolidayRule::fixed(10, 31)},
        {u"todos los santos", HolidayRule::fixed(11, 1)},
        {u"día de muertos", HolidayRule::fixed(11, 2)},
        {u"día de la hispanidad", HolidayRule::fixed(10, 12)},
        {u"san josé", HolidayRule::fixed(3, 19)},
        {u"día del padre", HolidayRule::fixed(3, 19)},
        {u"dia del padre", HolidayRule::fixed(3, 19)},
        {u"pascua", HolidayRule::easter(0)},
        {u"domingo de pascua", HolidayRule::easter(0)},
        {u"domingo de resurrección", HolidayRule::easter(0)},
        {u"viernes santo", HolidayRule::easter(-2)},
        {u"jueves santo", HolidayRule::easter(-3)},
        {u"lunes de pascua", HolidayRule::easter(1)},
        {u"pentecostés", HolidayRule::easter(49)},
        {u"día de la madre", HolidayRule::nthWeekday(5, 0, 1)},
        {u"dia de la madre", HolidayRule::nthWeekday(5, 0, 1)},
        {u"año nuevo chino", HolidayRule::lunar(1, 1)},
    };
    return holidays;
}

} // namespace

Language ESHolidayParser::language() const {
    return Language::spanish;
}

std::u16string ESHolidayParser::pattern() const {
    // Group 2 is the alternation built from the table's names and group 1 is the leading boundary.
    // The lookahead requires a non-word character or the end after the name, so "navidades" does
    // not match as "navidad".
    return uR"((\W|^)()" + holidayGroup(table()) + uR"()(?=\W|$))";
}

bool ESHolidayParser::mayMatch(std::u16string_view text) const {
    // Some names hold a letter outside ASCII ("año", "épiphanie"): look for any accented one.
    for (const char16_t c : text) {
        // The range runs from À to the end of Latin Extended-A, so any accented letter lets the
        // regex run. This is only a cheap filter; the regex still decides what matches.
        if (c >= 0xC0 && c <= 0x17F)
            return true;
    }
    return ENText::mayContainWord(text, {"ano", "dia", "domi", "hall", "juev", "lune", "navi",
                                         "noch", "pasc", "pent", "reye", "san", "todo", "vier"});
}

std::optional<ParsedResult> ESHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // holidayRule looks the matched name up in the table. holidayNamesTheDay then gets the name's
    // span in the full text and the language, and a false answer drops the match even when the
    // name is known.
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::spanish))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esHolidayParser);
    // The tag is added before holidayResult works out the day from ref and the rule.
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
