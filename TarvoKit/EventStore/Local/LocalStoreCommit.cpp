// SPDX-License-Identifier: GPL-3.0-or-later
// The writing side of the local store: how each held change reaches the folder.

#include "LocalStorePrivate.h"

#include "AtomicFile.h"
#include "ICalCodec.h"
#include "LinePatcher.h"

#include <BraxCore/Clock.h>

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace tarvo {

using namespace local;

namespace {

// Current time cut to whole seconds, in UTC: the stamps written and those set on the reminder then
// agree.
QDateTime nowToTheSecond() {
    return QDateTime::fromSecsSinceEpoch(brax::Clock::now().toSecsSinceEpoch(), Qt::UTC);
}

} // namespace

// Called first by apply, so no change is attempted while the root folder is missing.
void LocalEventStore::Private::requireRoot() const {
    if (!isDirectory(root)) {
        throw EventStoreError(
            EventStoreError::Code::notAuthorized,
            QStringLiteral("The reminders folder \"%1\" does not exist.").arg(root), root);
    }
}

// Each kind goes to its one method; errors those methods throw reach the caller.
void LocalEventStore::Private::apply(PendingChange& change) {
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

// A new version with the same content (touched, or rewritten as it was) is no change.
QByteArray LocalEventStore::Private::currentText(const Reminder& reminder,
                                                 const ReminderStorage& storage,
                                                 const QString& action) const {
    // An unchanged file version means the held bytes are current and the file is not read again.
    const std::optional<FileVersion> current = FileVersion::of(storage.location);
    if (current && FileVersion::fromBytes(storage.version) == current)
        return storage.data;
    // A read error leaves data empty, which then fails the comparisons below.
    if (current) {
        QByteArray data;
        try {
            data = AtomicFile::read(storage.location, maximumFileSize);
        } catch (const EventStoreError&) {
            data.clear();
        }
        if (data == storage.data)
            return data;
        const QByteArray uid = reminder.calendarItemExternalIdentifier().toUtf8();
        const LinePatcher::Split before = LinePatcher::splitByTodo(storage.data, uid);
        const LinePatcher::Split now = LinePatcher::splitByTodo(data, uid);
        // A file shared with other to-dos where only the others changed is taken as it now is.
        // Example: to-dos A and B share a file and another program edits B; A's components are
        // unchanged, so A's save works on the new text and keeps B's edit. now.ownCount > 0 means
        // a file that lost the to-do is a conflict.
        if ((before.isShared() || now.isShared()) && now.ownCount > 0 &&
            now.ownTodos == before.ownTodos)
            return data;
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

// Tries the preferred name when portable, then fresh names, three attempts in all. When
// AtomicFile::create gives no version the name is replaced. A success is recorded in the folder's
// snapshot, and *path holds the name last tried.
FileVersion LocalEventStore::Private::createItem(const QString& folderName,
                                                 const QString& preferredName,
                                                 const QByteArray& data, QString* path) {
    QString name = isPortableItemName(preferredName) ? preferredName
                                                     : freshIdentifier() + QStringLiteral(".ics");
    for (int attempt = 0; attempt < 3; ++attempt) {
        *path = folderPath(folderName) + u'/' + name;
        if (const std::optional<FileVersion> version = AtomicFile::create(*path, data)) {
            snapshot[folderName].items.insert(name, *version);
            return *version;
        }
        name = freshIdentifier() + QStringLiteral(".ics");
    }
    throw EventStoreError(
        EventStoreError::Code::fileSystem,
        QStringLiteral("Could not find a free file name in \"%1\"").arg(folderPath(folderName)),
        folderPath(folderName));
}

void LocalEventStore::Private::applySaveReminder(PendingChange& change) {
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
    // No location means the reminder has no file, so one is created from its held text.
    if (storage.location.isEmpty()) {
        // A reminder brought back after its removal carries the text it was read from; of a
        // file it shared with other to-dos, only its own part, as the others stayed there.
        const LinePatcher::Split split = LinePatcher::splitByTodo(
            storage.data, reminder.calendarItemExternalIdentifier().toUtf8());
        const QByteArray data =
            ICalCodec::write(split.isShared() ? split.own : storage.data, change.fields, now);
        QString path;
        const FileVersion version =
            createItem(folderName, reminder.calendarItemIdentifier(), data, &path);
        reminder.setStorage({path, version.toBytes(), data});
        // A given creation date is cut to whole seconds; otherwise the save time is used.
        reminder.setCreationDate(change.fields.creationDate
                                     ? QDateTime::fromSecsSinceEpoch(
                                           change.fields.creationDate->toSecsSinceEpoch(), Qt::UTC)
                                     : now);
        reminder.setLastModifiedDate(now);
        return;
    }
    // A conflict throws here, before anything is written.
    const QByteArray text = currentText(reminder, storage, QStringLiteral("save"));
    const QByteArray data = ICalCodec::write(text, change.fields, now);
    const QFileInfo old(storage.location);
    if (old.path() == folder) {
        // Unchanged bytes write nothing and leave storage and the modification date as they were.
        if (data == text)
            return;
        const FileVersion version = AtomicFile::replace(storage.location, data);
        snapshot[folderName].items.insert(old.fileName(), version);
        reminder.setStorage({storage.location, version.toBytes(), data});
        reminder.setLastModifiedDate(now);
        return;
    }
    // Moved to another list: the new file first, then the old one goes, so that the
    // reminder exists at every moment. Other to-dos sharing the old file stay where they are.
    const LinePatcher::Split split =
        LinePatcher::splitByTodo(data, reminder.calendarItemExternalIdentifier().toUtf8());
    // The old file name is the preferred name in the new folder; only the reminder's own part
    // moves when the file is shared.
    const QByteArray moved = split.isShared() ? split.own : data;
    QString path;
    const FileVersion version = createItem(folderName, old.fileName(), moved, &path);
    reminder.setStorage({path, version.toBytes(), moved});
    reminder.setLastModifiedDate(now);
    // text is the file as checked, not the edited data, so the to-dos left behind keep their
    // current bytes.
    removeOwnTodo(storage.location, text, reminder.calendarItemExternalIdentifier());
}

// A reminder without a file needs nothing written. A file already gone is only dropped from the
// snapshot, with no conflict; either way the storage is cleared.
void LocalEventStore::Private::applyRemoveReminder(PendingChange& change) {
    Reminder& reminder = change.reminder;
    const ReminderStorage storage = reminder.storage();
    if (storage.location.isEmpty())
        return;
    if (FileVersion::of(storage.location)) {
        const QByteArray text = currentText(reminder, storage, QStringLiteral("remove"));
        removeOwnTodo(storage.location, text, reminder.calendarItemExternalIdentifier());
    } else {
        const QFileInfo file(storage.location);
        snapshot[file.dir().dirName()].items.remove(file.fileName());
    }
    reminder.setStorage({});
}

// Removes the reminder's file; when the file also holds other to-dos, only the reminder's
// components go and the rest of the file stays byte for byte.
void LocalEventStore::Private::removeOwnTodo(const QString& path, const QByteArray& text,
                                             const QString& uid) {
    const QFileInfo file(path);
    // Only a file holding both uid's components and others is rewritten with the others; every
    // other case, even a file with no component of uid, deletes the file.
    const LinePatcher::Split split = LinePatcher::splitByTodo(text, uid.toUtf8());
    if (split.isShared()) {
        snapshot[file.dir().dirName()].items.insert(file.fileName(),
                                                    AtomicFile::replace(path, split.others));
        return;
    }
    AtomicFile::remove(path);
    snapshot[file.dir().dirName()].items.remove(file.fileName());
}

// A missing folder is created with title and color; an existing one has each metadata file
// rewritten only when it differs.
void LocalEventStore::Private::applySaveCalendar(PendingChange& change) {
    const QString name = change.calendar.calendarIdentifier();
    if (!isListFolderName(name)) {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The list \"%1\" has no valid identifier (\"%2\").")
                                  .arg(change.title, name));
    }
    const QString folder = folderPath(name);
    if (!isDirectory(folder)) {
        snapshot.insert(name, createListFolder(root, name, change.title, change.color));
    } else {
        FolderState& state = snapshot[name];
        const QString shown = readMetadata(folder, kDisplayNameFile, warnings).value_or(QString());
        // With no stored display name the folder name is shown, so a title equal to the folder
        // name writes nothing.
        if (change.title != (shown.isEmpty() ? name : shown))
            state.displayName = writeMetadata(folder, kDisplayNameFile, change.title);
        const std::optional<QString> color = readMetadata(folder, kColorFile, warnings);
        // Colors are compared parsed, so the same color written another way is not rewritten.
        if (change.color != (color ? RgbColor::fromHex(*color) : std::nullopt)) {
            state.color =
                writeMetadata(folder, kColorFile,
                              change.color ? std::optional(change.color->hexName()) : std::nullopt);
        }
    }
    if (!change.calendar.source().isValid())
        change.calendar.setSource(source);
    // Only when the held list lacks an equal calendar: entries of the same identifier go and this
    // one is appended.
    if (calendars && !calendars->contains(change.calendar)) {
        calendars->erase(
            std::remove_if(calendars->begin(), calendars->end(),
                           [&](const Calendar& c) { return c.calendarIdentifier() == name; }),
            calendars->end());
        calendars->append(change.calendar);
    }
}

void LocalEventStore::Private::applyRemoveCalendar(PendingChange& change) {
    const QString name = change.calendar.calendarIdentifier();
    const QString folder = folderPath(name);
    // An invalid or missing folder is still forgotten below.
    if (isListFolderName(name) && isDirectory(folder)) {
        // Hidden at once by one rename; deleting the files can then take its time.
        const QString hidden = root + QStringLiteral("/.deleted-") + name + u'.' + randomSuffix();
        if (::rename(QFile::encodeName(folder).constData(),
                     QFile::encodeName(hidden).constData()) != 0)
            AtomicFile::fail(QStringLiteral("remove the folder"), folder, errno);
        // The root's directory entries are flushed after the rename, before deleting begins; a
        // deletion that stops short only warns.
        AtomicFile::syncFolder(root);
        if (!QDir(hidden).removeRecursively())
            qCWarning(storeLog).noquote()
                << QStringLiteral("Could not delete all of \"%1\"; it stays hidden").arg(hidden);
    }
    forgetCalendar(name);
}

// Drops the list from the snapshot, the item cache and the held calendars.
void LocalEventStore::Private::forgetCalendar(const QString& name) {
    snapshot.remove(name);
    cache->remove(name);
    if (calendars) {
        calendars->erase(
            std::remove_if(calendars->begin(), calendars->end(),
                           [&](const Calendar& c) { return c.calendarIdentifier() == name; }),
            calendars->end());
    }
}

} // namespace tarvo
