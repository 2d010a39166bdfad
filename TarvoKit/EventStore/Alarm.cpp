// SPDX-License-Identifier: GPL-3.0-or-later
#include "Alarm.h"

namespace tarvo {

Alarm Alarm::withAbsoluteDate(const QDateTime& date, Origin origin) {
    Alarm alarm;
    alarm.m_absoluteDate = date;
    alarm.m_origin = origin;
    return alarm;
}

bool operator==(const Alarm& a, const Alarm& b) {
    // The same moment, whatever zone it was expressed in.
    return a.m_absoluteDate == b.m_absoluteDate && a.m_origin == b.m_origin;
}

} // namespace tarvo
