// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Eds/EdsEventStore.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarvo::testing {

// A D-Bus session bus of the test program's own whose services see HOME and the XDG folders in
// a temporary folder: Evolution Data Server, started on it by D-Bus activation, keeps its lists
// there and never touches the user's. Made once per program, before the first EDS call (GLib
// keeps its first session bus connection); the EDS processes leave with the bus.
class EdsSession {
public:
    static EdsSession& shared();
    ~EdsSession();

    QString home() const { return m_home.path(); }

    // Runs the tests' second EDS client (eds_client.py) and answers its output; a failure of
    // the client fails the test.
    QByteArray runClient(const QStringList& arguments, const QByteArray& input = {}) const;

    // Kills the calendar factory that this session's bus started, with the backend processes it
    // spawned, as a crash would; the bus starts it again on the next call. Answers how many
    // processes were killed.
    int killCalendarFactory() const;
    // Likewise the source registry, which holds the lists themselves.
    int killSourceRegistry() const;

private:
    EdsSession();
    int killProcesses(const QByteArray& program) const;
    QTemporaryDir m_home;
    QProcess m_bus;
};

// Removes every list of `store` (turning off those EDS keeps, such as its "Personal" list) and
// makes one local list titled `title`: a fresh store, as far as the tests can see.
void keepOnlyEdsList(EventStore& store, const QString& title);

// A new local task list with that title, saved in `store`.
Calendar makeEdsList(EventStore& store, const QString& title);

} // namespace tarvo::testing
