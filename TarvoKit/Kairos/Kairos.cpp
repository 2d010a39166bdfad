// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Kairos.h"

#include "TarvoKit/Kairos/Calendar.h"

#include "TarvoKit/Kairos/LineLanguage.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <algorithm>
#include <iterator>

namespace tarvo::kairos {

namespace {

bool isAsciiAlphanumeric(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether the result begins or ends inside a run of Latin letters and digits ("3日" in "T3日",
// "1月5" in "1月5am"): such a run is a name or a code, and the title would lose part of it.
bool cutsLatinWord(std::u16string_view text, const ParsedResult& result) {
    const auto cutAt = [text](int position) {
        const auto at = static_cast<std::size_t>(position);
        return position > 0 && at < text.size() && isAsciiAlphanumeric(text[at - 1]) &&
               isAsciiAlphanumeric(text[at]);
    };
    return cutAt(result.index) || cutAt(result.endIndex());
}

bool namesADay(const ParsedResult& result) {
    return result.recurrence || result.start.isCertain(ComponentUnit::day) ||
           result.start.isCertain(ComponentUnit::weekday) ||
           result.start.isCertain(ComponentUnit::month) ||
           result.start.isCertain(ComponentUnit::year);
}

} // namespace

Kairos::Kairos(ModeOption modeOption)
    : m_modeOption(std::move(modeOption)) {}

std::vector<ParsedResult> Kairos::parse(std::u16string_view text, Date refDate,
                                        const Options& opt) const {
    if (text.empty())
        return {};
    const std::optional<std::u16string> repaired = withLoneSurrogatesReplaced(text);
    const std::u16string_view subject = repaired ? std::u16string_view(*repaired) : text;
    const Regex::FullCaseFoldingScope caseFolding(subject);
    // One scan of the line answers every parser's quick test, and the zone holds still.
    const ENText::ScanScope lineScan(subject);
    const Calendar::SteadyZoneScope steadyZone;

    std::vector<ParsedResult> results;
    auto run = [&](const Parser& parser) {
        std::vector<ParsedResult> found = parser.executePrepared(subject, refDate, opt);
        for (ParsedResult& result : found) {
            if (!cutsLatinWord(subject, result))
                results.push_back(std::move(result));
        }
    };
    const std::optional<Language> preferred = preferredLanguage.load();
    const LineContext lineContext(subject, preferred);
    if (!preferred) {
        for (const auto& parser : m_modeOption.parsers)
            run(*parser);
    } else {
        auto inFirstPass = [&](const Parser& parser) {
            const Language language = parser.language();
            return language == Language::english || language == *preferred;
        };
        for (const auto& parser : m_modeOption.parsers) {
            if (inFirstPass(*parser))
                run(*parser);
        }
        // The other languages also run when the first pass found times only, so that a day
        // in another language joins them ("mañana 17:00", "morgen 9:30" with English preferred).
        if (std::none_of(results.begin(), results.end(), namesADay)) {
            for (const auto& parser : m_modeOption.parsers) {
                if (!inFirstPass(*parser))
                    run(*parser);
            }
        }
    }

    std::stable_sort(
        results.begin(), results.end(),
        [](const ParsedResult& a, const ParsedResult& b) { return a.index < b.index; });
    for (const auto& refiner : m_modeOption.refiners)
        results = refiner->refine(subject, std::move(results), opt);

    if (repaired) {
        // Results quote the input as given, lone surrogates included.
        for (ParsedResult& result : results) {
            if (result.index >= 0 && static_cast<std::size_t>(result.index) <= text.size())
                result.text = std::u16string(
                    text.substr(static_cast<std::size_t>(result.index), result.text.size()));
        }
    }
    return results;
}

std::optional<Date> Kairos::parseDate(std::u16string_view text, Date refDate,
                                      const Options& opt) const {
    const std::vector<ParsedResult> results = casual().parse(text, refDate, opt);
    if (results.empty())
        return std::nullopt;
    return results.front().start.date();
}

const Kairos& Kairos::casual() {
    static const Kairos shared(casualModeOption());
    return shared;
}

const Kairos& Kairos::strict() {
    static const Kairos shared(baseModeOption(true));
    return shared;
}

} // namespace tarvo::kairos
