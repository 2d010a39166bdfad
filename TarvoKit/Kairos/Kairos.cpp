#include "TarvoKit/Kairos/Kairos.h"

#include <algorithm>

namespace tarvo::kairos {

namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The text with every unpaired surrogate replaced by U+FFFD (same length, so positions hold),
// or nothing when the text is well-formed. The regex engine cannot search ill-formed text.
std::optional<std::u16string> withoutLoneSurrogates(std::u16string_view text) {
    std::optional<std::u16string> repaired;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        if (isHighSurrogate(c) || isLowSurrogate(c)) {
            if (!repaired)
                repaired.emplace(text);
            (*repaired)[i] = u'\uFFFD';
        }
    }
    return repaired;
}

} // namespace

Kairos::Kairos(ModeOption modeOption)
    : m_modeOption(std::move(modeOption)) {}

std::vector<ParsedResult> Kairos::parse(std::u16string_view text, Date refDate,
                                        const Options& opt) const {
    if (text.empty())
        return {};
    const std::optional<std::u16string> repaired = withoutLoneSurrogates(text);
    const std::u16string_view subject = repaired ? std::u16string_view(*repaired) : text;

    std::vector<ParsedResult> results;
    auto run = [&](const Parser& parser) {
        std::vector<ParsedResult> found = parser.execute(subject, refDate, opt);
        std::move(found.begin(), found.end(), std::back_inserter(results));
    };
    const std::optional<Language> preferred = preferredLanguage.load();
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
        if (results.empty()) {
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
