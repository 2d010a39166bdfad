// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderLog.h"

#include <BraxCore/FetchRequest.h>
#include <BraxCore/ManagedObject.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/UndoManager.h>

namespace tarvo {
namespace {

const QString entityName = QStringLiteral("ReminderLog");
const QString deliveredUntilKey = QStringLiteral("deliveredUntil");

} // namespace

ReminderLog::ReminderLog(brax::ManagedObjectContext& context)
    : m_context(context) {}

// Fetches every object of the entity and takes the first; null when none exists yet, which is why
// setDeliveredUntil inserts one on its first write.
brax::ManagedObject* ReminderLog::record() const {
    const std::vector<brax::ManagedObject*> found = m_context.fetch(brax::FetchRequest(entityName));
    return found.empty() ? nullptr : found.front();
}

// A missing record, an attribute never set and a stored null all give nothing, so callers cannot
// tell these cases apart.
std::optional<QDateTime> ReminderLog::deliveredUntil() const {
    const brax::ManagedObject* log = record();
    const QVariant value = log ? log->value(deliveredUntilKey) : QVariant();
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toDateTime();
}

void ReminderLog::setDeliveredUntil(const QDateTime& moment) {
    // Undo registration is off around both the lookup-or-insert and the write, so neither reaches
    // the user's undo stack; the catch turns it back on before rethrowing, so a throwing fetch,
    // insert or setValue never leaves registration off.
    brax::UndoManager* undo = m_context.undoManager();
    if (undo)
        undo->disableUndoRegistration();
    try {
        brax::ManagedObject* log = record();
        if (!log)
            log = m_context.insertNewObject(entityName);
        log->setValue(deliveredUntilKey, moment);
    } catch (...) {
        if (undo)
            undo->enableUndoRegistration();
        throw;
    }
    if (undo)
        undo->enableUndoRegistration();
}

} // namespace tarvo
