// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/ManagedObject.h>

#include <QDateTime>
#include <QString>

namespace tarvo {

// The common part of the mirror's tasks and lists: when the mirror object was made (the oldest
// of duplicates wins) and the event-store account that holds its counterpart.
class Item : public brax::ManagedObject {
public:
    // Creation time of the mirror object, set when it is inserted.
    QDateTime timestamp() const;
    void setTimestamp(const QDateTime& timestamp);
    // The account holding the counterpart: written as the source's title; lookups also accept
    // the source's identifier.
    QString sourceId() const;
    void setSourceId(const QString& sourceId);

protected:
    void awakeFromInsert() override;
};

} // namespace tarvo
