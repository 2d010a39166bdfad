// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/ComponentUnit.h"
#include "TarvoKit/Kairos/Date.h"

#include <array>
#include <optional>

namespace tarvo::kairos {

// The date components of one parsed date: the values the text states (known) and the values
// filled in from the reference date or the defaults (implied). A component is never both.
class ParsedComponents {
public:
    // Knows the given components; with a reference date, implies its day, month and year (local
    // time zone); implies the default hour, minute, second and millisecond (Kairos's settings).
    explicit ParsedComponents(const ComponentValues& components = {},
                              std::optional<Date> ref = std::nullopt);

    // Stores an implied value unless the component is known; an absent value changes nothing.
    void imply(ComponentUnit component, std::optional<int> value);
    // Stores a known value and drops the implied one; an absent value changes nothing.
    void assign(ComponentUnit component, std::optional<int> value);
    // Knows the day, month and year of a date (local time zone).
    void assignDay(Date date);
    // Implies the hour, minute, second and millisecond of a date ("now").
    void implyTimeOf(Date date);
    bool isCertain(ComponentUnit component) const { return known(component).has_value(); }
    // The known value, else the implied one, else nothing.
    std::optional<int> operator[](ComponentUnit component) const;
    std::optional<int> get(ComponentUnit component) const { return (*this)[component]; }
    std::optional<int> known(ComponentUnit component) const { return m_known[index(component)]; }
    std::optional<int> implied(ComponentUnit component) const {
        return m_implied[index(component)];
    }
    ComponentValues knownValues() const;
    ComponentValues impliedValues() const;
    ParsedComponents clone() const { return *this; }

    // The absolute date: the components read in the local time zone, moved by a known
    // timeZoneOffset (weekday and meridiem take no part).
    Date moment() const;
    Date date() const { return moment(); }
    // Whether the calendar keeps year, month, day, hour and minute as given (no roll-over).
    bool isPossibleDate() const;

    bool operator==(const ParsedComponents&) const = default;

private:
    static std::size_t index(ComponentUnit component) {
        return static_cast<std::size_t>(component);
    }

    std::array<std::optional<int>, componentUnitCount> m_known{};
    std::array<std::optional<int>, componentUnitCount> m_implied{};
};

} // namespace tarvo::kairos
