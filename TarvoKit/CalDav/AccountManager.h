// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PasswordStore.h"

#include <TarvoKit/CalDav/AccountService.h>

#include <QString>

#include <memory>

namespace tarvo::caldav {

class DavClient;
class SyncState;
struct AccountRecord;

// The accounts of one task folder: adding (discovery, the password, a list folder per task
// collection), removing, and syncing them one at a time (a lock beside the database keeps two
// processes from syncing at once).
class AccountManager : public AccountService {
public:
    AccountManager(const QString& databasePath, const QString& root,
                   std::unique_ptr<PasswordStore> passwords);
    ~AccountManager() override;

    AccountSummary addAccount(const QString& url, const QString& user,
                              const QString& password) override;
    std::vector<AccountSummary> accounts() override;
    void removeAccount(const QString& name, bool keepTasks) override;
    std::vector<SyncSummary> syncAll() override;
    SyncSummary moveList(const QString& list, const QString& account) override;

    // One account's sync.
    SyncSummary sync(const QString& name);

    // Requests that wait longer than this for the server count as failed (tests shorten it).
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    class SyncLock;
    AccountSummary summaryOf(const QString& name);
    // Keeps these list folders on this computer only.
    void markLocalLists(const QStringList& folders);
    // Makes the lists made here since the last sync on the server of `account`.
    void createNewLists(DavClient& client, const AccountRecord& account, SyncSummary& summary);

    QString m_databasePath;
    QString m_root;
    std::unique_ptr<PasswordStore> m_passwords;
    std::unique_ptr<SyncState> m_state;
    int m_timeoutMs = 90000;
};

} // namespace tarvo::caldav
