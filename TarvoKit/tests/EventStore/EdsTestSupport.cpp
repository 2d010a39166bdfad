// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsTestSupport.h"

#include <RunProcess.h>
#include <WaitUntil.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvo::testing {

// A function-local static is built on the first call, once per program, and destroyed at exit,
// which takes the bus down with it.
EdsSession& EdsSession::shared() {
    static EdsSession session;
    return session;
}

EdsSession::EdsSession() {
    // The copy is the environment of the bus child, whose activated services inherit it. qputenv
    // below sets the same values for this process too, so its own EDS calls see the same home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = m_home.path();
    for (const char* folder : {"config", "data", "cache", "runtime"})
        QDir().mkpath(root + u'/' + QLatin1String(folder));
    const QList<std::pair<const char*, QString>> variables = {
        {"HOME", root},
        {"XDG_CONFIG_HOME", root + QStringLiteral("/config")},
        {"XDG_DATA_HOME", root + QStringLiteral("/data")},
        {"XDG_CACHE_HOME", root + QStringLiteral("/cache")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/runtime")},
    };
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromLatin1(name), value);
        qputenv(name, value.toUtf8());
    }
    // No GSettings daemon is needed: the registry's settings stay in memory.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    qputenv("GSETTINGS_BACKEND", "memory");
    m_bus.setProcessEnvironment(environment);
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --nofork keeps the daemon as this child, so terminate() reaches it; --print-address=1 writes
    // the bus address to standard output.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    // Each wait is up to 10 s. No test can go on without the private bus, so the program aborts.
    if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000)) {
        std::fprintf(stderr, "cannot start a private D-Bus session bus\n");
        std::abort();
    }
    // The first line of output is the address; with it set, this process's later session bus
    // connections go to the private bus.
    const QByteArray address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

EdsSession::~EdsSession() {
    // terminate() sends SIGTERM; the daemon gets up to 5 s to exit.
    m_bus.terminate();
    m_bus.waitForFinished(5000);
}

// A nonzero exit status records a nonfatal failure, but the output is still returned so the caller
// can go on.
QByteArray EdsSession::runClient(const QStringList& arguments, const QByteArray& input) const {
    const ProcessResult client =
        runProcess(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(TARVO_EDS_CLIENT_SCRIPT)} + arguments,
                   RunOptions().input(input));
    EXPECT_EQ(client.status, 0) << "eds_client.py " << arguments.join(u' ').toStdString() << ": "
                                << client.errors.toStdString();
    return client.outputBytes;
}

// Lists that cannot be removed throw EventStoreError and are turned off through the client
// instead. The store is reset before makeEdsList so it sees the removals, and again after so
// callers see the new list.
void keepOnlyEdsList(EventStore& store, const QString& title) {
    for (const Calendar& calendar : store.calendars()) {
        try {
            store.removeCalendar(calendar, true);
        } catch (const EventStoreError&) {
            EdsSession::shared().runClient(
                {QStringLiteral("disable"), calendar.calendarIdentifier()});
        }
    }
    store.reset();
    makeEdsList(store, title);
    store.reset();
}

int EdsSession::killCalendarFactory() const {
    return killProcesses("evolution-calendar-factory");
}

int EdsSession::killSourceRegistry() const {
    return killProcesses("evolution-source-registry");
}

// Every numeric /proc entry is a process. Those whose files cannot be opened are skipped. A
// process matches when its command line contains `program` and its environment has exactly this
// session's HOME entry, so the same program run with another home is left alone. SIGKILL gives no
// chance to clean up, as in a crash. Each match is counted, whether or not kill succeeded.
int EdsSession::killProcesses(const QByteArray& program) const {
    // The session's EDS processes are those that run with its home folder.
    const QByteArray home = "HOME=" + m_home.path().toUtf8();
    int killed = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!command.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly))
            continue;
        if (!command.readAll().contains(program) ||
            !environment.readAll().split('\0').contains(home))
            continue;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        ++killed;
    }
    return killed;
}

Calendar makeEdsList(EventStore& store, const QString& title) {
    Calendar calendar = store.newCalendar();
    calendar.setTitle(title);
    // value(0) takes the first source, or a default one if there are none.
    calendar.setSource(store.sources().value(0));
    store.saveCalendar(calendar, true);
    // A new list can be written once its backend has opened it, a moment after it is made.
    Calendar made;
    // The result of waitUntil is ignored, so if time runs out `made` may be null or read-only.
    waitUntil([&] {
        store.reset();
        made = store.calendarWithIdentifier(calendar.calendarIdentifier());
        return !made.isNull() && made.allowsContentModifications();
    });
    return made;
}

} // namespace tarvo::testing
