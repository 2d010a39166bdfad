// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPWeekdayParser.h"

#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language JPWeekdayParser::language() const {
    return Language::japanese;
}

// The lookbehind-free pattern takes a week word only before the weekday, with an optional の
// between, so 来週の金曜日 keeps 来週 in group 1.
std::u16string JPWeekdayParser::pattern() const {
    // Groups: 1 the week, 2 the weekday character, 3 the weekday in kana.
    return uR"((?:(今週|来週|先週|再来週)\s*の?\s*)?(?:([月火水木金土日])(?:曜日|曜)|(げつ|か|すい|もく|きん|ど|にち)ようび))";
}

bool JPWeekdayParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    // Every match has 曜 (kanji form) or ようび (kana form), so text with neither is skipped.
    return text.find(u'曜') != std::u16string_view::npos ||
           text.find(u"ようび") != std::u16string_view::npos;
}

std::optional<ParsedResult> JPWeekdayParser::extract(std::u16string_view, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    static constexpr std::u16string_view characters = u"日月火水木金土";
    int weekday = 0;
    if (match.matched(2)) {
        // The index in 日月火水木金土 is the weekday, Sunday 0: 金 gives 5.
        weekday = static_cast<int>(characters.find(match.group(2)[0]));
    } else {
        // The kana stems are kept in the same Sunday-first order, so the index found is the
        // weekday; か (火) gives 2.
        static constexpr std::u16string_view kana[] = {u"にち", u"げつ", u"か", u"すい",
                                                       u"もく", u"きん", u"ど"};
        for (int i = 0; i < 7; ++i) {
            if (match.group(3) == kana[i])
                weekday = i;
        }
    }
    const std::u16string_view week = match.group(1);
    // Without a week word the modifier is empty, and the weekday is resolved from ref alone.
    const std::u16string_view modifier = week == u"来週"     ? u"next"
                                         : week == u"先週"   ? u"last"
                                         : week == u"再来週" ? u"after next"
                                         : week == u"今週"   ? u"this"
                                                             : u"";
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpWeekdayParser);
    // updateParsedComponent sets the day from the weekday number and the English modifier, counted
    // from ref.
    return updateParsedComponent(std::move(result), ref, weekday, modifier);
}

} // namespace tarvo::kairos
