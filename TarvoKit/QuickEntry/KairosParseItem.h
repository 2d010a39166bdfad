// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo {

// One date suggestion for a line of text: the line without the date text, the date it names, the
// date text exactly as it stood in the line and, for a repeating date ("every Monday"), its
// iCalendar RRULE ("FREQ=WEEKLY;BYDAY=MO"). Immutable; there is no empty suggestion.
class KairosParseItem {
public:
    KairosParseItem(QString title, QDateTime dueDate, QString parsedDateString,
                    std::optional<QString> recurrenceRule = std::nullopt)
        : m_title(std::move(title))
        , m_dueDate(std::move(dueDate))
        , m_parsedDateString(std::move(parsedDateString))
        , m_recurrenceRule(std::move(recurrenceRule)) {}

    const QString& title() const { return m_title; }
    const QDateTime& dueDate() const { return m_dueDate; }
    const QString& parsedDateString() const { return m_parsedDateString; }
    // The RRULE text without the "RRULE:" prefix; absent for a date that does not repeat.
    const std::optional<QString>& recurrenceRule() const { return m_recurrenceRule; }

    bool operator==(const KairosParseItem&) const = default;

private:
    QString m_title;
    QDateTime m_dueDate;
    QString m_parsedDateString;
    std::optional<QString> m_recurrenceRule;
};

} // namespace tarvo
