// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

const HolidayTable& table() {
    // Built once, on first use. Several spellings share one rule, such as "ostern" and
    // "ostersonntag", or "himmelfahrt", "christi himmelfahrt" and "vatertag". Every name is lower
    // case. The same table feeds the pattern's alternation and the lookup in extract. A new name
    // therefore needs only an entry here, plus a stem in mayMatch unless it starts with a listed
    // stem or holds a non-ASCII letter.
    static const HolidayTable holidays{
        {u"heiligabend", HolidayRule::fixed(12, 24)},
        {u"heiliger abend", HolidayRule::fixed(12, 24)},
        {u"weihnachten", HolidayRule::fixed(12, 25)},
        {u"erster weihnachtstag", HolidayRule::fixed(12, 25)},
        {u"zweiter weihnachtstag", HolidayRule::fixed(12, 26)},
        {u"silvester", HolidayRule::fixed(12, 31)},
        {u"neujahr", HolidayRule::fixed(1, 1)},
        {u"neujahrstag", HolidayRule::fixed(1, 1)},
        {u"valentinstag", HolidayRule::fixed(2, 14)},
        {u"halloween", HolidayRule::fixed(10, 31)},
        {u"nikolaus", HolidayRule::fixed(12, 6)},
        {u"nikolaustag", HolidayRule::fixed(12, 6)},
        {u"tag der deutschen einheit", HolidayRule::fixed(10, 3)},
        {u"reformationstag", HolidayRule::fixed(10, 31)},
        {u"allerheiligen", HolidayRule::fixed(11, 1)},
        {u"heilige drei könige", HolidayRule::fixed(1, 6)},
        {u"ostern", HolidayRule::easter(0)},
        {u"ostersonntag", HolidayRule::easter(0)},
        {u"karfreitag", HolidayRule::easter(-2)},
        {u"gründonnerstag", HolidayRule::easter(-3)},
        {u"ostermontag", HolidayRule::easter(1)},
        {u"rosenmontag", HolidayRule::easter(-48)},
        {u"aschermittwoch", HolidayRule::easter(-46)},
        {u"christi himmelfahrt", HolidayRule::easter(39)},
        {u"himmelfahrt", HolidayRule::easter(39)},
        {u"vatertag", HolidayRule::easter(39)},
        {u"pfingsten", HolidayRule::easter(49)},
        {u"pfingstsonntag", HolidayRule::easter(49)},
        {u"pfingstmontag", HolidayRule::easter(50)},
        {u"fronleichnam", HolidayRule::easter(60)},
        {u"muttertag", HolidayRule::nthWeekday(5, 0, 2)},
        {u"chinesisches neujahr", HolidayRule::lunar(1, 1)},
    };
    return holidays;
}

} // namespace

Language DEHolidayParser::language() const {
    return Language::german;
}

std::u16string DEHolidayParser::pattern() const {
    // The second capture wraps the whole name alternation, so group 2 is exactly the holiday name
    // that extract looks up. The lookahead requires a non-word character or the end of the text
    // after the name.
    return uR"((\W|^)()" + holidayGroup(table()) + uR"()(?=\W|$))";
}

bool DEHolidayParser::mayMatch(std::u16string_view text) const {
    // Some names start with a letter outside ASCII ("año", "épiphanie"): look for any.
    for (const char16_t c : text) {
        if (c >= 0x80)
            return true;
    }
    // Every table name except "gründonnerstag" begins with one of these stems; that one reaches
    // the parser only through the non-ASCII scan above, because of its "ü".
    return ENText::mayContainWord(text,
                                  {"alle", "asch", "chin", "chri", "erst", "fron", "hall", "heil",
                                   "himm", "karf", "mutt", "neuj", "niko", "oste", "pfin", "refo",
                                   "rose", "silv", "tag",  "vale", "vate", "weih", "zwei"});
}

std::optional<ParsedResult> DEHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // The rule is found from the group-2 text, and the name's span in the full text goes to
    // holidayNamesTheDay. If that returns false, the match is dropped even though the name is
    // known.
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::german))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::deHolidayParser);
    // The tag is set before holidayResult turns the rule into a date relative to ref.
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
