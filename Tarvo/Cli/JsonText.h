#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace tarvo::app::JsonText {

// Appends `text` as a JSON string literal: quotes, backslashes and control characters escaped,
// everything else as it is.
void appendString(QString& out, QStringView text);

// Appends `moment` in ISO 8601 as seen at its own offset from UTC ("2027-01-05T09:00:00Z",
// "2027-01-05T09:00:00+01:00"), as Qt::ISODate writes it, without Qt's slower general path.
void appendIsoDate(QString& out, const QDateTime& moment);

} // namespace tarvo::app::JsonText
