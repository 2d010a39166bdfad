// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <stdexcept>

namespace tarvo::caldav {
namespace {

// Every account's password is stored under this service name with the account as key, so changing
// it loses access to stored passwords.
const QString kService = QStringLiteral("org.tarvo.Tarvo.CalDAV");

// Runs a keychain job to its end.
void runJob(QKeychain::Job& job) {
    // The job lives on the caller's stack, so it must not delete itself. With the insecure
    // fallback off, QtKeychain never writes the password to a plain file.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    // The connection is made before start so an early finish still ends the loop. The local event
    // loop blocks the caller until the job finishes.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

void KeychainPasswordStore::write(const QString& account, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(account);
    job.setTextData(password);
    runJob(job);
    // Any error throws, and the message carries the keychain's error text.
    if (job.error() != QKeychain::NoError)
        throw std::runtime_error(
            QCoreApplication::translate(
                "tarvo::caldav::PasswordStore",
                "The password could not be stored in the desktop's secret store (%1). Tarvo keeps "
                "passwords nowhere else; start a secret service such as GNOME Keyring or KWallet.")
                .arg(job.errorString())
                .toStdString());
}

QString KeychainPasswordStore::read(const QString& account) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(account);
    runJob(job);
    // A missing entry gets its own message telling the user to add the account again. Other
    // failures get the general one below.
    if (job.error() == QKeychain::EntryNotFound)
        throw std::runtime_error(
            QCoreApplication::translate("tarvo::caldav::PasswordStore",
                                        "The desktop's secret store has no password for %1; remove "
                                        "the account and add it again.")
                .arg(account)
                .toStdString());
    if (job.error() != QKeychain::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("tarvo::caldav::PasswordStore",
                                        "The password of %1 could not be read from the desktop's "
                                        "secret store (%2).")
                .arg(account, job.errorString())
                .toStdString());
    return job.textData();
}

void KeychainPasswordStore::remove(const QString& account) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(account);
    runJob(job);
    // EntryNotFound is tolerated, so removing a password that was never stored succeeds.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw std::runtime_error(QCoreApplication::translate(
                                     "tarvo::caldav::PasswordStore",
                                     "The password of %1 could not be removed from the desktop's "
                                     "secret store (%2).")
                                     .arg(account, job.errorString())
                                     .toStdString());
}

} // namespace tarvo::caldav
