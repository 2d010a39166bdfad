// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecurrenceRule.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tarvo {

namespace {

// The names stand in the order of Frequency's values, secondly to yearly, so parse turns a match's
// index into a Frequency and toString indexes this array by int(frequency); reordering either
// breaks both.
constexpr std::array<const char*, 7> kFrequencies = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY",
                                                     "WEEKLY",   "MONTHLY",  "YEARLY"};
// Monday first, as Qt counts.
constexpr std::array<const char*, 7> kWeekdays = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Returns 1 for MO up to 7 for SU, and 0 for any other text, which the WKST check treats as
// failure; toString indexes kWeekdays with weekday - 1.
int weekdayOf(const QString& code) {
    for (std::size_t i = 0; i < kWeekdays.size(); ++i) {
        if (code == QLatin1String(kWeekdays[i]))
            return int(i) + 1;
    }
    return 0;
}

// Thrown by the helpers and by parse's checks and caught only at the end of parse, which returns
// its message instead of a rule; it never leaves parse.
struct Failure {
    QString message;
};

// Accepts one to six digits with an optional sign, so toInt cannot overflow. Without signedAllowed
// a leading '+' or '-' is refused. With it, only the magnitude is range-checked: for BYMONTHDAY (1
// to 31), "-31" passes with magnitude 31, while "0" and "-32" fail.
int number(const QString& name, const QString& text, int minimum, int maximum, bool signedAllowed) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d{1,6}$"));
    if (!digits.match(text).hasMatch() || (!signedAllowed && !text.at(0).isDigit()))
        throw Failure{QStringLiteral("%1=%2: '%3' is not a number").arg(name, text, text)};
    const int value = text.toInt();
    const int magnitude = signedAllowed ? qAbs(value) : value;
    // For a signed part the message names -maximum as the low end, such as "BYSETPOS takes -366 to
    // 366, not 400", although 0 is refused too.
    if (magnitude < minimum || magnitude > maximum)
        throw Failure{QStringLiteral("%1 takes %2 to %3, not %4")
                          .arg(name, QString::number(signedAllowed ? -maximum : minimum),
                               QString::number(maximum), text)};
    return value;
}

// Values keep the given order, and duplicates are kept. An empty item, as in "1,,2" or a trailing
// comma, fails number's pattern and rejects the whole rule.
QList<int> numbers(const QString& name, const QString& value, int minimum, int maximum,
                   bool signedAllowed) {
    QList<int> result;
    for (const QString& item : value.split(u','))
        result << number(name, item, minimum, maximum, signedAllowed);
    return result;
}

} // namespace

std::variant<RecurrenceRule, QString> RecurrenceRule::parse(const QString& input) {
    // Uppercasing the whole text makes names and values case-blind: "rrule:freq=weekly" becomes
    // "FREQ=WEEKLY". Only the ends are trimmed, so "FREQ = DAILY" yields the name "FREQ " and is
    // refused as unknown.
    QString text = input.trimmed().toUpper();
    if (text.startsWith(QLatin1String("RRULE:")))
        text = text.mid(6);
    // Also catches a bare "RRULE:" with nothing after it.
    if (text.isEmpty())
        return QStringLiteral("the rule is empty");
    RecurrenceRule rule;
    // Besides refusing repeats, `seen` is the only record of BYWEEKNO and BYYEARDAY for the checks
    // after the loop, since those parts are kept only as text.
    QSet<QString> seen;
    bool hasFrequency = false;
    try {
        for (const QString& part : text.split(u';')) {
            const qsizetype equals = part.indexOf(u'=');
            // A missing '=' gives -1 and an empty name gives 0; '=' as the last character means an
            // empty value. A trailing ';' makes an empty part and fails here.
            if (equals <= 0 || equals == part.size() - 1)
                throw Failure{QStringLiteral("'%1' is not NAME=VALUE").arg(part)};
            const QString name = part.left(equals);
            const QString value = part.mid(equals + 1);
            if (seen.contains(name))
                throw Failure{QStringLiteral("%1 is given twice").arg(name)};
            seen.insert(name);
            if (name == u"FREQ") {
                const auto found = std::find_if(kFrequencies.begin(), kFrequencies.end(),
                                                [&](const char* f) { return value == f; });
                if (found == kFrequencies.end())
                    throw Failure{QStringLiteral("FREQ takes DAILY, WEEKLY, MONTHLY, YEARLY, "
                                                 "HOURLY, MINUTELY or SECONDLY, not %1")
                                      .arg(value)};
                rule.frequency = Frequency(found - kFrequencies.begin());
                hasFrequency = true;
            } else if (name == u"INTERVAL") {
                rule.interval = number(name, value, 1, 999999, false);
            } else if (name == u"COUNT") {
                rule.count = number(name, value, 1, 999999, false);
            } else if (name == u"UNTIL") {
                // Only the date is checked through QDate, so "20270230" is refused; the time
                // digits after T are not range-checked. The value is stored as written, already
                // uppercased.
                static const QRegularExpression until(
                    QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(T\\d{6}Z?)?$"));
                const QRegularExpressionMatch match = until.match(value);
                if (!match.hasMatch() ||
                    !QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                           match.captured(3).toInt())
                         .isValid())
                    throw Failure{
                        QStringLiteral("UNTIL takes a date such as 20271231, not %1").arg(value)};
                rule.until = value;
            } else if (name == u"BYDAY") {
                static const QRegularExpression day(
                    QStringLiteral("^([+-]?)(\\d{1,2})?(MO|TU|WE|TH|FR|SA|SU)$"));
                for (const QString& item : value.split(u',')) {
                    const QRegularExpressionMatch match = day.match(item);
                    if (!match.hasMatch())
                        throw Failure{QStringLiteral("BYDAY: '%1' is not a weekday such as MO "
                                                     "or 2TU")
                                          .arg(item)};
                    WeekdayNumber weekday;
                    weekday.weekday = weekdayOf(match.captured(3));
                    // A number is allowed only in front of a weekday: "-1FR" gives ordinal -1 and
                    // weekday 5, while "0MO" and "54MO" are refused.
                    if (!match.captured(2).isEmpty()) {
                        weekday.ordinal = match.captured(2).toInt();
                        if (weekday.ordinal < 1 || weekday.ordinal > 53)
                            throw Failure{QStringLiteral("BYDAY: '%1' counts past 53").arg(item)};
                        if (match.captured(1) == u"-")
                            weekday.ordinal = -weekday.ordinal;
                    } else if (!match.captured(1).isEmpty()) {
                        throw Failure{QStringLiteral("BYDAY: '%1' is not a weekday such as MO "
                                                     "or 2TU")
                                          .arg(item)};
                    }
                    rule.byDay << weekday;
                }
            } else if (name == u"BYMONTHDAY") {
                rule.byMonthDay = numbers(name, value, 1, 31, true);
            } else if (name == u"BYMONTH") {
                rule.byMonth = numbers(name, value, 1, 12, false);
            } else if (name == u"BYSETPOS") {
                rule.bySetPosition = numbers(name, value, 1, 366, true);
            } else if (name == u"BYSECOND") {
                // BYSECOND, BYMINUTE, BYHOUR, BYYEARDAY, BYWEEKNO and WKST are only validated here
                // and are then kept verbatim in otherParts, in input order, for toString to write
                // back.
                numbers(name, value, 0, 60, false);
                rule.otherParts << part;
            } else if (name == u"BYMINUTE") {
                numbers(name, value, 0, 59, false);
                rule.otherParts << part;
            } else if (name == u"BYHOUR") {
                numbers(name, value, 0, 23, false);
                rule.otherParts << part;
            } else if (name == u"BYYEARDAY") {
                numbers(name, value, 1, 366, true);
                rule.otherParts << part;
            } else if (name == u"BYWEEKNO") {
                numbers(name, value, 1, 53, true);
                rule.otherParts << part;
            } else if (name == u"WKST") {
                if (!weekdayOf(value))
                    throw Failure{
                        QStringLiteral("WKST takes a weekday such as MO, not %1").arg(value)};
                rule.otherParts << part;
            } else {
                throw Failure{QStringLiteral("%1 is not part of a recurrence rule").arg(name)};
            }
        }
        // The checks that combine parts run after the loop, so the order of the parts in the text
        // does not matter.
        if (!hasFrequency)
            throw Failure{QStringLiteral("FREQ is missing (for example FREQ=WEEKLY)")};
        // count is engaged only when COUNT was given, because number refuses 0.
        if (rule.count && !rule.until.isEmpty())
            throw Failure{QStringLiteral("COUNT and UNTIL cannot both be given")};
        const bool monthlyOrYearly =
            rule.frequency == Frequency::monthly || rule.frequency == Frequency::yearly;
        for (const WeekdayNumber& day : rule.byDay) {
            if (day.ordinal != 0 && !monthlyOrYearly)
                throw Failure{QStringLiteral("BYDAY counts weekdays (such as 2TU) only in a "
                                             "monthly or yearly rule")};
            // In a yearly rule an ordinal may reach 53, but in a monthly one only 5: "6MO" fails
            // with FREQ=MONTHLY and passes with FREQ=YEARLY.
            if (day.ordinal != 0 && rule.frequency == Frequency::monthly && qAbs(day.ordinal) > 5)
                throw Failure{QStringLiteral("BYDAY: a month has at most 5 of a weekday")};
        }
        if (rule.frequency == Frequency::weekly && !rule.byMonthDay.isEmpty())
            throw Failure{QStringLiteral("BYMONTHDAY cannot be given in a weekly rule")};
        if (seen.contains(QStringLiteral("BYWEEKNO")) && rule.frequency != Frequency::yearly)
            throw Failure{QStringLiteral("BYWEEKNO can only be given in a yearly rule")};
        if (seen.contains(QStringLiteral("BYYEARDAY")) &&
            (rule.frequency == Frequency::daily || rule.frequency == Frequency::weekly ||
             rule.frequency == Frequency::monthly))
            throw Failure{QStringLiteral("BYYEARDAY cannot be given in a daily, weekly or "
                                         "monthly rule")};
    } catch (const Failure& failure) {
        // The message becomes the QString alternative of the variant.
        return failure.message;
    }
    return rule;
}

// Writes parts in a fixed order, not the input's, and leaves out defaults. For example,
// "byday=mo;freq=weekly;interval=2" parses and comes back as "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO".
QString RecurrenceRule::toString() const {
    QStringList parts{QStringLiteral("FREQ=") + QLatin1String(kFrequencies[int(frequency)])};
    if (!until.isEmpty())
        parts << QStringLiteral("UNTIL=") + until;
    if (count)
        parts << QStringLiteral("COUNT=%1").arg(*count);
    if (interval != 1)
        parts << QStringLiteral("INTERVAL=%1").arg(interval);
    if (!byDay.isEmpty()) {
        QStringList days;
        for (const WeekdayNumber& day : byDay)
            days << (day.ordinal ? QString::number(day.ordinal) : QString()) +
                        QLatin1String(kWeekdays[day.weekday - 1]);
        parts << QStringLiteral("BYDAY=") + days.join(u',');
    }
    const auto list = [](const QList<int>& values) {
        QStringList texts;
        for (const int value : values)
            texts << QString::number(value);
        return texts.join(u',');
    };
    if (!byMonthDay.isEmpty())
        parts << QStringLiteral("BYMONTHDAY=") + list(byMonthDay);
    if (!byMonth.isEmpty())
        parts << QStringLiteral("BYMONTH=") + list(byMonth);
    if (!bySetPosition.isEmpty())
        parts << QStringLiteral("BYSETPOS=") + list(bySetPosition);
    // Parts kept only as text come last, in the order parse met them.
    parts << otherParts;
    return parts.join(u';');
}

} // namespace tarvo
