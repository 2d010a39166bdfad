// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESWeekdayParser.h"

#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

namespace {

// "este" → this, "pasado" → last, "próximo" → next.
std::u16string_view modifierOf(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded == u"este")
        return u"this";
    if (folded == u"pasado")
        return u"last";
    if (folded.starts_with(u"pr"))
        return u"next";
    return {};
}

} // namespace

std::u16string ESWeekdayParser::pattern() const {
    // The modifier stands before the weekday ("el próximo viernes") or after it ("el viernes
    // pasado").
    return uR"((\W|^)(?:(?:\,|\(|\（)\s*)?(?:(este|pasado|pr[oó]ximo)\s*)?()" +
           ESConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(este|pasado|pr[óo]ximo))?(?=\W|$))";
}

bool ESWeekdayParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"dom", "lun", "mar", "mi", "jue", "vie", "s"});
}

std::optional<ParsedResult> ESWeekdayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    return readWeekday(text, ref, match, ESConstants::weekdays(), TagUnit::esWeekdayParser,
                       modifierOf);
}

} // namespace tarvo::kairos
