// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace brax {

// A failure of the persistence layer: a fetch, count or save that the database refused, or a
// request that names something the model does not have. The message says what and why.
class PersistenceError : public std::runtime_error {
public:
    explicit PersistenceError(const QString& message);
};

// The database file could not be used: it cannot be opened or created, is not a database, belongs
// to another program, was written by a newer schema version, or does not match the model. The
// file is left exactly as it was. what() names the file and the reason.
class PersistentStoreOpenError : public PersistenceError {
public:
    PersistentStoreOpenError(const QString& filePath, const QString& reason);

    QString filePath() const { return m_filePath; }
    QString reason() const { return m_reason; }

private:
    QString m_filePath;
    QString m_reason;
};

// Pending edits could not be committed before a context save.
class ManagedObjectContextError : public std::runtime_error {
public:
    enum class Code { failedToCommit };
    explicit ManagedObjectContextError(Code code);
    Code code() const { return m_code; }

private:
    Code m_code;
};

// Pending edits could not be committed before an object's save; carries the message logged.
class ManagedContextError : public std::runtime_error {
public:
    enum class Code { commitEdittingError };
    ManagedContextError(Code code, const QString& message);
    Code code() const { return m_code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Code m_code;
};

} // namespace brax
