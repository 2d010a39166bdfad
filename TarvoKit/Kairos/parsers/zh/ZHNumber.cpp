// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

#include "TarvoKit/Kairos/TextUtils.h"

#include <climits>

namespace tarvo::kairos {

namespace {

std::optional<int> numeralDigit(char16_t c) {
    switch (c) {
    case u'零':
    case u'〇':
        return 0;
    case u'一':
        return 1;
    case u'二':
    case u'兩':
    case u'两':
        return 2;
    case u'三':
        return 3;
    case u'四':
        return 4;
    case u'五':
        return 5;
    case u'六':
        return 6;
    case u'七':
        return 7;
    case u'八':
        return 8;
    case u'九':
        return 9;
    default:
        return std::nullopt;
    }
}

} // namespace

std::u16string_view ZHNumber::numerals() {
    return u"零〇一二兩两三四五六七八九十廿卅";
}

std::optional<int> ZHNumber::value(std::u16string_view text) {
    if (text.empty())
        return std::nullopt;
    if (const std::optional<int> digits = parseDecimalDigits(text))
        return digits;
    const bool hasTens = text.find_first_of(u"十廿卅") != std::u16string_view::npos;
    if (!hasTens) {
        long long value = 0;
        for (char16_t c : text) {
            const std::optional<int> digit = numeralDigit(c);
            if (!digit)
                return std::nullopt;
            value = value * 10 + *digit;
            if (value > INT_MAX)
                return std::nullopt;
        }
        return static_cast<int>(value);
    }
    // One tens mark, at most one numeral before 十 and one after the mark.
    int tens = -1;
    int digit = -1;
    for (char16_t c : text) {
        if (c == u'十' || c == u'廿' || c == u'卅') {
            if (tens >= 0 || (digit >= 0 && c != u'十'))
                return std::nullopt;
            tens = c == u'廿' ? 20 : c == u'卅' ? 30 : (digit >= 0 ? digit : 1) * 10;
            digit = -1;
        } else {
            const std::optional<int> d = numeralDigit(c);
            if (!d || digit >= 0)
                return std::nullopt;
            digit = *d;
        }
    }
    return tens + (digit >= 0 ? digit : 0);
}

bool ZHNumber::continuesNumber(std::u16string_view text, std::size_t position) {
    if (position == 0 || position >= text.size())
        return false;
    const auto isDigit = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
    };
    const auto isNumeral = [](char16_t c) {
        return numerals().find(c) != std::u16string_view::npos;
    };
    const char16_t before = text[position - 1];
    const char16_t first = text[position];
    return (isDigit(first) && isDigit(before)) || (isNumeral(first) && isNumeral(before));
}

std::optional<int> ZHNumber::weekday(std::u16string_view character) {
    if (character == u"日" || character == u"天")
        return 0;
    if (character.size() != 1)
        return std::nullopt;
    const std::optional<int> digit = numeralDigit(character[0]);
    if (!digit || *digit < 1 || *digit > 6 || character[0] == u'兩' || character[0] == u'两')
        return std::nullopt;
    return digit;
}

} // namespace tarvo::kairos
