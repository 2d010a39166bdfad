// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the codec and the recurrence reader share of libical: its lock, the reading of a reminder
// file into its to-dos, and the conversions between libical's and Qt's dates and zones.

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <memory>
#include <mutex>
#include <vector>

namespace tarvo::local::ical {

// libical keeps global state (its built-in zones, its error state): one caller at a time. Every
// libical call of the process is made under this lock.
[[nodiscard]] std::unique_lock<std::mutex> lock();

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

QString textOf(const char* value);
const char* tzidOf(icalproperty* property);

// The IANA zone a TZID names. libical's built-in ids and some other programs put a path in front
// of the IANA name ("/freeassociation.sourceforge.net/Europe/Berlin"), so leading segments are
// dropped until a known zone remains. Invalid when none does.
QTimeZone zoneForTzid(const QByteArray& tzid);
// The calendar's definition of `tzid`, else libical's built-in zone of that id.
icaltimezone* icalZoneForTzid(icalcomponent* calendar, const char* tzid);

QDate dateOf(const icaltimetype& time);
QTime timeOf(const icaltimetype& time);
icaltimetype utcTime(const QDateTime& moment);
bool isUtc(const QTimeZone& zone);

QString ruleString(icalrecurrencetype rule);

std::vector<icalcomponent*> children(icalcomponent* parent, icalcomponent_kind kind);
std::vector<icalproperty*> properties(icalcomponent* component, icalproperty_kind kind);

// A parsed file: its top component, and each to-do it holds with the VCALENDAR around it.
struct Document {
    struct Todo {
        icalcomponent* calendar = nullptr;
        icalcomponent* todo = nullptr;
    };

    ComponentPtr root;
    // The to-do a reminder stands for, and the VCALENDAR that holds it.
    icalcomponent* calendar = nullptr;
    icalcomponent* todo = nullptr;
    // Every to-do of the file once, in file order: the first component of each UID that is not
    // a recurrence exception.
    std::vector<Todo> todos;
    // The text is a VTODO without a VCALENDAR around it.
    bool bare = false;
};

QString uidOf(icalcomponent* todo);

// Finds the to-dos of a reminder file and picks the one with `uid` (the first when none has
// it, or when no `uid` is asked for). A bare VTODO is wrapped in a VCALENDAR. What keeps the
// text from being read goes to `warnings`.
Document openDocument(const QByteArray& text, QStringList& warnings, const QString& uid = {});

} // namespace tarvo::local::ical
