// SPDX-License-Identifier: GPL-3.0-or-later
#include "Discovery.h"

#include "DavClient.h"
#include "DavXml.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUuid>

namespace tarvo::caldav {
namespace {

// What discovery asks of the account's address and of every collection in its home: not their
// sync-tokens and ctags, which servers compute from every item of every collection.
const QByteArray kCollectionProperties =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
    "xmlns:a=\"http://apple.com/ns/ical/\" xmlns:n=\"http://nextcloud.com/ns\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-privilege-set/>"
    "<d:current-user-principal/><c:calendar-home-set/><c:supported-calendar-component-set/>"
    "<a:calendar-color/><n:calendar-color/></d:prop></d:propfind>";

// The same with the sync-token and ctag, for a sync that needs them.
const QByteArray kCollectionSyncProperties =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
    "xmlns:a=\"http://apple.com/ns/ical/\" xmlns:cs=\"http://calendarserver.org/ns/\" "
    "xmlns:n=\"http://nextcloud.com/ns\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-privilege-set/><d:sync-token/>"
    "<c:supported-calendar-component-set/><a:calendar-color/><n:calendar-color/><cs:getctag/>"
    "</d:prop></d:propfind>";

// What a sync asks of a collection whose sync-token it holds: the server computes its token
// and ctag from every item, which the REPORT that follows does anyway.
const QByteArray kCollectionLookProperties =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:a=\"http://apple.com/ns/ical/\" "
    "xmlns:n=\"http://nextcloud.com/ns\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-privilege-set/>"
    "<a:calendar-color/><n:calendar-color/></d:prop></d:propfind>";

// An answer of 403, 404 or 405 gives an empty Multistatus, so callers see "nothing found" instead
// of an error. Any other status besides 207 throws.
Multistatus propfind(DavClient& client, const QUrl& url, const QByteArray& depth,
                     const QByteArray& body = kCollectionProperties) {
    const DavResponse response = client.send(
        {"PROPFIND", url, body, {{"Content-Type", "application/xml; charset=utf-8"}}, depth});
    if (response.status == 404 || response.status == 405 || response.status == 403)
        return {};
    if (response.status != 207)
        throw DavError(
            DavError::Kind::protocol,
            QCoreApplication::translate("tarvo::caldav::Discovery",
                                        "%1 is not a CalDAV address (the server answered %2).")
                .arg(url.toString(QUrl::RemoveUserInfo))
                .arg(response.status));
    Multistatus answer = parseMultistatus(response.body);
    // Hrefs are resolved against the address that answered (after redirects).
    for (DavResource& resource : answer.resources)
        resource.href = response.url.resolved(QUrl(resource.href)).toString();
    for (DavResource& resource : answer.resources) {
        for (DavProperty& property : resource.properties) {
            for (QString& href : property.hrefs)
                href = response.url.resolved(QUrl(href)).toString();
        }
    }
    return answer;
}

bool isCalendar(const DavResource& resource) {
    const DavProperty* type = resource.property(kDavNs, QStringLiteral("resourcetype"));
    // True only when resourcetype contains a CalDAV calendar element; a plain collection or the
    // home fails.
    return type && type->children.contains(qualifiedName(kCalDavNs, QStringLiteral("calendar")));
}

bool holdsTasks(const DavResource& resource) {
    const DavProperty* set =
        resource.property(kCalDavNs, QStringLiteral("supported-calendar-component-set"));
    // Without the property every component is allowed.
    return !set || set->components.isEmpty() ||
           set->components.contains(QStringLiteral("VTODO"), Qt::CaseInsensitive);
}

bool isReadOnly(const DavResource& resource) {
    const DavProperty* privileges =
        resource.property(kDavNs, QStringLiteral("current-user-privilege-set"));
    // Without the privilege set the collection is taken as writable.
    if (!privileges)
        return false;
    // The privileges are DAV:privilege elements, each naming one.
    for (const char* writing : {"write", "write-content", "all"}) {
        if (privileges->children.contains(qualifiedName(kDavNs, QString::fromLatin1(writing))))
            return false;
    }
    return true;
}

RemoteCollection collectionOf(const DavResource& resource) {
    RemoteCollection collection;
    collection.url = QUrl(resource.href);
    collection.displayName = resource.text(kDavNs, QStringLiteral("displayname")).trimmed();
    QString color = resource.text(kAppleNs, QStringLiteral("calendar-color"));
    // The Apple colour wins unless it is blank; the Nextcloud one is the fallback.
    if (color.trimmed().isEmpty())
        color = resource.text(kNextcloudNs, QStringLiteral("calendar-color"));
    collection.color = normalizedColor(color);
    // Empty when the propfind body did not ask for it, as with `kCollectionProperties` and
    // `kCollectionLookProperties`.
    collection.syncToken = resource.text(kDavNs, QStringLiteral("sync-token")).trimmed();
    collection.ctag = resource.text(kCalServerNs, QStringLiteral("getctag")).trimmed();
    collection.readOnly = isReadOnly(resource);
    return collection;
}

QString firstHref(const Multistatus& answer, const QString& ns, const QString& name) {
    // The first href in the order of the resources.
    for (const DavResource& resource : answer.resources) {
        if (const DavProperty* property = resource.property(ns, name);
            property && !property->hrefs.isEmpty())
            return property->hrefs.first();
    }
    return {};
}

} // namespace

QString normalizedColor(const QString& color) {
    // The alpha pair is matched but dropped: "#ff8800cc" gives "#FF8800". "#abc" or a named colour
    // gives an empty string.
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$"));
    const auto match = hex.match(color.trimmed());
    return match.hasMatch() ? u'#' + match.captured(1).toUpper() : QString();
}

// Steps in order: the address itself at depth 0; if it is a calendar, only that collection is
// returned, with an empty home. Otherwise the principal or home it reports; then the well-known
// address; then the principal's home; finally the home's members at depth 1.
Discovered discoverCollections(DavClient& client, const QUrl& url) {
    Multistatus answer = propfind(client, url, "0");
    if (!answer.resources.empty() && isCalendar(answer.resources.front()))
        return {QUrl(), {collectionOf(answer.resources.front())}};
    QString principal = firstHref(answer, kDavNs, QStringLiteral("current-user-principal"));
    QString home = firstHref(answer, kCalDavNs, QStringLiteral("calendar-home-set"));
    if (principal.isEmpty() && home.isEmpty()) {
        const QUrl wellKnown = url.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
        answer = propfind(client, wellKnown, "0");
        principal = firstHref(answer, kDavNs, QStringLiteral("current-user-principal"));
        home = firstHref(answer, kCalDavNs, QStringLiteral("calendar-home-set"));
    }
    if (home.isEmpty() && !principal.isEmpty())
        home = firstHref(propfind(client, QUrl(principal), "0"), kCalDavNs,
                         QStringLiteral("calendar-home-set"));
    if (home.isEmpty())
        throw DavError(DavError::Kind::protocol,
                       QCoreApplication::translate(
                           "tarvo::caldav::Discovery",
                           "No calendars were found at %1. Give the address of your CalDAV "
                           "account (for Nextcloud: https://SERVER/remote.php/dav).")
                           .arg(url.toString(QUrl::RemoveUserInfo)));
    Discovered found;
    found.home = QUrl(home);
    // Depth 1 also returns the home itself, which the calendar test filters out unless the home is
    // itself a calendar.
    for (const DavResource& resource : propfind(client, found.home, "1").resources) {
        if (isCalendar(resource) && holdsTasks(resource))
            found.collections.push_back(collectionOf(resource));
    }
    return found;
}

QUrl createCollection(DavClient& client, const QUrl& home, const QString& title,
                      const QString& color) {
    QUrl url = home;
    QString path = home.path();
    // Without the slash, the UUID would be joined onto the home's last segment: "/cal/user" would
    // become "/cal/user<uuid>".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'/');
    QByteArray properties = "<d:displayname>" + xmlEscaped(title) + "</d:displayname>";
    if (!color.isEmpty())
        properties += "<a:calendar-color>" + xmlEscaped(color) + "FF</a:calendar-color>";
    const DavResponse response = client.send(
        {"MKCALENDAR",
         url,
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:mkcalendar xmlns:d=\"DAV:\" "
         "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" xmlns:a=\"http://apple.com/ns/ical/\">"
         "<d:set><d:prop>" +
             properties +
             "<c:supported-calendar-component-set><c:comp name=\"VTODO\"/>"
             "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>",
         {{"Content-Type", "application/xml; charset=utf-8"}},
         {}});
    // Any 2xx counts as created.
    if (!response.isSuccess())
        throw DavError(
            DavError::Kind::protocol,
            QCoreApplication::translate("tarvo::caldav::Discovery",
                                        "The server did not make the list \"%1\" (it answered %2).")
                .arg(title)
                .arg(response.status));
    return url;
}

RemoteCollection readCollection(DavClient& client, const QUrl& url, bool withSyncState) {
    // The body with the sync-token and ctag is sent only when asked; both bodies request the same
    // display properties.
    const Multistatus answer = propfind(
        client, url, "0", withSyncState ? kCollectionSyncProperties : kCollectionLookProperties);
    // Also reached when the server answers 403, 404 or 405, since `propfind` then returns no
    // resources.
    if (answer.resources.empty())
        throw DavError(DavError::Kind::protocol,
                       QCoreApplication::translate("tarvo::caldav::Discovery",
                                                   "The collection %1 is no longer on the server.")
                           .arg(url.toString(QUrl::RemoveUserInfo)));
    RemoteCollection collection = collectionOf(answer.resources.front());
    // Keeps the address the caller gave instead of the href the server returned.
    collection.url = url;
    return collection;
}

} // namespace tarvo::caldav
