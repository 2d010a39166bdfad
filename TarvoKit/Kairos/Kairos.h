// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/Language.h"
#include "TarvoKit/Kairos/ModeOption.h"
#include "TarvoKit/Kairos/OptionType.h"
#include "TarvoKit/Kairos/ParsedResult.h"

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvo::kairos {

// An optional language, readable and writable from any thread (stored as a lock-free int).
class LanguageSetting {
public:
    LanguageSetting& operator=(std::optional<Language> language) {
        m_value.store(language ? static_cast<int>(*language) : -1);
        return *this;
    }
    std::optional<Language> load() const {
        const int value = m_value.load();
        return value < 0 ? std::nullopt : std::optional(static_cast<Language>(value));
    }

private:
    std::atomic<int> m_value{-1};
};

// The natural-language date parser: finds every date or time expression in a text, read
// against a reference date. A value holding its configuration; parse() never throws.
class Kairos {
public:
    explicit Kairos(ModeOption modeOption);

    // Every expression found, sorted by index, after all refiners ran.
    std::vector<ParsedResult> parse(std::u16string_view text, Date refDate = Date::now(),
                                    const Options& opt = {}) const;
    // The start date of the first result of the shared casual parser, if any.
    std::optional<Date> parseDate(std::u16string_view text, Date refDate = Date::now(),
                                  const Options& opt = {}) const;

    const ModeOption& modeOption() const { return m_modeOption; }

    // The shared casual and strict parsers, built once on first use (thread-safe).
    static const Kairos& casual();
    static const Kairos& strict();

    // Process-wide settings, read when they take effect (see ParsedComponents and parse()).
    static inline std::atomic<bool> sixMinutesFixBefore1900{false};
    // Restricts the first parse pass to English and this language; a second pass runs the
    // other parsers only when the first found nothing or times only.
    static inline LanguageSetting preferredLanguage;
    static inline std::atomic<int> defaultImpliedHour{12};
    static inline std::atomic<int> defaultImpliedMinute{0};
    static inline std::atomic<int> defaultImpliedSecond{0};
    static inline std::atomic<int> defaultImpliedMillisecond{0};

private:
    ModeOption m_modeOption;
};

} // namespace tarvo::kairos
