// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistenceError.h"

namespace brax {

PersistenceError::PersistenceError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

// The message holds both parts: file "a.sqlite" with reason "not a database" gives: Could not open
// the database "a.sqlite": not a database.
PersistentStoreOpenError::PersistentStoreOpenError(const QString& filePath, const QString& reason)
    : PersistenceError(
          QStringLiteral("Could not open the database \"%1\": %2.").arg(filePath, reason))
    , m_filePath(filePath)
    , m_reason(reason) {}

// The message text is fixed; the code is kept only for code().
ManagedObjectContextError::ManagedObjectContextError(Code code)
    : std::runtime_error("Pending edits could not be committed before saving")
    , m_code(code) {}

ManagedContextError::ManagedContextError(Code code, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_code(code) {}

} // namespace brax
