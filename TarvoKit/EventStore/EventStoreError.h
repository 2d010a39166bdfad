// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace tarvo {

// An event-store operation that failed. The message names the file or folder (when there is one)
// and the reason, ready to be shown to the user.
class EventStoreError : public std::runtime_error {
public:
    enum class Code {
        // Reading or writing the store's files failed (permission denied, disk full, ...).
        fileSystem,
        // Another program changed or removed the item after it was read; nothing was written.
        conflict,
        // The object cannot be saved as it is (no list, a list of another store, ...).
        invalidObject,
        // The store's folder is missing or cannot be used.
        notAuthorized,
    };

    EventStoreError(Code code, const QString& message, const QString& path = {});

    Code code() const { return m_code; }
    // The file or folder concerned; empty when there is none.
    QString path() const { return m_path; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Code m_code;
    QString m_path;
};

} // namespace tarvo
