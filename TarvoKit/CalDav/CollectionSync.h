// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SyncState.h"

#include <TarvoKit/CalDav/AccountService.h>

#include <QString>

namespace tarvo::caldav {

class DavClient;

// One sync of a list folder with its server collection. Changes each way are found against
// what the last sync left (SyncItem): on the server by the collection's sync-token (RFC 6578),
// or by comparing ETags where the server has none; here by the files' versions and texts.
// Every file is written atomically and its state is saved right after; a sync stopped at any
// point leaves nothing half-written, and the next sync takes up what is left (the collection's
// token is saved only at the end).
class CollectionSync {
public:
    CollectionSync(DavClient& client, SyncState& state, const QString& root,
                   CollectionRecord& collection, SyncSummary& summary);
    // Throws DavError when the server cannot be reached, std::runtime_error for the folder.
    void run();

private:
    struct Private;
    DavClient& m_client;
    SyncState& m_state;
    QString m_root;
    CollectionRecord& m_collection;
    SyncSummary& m_summary;
};

} // namespace tarvo::caldav
