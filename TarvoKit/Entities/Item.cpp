#include "Item.h"

#include <BraxCore/Clock.h>

namespace tarvo {

QDateTime Item::timestamp() const {
    return value(QStringLiteral("timestamp")).toDateTime();
}

void Item::setTimestamp(const QDateTime& timestamp) {
    setValue(QStringLiteral("timestamp"), timestamp);
}

QString Item::sourceId() const {
    return value(QStringLiteral("sourceId")).toString();
}

void Item::setSourceId(const QString& sourceId) {
    setValue(QStringLiteral("sourceId"), sourceId);
}

void Item::awakeFromInsert() {
    setPrimitiveValue(QStringLiteral("timestamp"), brax::Clock::now());
}

} // namespace tarvo
