// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace tarvo {

// One date suggestion for a line of text: the line without the date text, the date it names and
// the date text exactly as it stood in the line. Immutable; there is no empty suggestion.
class KairosParseItem {
public:
    KairosParseItem(QString title, QDateTime dueDate, QString parsedDateString)
        : m_title(std::move(title))
        , m_dueDate(std::move(dueDate))
        , m_parsedDateString(std::move(parsedDateString)) {}

    const QString& title() const { return m_title; }
    const QDateTime& dueDate() const { return m_dueDate; }
    const QString& parsedDateString() const { return m_parsedDateString; }

    bool operator==(const KairosParseItem&) const = default;

private:
    QString m_title;
    QDateTime m_dueDate;
    QString m_parsedDateString;
};

} // namespace tarvo
