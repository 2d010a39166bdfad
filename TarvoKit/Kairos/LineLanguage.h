// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Language.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// What the small words of a line tell about its language: how many English, German, Spanish
// and French function words ("the", "am", "el", "le", ...) it holds. A cheap scan, linear in
// the line, done once per parse.
struct LineLanguage {
    int english = 0;
    int german = 0;
    int spanish = 0;
    int french = 0;

    static LineLanguage of(std::u16string_view text);

    // Whether the line reads as this language rather than English: more of its words than
    // English ones.
    bool readsAs(Language language) const;
    // Whether "4/7" in this line is day first: the line reads as German, Spanish or French, or
    // the preferred language is one of them and the line does not read as English.
    bool dayFirst(std::optional<Language> preferred) const;
};

// The reading of the line being parsed on this thread, set by Kairos::parse for its duration
// (parsers called on their own see the default: English, month first).
class LineContext {
public:
    // The line is read for its language only when a parser asks (few lines hold "4/7").
    LineContext(std::u16string_view text, std::optional<Language> preferred);
    ~LineContext();
    LineContext(const LineContext&) = delete;
    LineContext& operator=(const LineContext&) = delete;

    static bool dayFirstNumericDates();

private:
    const LineContext* m_previous;
    std::u16string_view m_text;
    std::optional<Language> m_preferred;
    mutable std::optional<bool> m_dayFirst;
};

} // namespace tarvo::kairos
