// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::caldav {

// Where the accounts' passwords are kept. Failures throw std::runtime_error with a message for
// the user (never the password).
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    virtual void write(const QString& account, const QString& password) = 0;
    // Throws when there is no password for the account.
    virtual QString read(const QString& account) = 0;
    // Removing a password that is not there is no error.
    virtual void remove(const QString& account) = 0;
};

// The desktop's secret store through QtKeychain (Secret Service: GNOME Keyring, KeePassXC; or
// KWallet). Nothing is ever written to a file instead.
class KeychainPasswordStore : public PasswordStore {
public:
    void write(const QString& account, const QString& password) override;
    QString read(const QString& account) override;
    void remove(const QString& account) override;
};

} // namespace tarvo::caldav
