#include "LocalEventStore.h"

#include "Local/AtomicFile.h"
#include "Local/FileVersion.h"
#include "Local/FolderWatcher.h"
#include "Local/ICalCodec.h"
#include "Local/ReminderFields.h"

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>
#include <BraxCore/NotificationCenter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarvo {

using local::AtomicFile;
using local::FileVersion;
using local::FolderWatcher;
using local::ICalCodec;
using local::ReminderFields;

namespace {

const QLoggingCategory& storeLog() {
    return brax::logCategory("EventStore");
}

const QString kDisplayNameFile = QStringLiteral("displayname");
const QString kColorFile = QStringLiteral("color");
constexpr RgbColor kDefaultListColor{0x1E, 0x88, 0xE5};
constexpr qint64 kMaximumMetadataSize = 64 * 1024;

bool isItemName(const char* name) {
    if (name[0] == '.')
        return false;
    const std::size_t length = std::strlen(name);
    return length > 4 && std::strcmp(name + length - 4, ".ics") == 0;
}

// A file name other tools also keep as it is: the characters vdir tools use for UID-based names.
bool isPortableItemName(const QString& name) {
    if (name.size() <= 4 || !name.endsWith(QLatin1String(".ics")) || name.startsWith(u'.'))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'.' || c == u'+' || c == u'-';
    });
}

bool isListFolderName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/');
}

QString freshIdentifier() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString randomSuffix() {
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

bool isDirectory(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Calls `visit(name, folderDescriptor)` for every entry of `folder`; false when it cannot be read.
template <class Visit>
bool forEachEntry(const QString& folder, Visit visit) {
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return false;
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory))
        visit(entry->d_name, descriptor);
    ::closedir(directory);
    return true;
}

QDateTime nowToTheSecond() {
    return QDateTime::fromSecsSinceEpoch(brax::Clock::now().toSecsSinceEpoch(), Qt::UTC);
}

// What the watcher compares: the versions of a list folder's items and metadata files.
struct FolderState {
    std::optional<FileVersion> displayName;
    std::optional<FileVersion> color;
    QHash<QString, FileVersion> items;

    friend bool operator==(const FolderState&, const FolderState&) = default;
};

// A file as last read: its version, what it says (nothing when it cannot be read) and its text.
struct CachedItem {
    FileVersion version;
    std::optional<ReminderFields> fields;
    QByteArray data;
};

struct PendingChange {
    enum class Kind { saveReminder, removeReminder, saveCalendar, removeCalendar };
    Kind kind;
    Reminder reminder;
    ReminderFields fields;
    QString calendarIdentifier;
    Calendar calendar;
    QString title;
    std::optional<RgbColor> color;

    bool concernsReminder() const {
        return kind == Kind::saveReminder || kind == Kind::removeReminder;
    }
};

} // namespace

struct LocalEventStore::Private {
    Private(LocalEventStore* store, const QString& rootPath)
        : q(store)
        , root(QDir::cleanPath(QDir(rootPath).absolutePath())) {}

    LocalEventStore* q;
    const QString root;
    const Source source{SourceType::local, QStringLiteral("local"),
                        QStringLiteral("On This Computer")};

    // Guards everything below; held while a commit writes and while a fetch or a scan reads.
    mutable std::mutex mutex;
    mutable std::optional<QList<Calendar>> calendars;
    std::vector<PendingChange> pending;
    // Parsed files by list folder and file name.
    QHash<QString, QHash<QString, CachedItem>> cache;
    // The folders as the store last saw or wrote them, by list folder name.
    QHash<QString, FolderState> known;
    bool knownEstablished = false;
    mutable QSet<QString> warned;

    QThread thread;
    QObject* context = nullptr;
    // Lives on `thread`.
    FolderWatcher* watcher = nullptr;

    QString folderPath(const QString& name) const { return root + u'/' + name; }

    void runOnStoreThread(std::function<void()> work) {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    }

    void warnOnce(const QString& key, const QString& message) const {
        if (warned.contains(key))
            return;
        warned.insert(key);
        qCWarning(storeLog).noquote() << message;
    }

    void checkOwnSource(const Calendar& calendar) const {
        const Source other = calendar.source();
        if (other.isValid() && other.sourceIdentifier() != source.sourceIdentifier()) {
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("The list \"%1\" belongs to another account.")
                                      .arg(calendar.title()));
        }
    }

    std::optional<QString> readMetadata(const QString& folder, const QString& file) const {
        const QString path = folder + u'/' + file;
        if (!QFileInfo::exists(path))
            return std::nullopt;
        try {
            return QString::fromUtf8(AtomicFile::read(path, kMaximumMetadataSize)).trimmed();
        } catch (const EventStoreError& error) {
            warnOnce(path, error.message());
            return std::nullopt;
        }
    }

    QStringList listFolderNames() const {
        QStringList names;
        forEachEntry(root, [&names](const char* entry, int descriptor) {
            struct stat status {};
            if (entry[0] != '.' && ::fstatat(descriptor, entry, &status, 0) == 0 &&
                S_ISDIR(status.st_mode))
                names.append(QFile::decodeName(entry));
        });
        names.sort();
        return names;
    }

    Calendar readCalendar(const QString& name) const {
        Calendar calendar = Calendar::create(name, source);
        const QString folder = folderPath(name);
        const std::optional<QString> title = readMetadata(folder, kDisplayNameFile);
        if (title && !title->isEmpty()) {
            calendar.setTitle(*title);
        } else {
            warnOnce(folder + u'/' + kDisplayNameFile,
                     QStringLiteral("The list folder \"%1\" has no displayname; its folder name is "
                                    "its title")
                         .arg(folder));
            calendar.setTitle(name);
        }
        if (const std::optional<QString> color = readMetadata(folder, kColorFile)) {
            const std::optional<RgbColor> rgb = RgbColor::fromHex(*color);
            if (!rgb) {
                warnOnce(folder + u'/' + kColorFile,
                         QStringLiteral("The colour \"%1\" of the list folder \"%2\" is not of the "
                                        "form #RRGGBB; the list has no colour")
                             .arg(*color, folder));
            }
            calendar.setColor(rgb);
        }
        calendar.setAllowsContentModifications(
            ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0);
        return calendar;
    }

    QList<Calendar>& loadedCalendars() const {
        if (!calendars) {
            QList<Calendar> lists;
            for (const QString& name : listFolderNames())
                lists.append(readCalendar(name));
            std::stable_sort(lists.begin(), lists.end(), [](const Calendar& a, const Calendar& b) {
                const int order = QString::compare(a.title(), b.title(), Qt::CaseInsensitive);
                return order != 0 ? order < 0 : a.calendarIdentifier() < b.calendarIdentifier();
            });
            calendars = lists;
        }
        return *calendars;
    }

    CachedItem loadItem(const QString& path, const FileVersion& version) const {
        CachedItem item{version, std::nullopt, {}};
        try {
            item.data = AtomicFile::read(path, maximumFileSize);
        } catch (const EventStoreError& error) {
            qCWarning(storeLog).noquote() << "Skipping a reminder file:" << error.message();
            return item;
        }
        ICalCodec::ParseResult parsed = ICalCodec::parse(item.data);
        if (!parsed.fields) {
            qCWarning(storeLog).noquote()
                << QStringLiteral("Skipping \"%1\": %2")
                       .arg(path, parsed.warnings.join(QLatin1String("; ")));
        } else if (!parsed.warnings.isEmpty()) {
            qCWarning(storeLog).noquote()
                << QStringLiteral("Reading \"%1\" as far as possible: %2")
                       .arg(path, parsed.warnings.join(QLatin1String("; ")));
        }
        item.fields = std::move(parsed.fields);
        return item;
    }

    void readFolder(const Calendar& calendar, const ReminderPredicate& predicate,
                    QList<Reminder>& reminders) {
        const QString name = calendar.calendarIdentifier();
        const QString folder = folderPath(name);
        QHash<QString, CachedItem>& previous = cache[name];
        QHash<QString, CachedItem> current;
        current.reserve(previous.size());
        const bool readable = forEachEntry(folder, [&](const char* entry, int descriptor) {
            if (!isItemName(entry))
                return;
            // File names are UTF-8 on the systems this runs on.
            const QString fileName = QString::fromUtf8(entry);
            const QString path = folder + u'/' + fileName;
            bool isFile = false;
            const std::optional<FileVersion> version = FileVersion::at(descriptor, entry, &isFile);
            if (!version || !isFile) {
                warnOnce(path,
                         QStringLiteral("Skipping \"%1\": it is not a readable file").arg(path));
                return;
            }
            const auto cached = previous.find(fileName);
            CachedItem item = cached != previous.end() && cached->version == *version
                                  ? std::move(*cached)
                                  : loadItem(path, *version);
            if (item.fields) {
                const ReminderFields& fields = *item.fields;
                Reminder reminder = Reminder::create(
                    fileName,
                    fields.uid.isEmpty() ? QFileInfo(fileName).completeBaseName() : fields.uid);
                fields.applyTo(reminder);
                reminder.setCalendar(calendar);
                reminder.setStorage({path, version->toBytes(), item.data});
                if (predicate.matches(reminder))
                    reminders.append(reminder);
            }
            current.emplace(fileName, std::move(item));
        });
        if (!readable)
            warnOnce(folder, QStringLiteral("Could not read the list folder \"%1\"").arg(folder));
        previous = std::move(current);
    }

    FolderState scanFolder(const QString& name) const {
        FolderState state;
        forEachEntry(folderPath(name), [&state](const char* entry, int descriptor) {
            if (std::strcmp(entry, "displayname") == 0)
                state.displayName = FileVersion::at(descriptor, entry, nullptr);
            else if (std::strcmp(entry, "color") == 0)
                state.color = FileVersion::at(descriptor, entry, nullptr);
            else if (isItemName(entry)) {
                if (const auto version = FileVersion::at(descriptor, entry, nullptr))
                    state.items.insert(QFile::decodeName(entry), *version);
            }
        });
        return state;
    }

    // Store thread: the initial picture of the folders, against which changes are found.
    void establishKnownState() {
        std::lock_guard lock(mutex);
        known.clear();
        for (const QString& name : listFolderNames())
            known.insert(name, scanFolder(name));
        knownEstablished = true;
        watcher->watch(known.keys());
    }

    // Store thread: compares the folders the watcher reported with what the store last saw or
    // wrote, and announces a difference once.
    void folderEvents(bool rootChanged, const QSet<QString>& folders) {
        bool changed = false;
        {
            std::lock_guard lock(mutex);
            if (!knownEstablished)
                return;
            QSet<QString> added;
            if (rootChanged) {
                const QStringList names = listFolderNames();
                const QSet<QString> present(names.begin(), names.end());
                for (const QString& name : known.keys()) {
                    if (!present.contains(name)) {
                        known.remove(name);
                        cache.remove(name);
                        changed = true;
                    }
                }
                for (const QString& name : names) {
                    if (!known.contains(name))
                        added.insert(name);
                }
                // Watch new folders before reading them, so that nothing slips in between.
                watcher->watch(names);
            }
            for (const QString& name : folders + added) {
                if (!known.contains(name) && !added.contains(name))
                    continue;
                FolderState state = scanFolder(name);
                const auto it = known.constFind(name);
                if (it == known.constEnd() || *it != state) {
                    known.insert(name, std::move(state));
                    changed = true;
                }
            }
        }
        if (changed) {
            qCInfo(storeLog) << "Another program changed the reminders in" << root;
            brax::NotificationCenter::defaultCenter().post(QString::fromLatin1(changedNotification),
                                                           static_cast<const EventStore*>(q));
        }
    }

    void enqueue(PendingChange change) {
        const auto same = std::find_if(pending.begin(), pending.end(), [&](const PendingChange& p) {
            return change.concernsReminder()
                       ? p.concernsReminder() && p.reminder == change.reminder
                       : !p.concernsReminder() && p.calendar == change.calendar;
        });
        if (same != pending.end())
            *same = std::move(change);
        else
            pending.push_back(std::move(change));
    }

    void requireRoot() const {
        if (!isDirectory(root)) {
            throw EventStoreError(
                EventStoreError::Code::notAuthorized,
                QStringLiteral("The reminders folder \"%1\" does not exist.").arg(root), root);
        }
    }

    void apply(PendingChange& change) {
        requireRoot();
        switch (change.kind) {
        case PendingChange::Kind::saveReminder:
            applySaveReminder(change);
            break;
        case PendingChange::Kind::removeReminder:
            applyRemoveReminder(change);
            break;
        case PendingChange::Kind::saveCalendar:
            applySaveCalendar(change);
            break;
        case PendingChange::Kind::removeCalendar:
            applyRemoveCalendar(change);
            break;
        }
    }

    // Refuses to go on when the reminder's file is no longer what the reminder was read from.
    // A new version with the same content (touched, or rewritten as it was) is no change.
    void ensureUnchanged(const Reminder& reminder, const ReminderStorage& storage,
                         const QString& action) const {
        const std::optional<FileVersion> current = FileVersion::of(storage.location);
        if (current && FileVersion::fromBytes(storage.version) == current)
            return;
        if (current) {
            QByteArray data;
            try {
                data = AtomicFile::read(storage.location, maximumFileSize);
            } catch (const EventStoreError&) {
                data.clear();
            }
            if (data == storage.data)
                return;
        }
        throw EventStoreError(
            EventStoreError::Code::conflict,
            QStringLiteral("Could not %1 the reminder \"%2\": its file \"%3\" was %4 by another "
                           "program after Tarvo read it. Nothing was written; refresh to see the "
                           "other change.")
                .arg(action, reminder.title(), storage.location,
                     current ? QStringLiteral("changed") : QStringLiteral("removed")),
            storage.location);
    }

    FileVersion createItem(const QString& folderName, const QString& preferredName,
                           const QByteArray& data, QString* path) {
        QString name = isPortableItemName(preferredName)
                           ? preferredName
                           : freshIdentifier() + QStringLiteral(".ics");
        for (int attempt = 0; attempt < 3; ++attempt) {
            *path = folderPath(folderName) + u'/' + name;
            if (const std::optional<FileVersion> version = AtomicFile::create(*path, data)) {
                known[folderName].items.insert(name, *version);
                return *version;
            }
            name = freshIdentifier() + QStringLiteral(".ics");
        }
        throw EventStoreError(
            EventStoreError::Code::fileSystem,
            QStringLiteral("Could not find a free file name in \"%1\"").arg(folderPath(folderName)),
            folderPath(folderName));
    }

    void applySaveReminder(PendingChange& change) {
        Reminder& reminder = change.reminder;
        const QString folderName = change.calendarIdentifier;
        const QString folder = folderPath(folderName);
        if (!isListFolderName(folderName) || !isDirectory(folder)) {
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("Could not save the reminder \"%1\": its list has "
                                                 "no folder \"%2\".")
                                      .arg(reminder.title(), folder),
                                  folder);
        }
        const QDateTime now = nowToTheSecond();
        const ReminderStorage storage = reminder.storage();
        if (storage.location.isEmpty()) {
            const QByteArray data = ICalCodec::write({}, change.fields, now);
            QString path;
            const FileVersion version =
                createItem(folderName, reminder.calendarItemIdentifier(), data, &path);
            reminder.setStorage({path, version.toBytes(), data});
            reminder.setCreationDate(
                change.fields.creationDate
                    ? QDateTime::fromSecsSinceEpoch(change.fields.creationDate->toSecsSinceEpoch(),
                                                    Qt::UTC)
                    : now);
            reminder.setLastModifiedDate(now);
            return;
        }
        ensureUnchanged(reminder, storage, QStringLiteral("save"));
        const QByteArray data = ICalCodec::write(storage.data, change.fields, now);
        const QFileInfo old(storage.location);
        if (old.path() == folder) {
            if (data == storage.data)
                return;
            const FileVersion version = AtomicFile::replace(storage.location, data);
            known[folderName].items.insert(old.fileName(), version);
            reminder.setStorage({storage.location, version.toBytes(), data});
            reminder.setLastModifiedDate(now);
            return;
        }
        // Moved to another list: the new file first, then the old one goes, so that the
        // reminder exists at every moment.
        QString path;
        const FileVersion version = createItem(folderName, old.fileName(), data, &path);
        reminder.setStorage({path, version.toBytes(), data});
        reminder.setLastModifiedDate(now);
        AtomicFile::remove(storage.location);
        known[old.dir().dirName()].items.remove(old.fileName());
    }

    void applyRemoveReminder(PendingChange& change) {
        Reminder& reminder = change.reminder;
        const ReminderStorage storage = reminder.storage();
        if (storage.location.isEmpty())
            return;
        const QFileInfo file(storage.location);
        if (FileVersion::of(storage.location)) {
            ensureUnchanged(reminder, storage, QStringLiteral("remove"));
            AtomicFile::remove(storage.location);
        }
        known[file.dir().dirName()].items.remove(file.fileName());
        reminder.setStorage({});
    }

    std::optional<FileVersion> writeMetadata(const QString& folder, const QString& file,
                                             const std::optional<QString>& value) {
        const QString path = folder + u'/' + file;
        if (!value) {
            AtomicFile::remove(path);
            return std::nullopt;
        }
        return AtomicFile::replace(path, value->toUtf8());
    }

    // A new list folder appears complete or not at all: it is made under a hidden name first.
    FolderState createListFolder(const QString& parent, const QString& name, const QString& title,
                                 const std::optional<RgbColor>& color) {
        const QString temporary =
            parent + QStringLiteral("/.") + name + u'.' + randomSuffix() + QStringLiteral(".tmp");
        const QString target = parent + u'/' + name;
        if (::mkdir(QFile::encodeName(temporary).constData(), 0777) != 0)
            AtomicFile::fail(QStringLiteral("create the folder"), target, errno);
        FolderState state;
        try {
            state.displayName = writeMetadata(temporary, kDisplayNameFile, title);
            if (color)
                state.color = writeMetadata(temporary, kColorFile, color->hexName());
            if (::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(target).constData()) != 0)
                AtomicFile::fail(QStringLiteral("create the folder"), target, errno);
            AtomicFile::syncFolder(parent);
        } catch (...) {
            QDir(temporary).removeRecursively();
            throw;
        }
        return state;
    }

    void applySaveCalendar(PendingChange& change) {
        const QString name = change.calendar.calendarIdentifier();
        if (!isListFolderName(name)) {
            throw EventStoreError(
                EventStoreError::Code::invalidObject,
                QStringLiteral("The list \"%1\" has no valid identifier (\"%2\").")
                    .arg(change.title, name));
        }
        const QString folder = folderPath(name);
        if (!isDirectory(folder)) {
            known.insert(name, createListFolder(root, name, change.title, change.color));
        } else {
            FolderState& state = known[name];
            const QString shown = readMetadata(folder, kDisplayNameFile).value_or(QString());
            if (change.title != (shown.isEmpty() ? name : shown))
                state.displayName = writeMetadata(folder, kDisplayNameFile, change.title);
            const std::optional<QString> color = readMetadata(folder, kColorFile);
            if (change.color != (color ? RgbColor::fromHex(*color) : std::nullopt)) {
                state.color = writeMetadata(folder, kColorFile,
                                            change.color ? std::optional(change.color->hexName())
                                                         : std::nullopt);
            }
        }
        if (!change.calendar.source().isValid())
            change.calendar.setSource(source);
        if (calendars && !calendars->contains(change.calendar)) {
            calendars->erase(
                std::remove_if(calendars->begin(), calendars->end(),
                               [&](const Calendar& c) { return c.calendarIdentifier() == name; }),
                calendars->end());
            calendars->append(change.calendar);
        }
    }

    void applyRemoveCalendar(PendingChange& change) {
        const QString name = change.calendar.calendarIdentifier();
        const QString folder = folderPath(name);
        if (isListFolderName(name) && isDirectory(folder)) {
            // Hidden at once by one rename; deleting the files can then take its time.
            const QString hidden =
                root + QStringLiteral("/.deleted-") + name + u'.' + randomSuffix();
            if (::rename(QFile::encodeName(folder).constData(),
                         QFile::encodeName(hidden).constData()) != 0)
                AtomicFile::fail(QStringLiteral("remove the folder"), folder, errno);
            AtomicFile::syncFolder(root);
            if (!QDir(hidden).removeRecursively())
                qCWarning(storeLog).noquote()
                    << QStringLiteral("Could not delete all of \"%1\"; it stays hidden")
                           .arg(hidden);
        }
        known.remove(name);
        cache.remove(name);
        if (calendars) {
            calendars->erase(
                std::remove_if(calendars->begin(), calendars->end(),
                               [&](const Calendar& c) { return c.calendarIdentifier() == name; }),
                calendars->end());
        }
    }

    // The store's folder, made complete under a hidden name and then renamed into place, with
    // one list.
    void createRoot() {
        const QFileInfo info(root);
        const QString parent = info.path();
        if (!QDir().mkpath(parent))
            AtomicFile::fail(QStringLiteral("create the folder"), parent, errno ? errno : EIO);
        const QString temporary = parent + QStringLiteral("/.") + info.fileName() + u'.' +
                                  randomSuffix() + QStringLiteral(".tmp");
        if (::mkdir(QFile::encodeName(temporary).constData(), 0700) != 0)
            AtomicFile::fail(QStringLiteral("create the folder"), root, errno);
        const QString list = freshIdentifier();
        FolderState state;
        try {
            state = createListFolder(temporary, list, QString::fromLatin1(defaultListTitle),
                                     kDefaultListColor);
            if (::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(root).constData()) != 0) {
                const int error = errno;
                QDir(temporary).removeRecursively();
                // Another process made it meanwhile: use theirs.
                if (error == EEXIST || error == ENOTEMPTY)
                    return;
                AtomicFile::fail(QStringLiteral("create the folder"), root, error);
            }
            AtomicFile::syncFolder(parent);
        } catch (...) {
            QDir(temporary).removeRecursively();
            throw;
        }
        known.insert(list, state);
        calendars.reset();
    }
};

LocalEventStore::LocalEventStore(const QString& rootPath)
    : d(std::make_unique<Private>(this, rootPath)) {
    d->thread.setObjectName(QStringLiteral("LocalEventStore"));
    d->context = new QObject;
    d->context->moveToThread(&d->thread);
    d->thread.start();
    d->runOnStoreThread([this] {
        d->watcher =
            new FolderWatcher(d->root, [this](bool rootChanged, const QSet<QString>& folders) {
                d->folderEvents(rootChanged, folders);
            });
        d->establishKnownState();
    });
}

LocalEventStore::~LocalEventStore() {
    if (QThread::currentThread() == &d->thread)
        qFatal("A LocalEventStore cannot be destroyed on its own thread");
    QMetaObject::invokeMethod(
        d->context, [this] { delete d->watcher; }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
    delete d->context;
}

QString LocalEventStore::defaultLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Reminders");
}

QString LocalEventStore::rootPath() const {
    return d->root;
}

std::shared_ptr<EventStore> LocalEventStore::newConnection() const {
    return std::make_shared<LocalEventStore>(d->root);
}

AuthorizationStatus LocalEventStore::authorizationStatus() const {
    struct stat status {};
    if (::stat(QFile::encodeName(d->root).constData(), &status) != 0)
        return errno == ENOENT ? AuthorizationStatus::notDetermined : AuthorizationStatus::denied;
    if (S_ISDIR(status.st_mode) &&
        ::access(QFile::encodeName(d->root).constData(), R_OK | W_OK | X_OK) == 0)
        return AuthorizationStatus::authorized;
    return AuthorizationStatus::denied;
}

void LocalEventStore::requestAccess(AccessCompletion completion) {
    d->runOnStoreThread([this, completion = std::move(completion)] {
        std::exception_ptr error;
        try {
            if (authorizationStatus() == AuthorizationStatus::notDetermined) {
                std::lock_guard lock(d->mutex);
                d->createRoot();
                d->watcher->watch(d->known.keys());
            }
        } catch (...) {
            error = std::current_exception();
        }
        completion(!error && authorizationStatus() == AuthorizationStatus::authorized, error);
    });
}

QList<Source> LocalEventStore::sources() const {
    return {d->source};
}

QList<Calendar> LocalEventStore::calendars() const {
    std::lock_guard lock(d->mutex);
    return d->loadedCalendars();
}

Calendar LocalEventStore::defaultCalendarForNewReminders() const {
    std::lock_guard lock(d->mutex);
    for (const Calendar& calendar : d->loadedCalendars()) {
        if (calendar.allowsContentModifications())
            return calendar;
    }
    return {};
}

Calendar LocalEventStore::calendarWithIdentifier(const QString& identifier) const {
    std::lock_guard lock(d->mutex);
    for (const Calendar& calendar : d->loadedCalendars()) {
        if (calendar.calendarIdentifier() == identifier)
            return calendar;
    }
    return {};
}

void LocalEventStore::refreshSourcesIfNecessary() {}

void LocalEventStore::reset() {
    {
        std::lock_guard lock(d->mutex);
        d->pending.clear();
        d->calendars.reset();
    }
    // The folder may have been made by another program since the store was opened.
    d->runOnStoreThread([this] { d->folderEvents(true, {}); });
}

void LocalEventStore::fetchReminders(const ReminderPredicate& predicate,
                                     FetchCompletion completion) {
    d->runOnStoreThread([this, predicate, completion = std::move(completion)] {
        std::optional<QList<Reminder>> reminders;
        {
            std::lock_guard lock(d->mutex);
            if (isDirectory(d->root)) {
                reminders.emplace();
                for (const Calendar& calendar : d->loadedCalendars()) {
                    if (predicate.includesCalendar(calendar))
                        d->readFolder(calendar, predicate, *reminders);
                }
            } else {
                qCWarning(storeLog)
                    << "Cannot fetch reminders: the folder" << d->root << "does not exist";
            }
        }
        completion(reminders);
    });
}

Reminder LocalEventStore::newReminder() {
    const QString uid = freshIdentifier();
    return Reminder::create(uid + QStringLiteral(".ics"), uid);
}

Calendar LocalEventStore::newCalendar() {
    return Calendar::create(freshIdentifier(), Source());
}

void LocalEventStore::saveReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to save."));
    const Calendar calendar = reminder.calendar();
    if (calendar.isNull()) {
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The reminder \"%1\" is in no list.").arg(reminder.title()));
    }
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        PendingChange change{PendingChange::Kind::saveReminder,
                             reminder,
                             ReminderFields::of(reminder),
                             calendar.calendarIdentifier(),
                             {},
                             {},
                             {}};
        d->enqueue(std::move(change));
    }
    if (commit)
        this->commit();
}

void LocalEventStore::removeReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to remove."));
    {
        std::lock_guard lock(d->mutex);
        d->enqueue({PendingChange::Kind::removeReminder, reminder, {}, {}, {}, {}, {}});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::saveCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to save."));
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        d->enqueue({PendingChange::Kind::saveCalendar,
                    {},
                    {},
                    {},
                    calendar,
                    calendar.title(),
                    calendar.color()});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::removeCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to remove."));
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        d->enqueue({PendingChange::Kind::removeCalendar, {}, {}, {}, calendar, {}, {}});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::commit() {
    std::vector<EventStoreError> failures;
    {
        std::lock_guard lock(d->mutex);
        std::vector<PendingChange> changes = std::move(d->pending);
        d->pending.clear();
        for (PendingChange& change : changes) {
            try {
                d->apply(change);
            } catch (const EventStoreError& error) {
                qCWarning(storeLog).noquote() << error.message();
                failures.push_back(error);
            }
        }
    }
    if (failures.empty())
        return;
    const EventStoreError& first = failures.front();
    if (failures.size() == 1)
        throw first;
    throw EventStoreError(first.code(),
                          first.message() +
                              QStringLiteral(" %1 more changes could not be written either.")
                                  .arg(failures.size() - 1),
                          first.path());
}

} // namespace tarvo
