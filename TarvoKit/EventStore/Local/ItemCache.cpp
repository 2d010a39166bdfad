#include "ItemCache.h"

#include "AtomicFile.h"
#include "FolderLayout.h"
#include "ICalCodec.h"

#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QFileInfo>

namespace tarvo::local {

ItemCache::Item ItemCache::load(const QString& path, const FileVersion& version) {
    Item item{version, std::nullopt, {}};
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
    item.fields = std::move(parsed.fields);
    return item;
}

void ItemCache::readFolder(const QString& folder, const Calendar& calendar,
                           const ReminderPredicate& predicate, QList<Reminder>& reminders,
                           WarningLog& warnings) {
    QHash<QString, Item>& previous = m_items[calendar.calendarIdentifier()];
    QHash<QString, Item> current;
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
            warnings.warnOnce(
                path, QStringLiteral("Skipping \"%1\": it is not a readable file").arg(path));
            return;
        }
        const auto cached = previous.find(fileName);
        Item item = cached != previous.end() && cached->version == *version ? std::move(*cached)
                                                                            : load(path, *version);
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
        warnings.warnOnce(folder,
                          QStringLiteral("Could not read the list folder \"%1\"").arg(folder));
    previous = std::move(current);
}

} // namespace tarvo::local
