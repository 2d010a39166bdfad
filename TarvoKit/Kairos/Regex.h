// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

class Regex;

// Most capture groups a Kairos pattern may have.
inline constexpr std::size_t regexMaxGroups = 15;

// One match of a Regex: the whole match is group 0. A group that did not take part in the
// match is "unmatched" (start() is -1); a group that matched nothing is matched and empty.
class RegexMatch {
public:
    std::size_t groupCount() const { return m_groupCount; }
    bool matched(std::size_t group) const {
        return group <= m_groupCount && m_ranges[group].first >= 0;
    }
    // UTF-16 offset in the full text, -1 when the group is unmatched.
    int start(std::size_t group = 0) const { return matched(group) ? m_ranges[group].first : -1; }
    int end(std::size_t group = 0) const { return matched(group) ? m_ranges[group].second : -1; }
    int length(std::size_t group = 0) const {
        return matched(group) ? m_ranges[group].second - m_ranges[group].first : 0;
    }
    // The group's text; empty when unmatched.
    std::u16string_view group(std::size_t group = 0) const;
    // The text the match was found in.
    std::u16string_view text() const { return m_text; }

private:
    friend class Regex;
    std::u16string_view m_text;
    std::size_t m_groupCount = 0;
    std::array<std::pair<int, int>, regexMaxGroups + 1> m_ranges{};
};

// A regular expression in ICU syntax, matched case-insensitively on UTF-16 text with Unicode
// semantics, giving ICU's results. Matching runs on PCRE2 (16-bit, JIT) with "\w", "\W", "\s"
// and "\S" rewritten to ICU's sets (combining marks are word characters, "²" is not) and ICU's
// line terminators for "$". ICU matches literal text with full case folding ("first" matches
// "ﬁrst", "ss" matches "ß"), which PCRE2 cannot; inside a FullCaseFoldingScope for such a text,
// and for patterns that contain such characters, ICU's own regex engine matches instead.
// Immutable after construction and safe to use from several threads at once.
class Regex {
public:
    // Compiles the pattern (to machine code on its first search); throws std::logic_error when
    // it does not compile (a programming error) or has more than maxGroups capture groups.
    explicit Regex(std::u16string_view pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // The first match in text[from, end), searched as if that range were the whole subject:
    // "^" matches at `from` and no part of the pattern sees the characters before it.
    // Positions in the match count from the start of `text`. A search that exceeds the step
    // limit (pathological backtracking, proportional to the subject's length) gives no match.
    std::optional<RegexMatch> firstMatch(std::u16string_view text, std::size_t from = 0) const;
    bool matches(std::u16string_view text) const { return firstMatch(text).has_value(); }

    std::size_t groupCount() const { return m_groupCount; }

    // The regex compiled once per process for this pattern (shared, never freed).
    static const Regex& shared(std::u16string_view pattern);

    // Whether the text holds a character whose full case folding is longer than its simple
    // one (ß, ﬁ, İ, ...), so that only ICU's engine gives ICU's result.
    static bool needsFullCaseFolding(std::u16string_view text);

    // While alive on a thread, and when constructed for a text that needs full case folding,
    // every Regex on this thread matches with ICU's engine. Scopes nest.
    class FullCaseFoldingScope {
    public:
        explicit FullCaseFoldingScope(std::u16string_view text);
        ~FullCaseFoldingScope();
        FullCaseFoldingScope(const FullCaseFoldingScope&) = delete;
        FullCaseFoldingScope& operator=(const FullCaseFoldingScope&) = delete;

    private:
        bool m_previous;
    };

    static constexpr std::size_t maxGroups = regexMaxGroups;

private:
    std::optional<RegexMatch> icuFirstMatch(std::u16string_view text, std::size_t from) const;
    const void* icuPattern() const;

    std::u16string m_pattern;
    void* m_code = nullptr; // pcre2_code_16
    mutable std::once_flag m_jitOnce;
    std::size_t m_groupCount = 0;
    bool m_alwaysIcu = false;
    mutable std::once_flag m_icuOnce;
    mutable void* m_icuPattern = nullptr; // icu::RegexPattern
};

} // namespace tarvo::kairos
