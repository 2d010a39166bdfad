// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace tarvo::caldav {

class DavClient;

// A task collection on the server.
struct RemoteCollection {
    QUrl url;
    QString displayName;
    // "#RRGGBB" or empty.
    QString color;
    bool readOnly = false;
    QString syncToken;
    QString ctag;
};

struct Discovered {
    // Where the user's calendars are made (empty when the address was one collection).
    QUrl home;
    std::vector<RemoteCollection> collections;
};

// Finds the task collections of the account at `url`: the address itself when it is a calendar
// collection, else (through /.well-known/caldav where the address leads nowhere) the user's
// principal, its calendar-home-set and the calendars there whose component set has VTODO.
// Throws DavError.
Discovered discoverCollections(DavClient& client, const QUrl& url);

// Makes a task collection (MKCALENDAR with VTODO) named `title` in `home`; answers its address.
// Throws DavError.
QUrl createCollection(DavClient& client, const QUrl& home, const QString& title,
                      const QString& color);

// The properties of one collection (for a sync); without `withSyncState`, not its sync-token
// and ctag, which servers compute from every item. Throws DavError.
RemoteCollection readCollection(DavClient& client, const QUrl& url, bool withSyncState = true);

// A colour as the servers give it ("#RRGGBBAA", "#RRGGBB"): "#RRGGBB", or empty.
QString normalizedColor(const QString& color);

} // namespace tarvo::caldav
