// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarvo::caldav {

inline const QString kDavNs = QStringLiteral("DAV:");
inline const QString kCalDavNs = QStringLiteral("urn:ietf:params:xml:ns:caldav");
inline const QString kAppleNs = QStringLiteral("http://apple.com/ns/ical/");
inline const QString kCalServerNs = QStringLiteral("http://calendarserver.org/ns/");
inline const QString kNextcloudNs = QStringLiteral("http://nextcloud.com/ns");

// A property of a multistatus answer, by what the parts of this client read of it.
struct DavProperty {
    // The text inside it (calendar-data, displayname, getetag, a colour, a token).
    QString text;
    // The DAV:href elements inside it (current-user-principal, calendar-home-set).
    QStringList hrefs;
    // The names ("{namespace}local") of the elements inside it, at any depth (resourcetype,
    // the privileges of current-user-privilege-set).
    QStringList children;
    // The name attributes of the CalDAV comp elements inside it.
    QStringList components;
};

// One DAV:response: the resource, its status when the server gave one for the whole resource
// (404 for a member that sync-collection reports deleted), and the properties found (200).
struct DavResource {
    QString href;
    int status = 0;
    QHash<QString, DavProperty> properties; // by "{namespace}local"

    const DavProperty* property(const QString& ns, const QString& name) const;
    QString text(const QString& ns, const QString& name) const;
};

struct Multistatus {
    std::vector<DavResource> resources;
    QString syncToken;
};

// Reads a 207 Multi-Status body. Throws DavError (protocol) for one that is not XML.
Multistatus parseMultistatus(const QByteArray& body);

QString qualifiedName(const QString& ns, const QString& name);

// Escapes text for an XML element's content or attribute.
QByteArray xmlEscaped(const QString& text);

// The status code of a status line such as "HTTP/1.1 404 Not Found"; 0 when unreadable.
int statusCodeOf(const QString& statusLine);

} // namespace tarvo::caldav
