#include "Alarm.h"

namespace tarvo {

Alarm Alarm::withAbsoluteDate(const QDateTime& date) {
    Alarm alarm;
    alarm.m_absoluteDate = date;
    return alarm;
}

bool operator==(const Alarm& a, const Alarm& b) {
    // The same moment, whatever zone it was expressed in.
    return a.m_absoluteDate == b.m_absoluteDate;
}

} // namespace tarvo
