// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/Language.h"
#include "TarvoKit/Kairos/OptionType.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::kairos {

// Base of all parsers: one regular expression and the reading of its matches. Subclasses
// override pattern() and extract(), and language() when not English; execute() is the scan
// loop shared by all. Parsers hold no state between calls and are safe to share between
// threads.
class Parser {
public:
    explicit Parser(bool strictMode = false);
    virtual ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // The regular expression (ICU syntax, matched case-insensitively). Read once per parser
    // object, so a pattern built from word tables is assembled on first use only.
    virtual std::u16string pattern() const;
    virtual Language language() const;
    // Turns one match into a result, a move-index marker, or nothing (declined).
    virtual std::optional<ParsedResult> extract(std::u16string_view text, Date ref,
                                                const RegexMatch& match, const Options& opt) const;
    // A cheap test whether the pattern can match anywhere in the text; false skips the regex
    // search. Only override where the answer is certain (for example: no digit in the text).
    virtual bool mayMatch(std::u16string_view text) const;

    // Runs the pattern over the text and collects the extracted results in order of discovery.
    std::vector<ParsedResult> execute(std::u16string_view text, Date ref, const Options& opt) const;
    // The same for a text without lone surrogates, run inside the caller's
    // Regex::FullCaseFoldingScope for it (Kairos::parse prepares its line once for all parsers).
    std::vector<ParsedResult> executePrepared(std::u16string_view text, Date ref,
                                              const Options& opt) const;

    bool strictMode() const { return m_strictMode; }

    // A result following the common conventions: index = match start + length of group 1,
    // text = the match without group 1, start = ParsedComponents({}, ref), no tags.
    static ParsedResult resultFromMatch(Date ref, const RegexMatch& match);

private:
    const Regex& regex() const;
    std::vector<ParsedResult> scan(std::u16string_view text, Date ref, const Options& opt) const;

    bool m_strictMode;
    mutable std::once_flag m_regexOnce;
    mutable const Regex* m_regex = nullptr;
};

} // namespace tarvo::kairos
