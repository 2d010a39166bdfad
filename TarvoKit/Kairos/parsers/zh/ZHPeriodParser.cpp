// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

Language ZHPeriodParser::language() const {
    return Language::chinese;
}

std::u16string ZHPeriodParser::pattern() const {
    // Groups: 1 本/这/下 before the period, 2 the period, 3 a day of the month before 号, 4
    // 本/下/上 before 季度, 5 a quarter's number (第三季度).
    const std::u16string numerals = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    return uR"((本|这|這|今|下|下个|下個|明)?(月底|月末|年底|年末|周末|週末)|(\d{1,2}|)" +
           numerals +
           uR"({1,3})(?:号|號)|(本|这|這|下|下个|下個|上|上个|上個)季度|第([1-4一二三四])(?:个|個)?季度)";
}

bool ZHPeriodParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'底') != std::u16string_view::npos ||
           text.find(u'季') != std::u16string_view::npos ||
           text.find(u'末') != std::u16string_view::npos ||
           text.find(u'号') != std::u16string_view::npos ||
           text.find(u'號') != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHPeriodParser::extract(std::u16string_view text, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    static const CjkPeriodSyntax syntax{
        .tag = TagUnit::zhHantPeriodParser,
        .periodsAhead =
            [](std::u16string_view word) {
                return word.starts_with(u"下") || word == u"明" ? 1 : 0;
            },
        .quartersAhead =
            [](std::u16string_view word) {
                return word.starts_with(u"下") ? 1 : word.starts_with(u"上") ? -1 : 0;
            },
    };
    return readCjkPeriod(text, ref, match, syntax);
}

} // namespace tarvo::kairos
