// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRepeat.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/RecurrenceRule.h>

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace tarvo::app {
namespace {

// A fixed context "tarvo::app"; `n` fills %n and picks the plural form, and -1 asks for none.
QString tr(const char* text, const char* comment = nullptr, int n = -1) {
    // The context lupdate gives the texts of free functions in this namespace.
    return QCoreApplication::translate("tarvo::app", text, comment, n);
}

// Covers 1 to 5 and -1; any other ordinal gives empty text, which words() takes as a rule it
// cannot say.
QString ordinalWord(int ordinal) {
    switch (ordinal) {
    case 1:
        return tr("first", "Repeat: the first Monday of the month");
    case 2:
        return tr("second", "Repeat: the second Monday of the month");
    case 3:
        return tr("third", "Repeat: the third Monday of the month");
    case 4:
        return tr("fourth", "Repeat: the fourth Monday of the month");
    case 5:
        return tr("fifth", "Repeat: the fifth Monday of the month");
    case -1:
        return tr("last", "Repeat: the last Monday of the month");
    default:
        return {};
    }
}

QString joined(const QStringList& items) {
    return items.join(tr(", ", "Repeat: between weekdays in a list"));
}

// Everything the words say, or nothing when the rule holds more than they can say.
std::optional<QString> words(const RecurrenceRule& rule, const QLocale& locale) {
    using Frequency = RecurrenceRule::Frequency;
    // Parts the parser kept aside and BYSETPOS are never put into words.
    if (!rule.otherParts.isEmpty() || !rule.bySetPosition.isEmpty())
        return std::nullopt;
    const int n = rule.interval;
    QString text;
    // Five BYDAY entries without ordinals, each on day 1 to 5 in QLocale's numbering (Monday to
    // Friday).
    const bool weekdays = rule.byDay.size() == 5 &&
                          std::all_of(rule.byDay.begin(), rule.byDay.end(),
                                      [](auto d) { return d.ordinal == 0 && d.weekday <= 5; });
    QStringList dayNames;
    bool ordinals = false;
    // Names are built before the frequency is known: ordinal 2 on weekday 2 gives "the second
    // Tuesday"; an ordinal such as 6 gives up on the whole rule.
    for (const RecurrenceRule::WeekdayNumber& day : rule.byDay) {
        const QString name = locale.standaloneDayName(day.weekday, QLocale::LongFormat);
        if (day.ordinal == 0) {
            dayNames << name;
        } else {
            const QString ordinal = ordinalWord(day.ordinal);
            if (ordinal.isEmpty())
                return std::nullopt;
            //: Repeat: "the second Tuesday"; %1 is the ordinal word, %2 the weekday
            dayNames << tr("the %1 %2").arg(ordinal, name);
            ordinals = true;
        }
    }
    switch (rule.frequency) {
    case Frequency::secondly:
    case Frequency::minutely:
    case Frequency::hourly:
        // Hours, minutes and seconds take no BY parts: FREQ=HOURLY;INTERVAL=3 gives "Every 3
        // hours".
        if (!rule.byDay.isEmpty() || !rule.byMonthDay.isEmpty() || !rule.byMonth.isEmpty())
            return std::nullopt;
        text = rule.frequency == Frequency::hourly
                   ? (n == 1 ? tr("Every hour") : tr("Every %n hours", nullptr, n))
               : rule.frequency == Frequency::minutely
                   ? (n == 1 ? tr("Every minute") : tr("Every %n minutes", nullptr, n))
                   : (n == 1 ? tr("Every second") : tr("Every %n seconds", nullptr, n));
        break;
    case Frequency::daily:
        // A daily rule with ordinal weekdays cannot be said; "Every weekday" needs interval 1, so
        // INTERVAL=2 with Monday to Friday lists all five names.
        if (!rule.byMonthDay.isEmpty() || !rule.byMonth.isEmpty() || ordinals)
            return std::nullopt;
        if (weekdays && n == 1)
            text = tr("Every weekday");
        else if (rule.byDay.isEmpty())
            text = n == 1 ? tr("Every day") : tr("Every %n days", nullptr, n);
        else
            //: Repeat: %1 lists weekdays
            text = (n == 1 ? tr("Every day on %1") : tr("Every %n days on %1", nullptr, n))
                       .arg(joined(dayNames));
        break;
    case Frequency::weekly:
        // A weekly BYDAY may hold ordinal entries; they are listed as "the second Tuesday".
        if (!rule.byMonth.isEmpty())
            return std::nullopt;
        if (weekdays && n == 1)
            text = tr("Every weekday");
        else if (rule.byDay.isEmpty())
            text = n == 1 ? tr("Every week") : tr("Every %n weeks", nullptr, n);
        else
            //: Repeat: "Every 2 weeks on Friday"; %1 lists weekdays
            text = (n == 1 ? tr("Every week on %1") : tr("Every %n weeks on %1", nullptr, n))
                       .arg(joined(dayNames));
        break;
    case Frequency::monthly:
        // BYDAY together with BYMONTHDAY cannot be said; exactly {-1} is the last day, and other
        // lists must be positive: 1,15 gives "on day 1, 15", while -2 or 0 gives up.
        if (!rule.byMonth.isEmpty() || (!rule.byDay.isEmpty() && !rule.byMonthDay.isEmpty()))
            return std::nullopt;
        if (rule.byMonthDay == QList<int>{-1}) {
            text = n == 1 ? tr("Every month on the last day")
                          : tr("Every %n months on the last day", nullptr, n);
        } else if (!rule.byMonthDay.isEmpty()) {
            QStringList days;
            for (const int day : rule.byMonthDay) {
                if (day < 1)
                    return std::nullopt;
                days << QString::number(day);
            }
            //: Repeat: "Every month on day 1, 15"
            text =
                (n == 1 ? tr("Every month on day %1") : tr("Every %n months on day %1", nullptr, n))
                    .arg(joined(days));
        } else if (!rule.byDay.isEmpty()) {
            //: Repeat: "Every month on the second Tuesday"
            text = (n == 1 ? tr("Every month on %1") : tr("Every %n months on %1", nullptr, n))
                       .arg(joined(dayNames));
        } else {
            text = n == 1 ? tr("Every month") : tr("Every %n months", nullptr, n);
        }
        break;
    case Frequency::yearly:
        // Yearly needs BYMONTH and BYMONTHDAY both absent or both one value:
        // BYMONTH=1;BYMONTHDAY=5 gives "Every year on 5 January", day before the locale's month
        // name.
        if (!rule.byDay.isEmpty() || rule.byMonth.size() > 1 || rule.byMonthDay.size() > 1 ||
            (rule.byMonth.isEmpty() != rule.byMonthDay.isEmpty()))
            return std::nullopt;
        if (rule.byMonth.isEmpty()) {
            text = n == 1 ? tr("Every year") : tr("Every %n years", nullptr, n);
        } else {
            const int day = rule.byMonthDay.first();
            if (day < 1)
                return std::nullopt;
            //: Repeat: "Every year on 5 January"; %1 is the day and month
            text = (n == 1 ? tr("Every year on %1") : tr("Every %n years on %1", nullptr, n))
                       .arg(QStringLiteral("%1 %2").arg(day).arg(
                           locale.monthName(rule.byMonth.first(), QLocale::LongFormat)));
        }
        break;
    }
    // COUNT=1 adds ", once"; COUNT=5 adds ", 5 times".
    if (rule.count)
        //: Repeat: appended to the rule, "Every day, 5 times"
        text += *rule.count == 1 ? tr(", once") : tr(", %n times", nullptr, *rule.count);
    if (!rule.until.isEmpty()) {
        // Only the first eight characters are read as yyyyMMdd, so a time after the date is
        // dropped; the date shows in the locale's short form.
        const QDate until = QDate::fromString(rule.until.left(8), QStringLiteral("yyyyMMdd"));
        //: Repeat: appended to the rule, "Every day, until 5 Jan 2027"
        text += tr(", until %1").arg(locale.toString(until, QLocale::ShortFormat));
    }
    return text;
}

} // namespace

QString repeatText(const QString& rule, const QLocale& locale) {
    // Blank or whitespace-only text gives empty; text that fails to parse, or that words()
    // refuses, is shown as "Custom: " and the trimmed rule.
    if (rule.trimmed().isEmpty())
        return {};
    const auto parsed = RecurrenceRule::parse(rule);
    if (const auto* value = std::get_if<RecurrenceRule>(&parsed)) {
        if (const auto text = words(*value, locale))
            return *text;
    }
    //: Repeat: a rule the words cannot say; %1 is the rule itself (FREQ=...)
    return tr("Custom: %1").arg(rule.trimmed());
}

std::vector<RepeatChoice> repeatChoices(QDate day, const QLocale& locale) {
    // Indexed by dayOfWeek() - 1, 1 being Monday and 7 Sunday.
    static const char* const codes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    std::vector<RepeatChoice> choices;
    choices.push_back({tr("Never", "Repeat choice"), QString()});
    choices.push_back({tr("Daily", "Repeat choice"), QStringLiteral("FREQ=DAILY")});
    choices.push_back(
        {tr("Weekdays", "Repeat choice"), QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR")});
    // Without a valid day only Never, Daily and Weekdays are offered.
    if (!day.isValid())
        return choices;
    const QString code = QLatin1String(codes[day.dayOfWeek() - 1]);
    const QString weekday = locale.standaloneDayName(day.dayOfWeek(), QLocale::LongFormat);
    //: Repeat choice; %1 is a weekday
    choices.push_back(
        {tr("Weekly on %1").arg(weekday), QStringLiteral("FREQ=WEEKLY;BYDAY=") + code});
    //: Repeat choice; %1 is a weekday
    choices.push_back({tr("Every 2 weeks on %1").arg(weekday),
                       QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=") + code});
    // 30 April is day 30 of 30, so BYMONTHDAY=-1; 30 January is day 30 of 31 and 28 February is
    // below 29, so both give "on day" choices.
    if (day.day() >= 29 && day.day() == day.daysInMonth()) {
        choices.push_back({tr("Monthly on the last day", "Repeat choice"),
                           QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1")});
    } else {
        //: Repeat choice; %1 is the day of the month
        choices.push_back({tr("Monthly on day %1").arg(day.day()),
                           QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=%1").arg(day.day())});
    }
    // Days 1-7 are the first, 8-14 the second and so on; 29-31 are the fifth, shown as -1, "last".
    // The 16th is (15 / 7) + 1 = 3, "third", so a Tuesday gives BYDAY=3TU; days 22-28 stay
    // "fourth".
    const int nth = (day.day() - 1) / 7 + 1;
    const int ordinal = nth == 5 ? -1 : nth;
    //: Repeat choice; %1 is an ordinal word (second), %2 a weekday
    choices.push_back({tr("Monthly on the %1 %2").arg(ordinalWord(ordinal), weekday),
                       QStringLiteral("FREQ=MONTHLY;BYDAY=%1%2").arg(ordinal).arg(code)});
    //: Repeat choice; %1 is a day and month
    choices.push_back(
        {tr("Yearly on %1")
             .arg(QStringLiteral("%1 %2").arg(day.day()).arg(
                 locale.monthName(day.month(), QLocale::LongFormat))),
         QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(day.month()).arg(day.day())});
    return choices;
}

bool setRepeatOf(Task& task, const QString& rule) {
    // Without a reminder there is nothing to repeat, whatever the rule.
    Reminder reminder = task.reminder();
    if (reminder.isNull())
        return false;
    if (rule.isEmpty()) {
        // Clearing needs no dates: an empty rule always succeeds once there is a reminder.
        reminder.setRecurrenceRule({});
        return true;
    }
    // The start is set before the rule, so the series has an origin; with neither start nor due
    // date nothing is set.
    if (!reminder.startDateComponents()) {
        const auto due = reminder.dueDateComponents();
        if (!due)
            return false;
        reminder.setStartDateComponents(due);
    }
    reminder.setRecurrenceRule(rule);
    return true;
}

} // namespace tarvo::app
