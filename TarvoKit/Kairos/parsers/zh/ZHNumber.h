// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvo::kairos {

// Numbers as Chinese and Japanese dates write them.
class ZHNumber {
public:
    ZHNumber() = delete;

    // The numeral characters: 零〇一二兩两三四五六七八九十廿卅, for a character class.
    static std::u16string_view numerals();

    // Decimal digits of any script ("12", "１２") or numerals: with 十 as tens (十五 15,
    // 二十三 23, 廿一 21, 卅 30), otherwise digit by digit (二〇二七 2027). Nothing for
    // anything else, a misplaced 十, or a value beyond int.
    static std::optional<int> value(std::u16string_view text);

    // Whether the number that starts at `position` continues one just before it: a digit after
    // a digit, a numeral after a numeral ("3月" in "13月", "三月" in "十三月"). Chinese and
    // Japanese have no spaces between words, so only this tells a number's start.
    static bool continuesNumber(std::u16string_view text, std::size_t position);

    // The weekday a character names: 日 or 天 0 (Sunday), 一 1 ... 六 6.
    static std::optional<int> weekday(std::u16string_view character);
};

} // namespace tarvo::kairos
