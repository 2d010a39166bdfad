// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include "TarvoKit/Kairos/Regex.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <climits>

namespace tarvo::kairos {

namespace {

// The characters whose case folding or case mapping yields ASCII letters (all of them, as ICU
// 72 reports): ß, İ, ı, ŉ, ſ, ǰ, ẖ–ẚ, ẞ, the Kelvin sign and the Latin ligatures ﬀ–ﬆ.
bool foldsToAsciiLetters(char16_t c) {
    return c == 0x00DF || c == 0x0130 || c == 0x0131 || c == 0x0149 || c == 0x017F || c == 0x01F0 ||
           (c >= 0x1E96 && c <= 0x1E9A) || c == 0x1E9E || c == 0x212A ||
           (c >= 0xFB00 && c <= 0xFB06);
}

// Walks by code point so a digit outside the BMP is read whole; ASCII is tested directly, and ICU
// is asked only for other characters.
bool containsDecimalDigit(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (c < 0x80) {
            if (c >= '0' && c <= '9')
                return true;
        } else if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
            return true;
        }
    }
    return false;
}

// The innermost live ScanScope on this thread, or null; each scope saves the one it replaced.
thread_local const ENText::ScanScope* tScan = nullptr;

} // namespace

ENText::ScanScope::ScanScope(std::u16string_view text)
    : m_previous(tScan)
    , m_text(text) {
    m_lowered.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        m_highest = std::max(m_highest, c);
        if (c < 0x80) {
            // Only A–Z are lowered, so each ASCII unit maps to one byte and index i in m_lowered
            // stays index i in the text.
            const auto lower = static_cast<unsigned char>(c >= u'A' && c <= u'Z' ? c + 32 : c);
            m_lowered[i] = static_cast<char>(lower);
            m_characters.set(lower);
            // A pair is recorded only when both characters are ASCII; index is first * 128 +
            // second, so "ma" sets bit 109 * 128 + 97 = 14049.
            if (i > 0 && m_lowered[i - 1] != '\0')
                m_pairs.set(static_cast<unsigned char>(m_lowered[i - 1]) * 128U + lower);
            m_asciiDigit = m_asciiDigit || (c >= u'0' && c <= u'9');
        } else {
            // Non-ASCII positions become '\0', so no ASCII word found in m_lowered spans them.
            m_lowered[i] = '\0';
            m_foldsToAsciiLetters = m_foldsToAsciiLetters || foldsToAsciiLetters(c);
        }
    }
    // The all-script digit scan runs only when no ASCII digit was found.
    m_decimalDigit = m_asciiDigit || containsDecimalDigit(text);
    // Becomes the scope the helpers consult; the destructor restores the saved pointer, so scopes
    // must end in reverse order of creation.
    tScan = this;
}

ENText::ScanScope::~ScanScope() {
    tScan = m_previous;
}

// Only the first and last pairs are tested: "may" needs "ma" and "ay". False means the word cannot
// occur; true only that it may. A one-letter word needs its character, and an empty word always
// may.
bool ENText::ScanScope::mayHold(std::string_view word) const {
    const auto pair = [&](std::size_t at) {
        return m_pairs.test(static_cast<unsigned char>(word[at]) * 128U +
                            static_cast<unsigned char>(word[at + 1]));
    };
    if (word.size() < 2)
        return word.empty() || m_characters.test(static_cast<unsigned char>(word[0]));
    return pair(0) && pair(word.size() - 2);
}

// ASCII text is lowered in place; any non-ASCII unit switches to ICU full folding, which can
// lengthen the text ("ß" to "ss"), hence a buffer of three units per input unit plus slack. On
// failure the input comes back unfolded.
std::u16string ENText::fold(std::u16string_view text) {
    std::u16string out(text);
    bool ascii = true;
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 32);
        else if (c >= 0x80)
            ascii = false;
    }
    if (ascii)
        return out;
    out.assign(text.size() * 3 + 4, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(out.data(), static_cast<int32_t>(out.size()), text.data(),
                      static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return std::u16string(text);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<int> ENText::decimalValue(std::u16string_view digits) {
    if (digits.empty())
        return std::nullopt;
    // The value grows in a long long and is checked after each digit, so "2147483648" is refused
    // instead of overflowing int.
    long long value = 0;
    std::size_t i = 0;
    while (i < digits.size()) {
        UChar32 c;
        U16_NEXT(digits.data(), i, digits.size(), c);
        const int digit = u_charDigitValue(c);
        // The character must be of category Nd and have a digit value, so "٣" counts as 3 while a
        // letter or sign ends the read.
        if (digit < 0 || u_charType(c) != U_DECIMAL_DIGIT_NUMBER)
            return std::nullopt;
        value = value * 10 + digit;
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

bool ENText::isWordCharacterBefore(std::u16string_view text, std::size_t position) {
    // Position 0 has nothing before it, and a position past the end is refused.
    if (position == 0 || position > text.size())
        return false;
    std::size_t begin = position - 1;
    // Steps back over a surrogate pair so a supplementary-plane letter is tested whole.
    if (U16_IS_TRAIL(text[begin]) && begin > 0 && U16_IS_LEAD(text[begin - 1]))
        --begin;
    // Uses the regex engine's "\w", so the answer agrees with the parsers' patterns.
    static const Regex& word = Regex::shared(u"^\\w");
    return word.matches(text.substr(begin, position - begin));
}

bool ENText::mayContainMonthName(std::u16string_view text) {
    return mayContainWord(
        text, {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"});
}

bool ENText::mayContainMonthNameAndDay(std::u16string_view text) {
    // "th" catches ordinals such as "fourth" or "fifth" when no digit occurs.
    return mayContainMonthName(text) &&
           (hasAsciiDigit(text) || mayContainWord(text, {"first", "second", "third", "th"}));
}

bool ENText::continuesNumber(std::u16string_view text, std::size_t position) {
    if (position < 2 || position > text.size())
        return false;
    // For "3:00/6" at position 2: text[1] is ":" and text[0] is "3", so true. Only ASCII digits
    // count.
    const char16_t joiner = text[position - 1];
    const char16_t digit = text[position - 2];
    return (joiner == u':' || joiner == u'-' || joiner == u'.' || joiner == u',') &&
           digit >= u'0' && digit <= u'9';
}

bool ENText::hasAsciiDigit(std::u16string_view text) {
    // A scope answers only for the very same view (same pointer and length); a substring or copy
    // is scanned again.
    if (tScan && tScan->covers(text))
        return tScan->m_asciiDigit;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

bool ENText::hasCharacterFrom(std::u16string_view text, char16_t first) {
    // m_highest is the largest UTF-16 unit, so some unit is at or above first exactly when it is.
    if (tScan && tScan->covers(text))
        return tScan->m_highest >= first;
    return std::any_of(text.begin(), text.end(), [first](char16_t c) { return c >= first; });
}

bool ENText::hasDecimalDigit(std::u16string_view text) {
    if (tScan && tScan->covers(text))
        return tScan->m_decimalDigit;
    return containsDecimalDigit(text);
}

bool ENText::mayContainWord(std::u16string_view text,
                            std::initializer_list<std::string_view> words) {
    // Under a scope, a character that folds to ASCII letters makes the answer true outright;
    // otherwise the pair test rejects most words before the substring search.
    if (tScan && tScan->covers(text)) {
        if (tScan->m_foldsToAsciiLetters)
            return true;
        const std::string_view haystack(tScan->m_lowered);
        for (std::string_view word : words) {
            if (tScan->mayHold(word) && haystack.find(word) != std::string_view::npos)
                return true;
        }
        return false;
    }
    // Called for every parser on every keystroke: lower-case into a stack buffer when it fits.
    constexpr std::size_t bufferSize = 256;
    char buffer[bufferSize];
    std::string heapBuffer;
    char* lowered = buffer;
    if (text.size() > bufferSize) {
        heapBuffer.resize(text.size());
        lowered = heapBuffer.data();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80)
            lowered[i] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + 32 : c);
        else if (foldsToAsciiLetters(c))
            return true;
        else
            lowered[i] = '\0';
    }
    const std::string_view haystack(lowered, text.size());
    for (std::string_view word : words) {
        if (haystack.find(word) != std::string_view::npos)
            return true;
    }
    return false;
}

bool ENText::isFollowedByUnit(std::u16string_view text, std::size_t position) {
    std::size_t start = position;
    // Only spaces and tabs are skipped, not line breaks.
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    std::size_t end = start;
    // Reads at most 12 ASCII letters; no listed unit is longer.
    while (end < text.size() && end - start < 12 &&
           ((text[end] >= u'a' && text[end] <= u'z') || (text[end] >= u'A' && text[end] <= u'Z')))
        ++end;
    // No letters means no unit; a lower-case letter at end only follows a run cut at 12 letters, a
    // longer word that is refused.
    if (end == start || (end < text.size() && text[end] >= u'a' && text[end] <= u'z'))
        return false;
    static constexpr std::u16string_view units[] = {
        u"h",       u"hr",   u"hrs",    u"hour",    u"hours",  u"min",   u"mins",   u"minute",
        u"minutes", u"std",  u"stunde", u"stunden", u"hora",   u"horas", u"heure",  u"heures",
        u"kg",      u"g",    u"mg",     u"lb",      u"lbs",    u"oz",    u"l",      u"ml",
        u"cup",     u"cups", u"tsp",    u"tbsp",    u"inch",   u"in",    u"cm",     u"mm",
        u"km",      u"mi",   u"mile",   u"miles",   u"liter",  u"litre", u"liters", u"pound",
        u"pounds",  u"taza", u"tazas",  u"tasse",   u"tasses", u"tasse"};
    // Folded so "Hours", "KG" or "Std" match the lower-case list.
    const std::u16string word = fold(text.substr(start, end - start));
    for (const std::u16string_view unit : units) {
        if (word == unit)
            return true;
    }
    return false;
}

} // namespace tarvo::kairos
