// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

// Text helpers of the English parsers: case folding for word lookups, reading digit groups,
// and the cheap tests parsers use to skip a regex search that cannot succeed.
class ENText {
public:
    ENText() = delete;

    // Full Unicode case folding: the text as the case-insensitive patterns compare it, so
    // "MAY", "ſun" and "ﬁrst" look up "may", "sun" and "first".
    static std::u16string fold(std::u16string_view text);

    // The value of a run of decimal digits of any script (what "\d" matches), base 10; nothing
    // for an empty run, any other character, or a value beyond int.
    static std::optional<int> decimalValue(std::u16string_view digits);

    // Whether the code point just before `position` is a word character ("\w").
    static bool isWordCharacterBefore(std::u16string_view text, std::size_t position);

    // Whether `position` follows a digit and a joining mark (":", "-", ".", ","): what starts
    // there continues a time or another number ("00/6" in "3:00/6").
    static bool continuesNumber(std::u16string_view text, std::size_t position);

    static bool hasAsciiDigit(std::u16string_view text);
    // Any decimal digit of any script.
    static bool hasDecimalDigit(std::u16string_view text);
    // Whether a character at or above `first` occurs (U+3000 and above: CJK symbols, kana and
    // ideographs, among others).
    static bool hasCharacterFrom(std::u16string_view text, char16_t first);
    static bool contains(std::u16string_view text, char16_t c) {
        return text.find(c) != std::u16string_view::npos;
    }
    // False only when none of the lower-case ASCII words can occur in the text under
    // case-insensitive matching (a text holding a character that folds to ASCII letters,
    // such as "ſ", "K" or "ﬁ", always answers true).
    static bool mayContainWord(std::u16string_view text,
                               std::initializer_list<std::string_view> words);
    // Whether the word after `position` (past blanks) is a unit of measure or of time ("h",
    // "min", "kg", "cup", "Stunden", "horas"): "3/4 h" and "1/2 kg" are fractions, not dates.
    static bool isFollowedByUnit(std::u16string_view text, std::size_t position);
    // mayContainWord for the months' three-letter beginnings.
    static bool mayContainMonthName(std::u16string_view text);
    // A month name and a day (digits or an ordinal word) may both occur.
    static bool mayContainMonthNameAndDay(std::u16string_view text);

    // While alive on a thread, the digit and word tests above answer for this text from one
    // scan made here instead of scanning it again for every parser (Kairos::parse holds one
    // for the line it parses). Scopes nest.
    class ScanScope {
    public:
        explicit ScanScope(std::u16string_view text);
        ~ScanScope();
        ScanScope(const ScanScope&) = delete;
        ScanScope& operator=(const ScanScope&) = delete;

    private:
        friend class ENText;
        // Whether this scope scanned exactly `text` (the same characters in memory).
        bool covers(std::u16string_view text) const {
            return text.data() == m_text.data() && text.size() == m_text.size();
        }

        const ScanScope* m_previous;
        std::u16string_view m_text;
        // Whether the lower-cased text may hold the word: false when a character pair of the
        // word does not occur in it.
        bool mayHold(std::string_view word) const;

        // The text lower-cased in ASCII, other characters as '\0'.
        std::string m_lowered;
        // The ASCII characters and pairs of adjacent ASCII characters that occur in it.
        std::bitset<128> m_characters;
        std::bitset<128 * 128> m_pairs;
        bool m_foldsToAsciiLetters = false;
        bool m_asciiDigit = false;
        bool m_decimalDigit = false;
        char16_t m_highest = 0;
    };
};

} // namespace tarvo::kairos
