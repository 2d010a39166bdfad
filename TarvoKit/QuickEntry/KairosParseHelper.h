// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/QuickEntry/KairosParseItem.h>

#include <TarvoKit/Kairos/Kairos.h>

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo {

// Finds the date in a line that names a task and splits it off: the last date expression the
// casual date parser finds, read forward from the reference time (a weekday or a day of a month
// without a year means the next one, never one in the past).
class KairosParseHelper {
public:
    // Also makes English the date parser's preferred language for the whole process.
    KairosParseHelper();

    // The suggestion for `string` read against `now` (the current time when invalid), or
    // nothing when the line names no date.
    std::optional<KairosParseItem> parse(const QString& string,
                                         const QDateTime& now = QDateTime()) const;

    const kairos::Kairos& kairos() const { return m_kairos; }

private:
    kairos::Kairos m_kairos;
};

} // namespace tarvo
