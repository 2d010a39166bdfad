// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Parser.h"

#include "TarvoKit/Kairos/TextUtils.h"

namespace tarvo::kairos {

// The flag is only read in scan(), where it drops any result whose start, or end when present, is
// not a possible date on the calendar.
Parser::Parser(bool strictMode)
    : m_strictMode(strictMode) {}

Parser::~Parser() = default;

std::u16string Parser::pattern() const {
    return {};
}

Language Parser::language() const {
    return Language::english;
}

// The base declines every match, so scan() steps one character past each match and collects
// nothing.
std::optional<ParsedResult> Parser::extract(std::u16string_view, Date, const RegexMatch&,
                                            const Options&) const {
    return std::nullopt;
}

// Returning true makes execute() and executePrepared() always run the regex search unless a
// subclass overrides this.
bool Parser::mayMatch(std::u16string_view) const {
    return true;
}

const Regex& Parser::regex() const {
    // The first caller on any thread builds pattern() and looks it up in the process-wide cache of
    // Regex::shared(); later calls reuse the pointer, which the cache owns for the whole process.
    std::call_once(m_regexOnce, [this] { m_regex = &Regex::shared(pattern()); });
    return *m_regex;
}

std::vector<ParsedResult> Parser::execute(std::u16string_view text, Date ref,
                                          const Options& opt) const {
    std::vector<ParsedResult> results;
    if (!mayMatch(text))
        return results;
    const std::optional<std::u16string> repaired = withLoneSurrogatesReplaced(text);
    // When the input holds a lone surrogate, the search runs on the repaired copy, and each
    // result's text is then cut from the original at the result's index with the same length,
    // while its components stay those read from the copy.
    if (repaired) {
        // The regex engine cannot search ill-formed text; results still quote the input.
        results = execute(*repaired, ref, opt);
        for (ParsedResult& result : results) {
            result.text = std::u16string(
                text.substr(static_cast<std::size_t>(result.index), result.text.size()));
        }
        return results;
    }
    // For a text needing full case folding, every Regex on this thread matches with ICU until
    // scan() returns; executePrepared() leaves this out because its caller holds the scope.
    const Regex::FullCaseFoldingScope caseFolding(text);
    return scan(text, ref, opt);
}

std::vector<ParsedResult> Parser::executePrepared(std::u16string_view text, Date ref,
                                                  const Options& opt) const {
    if (!mayMatch(text))
        return {};
    return scan(text, ref, opt);
}

std::vector<ParsedResult> Parser::scan(std::u16string_view text, Date ref,
                                       const Options& opt) const {
    std::vector<ParsedResult> results;
    const Regex& re = regex();
    std::size_t startIndex = 0;
    std::optional<RegexMatch> match = re.firstMatch(text, startIndex);
    while (match) {
        std::optional<ParsedResult> result = extract(text, ref, *match, opt);
        long long next = 0;
        // Declined: move on by one character (a surrogate pair is one).
        const long long oneOn =
            match->start() + static_cast<long long>(codePointLength(text, match->start()));
        if (!result) {
            next = oneOn;
        } else if (result->isMoveIndexMode) {
            // A move-index marker sets the next search start itself, before or after the match.
            next = result->index;
        } else {
            next = result->endIndex();
            // The strict configuration keeps only dates the calendar has as written.
            if (!m_strictMode ||
                (result->start.isPossibleDate() && (!result->end || result->end->isPossibleDate())))
                results.push_back(std::move(*result));
        }
        // A result that does not move past the search start would repeat the same match forever.
        if (next <= static_cast<long long>(startIndex))
            next = oneOn;
        // No search starts at the end of the text, so an empty match there is never tried.
        if (next >= static_cast<long long>(text.size()))
            break;
        startIndex = static_cast<std::size_t>(next);
        match = re.firstMatch(text, startIndex);
    }
    return results;
}

ParsedResult Parser::resultFromMatch(Date ref, const RegexMatch& match) {
    // Group 1 is a leading part that the result leaves out. Example: "on Friday" at 3 with group 1
    // "on " gives index 6 and text "Friday"; an unmatched group 1 has length 0 and keeps the whole
    // match.
    const int prefix = match.length(1);
    return ParsedResult(ref, match.start() + prefix,
                        std::u16string(match.group().substr(static_cast<std::size_t>(prefix))));
}

} // namespace tarvo::kairos
