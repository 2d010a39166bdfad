// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/CalDav/AccountManager.h>
#include <TarvoKit/CalDav/PasswordStore.h>

#include <RadicaleServer.h>

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {

// Passwords in memory: the sync's tests do not need the desktop's secret store.
class MemoryPasswords : public caldav::PasswordStore {
public:
    void write(const QString& account, const QString& password) override {
        m_passwords.insert(account, password);
    }
    QString read(const QString& account) override {
        if (!m_passwords.contains(account))
            throw std::runtime_error("no password");
        return m_passwords.value(account);
    }
    void remove(const QString& account) override { m_passwords.remove(account); }

private:
    QHash<QString, QString> m_passwords;
};

QByteArray taskText(const QString& uid, const QString& summary, const QByteArray& more = {});

// Radicale with the user "user" (password "secret") and one task collection, /user/tasks/
// ("Server tasks"); a task folder and a mirror database in a temporary folder; the accounts of
// that folder.
class CalDavSyncTest : public ::testing::Test {
protected:
    void SetUp() override;

    QString root() const { return m_dir.path() + QStringLiteral("/Reminders"); }
    QString databasePath() const { return m_dir.path() + QStringLiteral("/Tarvo.sqlite"); }
    QString accountUrl() const { return m_server.baseUrl() + QStringLiteral("user/"); }

    caldav::AccountManager& accounts() { return *m_accounts; }
    // Adds the account (its first sync included).
    AccountSummary addAccount();
    SyncSummary sync();

    // The list folder of the server's collection "Server tasks" (after addAccount).
    QString listFolder(const QString& title = QStringLiteral("Server tasks")) const;
    QStringList itemFiles() const;
    QByteArray readItem(const QString& fileName) const;
    void writeItem(const QString& fileName, const QByteArray& text) const;

    // On the server, in /user/tasks/.
    int putOnServer(const QString& name, const QByteArray& text) const;
    QByteArray getFromServer(const QString& name) const;
    int deleteOnServer(const QString& name) const;
    QStringList serverItems() const;

    RadicaleServer m_server{QStringLiteral("user"), QStringLiteral("secret")};
    QTemporaryDir m_dir;
    std::unique_ptr<caldav::AccountManager> m_accounts;
};

} // namespace tarvo::testing
