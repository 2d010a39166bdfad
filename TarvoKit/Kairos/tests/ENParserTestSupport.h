// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/TextUtils.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tarvo::kairos::test {

// The local wall time of an instant, "2027-03-11 17:00:00".
inline std::string localText(Date date) {
    const DateFields f = Calendar::fields(date);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day,
                  f.hour, f.minute, f.second);
    return buffer;
}

// The known components, "year=2027 month=3 day=11", in component order.
inline std::string knownText(const ParsedComponents& components) {
    std::string out;
    for (const auto& [unit, value] : components.knownValues()) {
        if (!out.empty())
            out += ' ';
        out += std::string(toString(unit)) + '=' + std::to_string(value);
    }
    return out;
}

// "2027-03-10 09:00" as an instant in the current zone.
inline Date at(const std::string& local) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    std::sscanf(local.c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
    return localDate(year, month, day, hour, minute);
}

// One expected reading of a parser: the text found in `text` read against `ref`. An index of
// -1 means the parser finds nothing.
struct ParserCase {
    std::string text;
    std::string ref;
    int index = -1;
    std::string found = {};
    std::string start = {}; // local date-time of the start
    std::string known = {}; // the start's known components
    std::string end = {};   // local date-time of the end; empty when there is none
};

inline void expectReadings(const Parser& parser, const std::vector<ParserCase>& cases,
                           const Options& opt = {}) {
    for (const ParserCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" at " + c.ref);
        const std::vector<ParsedResult> results = parser.execute(toUtf16(c.text), at(c.ref), opt);
        if (c.index < 0) {
            EXPECT_TRUE(results.empty()) << "found \"" << toUtf8(results.front().text) << '"';
            continue;
        }
        ASSERT_EQ(results.size(), 1u);
        const ParsedResult& result = results.front();
        EXPECT_EQ(result.index, c.index);
        EXPECT_EQ(toUtf8(result.text), c.found);
        EXPECT_EQ(localText(result.start.date()), c.start);
        EXPECT_EQ(knownText(result.start), c.known);
        EXPECT_EQ(result.end ? localText(result.end->date()) : std::string(), c.end);
    }
}

} // namespace tarvo::kairos::test
