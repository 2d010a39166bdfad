// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemCache.h"

#include "AtomicFile.h"
#include "FolderLayout.h"
#include "ICalCodec.h"
#include "ItemCacheFile.h"

#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include <cstring>
#include <iterator>
#include <utility>

namespace tarvo::local {

namespace {

// A file name to look an item up by, without allocating when it is plain ASCII, as nearly every
// name is. Only for looking up: it is not to be kept.
class NameKey {
public:
    // Copies the name into the fixed buffer only when it fits and every byte is below 0x80. Each
    // such byte is then exactly one UTF-16 unit, so widening it byte by byte gives the right text
    // without any decoding or heap allocation.
    explicit NameKey(const char* entry) {
        const std::size_t length = std::strlen(entry);
        // A name of exactly 256 bytes still fits: the buffer holds no terminator, because the
        // length is always passed explicitly.
        if (length <= std::size(m_buffer)) {
            std::size_t i = 0;
            // The loop stops at the first byte of 0x80 or above, so reaching `length` means the
            // whole name was ASCII.
            for (; i < length && uchar(entry[i]) < 0x80; ++i)
                m_buffer[i] = char16_t(entry[i]);
            if (i == length) {
                // fromRawData borrows m_buffer rather than copying it, so m_name is valid only
                // while this NameKey lives. A copied NameKey would carry a string pointing into
                // the old object's buffer, which is why copying is deleted.
                m_name = QString::fromRawData(reinterpret_cast<const QChar*>(m_buffer),
                                              qsizetype(length));
                return;
            }
        }
        // A non-ASCII or over-long name is decoded as UTF-8 into an ordinary allocated string.
        m_name = QString::fromUtf8(entry, qsizetype(length));
    }
    NameKey(const NameKey&) = delete;
    NameKey& operator=(const NameKey&) = delete;

    const QString& name() const { return m_name; }

private:
    char16_t m_buffer[256];
    QString m_name;
};

} // namespace

// A read failure returns an Item with its version but no fields and clean false. The caller stores
// it like any other, so the file is not tried again until its version changes.
ItemCache::Item ItemCache::load(const QString& path, const FileVersion& version) {
    Item item;
    item.version = version;
    try {
        item.data = AtomicFile::read(path, LocalEventStore::maximumFileSize);
    } catch (const EventStoreError& error) {
        qCWarning(storeLog).noquote() << "Skipping a reminder file:" << error.message();
        return item;
    }
    ICalCodec::ParseResult parsed = ICalCodec::parse(item.data);
    if (!parsed.fields) {
        qCWarning(storeLog).noquote() << QStringLiteral("Skipping \"%1\": %2")
                                             .arg(path, parsed.warnings.join(QLatin1String("; ")));
    } else if (!parsed.warnings.isEmpty()) {
        qCWarning(storeLog).noquote() << QStringLiteral("Reading \"%1\" as far as possible: %2")
                                             .arg(path, parsed.warnings.join(QLatin1String("; ")));
    }
    // Only a file that parsed with no warning at all counts as clean. ItemCacheFile::encode writes
    // only clean items, so a clean item always has fields.
    item.clean = parsed.fields && parsed.warnings.isEmpty();
    if (parsed.fields)
        item.fields = std::make_shared<const ReminderFields>(std::move(*parsed.fields));
    // Each further to-do of the file is moved into its own shared, immutable fields object.
    for (ReminderFields& fields : parsed.others)
        item.others.append(std::make_shared<const ReminderFields>(std::move(fields)));
    return item;
}

void ItemCache::readFolder(const QString& folder, const Calendar& calendar,
                           const ReminderPredicate& predicate, QList<Reminder>& reminders,
                           WarningLog& warnings, FolderState* seen) {
    // The items are updated in place: each file found is marked with the number of this read,
    // and what no file matched any more is dropped at the end.
    std::lock_guard lock(m_mutex);
    // Every read gets a new number. An item whose lastRead equals it was found by this read, which
    // the sweep at the end relies on.
    const quint64 read = ++m_reads;
    // operator[] creates an empty table the first time a calendar is read.
    QHash<QString, Item>& items = m_items[calendar.calendarIdentifier()];
    qsizetype found = 0;
    if (seen)
        seen->items.reserve(items.size());
    const bool readable = forEachEntry(folder, [&](const char* entry, int descriptor) {
        if (!isItemName(entry)) {
            if (seen)
                seen->noteMetadata(entry, descriptor);
            return;
        }
        NameKey key(entry);
        auto cached = items.find(key.name());
        // File names are UTF-8 on the systems this runs on. A known file's name is shared with
        // the cache.
        const QString fileName = cached != items.end() ? cached.key() : QString::fromUtf8(entry);
        bool isFile = false;
        const std::optional<FileVersion> version = FileVersion::at(descriptor, entry, &isFile);
        // `seen` records every version found, including that of an entry that is not a regular
        // file and is skipped just below.
        if (seen && version)
            seen->items.insert(fileName, *version);
        if (!version || !isFile) {
            const QString path = folder % u'/' % fileName;
            warnings.warnOnce(
                path, QStringLiteral("Skipping \"%1\": it is not a readable file").arg(path));
            return;
        }
        // A file is parsed only when it is unknown or its version differs from the one cached,
        // whether restored from disk or from an earlier read. An unchanged file reuses its parsed
        // fields and text.
        if (cached == items.end() || cached->version != *version) {
            Item fresh = load(folder % u'/' % fileName, *version);
            // A file read afresh, or one kept on disk that changed, changes the cache.
            m_changed |= fresh.clean || (cached != items.end() && cached->clean);
            // Either branch leaves `cached` pointing at this file's entry for the rest of the
            // callback.
            if (cached == items.end())
                cached = items.emplace(fileName, std::move(fresh));
            else
                *cached = std::move(fresh);
        }
        Item& item = *cached;
        item.lastRead = read;
        // If `found` equals the table size afterwards, no entry can be stale, and the sweep below
        // is skipped.
        ++found;
        // An unreadable or unparsable file stays cached, so it is not reread, but it yields no
        // reminders.
        if (!item.fields)
            return;
        // A freshly loaded Item starts with an empty path, so the path and version bytes are built
        // once after each load and then shared by its reminders.
        if (item.path.isEmpty()) {
            item.path = folder % u'/' % fileName;
            item.versionBytes = item.version.toBytes();
        }
        const auto add = [&](const std::shared_ptr<const ReminderFields>& fields) {
            // A to-do without a UID is named after its file's name up to the last dot, e.g.
            // "abc.ics" gives "abc".
            if (!predicate.matches(fields->isClosed(), fields->completionDate, fields->due))
                return;
            reminders.append(Reminder::create(
                cached.key(),
                fields->uid.isEmpty() ? QFileInfo(fileName).completeBaseName() : fields->uid,
                calendar, fields, {item.path, item.versionBytes, item.data}));
        };
        add(item.fields);
        for (const std::shared_ptr<const ReminderFields>& fields : std::as_const(item.others))
            add(fields);
    });
    if (!readable)
        warnings.warnOnce(folder,
                          QStringLiteral("Could not read the list folder \"%1\"").arg(folder));
    // A file kept on disk that is gone changes the cache.
    if (found != items.size()) {
        // An entry not stamped with this read's number was not found in the folder. Dropping a
        // clean one changes what the cache file should hold.
        items.removeIf([&](const QHash<QString, Item>::iterator& it) {
            if (it->lastRead == read)
                return false;
            m_changed |= it->clean;
            return true;
        });
    }
}

void ItemCache::restore(const QString& cacheFile, const QString& root) {
    std::lock_guard lock(m_mutex);
    // m_restored is set before the file is opened, so a missing or rejected cache file is not
    // tried again by later calls.
    if (m_restored)
        return;
    m_restored = true;
    m_cacheFile = cacheFile;
    m_root = root;
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::optional<ItemCacheFile::Folders> items = ItemCacheFile::decode(file.readAll(), root);
    if (!items)
        return;
    // Folders already read by this process keep what they read.
    for (auto folder = items->begin(); folder != items->end(); ++folder) {
        if (!m_items.contains(folder.key()))
            m_items.insert(folder.key(), std::move(folder.value()));
    }
}

void ItemCache::saveIfChanged() {
    std::lock_guard lock(m_mutex);
    // Nothing is written before restore has given the file a path.
    if (!m_changed || m_cacheFile.isEmpty())
        return;
    const QByteArray bytes = ItemCacheFile::encode(m_root, m_items);
    try {
        // The cache file's directory may not exist yet.
        QDir().mkpath(QFileInfo(m_cacheFile).path());
        AtomicFile::replace(m_cacheFile, bytes);
        // m_changed is cleared only after a successful write, so a failed save is tried again by
        // the next call.
        m_changed = false;
    } catch (const EventStoreError& error) {
        qCWarning(storeLog).noquote() << "Could not keep the parsed reminders:" << error.message();
    }
}

void ItemCache::remove(const QString& name) {
    std::lock_guard lock(m_mutex);
    // This counts as a change only when a folder by that name was actually removed.
    m_changed |= m_items.remove(name);
}

} // namespace tarvo::local
