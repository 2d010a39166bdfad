// SPDX-License-Identifier: GPL-3.0-or-later
#include "Item.h"

#include <BraxCore/Clock.h>

namespace tarvo {
namespace {

// Attribute keys are built once and shared by the accessors below.
const brax::AttributeKey kTimestamp(QStringLiteral("timestamp"));
const brax::AttributeKey kSourceId(QStringLiteral("sourceId"));

} // namespace

QDateTime Item::timestamp() const {
    return value(kTimestamp).toDateTime();
}

void Item::setTimestamp(const QDateTime& timestamp) {
    setValue(kTimestamp, timestamp);
}

QString Item::sourceId() const {
    return value(kSourceId).toString();
}

void Item::setSourceId(const QString& sourceId) {
    setValue(kSourceId, sourceId);
}

// Runs when a new Item is inserted and stamps it with the clock's current time. List::fetch sorts
// by this to keep the oldest of several duplicates.
void Item::awakeFromInsert() {
    setPrimitiveValue(QStringLiteral("timestamp"), brax::Clock::now());
}

} // namespace tarvo
