// SPDX-License-Identifier: GPL-3.0-or-later
// kairos-parse: prints what the date parser finds in each argument (or each line of standard
// input), one JSON object per result. A developer tool; it uses the process's time zone (TZ).

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Kairos.h"
#include "TarvoKit/Kairos/TextUtils.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvo::kairos;

namespace {

// Printed to standard output by --help, and to standard error after every error message that
// fail() reports.
constexpr std::string_view usage =
    "Usage: kairos-parse [options] [text ...]\n"
    "Parses each text argument, or each line of standard input when there is none, and prints\n"
    "one JSON object per date expression found; a repeating date (\"every Monday\") also has\n"
    "\"repeat\", its iCalendar RRULE.\n"
    "\n"
    "Options:\n"
    "  --ref ISO-8601              reference date (default: now); without an offset it is\n"
    "                              local time, e.g. 2027-03-10T09:00:00 or 2027-03-10T08:00Z\n"
    "  --strict                    use the strict configuration instead of the casual one\n"
    "  --preferred-language NAME   english, spanish, french, japanese, german or chinese\n"
    "  --opt NAME=VALUE            an option (repeatable):\n"
    "                                morning, afternoon, evening, noon: the hour (0-23) that\n"
    "                                the word stands for, e.g. --opt evening=19\n"
    "                                forwardDate: 1 (or true, yes, on) reads a date or time\n"
    "                                that has passed as its next occurrence (\"Friday\" on a\n"
    "                                Saturday is next Friday, \"9:30\" at noon is tomorrow);\n"
    "                                0 (or false, no, off) leaves it in the past\n"
    "  -h, --help                  show this help\n";

// Counts days from 1970-01-01 to a proleptic Gregorian date. It counts years from March, so a leap
// day falls at the end of a year, and it splits time into 400-year eras of 146097 days. For
// example, 1970-01-01 becomes year 1969, era 4, yearOfEra 369 and dayOfYear 306, so dayOfEra is
// 135080 and 584388 + 135080 - 719468 = 0.
long long daysFromCivil(long long year, unsigned month, unsigned day) {
    // January and February belong to the year that began the March before.
    year -= month <= 2;
    // Subtracting 399 makes the division round toward minus infinity for negative years, so
    // yearOfEra stays within 0..399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // Counts from March: March 1 gives 0 and January 1 gives (153*10+2)/5 = 306.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// Reads YYYY-MM-DD[THH:MM[:SS[.fff]]][Z|±HH[:]MM]; local time when there is no offset.
std::optional<Date> parseIsoDate(const std::string& text) {
    // %n stores how many characters the date used, so the rest of the text can be checked.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%n", &year, &month, &day, &consumed) != 3)
        return std::nullopt;
    std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(consumed));
    double fraction = 0;
    // A 'T' or a space brings in the time; once either is there, both hour and minute are
    // required.
    if (!rest.empty() && (rest.front() == 'T' || rest.front() == ' ')) {
        const std::string time(rest.substr(1));
        int used = 0;
        if (std::sscanf(time.c_str(), "%d:%d%n", &hour, &minute, &used) != 2)
            return std::nullopt;
        // Skips the separator and the "HH:MM" that was just read.
        rest = rest.substr(1 + static_cast<std::size_t>(used));
        if (!rest.empty() && rest.front() == ':') {
            const std::string seconds(rest.substr(1));
            double value = 0;
            // Seconds are read as a double, so "05.25" gives second 5 and a fraction of 0.25.
            if (std::sscanf(seconds.c_str(), "%lf%n", &value, &used) != 1)
                return std::nullopt;
            second = static_cast<int>(value);
            fraction = value - second;
            rest = rest.substr(1 + static_cast<std::size_t>(used));
        }
    }
    std::optional<int> offsetMinutes;
    // Only a bare "Z" is accepted; anything else left over that is not an offset rejects the whole
    // date.
    if (rest == "Z") {
        offsetMinutes = 0;
    } else if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        int offsetHours = 0, offsetMins = 0;
        const std::string offset(rest.substr(1));
        // Tries "HH:MM" first and then "HHMM". On "0530" the first scan stops at '3' and returns
        // 1, so the second scan reads 05 and 30. A bare "+05" fails both scans.
        if (std::sscanf(offset.c_str(), "%2d:%2d", &offsetHours, &offsetMins) != 2 &&
            std::sscanf(offset.c_str(), "%2d%2d", &offsetHours, &offsetMins) != 2)
            return std::nullopt;
        // The sign applies to the whole offset, so "-05:30" gives -330.
        offsetMinutes = (rest.front() == '-' ? -1 : 1) * (offsetHours * 60 + offsetMins);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    // With an offset, the instant is computed directly, leaving out the process time zone: the
    // wall time minus the offset is UTC. For example, 08:00+01:00 gives 07:00Z.
    if (offsetMinutes) {
        const long long days =
            daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
        const double ms = (static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 +
                           second - *offsetMinutes * 60.0 + fraction) *
                          1000.0;
        return Date::fromUnixMilliseconds(ms);
    }
    // Without an offset, the fields go to Calendar::date, which reads them as local time.
    DateFields fields;
    fields.year = year;
    fields.month = month;
    fields.day = day;
    fields.hour = hour;
    fields.minute = minute;
    fields.second = second;
    // Rounds to whole milliseconds, so a fraction of 0.2505 becomes 251.
    fields.millisecond = static_cast<int>(std::lround(fraction * 1000));
    return Calendar::date(fields);
}

// Formats a date as local wall time followed by its UTC offset in ±HH:MM form. Milliseconds appear
// only when they are not zero.
std::string isoLocal(Date date) {
    const DateFields f = Calendar::fields(date);
    const int offset = Calendar::zoneOffsetSeconds(date) / 60;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", f.year,
                               f.month, f.day, f.hour, f.minute, f.second);
    // Adds to length so that the offset is written after the fraction, when there is one.
    if (f.millisecond != 0)
        length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length),
                                ".%03d", f.millisecond);
    // The sign is printed on its own, so the hours and minutes are split from the absolute value.
    // For example, -330 prints "-05:30".
    const int absolute = offset < 0 ? -offset : offset;
    std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), "%c%02d:%02d",
                  offset < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return buffer;
}

// Quotes text as a JSON string. Bytes of 0x80 and above pass through unchanged, so UTF-8 is
// written as it stands.
std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Writes the values as a JSON object that maps each unit's name to its integer.
std::string jsonValues(const ComponentValues& values) {
    std::string out = "{";
    for (const auto& [unit, value] : values) {
        // A size above 1 means that an entry already follows "{", so a comma is needed.
        if (out.size() > 1)
            out += ",";
        out += jsonString(toString(unit)) + ":" + std::to_string(value);
    }
    return out + "}";
}

// An absent component, such as a result with no end, is written as JSON null.
std::string jsonComponents(const std::optional<ParsedComponents>& components) {
    if (!components)
        return "null";
    return "{\"known\":" + jsonValues(components->knownValues()) +
           ",\"implied\":" + jsonValues(components->impliedValues()) +
           ",\"date\":" + jsonString(isoLocal(components->date())) + "}";
}

// Writes one result as a JSON object. The tags array uses the same comma rule as jsonValues, and
// "repeat" appears only when the result has a recurrence.
std::string jsonResult(const ParsedResult& result) {
    std::string tags = "[";
    for (TagUnit tag : result.tags.toVector()) {
        if (tags.size() > 1)
            tags += ",";
        tags += jsonString(toString(tag));
    }
    tags += "]";
    return "{\"index\":" + std::to_string(result.index) +
           ",\"text\":" + jsonString(toUtf8(result.text)) + ",\"tags\":" + tags +
           ",\"start\":" + jsonComponents(result.start) + ",\"end\":" + jsonComponents(result.end) +
           (result.recurrence ? ",\"repeat\":" + jsonString(result.recurrence->rrule()) : "") + "}";
}

// Exits with status 2 for usage errors, as opposed to 0 for success and for --help.
int fail(const std::string& message) {
    std::cerr << "kairos-parse: " << message << "\n\n" << usage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Date> ref;
    bool strict = false;
    Options opt;
    std::vector<std::string> texts;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it. It gives nothing when
        // the option is the last argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        // Options and texts may be mixed. An empty argument, or any argument after "--", is text.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            texts.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << usage;
            return 0;
        } else if (arg == "--strict") {
            strict = true;
        } else if (arg == "--ref") {
            const auto text = value();
            // The assignment inside the condition both stores the reference date and checks that
            // it parsed.
            if (!text || !(ref = parseIsoDate(*text)))
                return fail("--ref needs an ISO-8601 date such as 2027-03-10T09:00:00");
        } else if (arg == "--preferred-language") {
            const auto text = value();
            const auto language = text ? languageFromString(*text) : std::nullopt;
            if (!language)
                return fail("unknown language for --preferred-language");
            // Sets a process-wide static before any parsing begins.
            Kairos::preferredLanguage = *language;
        } else if (arg == "--opt") {
            const auto text = value();
            const std::size_t equals = text ? text->find('=') : std::string::npos;
            if (equals == std::string::npos)
                return fail("--opt needs NAME=VALUE");
            // The name is what comes before the first '=' and the value is everything after it;
            // "evening=19" gives evening and 19.
            const auto option = optionTypeFromString(std::string_view(*text).substr(0, equals));
            const std::string_view valueText = std::string_view(*text).substr(equals + 1);
            std::optional<int> number = parseInteger(toUtf16(valueText));
            // These words take the place of whatever parseInteger returned.
            if (valueText == "true" || valueText == "yes" || valueText == "on")
                number = 1;
            else if (valueText == "false" || valueText == "no" || valueText == "off")
                number = 0;
            if (!option || !number)
                return fail("unknown option or value in --opt " + *text);
            // A later --opt with the same name overwrites an earlier one.
            opt[*option] = *number;
        } else {
            return fail("unknown option " + arg);
        }
    }

    // The choice is made only after all arguments are read, so --strict counts wherever it
    // appears.
    const Kairos& kairos = strict ? Kairos::strict() : Kairos::casual();
    // The reference date is taken once, so every text, including stdin lines read later, uses the
    // same instant.
    const Date refDate = ref.value_or(Date::now());
    auto parseAndPrint = [&](const std::string& text) {
        for (const ParsedResult& result : kairos.parse(toUtf16(text), refDate, opt))
            std::cout << jsonResult(result) << '\n';
    };
    // Standard input is read only when no text was given as an argument.
    if (texts.empty()) {
        std::string line;
        while (std::getline(std::cin, line))
            parseAndPrint(line);
    } else {
        for (const std::string& text : texts)
            parseAndPrint(text);
    }
    return 0;
}
