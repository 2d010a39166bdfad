// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text helpers of the date parser. Text is UTF-16 throughout; invalid sequences convert to
// U+FFFD.
namespace tarvo::kairos {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Full Unicode lower and upper case, independent of the locale.
std::u16string toLower(std::u16string_view text);
std::u16string toUpper(std::u16string_view text);

// An optional sign followed by ASCII digits, read base 10; nothing for anything else and for a
// value that does not fit an int.
std::optional<int> parseInteger(std::u16string_view text);

// Decimal digits of any script ("\\d", \p{Nd}: "12", "１２", "١٢") read by their values; nothing
// for anything else and for a value that does not fit an int.
std::optional<int> parseDecimalDigits(std::u16string_view text);

// The text with every unpaired surrogate replaced by U+FFFD (same length, so positions hold),
// or nothing when the text is well-formed UTF-16.
std::optional<std::u16string> withLoneSurrogatesReplaced(std::u16string_view text);

// The number of code units of the code point starting at `index` (2 for a surrogate pair).
std::size_t codePointLength(std::u16string_view text, std::size_t index);

// The text without leading and trailing white space.
std::u16string_view trimmed(std::u16string_view text);

} // namespace tarvo::kairos
