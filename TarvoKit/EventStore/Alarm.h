// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace tarvo {

// A reminder's alarm that fires at one absolute moment. A plain value.
class Alarm {
public:
    // Who set the alarm. Tarvo replaces and removes only the alarms it set itself (the one at the
    // due date, snoozes); an alarm another program set stays until that program removes it.
    enum class Origin { tarvo, otherProgram };

    Alarm() = default;
    static Alarm withAbsoluteDate(const QDateTime& date, Origin origin = Origin::tarvo);

    QDateTime absoluteDate() const { return m_absoluteDate; }
    Origin origin() const { return m_origin; }
    bool isOwn() const { return m_origin == Origin::tarvo; }

    friend bool operator==(const Alarm& a, const Alarm& b);

private:
    QDateTime m_absoluteDate;
    Origin m_origin = Origin::tarvo;
};

} // namespace tarvo
