// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo {

// The kind of account that holds reminder lists.
enum class SourceType { local, calDAV };

// An account of the event store (a local folder, a CalDAV server account). A plain value.
class Source {
public:
    Source() = default;
    Source(SourceType type, const QString& identifier, const QString& title);

    // False for a default-constructed source (no account).
    bool isValid() const { return !m_identifier.isEmpty(); }
    SourceType sourceType() const { return m_type; }
    QString sourceIdentifier() const { return m_identifier; }
    QString title() const { return m_title; }

    friend bool operator==(const Source&, const Source&) = default;

private:
    SourceType m_type = SourceType::local;
    QString m_identifier;
    QString m_title;
};

} // namespace tarvo
