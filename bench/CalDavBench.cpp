// SPDX-License-Identifier: GPL-3.0-or-later
// The CalDAV sync, timed by hand (see caldav-bench.sh, which starts Radicale and fills it):
//   CalDavBench add URL USER DATABASE FOLDER   adds the account (the first sync), password on
//                                              stdin
//   CalDavBench sync DATABASE FOLDER           one sync
// Prints the milliseconds the step took and what went each way. The password stays in memory:
// the secret store is not what is measured.
#include <TarvoKit/CalDav/AccountManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The password given on stdin, for every account of the run.
class GivenPassword : public tarvo::caldav::PasswordStore {
public:
    explicit GivenPassword(QString password)
        : m_password(std::move(password)) {}
    void write(const QString&, const QString&) override {}
    QString read(const QString&) override { return m_password; }
    void remove(const QString&) override {}

private:
    QString m_password;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString step = arguments.value(0);
    if (!((step == u"add" && arguments.size() == 5) || (step == u"sync" && arguments.size() == 3))) {
        std::cerr << "usage: CalDavBench add URL USER DATABASE FOLDER | sync DATABASE FOLDER\n";
        return 2;
    }
    std::string password;
    std::getline(std::cin, password);
    const QString database = arguments[arguments.size() - 2];
    const QString folder = arguments.back();
    tarvo::caldav::AccountManager accounts(
        database, folder, std::make_unique<GivenPassword>(QString::fromStdString(password)));
    QElapsedTimer timer;
    timer.start();
    if (step == u"add") {
        accounts.addAccount(arguments[1], arguments[2], QString::fromStdString(password));
        std::printf("add (first sync): %lld ms\n", static_cast<long long>(timer.elapsed()));
        return 0;
    }
    const tarvo::SyncSummary summary = accounts.syncAll().front();
    std::printf("sync: %lld ms (%d from the server, %d to it, %d removed here, %d there)%s\n",
                static_cast<long long>(timer.elapsed()), summary.downloaded, summary.uploaded,
                summary.removedHere, summary.removedOnServer,
                summary.error.isEmpty() ? "" : qPrintable(QStringLiteral(" error: ") + summary.error));
    return summary.error.isEmpty() ? 0 : 1;
}
