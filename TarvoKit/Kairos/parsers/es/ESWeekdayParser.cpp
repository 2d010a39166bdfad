// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESWeekdayParser.h"

#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

namespace {

// "este" → this, "pasado" → last, "próximo", "que viene", "siguiente" and "de la semana
// próxima/que viene" → next, "de la semana pasada" → last.
std::u16string_view modifierOf(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded == u"este")
        return u"this";
    if (folded == u"pasado")
        return u"last";
    if (folded.starts_with(u"pr") || folded.starts_with(u"que") || folded.starts_with(u"sig") ||
        folded.find(u"pr") != std::u16string::npos || folded.find(u"que") != std::u16string::npos)
        return u"next";
    if (folded.find(u"pasad") != std::u16string::npos)
        return u"last";
    return {};
}

} // namespace

std::u16string ESWeekdayParser::pattern() const {
    // The modifier stands before the weekday ("el próximo viernes") or after it ("el viernes
    // pasado").
    return uR"((\W|^)(?:(?:\,|\(|\（)\s*)?(?:(este|pasado|pr[oó]ximo)\s*)?()" +
           ESConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(este|pasado|pr[óo]ximo|que\s+viene|siguiente|de\s+la\s+(?:pr[oó]xima\s+semana|semana\s+(?:que\s+viene|pr[oó]xima|pasada))))?(?=\W|$))";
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
