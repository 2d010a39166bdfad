// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/TextUtils.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <climits>

namespace tarvo::kairos {

namespace {

// Empty text also counts as ASCII. Such text is case-mapped by shifting A-Z or a-z by 32, without
// calling ICU.
bool isAscii(std::u16string_view text) {
    for (char16_t c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

template <typename Convert>
std::u16string convertCase(std::u16string_view text, Convert convert) {
    // Eight spare units allow for case mapping that lengthens the text, as the German sharp s does
    // when uppercased to two letters.
    std::u16string out(text.size() + 8, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = convert(out.data(), static_cast<int32_t>(out.size()), text.data(),
                                       static_cast<int32_t>(text.size()), "", &status);
        // On overflow ICU reports the length it needs. The buffer is resized to exactly that and
        // the second attempt should fit; if it fails too, the loop ends and the text comes back
        // unchanged.
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(length), u'\0');
            continue;
        }
        // Any other ICU failure also returns the input unchanged rather than an empty string.
        if (U_FAILURE(status))
            return std::u16string(text);
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
    return std::u16string(text);
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    // One unit per byte is enough, because no code point takes more UTF-16 units than UTF-8 bytes:
    // 1 byte gives 1 unit and 4 bytes give 2.
    std::u16string out(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    // Failure yields an empty string, which callers cannot tell apart from empty input.
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    // Three bytes per unit covers the worst case: a BMP unit or a lone surrogate (as U+FFFD) needs
    // at most 3 bytes, and a pair of 2 units needs 4.
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::u16string toLower(std::u16string_view text) {
    if (isAscii(text)) {
        std::u16string out(text);
        for (char16_t& c : out) {
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + 32);
        }
        return out;
    }
    return convertCase(text, u_strToLower);
}

std::u16string toUpper(std::u16string_view text) {
    if (isAscii(text)) {
        std::u16string out(text);
        for (char16_t& c : out) {
            if (c >= u'a' && c <= u'z')
                c = static_cast<char16_t>(c - 32);
        }
        return out;
    }
    return convertCase(text, u_strToUpper);
}

std::optional<int> parseInteger(std::u16string_view text) {
    bool negative = false;
    // Only one leading sign is taken. A bare "+" or "-" is rejected by the empty check that
    // follows.
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound INT_MAX + 1 lets "-2147483648" through, while the check after negation rejects
        // "+2147483648". Stopping at the bound also keeps long long from overflowing on long digit
        // runs.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parseDecimalDigits(std::u16string_view text) {
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    // U16_NEXT advances i by one or two units, so a supplementary-plane digit is read whole. A
    // lone surrogate comes back as itself and fails the digit test.
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, text.size(), c);
        const int32_t digit = u_charDigitValue(c);
        if (digit < 0 || u_charType(c) != U_DECIMAL_DIGIT_NUMBER)
            return std::nullopt;
        // For "１２" the digit values 1 and 2 give 1*10+2 = 12.
        value = value * 10 + digit;
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<std::u16string> withLoneSurrogatesReplaced(std::u16string_view text) {
    // Stays empty until the first lone surrogate, so well-formed text is never copied.
    std::optional<std::u16string> repaired;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A valid pair is skipped whole, so its trail unit is not taken for a lone one on the next
        // step.
        if (U16_IS_LEAD(c) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
            ++i;
            continue;
        }
        // The copy is made from the whole text, so index i means the same unit in both and the
        // length never changes.
        if (U16_IS_SURROGATE(c)) {
            if (!repaired)
                repaired.emplace(text);
            (*repaired)[i] = u'\uFFFD';
        }
    }
    return repaired;
}

std::size_t codePointLength(std::u16string_view text, std::size_t index) {
    // An index at or past the end yields 1 without reading the text, because the bounds test comes
    // first.
    if (index + 1 < text.size() && U16_IS_LEAD(text[index]) && U16_IS_TRAIL(text[index + 1]))
        return 2;
    return 1;
}

std::u16string_view trimmed(std::u16string_view text) {
    // u_isUWhiteSpace tests the Unicode White_Space property per unit, so a no-break space is
    // trimmed as well as ASCII blanks.
    auto isSpace = [](char16_t c) { return u_isUWhiteSpace(c); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace tarvo::kairos
