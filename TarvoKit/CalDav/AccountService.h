// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tarvo {

// What one sync of an account did, each way.
struct SyncSummary {
    QString account;
    int downloaded = 0;      // tasks new or changed on the server, written to the folder
    int uploaded = 0;        // tasks new or changed here, written to the server
    int removedHere = 0;     // tasks removed on the server, removed from the folder
    int removedOnServer = 0; // tasks removed here, removed on the server
    // The titles of the conflict copies made: tasks changed differently on both sides.
    QStringList conflicts;
    // One per item skipped (invalid or too large on the server, refused by it).
    QStringList warnings;
    // Why the sync stopped before the end; empty when it finished.
    QString error;
    // The server could not be reached (no network, server down or failing): the changes wait.
    bool offline = false;
};

struct AccountSummary {
    QString name;
    QString url;
    QString user;
    QStringList lists;
    QString lastSync; // ISO 8601 in UTC; empty before the first sync
    QString lastError;
};

// The CalDAV accounts of a task folder: each keeps list folders and server collections the
// same. Passwords live in the desktop's secret store. Every call blocks until done; failures
// throw std::runtime_error with a message for the user.
class AccountService {
public:
    virtual ~AccountService() = default;
    // Finds the account's task collections at `url`, stores the password, makes a list folder
    // per collection and syncs them.
    virtual AccountSummary addAccount(const QString& url, const QString& user,
                                      const QString& password) = 0;
    virtual std::vector<AccountSummary> accounts() = 0;
    // Forgets the account and its password; its list folders go too unless `keepTasks`, in
    // which case they stay as lists on this computer.
    virtual void removeAccount(const QString& name, bool keepTasks) = 0;
    // Syncs every account of the folder.
    virtual std::vector<SyncSummary> syncAll() = 0;
    // Puts the list named `list` that is on this computer only (made before the first account,
    // or left by a removed one) on the account `account`: makes a collection for it on the
    // server and syncs, which uploads its tasks. The folder stays as it is: a task the server
    // does not take stays here and goes at the next sync. Answers the sync's summary.
    virtual SyncSummary moveList(const QString& list, const QString& account) = 0;
};

// The accounts of the task folder `root`, whose sync state is in the mirror `databasePath`. The
// CalDAV code (Qt Network, the secret store) is a library of its own, loaded here on first use.
// Throws std::runtime_error when it cannot be loaded.
std::unique_ptr<AccountService> openAccountService(const QString& databasePath,
                                                   const QString& root);

} // namespace tarvo
