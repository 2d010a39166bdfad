// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHDeadlineFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHConstants.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

namespace {

std::optional<ENTimeUnit> unitOf(std::u16string_view unit) {
    const auto has = [&](std::u16string_view characters) {
        return unit.find_first_of(characters) != std::u16string_view::npos;
    };
    if (has(u"秒"))
        return ENTimeUnit::second;
    if (has(u"分"))
        return ENTimeUnit::minute;
    if (has(u"時时鐘钟"))
        return ENTimeUnit::hour;
    if (has(u"日天"))
        return ENTimeUnit::day;
    if (has(u"星禮礼週周"))
        return ENTimeUnit::week;
    if (has(u"月"))
        return ENTimeUnit::month;
    if (has(u"年"))
        return ENTimeUnit::year;
    return std::nullopt;
}

} // namespace

std::u16string ZHDeadlineFormatParser::pattern() const {
    // Groups: 1 quantity, 2 unit. A measure word may stand between them (3個月後, 两个星期内).
    // Bounded runs keep the search linear in long runs of digits or numerals.
    return u"(\\d{1,6}|" + ZHConstants::numeralClass() +
           uR"({1,4}|半|幾|几)\s*(?:個|个)?\s*(秒(?:鐘|钟)?|分鐘|分钟|小時|小时|鐘頭|钟头|鐘|钟|日|天|星期|禮拜|礼拜|週|周|月|年)\s*(?:(?:之|過|过|以)?後|(?:之|以)?(?:內|内)|(?:之|過|过|以)?后))";
}

bool ZHDeadlineFormatParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find_first_of(u"後后內内") != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHDeadlineFormatParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    if (ZHNumber::continuesNumber(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::u16string_view amount = match.group(1);
    std::optional<ENQuantity> quantity;
    if (amount == u"半") {
        quantity = ENQuantity::half();
    } else if (amount == u"幾" || amount == u"几") {
        quantity = ENQuantity::of(3);
    } else if (const std::optional<int> value = ZHNumber::value(amount)) {
        quantity = ENQuantity::of(*value);
    }
    const std::optional<ENTimeUnit> unit = unitOf(match.group(2));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = wholeMatchResult(ref, match);
    if (!applyDeadline(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::zhHantDeadlineFormatParser);
    return result;
}

} // namespace tarvo::kairos
