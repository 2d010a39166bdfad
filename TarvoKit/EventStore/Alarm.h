#pragma once

#include <QDateTime>

namespace tarvo {

// A reminder's alarm that fires at one absolute moment. A plain value.
class Alarm {
public:
    Alarm() = default;
    static Alarm withAbsoluteDate(const QDateTime& date);

    QDateTime absoluteDate() const { return m_absoluteDate; }

    friend bool operator==(const Alarm& a, const Alarm& b);

private:
    QDateTime m_absoluteDate;
};

} // namespace tarvo
