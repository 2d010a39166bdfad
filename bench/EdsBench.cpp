// SPDX-License-Identifier: GPL-3.0-or-later
// The sync engine over Evolution Data Server, on a D-Bus session bus and EDS of the benchmark's
// own (HOME and XDG folders in a temporary folder):
// - cold (new engine, empty mirror), warm (the same engine again) and reopened (new engine and
//   store over the saved mirror) refreshes of 1,000 and 10,000 open tasks in one list;
// - the time from another EDS client's change of one task to the engine's refreshed cache that
//   shows it (what the panel's row is drawn from), with refreshes on store changes allowed, and
//   to the store's announcement of it (EDS's report to its views, which no client can hasten);
// - with Radicale on 127.0.0.1 and a CalDAV list in EDS: the time from a task saved in Tarvo to
//   its file in the server's collection on disk.
// Needs dbus-daemon, evolution-data-server, python3-gi with the ECal bindings, and radicale.
// Run from a release build:
//   ./build-release/bench/EdsBench [count ...]
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/Eds/EdsEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tarvo;

namespace {

// The path of the Python EDS client script, set at build time.
const QString kClient = QStringLiteral(TARVO_EDS_CLIENT_SCRIPT);

// Runs the script with python3 and waits up to 10 minutes. Its stderr passes straight through, and
// stdin is closed so it never waits for input. Answers its trimmed stdout, which is how list
// identifiers come back.
QByteArray runClient(const QStringList& arguments) {
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral("/usr/bin/python3"), QStringList{kClient} + arguments);
    client.closeWriteChannel();
    client.waitForFinished(600000);
    return client.readAllStandardOutput().trimmed();
}

// Nanoseconds to fractional milliseconds, so sub-millisecond timings keep their precision.
double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop in short slices so queued callbacks and notifications get delivered. It also
// returns when the timeout passes, without telling the caller, who then reads the elapsed time as
// it is.
void spinUntil(const std::function<bool()>& condition, int timeoutMs = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
}

// The store is created first because the engine is built on it, and the engine gets the
// container's view context only after the mirror has loaded. The destructor waits for the engine's
// outstanding work before the members are destroyed in reverse order (engine, container, store).
struct Stack {
    std::shared_ptr<EdsEventStore> store = std::make_shared<EdsEventStore>();
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<CalendarIO> engine;

    explicit Stack(const QString& mirror) {
        container = std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                                TarvoModel::shared());
        container->setStoreFilePath(mirror);
        container->loadPersistentStores();
        engine = std::make_unique<CalendarIO>(store);
        engine->setManagedContext(&container->viewContext());
    }
    ~Stack() { engine->waitForWorkUnderWay(); }

    // The completion callback sets the flag, and the wait allows 10 minutes for large lists. The
    // time counts from before the refresh call.
    double refresh() {
        bool done = false;
        QElapsedTimer timer;
        timer.start();
        engine->refresh(true, [&] { done = true; });
        spinUntil([&] { return done; }, 600000);
        return msSince(timer);
    }
};

// Binding port 0 on loopback lets the kernel pick a free port, which getsockname reads back. The
// socket is closed so Radicale can bind that port.
int freePort() {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(descriptor);
    return ntohs(address.sin_port);
}

// The body always goes through stdin (@-), and only the HTTP status code is printed and parsed; no
// output gives 0.
int curl(const QStringList& arguments, const QByteArray& body = {}) {
    QProcess process;
    process.start(QStringLiteral("curl"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null"), QStringLiteral("-w"),
                              QStringLiteral("%{http_code}"), QStringLiteral("--data-binary"),
                              QStringLiteral("@-")} +
                      arguments);
    process.write(body);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toInt();
}

// A new local list with `count` tasks; answers its identifier.
QString filledList(EventStore& store, int count) {
    Calendar list = store.newCalendar();
    list.setTitle(QStringLiteral("Bench %1").arg(count));
    list.setSource(store.sources().value(0));
    store.saveCalendar(list, true);
    // The tasks are written by the separate client process, so the engine sees them as another
    // client's data.
    runClient({QStringLiteral("fill"), list.calendarIdentifier(), QString::number(count)});
    return list.calendarIdentifier();
}

void benchRefreshes(const QString& home, const QList<int>& counts) {
    std::printf("%8s %10s %10s %10s\n", "tasks", "cold ms", "warm ms", "reopen ms");
    for (const int count : counts) {
        const QString mirror = home + QStringLiteral("/mirror-%1.sqlite").arg(count);
        // This store only sets up lists. Every existing list is disabled first, so the engine's
        // task count should equal `count`.
        EdsEventStore setUp;
        // Only this list is enabled while it is measured.
        for (const Calendar& other : setUp.calendars())
            runClient({QStringLiteral("disable"), other.calendarIdentifier()});
        filledList(setUp, count);
        double cold = 0, warm = 0, reopened = 0;
        {
            Stack stack(mirror);
            cold = stack.refresh();
            // A mismatch is reported, but the timings are still printed.
            if (stack.engine->totalTaskCount() != count)
                std::fprintf(stderr, "expected %d tasks, got %d\n", count,
                             stack.engine->totalTaskCount());
            warm = stack.refresh();
            // Saving the mirror lets the next Stack reopen it over a filled store file.
            stack.container->viewContext().save();
        }
        {
            Stack stack(mirror);
            reopened = stack.refresh();
        }
        std::printf("%8d %10.1f %10.1f %10.1f\n", count, cold, warm, reopened);
    }
}

void benchOtherClientsChange(const QString& home) {
    Stack stack(home + QStringLiteral("/mirror-change.sqlite"));
    stack.refresh();
    // Lets the engine refresh itself on store changes, which is the path being timed here.
    stack.engine->setShouldRefreshOnStoreChanged([] { return true; });
    const std::shared_ptr<EventStore> other = stack.store->newConnection();
    const QList<Calendar> lists = other->calendars();
    QList<double> samples;
    QList<double> saves;
    QList<double> announcements;
    // When the engine's store announced the change: what EDS takes to tell its views, and the
    // store's 20 ms of gathering a burst.
    QElapsedTimer timer;
    // Atomic because both the observer and the loop touch it. The compare-exchange from -1 keeps
    // only the first announcement of each round.
    std::atomic<qint64> announcedNs{-1};
    auto& center = brax::NotificationCenter::defaultCenter();
    const brax::ObserverGuard announced(
        center, center.addObserver(
                    QString::fromLatin1(EventStore::changedNotification),
                    [&](const brax::Notification&) {
                        qint64 none = -1;
                        announcedNs.compare_exchange_strong(none, timer.nsecsElapsed());
                    },
                    static_cast<const EventStore*>(stack.store.get())));
    for (int round = 0; round < 10; ++round) {
        std::optional<QList<Reminder>> open;
        other->fetchReminders(
            EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, lists),
            [&](const std::optional<QList<Reminder>>& r) { open = r; });
        spinUntil([&] { return open.has_value(); });
        // A different task each round, so every new title is a real change.
        Reminder reminder = open->value(round);
        const QString title = QStringLiteral("Changed elsewhere %1").arg(round);
        reminder.setTitle(title);
        // Reset before the timer starts. A round with no announcement keeps -1, which prints as
        // about -0.000001 ms.
        announcedNs = -1;
        timer.start();
        other->saveReminder(reminder, true);
        saves << msSince(timer);
        // Done once the engine's cached tasks include one with the new title.
        spinUntil([&] {
            for (Task* task : stack.engine->cachedResults().tasks) {
                if (task->title() == title)
                    return true;
            }
            return false;
        });
        samples << msSince(timer);
        announcements << double(announcedNs) / 1e6;
        // The pause keeps rounds apart, so the store's gathering of bursts does not merge two
        // rounds' changes.
        QThread::msleep(300);
    }
    // With 10 samples, index size/2 is 5, the upper of the two middle values, used as the median.
    std::sort(samples.begin(), samples.end());
    std::sort(saves.begin(), saves.end());
    std::sort(announcements.begin(), announcements.end());
    std::printf("another client's change to the refreshed cache (%d tasks): median %.1f ms, "
                "max %.1f ms (of which the other client's save: median %.1f ms; to the store's "
                "announcement: median %.1f ms, max %.1f ms)\n",
                stack.engine->totalTaskCount(), samples[samples.size() / 2], samples.last(),
                saves[saves.size() / 2], announcements[announcements.size() / 2],
                announcements.last());
}

void benchRadicale(const QString& home) {
    QTemporaryDir storage;
    const int port = freePort();
    QProcess radicale;
    radicale.start(QStringLiteral("radicale"),
                   {QStringLiteral("-C"), QString(), QStringLiteral("--server-hosts"),
                    QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--auth-type"),
                    QStringLiteral("none"), QStringLiteral("--storage-filesystem-folder"),
                    storage.path()});
    const QString root = QStringLiteral("http://127.0.0.1:%1/bench/").arg(port);
    // Retries MKCOL until 201 Created, which also covers waiting for Radicale to start listening.
    spinUntil([&] { return curl({QStringLiteral("-X"), QStringLiteral("MKCOL"), root}) == 201; });
    curl({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), root + QStringLiteral("tasks/")},
         "<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" "
         "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop><C:supported-calendar-"
         "component-set><C:comp name=\"VTODO\"/></C:supported-calendar-component-set>"
         "</D:prop></D:set></C:mkcalendar>");
    // The script adds the server list to EDS as a CalDAV list and prints that list's identifier.
    const QString listId = QString::fromUtf8(runClient(
        {QStringLiteral("caldav"), QStringLiteral("Server"), root + QStringLiteral("tasks/")}));
    EdsEventStore store;
    Calendar list;
    // Resets on each try so newly added lists show up, and waits until the list exists and accepts
    // changes.
    spinUntil([&] {
        store.reset();
        list = store.calendarWithIdentifier(listId);
        return !list.isNull() && list.allowsContentModifications();
    });
    // Radicale keeps each item in this collection folder, named by its external identifier plus
    // ".ics".
    const QString folder = storage.path() + QStringLiteral("/collection-root/bench/tasks");
    QList<double> samples;
    for (int round = 0; round < 10; ++round) {
        Reminder reminder = store.newReminder();
        reminder.setCalendar(list);
        reminder.setTitle(QStringLiteral("To the server %1").arg(round));
        const QString file =
            folder + u'/' + reminder.calendarItemExternalIdentifier() + QStringLiteral(".ics");
        QElapsedTimer timer;
        timer.start();
        store.saveReminder(reminder, true);
        // The sample ends when the item's file appears on disk.
        spinUntil([&] { return QFile::exists(file); });
        samples << msSince(timer);
    }
    std::sort(samples.begin(), samples.end());
    std::printf("a task saved in Tarvo to Radicale's collection on disk: median %.1f ms, max "
                "%.1f ms\n",
                samples[samples.size() / 2], samples.last());
    radicale.terminate();
    radicale.waitForFinished(5000);
    (void)home;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Silences the application's own log categories, so only the result tables are printed.
    QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*=false"));
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {1000, 10000};

    // EDS of the benchmark's own, started by activation on a bus that sees a temporary home.
    QTemporaryDir home;
    // Points home and the XDG folders at the temporary folder before any EDS or D-Bus use, so the
    // benchmark's EDS keeps its data there.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = home.path() + u'/' + QLatin1String(name);
        QDir().mkpath(folder);
        qputenv(name, folder.toUtf8());
    }
    qputenv("GSETTINGS_BACKEND", "memory");
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--print-address=1")});
    // dbus-daemon prints its address on stdout. Setting it before any connection sends every D-Bus
    // client here, including the Python client, to this private bus.
    bus.waitForReadyRead(10000);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());

    benchRefreshes(home.path(), counts);
    benchOtherClientsChange(home.path());
    benchRadicale(home.path());

    // The private bus is stopped only after all three benchmarks have finished.
    bus.terminate();
    bus.waitForFinished(5000);
    return 0;
}
