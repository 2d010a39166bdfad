#include "ItemCache.h"

#include "AtomicFile.h"
#include "FolderLayout.h"
#include "ICalCodec.h"

#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtEndian>

#include <cstring>

namespace tarvo::local {

namespace {

// Changed whenever the layout below changes; a cache of another layout is ignored.
constexpr char kMagic[] = "TarvoItemCache";
constexpr quint32 kFormatVersion = 4;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// A checksum of the cache's bytes, so that a damaged file is never taken for a valid one; fast
// enough not to count next to reading the file.
quint64 checksum(QByteArrayView bytes) {
    quint64 hash = 0x9e3779b97f4a7c15ull ^ quint64(bytes.size());
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    };
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        mix(word);
    }
    quint64 tail = 0;
    if (at < bytes.size())
        std::memcpy(&tail, bytes.data() + at, std::size_t(bytes.size() - at));
    mix(tail);
    return hash;
}

// Reads what a QDataStream of kStreamVersion wrote, straight from the bytes: several times
// faster than QDataStream over a QBuffer, which goes through QIODevice for every number.
class CacheReader {
public:
    explicit CacheReader(QByteArrayView bytes)
        : m_at(bytes.data())
        , m_end(bytes.data() + bytes.size()) {}

    QDataStream::Status status() const { return m_status; }
    void setStatus(QDataStream::Status status) {
        if (m_status == QDataStream::Ok)
            m_status = status;
    }
    bool atEnd() const { return m_at == m_end; }

    CacheReader& operator>>(bool& value) {
        value = number<quint8>() != 0;
        return *this;
    }
    CacheReader& operator>>(quint8& value) { return read(value); }
    CacheReader& operator>>(qint32& value) { return read(value); }
    CacheReader& operator>>(quint32& value) { return read(value); }
    CacheReader& operator>>(qint64& value) { return read(value); }
    CacheReader& operator>>(QByteArray& value) {
        value.clear();
        const quint32 length = number<quint32>();
        if (length != 0xffffffffu && take(length))
            value = QByteArray(m_at - length, qsizetype(length));
        return *this;
    }
    CacheReader& operator>>(QString& value) {
        value.clear();
        const quint32 length = number<quint32>();
        if (length == 0xffffffffu || !take(length))
            return *this;
        if (length % 2 != 0) {
            setStatus(QDataStream::ReadCorruptData);
            return *this;
        }
        value.resize(qsizetype(length / 2));
        const uchar* bytes = reinterpret_cast<const uchar*>(m_at - length);
        char16_t* out = reinterpret_cast<char16_t*>(value.data());
        for (quint32 i = 0; i < length / 2; ++i)
            out[i] = char16_t((bytes[2 * i] << 8) | bytes[2 * i + 1]);
        return *this;
    }

private:
    // Moves past `size` bytes when there are that many.
    bool take(quint32 size) {
        if (m_status != QDataStream::Ok || quint64(m_end - m_at) < size) {
            setStatus(QDataStream::ReadPastEnd);
            return false;
        }
        m_at += size;
        return true;
    }
    template <typename Number>
    Number number() {
        Number value = 0;
        if (take(sizeof value))
            value = qFromBigEndian<Number>(m_at - sizeof value);
        return value;
    }
    template <typename Number>
    CacheReader& read(Number& value) {
        value = number<Number>();
        return *this;
    }

    const char* m_at;
    const char* m_end;
    QDataStream::Status m_status = QDataStream::Ok;
};

// A zone: none, UTC or an IANA id (the only zones the codec produces).
void writeZone(QDataStream& out, const std::optional<QTimeZone>& zone) {
    if (!zone)
        out << quint8(0);
    else if (*zone == QTimeZone::utc())
        out << quint8(1);
    else
        out << quint8(2) << zone->id();
}

std::optional<QTimeZone> readZone(CacheReader& in, QHash<QByteArray, QTimeZone>& zones) {
    quint8 kind = 0;
    in >> kind;
    if (kind == 0)
        return std::nullopt;
    if (kind == 1)
        return QTimeZone::utc();
    QByteArray id;
    in >> id;
    auto known = zones.find(id);
    if (known == zones.end())
        known = zones.insert(id, QTimeZone(id));
    if (kind != 2 || !known->isValid())
        in.setStatus(QDataStream::ReadCorruptData);
    return *known;
}

// The exact moment and how it is seen: a wall time in the local zone stays a wall time.
void writeMoment(QDataStream& out, const std::optional<QDateTime>& moment) {
    if (!moment) {
        out << quint8(0);
    } else if (!moment->isValid()) {
        out << quint8(1);
    } else if (moment->timeSpec() == Qt::LocalTime) {
        out << quint8(2) << qint64(moment->date().toJulianDay())
            << qint32(moment->time().msecsSinceStartOfDay());
    } else if (moment->timeSpec() == Qt::UTC) {
        out << quint8(3) << qint64(moment->toMSecsSinceEpoch());
    } else if (moment->timeSpec() == Qt::OffsetFromUTC) {
        out << quint8(4) << qint64(moment->toMSecsSinceEpoch()) << qint32(moment->offsetFromUtc());
    } else {
        out << quint8(5) << qint64(moment->toMSecsSinceEpoch());
        writeZone(out, moment->timeZone());
    }
}

std::optional<QDateTime> readMoment(CacheReader& in, QHash<QByteArray, QTimeZone>& zones) {
    quint8 kind = 0;
    in >> kind;
    qint64 value = 0;
    qint32 extra = 0;
    switch (kind) {
    case 0:
        return std::nullopt;
    case 1:
        return QDateTime();
    case 2:
        in >> value >> extra;
        return QDateTime(QDate::fromJulianDay(value), QTime::fromMSecsSinceStartOfDay(extra),
                         Qt::LocalTime);
    case 3:
        in >> value;
        return QDateTime::fromMSecsSinceEpoch(value, Qt::UTC);
    case 4:
        in >> value >> extra;
        return QDateTime::fromMSecsSinceEpoch(value, Qt::OffsetFromUTC, extra);
    case 5: {
        in >> value;
        const std::optional<QTimeZone> zone = readZone(in, zones);
        return QDateTime::fromMSecsSinceEpoch(value, zone.value_or(QTimeZone::utc()));
    }
    default:
        in.setStatus(QDataStream::ReadCorruptData);
        return std::nullopt;
    }
}

void writeNumber(QDataStream& out, const std::optional<int>& number) {
    out << bool(number) << qint32(number.value_or(0));
}

std::optional<int> readNumber(CacheReader& in) {
    bool present = false;
    qint32 number = 0;
    in >> present >> number;
    return present ? std::optional<int>(number) : std::nullopt;
}

void writeComponents(QDataStream& out, const std::optional<DateComponents>& components) {
    out << bool(components);
    if (!components)
        return;
    for (const auto* number : {&components->year, &components->month, &components->day,
                               &components->hour, &components->minute, &components->second})
        writeNumber(out, *number);
    writeZone(out, components->timeZone);
}

std::optional<DateComponents> readComponents(CacheReader& in, QHash<QByteArray, QTimeZone>& zones) {
    bool present = false;
    in >> present;
    if (!present)
        return std::nullopt;
    DateComponents components;
    for (auto* number : {&components.year, &components.month, &components.day, &components.hour,
                         &components.minute, &components.second})
        *number = readNumber(in);
    components.timeZone = readZone(in, zones);
    return components;
}

void writeFields(QDataStream& out, const ReminderFields& fields) {
    out << fields.uid << fields.title << bool(fields.notes) << fields.notes.value_or(QString())
        << qint32(fields.priority);
    writeComponents(out, fields.due);
    writeComponents(out, fields.start);
    out << fields.recurrenceRule;
    out << quint32(fields.alarms.size());
    for (const Alarm& alarm : fields.alarms) {
        writeMoment(out, alarm.absoluteDate());
        out << alarm.isOwn();
    }
    out << quint32(fields.dueRelativeAlarmOffsets.size());
    for (const qint64 offset : fields.dueRelativeAlarmOffsets)
        out << offset;
    out << fields.completed;
    writeMoment(out, fields.completionDate);
    writeMoment(out, fields.creationDate);
    writeMoment(out, fields.lastModifiedDate);
}

ReminderFields readFields(CacheReader& in, QHash<QByteArray, QTimeZone>& zones) {
    ReminderFields fields;
    bool hasNotes = false;
    QString notes;
    qint32 priority = 0;
    in >> fields.uid >> fields.title >> hasNotes >> notes >> priority;
    if (hasNotes)
        fields.notes = notes;
    fields.priority = priority;
    fields.due = readComponents(in, zones);
    fields.start = readComponents(in, zones);
    in >> fields.recurrenceRule;
    quint32 alarms = 0;
    in >> alarms;
    // No reserve: a damaged count ends with the data instead of allocating.
    for (quint32 i = 0; i < alarms && in.status() == QDataStream::Ok; ++i) {
        const QDateTime moment = readMoment(in, zones).value_or(QDateTime());
        bool own = false;
        in >> own;
        fields.alarms.append(Alarm::withAbsoluteDate(moment, own ? Alarm::Origin::tarvo
                                                                 : Alarm::Origin::otherProgram));
    }
    quint32 offsets = 0;
    in >> offsets;
    for (quint32 i = 0; i < offsets && in.status() == QDataStream::Ok; ++i) {
        qint64 offset = 0;
        in >> offset;
        fields.dueRelativeAlarmOffsets.append(offset);
    }
    in >> fields.completed;
    fields.completionDate = readMoment(in, zones);
    fields.creationDate = readMoment(in, zones);
    fields.lastModifiedDate = readMoment(in, zones);
    return fields;
}

} // namespace

ItemCache::Item ItemCache::load(const QString& path, const FileVersion& version) {
    Item item{version, std::nullopt, {}, false, {}};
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
    item.clean = parsed.fields && parsed.warnings.isEmpty();
    item.fields = std::move(parsed.fields);
    item.others = std::move(parsed.others);
    return item;
}

void ItemCache::readFolder(const QString& folder, const Calendar& calendar,
                           const ReminderPredicate& predicate, QList<Reminder>& reminders,
                           WarningLog& warnings, FolderState* seen) {
    QHash<QString, Item>& previous = m_items[calendar.calendarIdentifier()];
    QHash<QString, Item> current;
    current.reserve(previous.size());
    if (seen)
        seen->items.reserve(previous.size());
    const bool readable = forEachEntry(folder, [&](const char* entry, int descriptor) {
        if (!isItemName(entry)) {
            if (seen)
                seen->noteMetadata(entry, descriptor);
            return;
        }
        // File names are UTF-8 on the systems this runs on.
        const QString fileName = QString::fromUtf8(entry);
        const QString path = folder + u'/' + fileName;
        bool isFile = false;
        const std::optional<FileVersion> version = FileVersion::at(descriptor, entry, &isFile);
        if (seen && version)
            seen->items.insert(fileName, *version);
        if (!version || !isFile) {
            warnings.warnOnce(
                path, QStringLiteral("Skipping \"%1\": it is not a readable file").arg(path));
            return;
        }
        const auto cached = previous.find(fileName);
        const bool reused = cached != previous.end() && cached->version == *version;
        Item item = reused ? std::move(*cached) : load(path, *version);
        // A file read afresh, or one kept on disk that is gone or changed, changes the cache.
        m_changed |= reused ? false : item.clean || (cached != previous.end() && cached->clean);
        const auto add = [&](const ReminderFields& fields) {
            Reminder reminder = Reminder::create(
                fileName,
                fields.uid.isEmpty() ? QFileInfo(fileName).completeBaseName() : fields.uid);
            fields.applyTo(reminder);
            reminder.setCalendar(calendar);
            reminder.setStorage({path, version->toBytes(), item.data});
            if (predicate.matches(reminder))
                reminders.append(reminder);
        };
        if (item.fields) {
            add(*item.fields);
            for (const ReminderFields& fields : item.others)
                add(fields);
        }
        current.emplace(fileName, std::move(item));
    });
    if (!readable)
        warnings.warnOnce(folder,
                          QStringLiteral("Could not read the list folder \"%1\"").arg(folder));
    for (auto gone = previous.cbegin(); gone != previous.cend() && !m_changed; ++gone)
        m_changed |= gone->clean && !current.contains(gone.key());
    previous = std::move(current);
}

void ItemCache::restore(const QString& cacheFile, const QString& root) {
    m_restored = true;
    m_cacheFile = cacheFile;
    m_root = root;
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    quint64 stored = 0;
    if (bytes.size() < qsizetype(sizeof stored))
        return;
    std::memcpy(&stored, bytes.constData() + bytes.size() - sizeof stored, sizeof stored);
    bytes.chop(sizeof stored);
    if (stored != checksum(bytes))
        return;
    CacheReader in(bytes);
    QByteArray magic;
    quint32 format = 0;
    QString cachedRoot;
    in >> magic >> format;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormatVersion)
        return;
    in >> cachedRoot;
    if (cachedRoot != root)
        return;
    QHash<QString, QHash<QString, Item>> items;
    QHash<QByteArray, QTimeZone> zones;
    quint32 folders = 0;
    in >> folders;
    for (quint32 f = 0; f < folders && in.status() == QDataStream::Ok; ++f) {
        QString folderName;
        quint32 count = 0;
        in >> folderName >> count;
        QHash<QString, Item>& folder = items[folderName];
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString fileName;
            qint64 inode = 0, size = 0, modifiedNs = 0;
            Item item;
            item.clean = true;
            in >> fileName >> inode >> size >> modifiedNs >> item.data;
            item.version = {static_cast<std::uint64_t>(inode), size, modifiedNs};
            item.fields = readFields(in, zones);
            quint32 others = 0;
            in >> others;
            for (quint32 o = 0; o < others && in.status() == QDataStream::Ok; ++o)
                item.others.append(readFields(in, zones));
            folder.insert(fileName, std::move(item));
        }
    }
    QByteArray end;
    in >> end;
    // Anything damaged or cut short drops the whole cache: it is rebuilt by the next read.
    if (in.status() != QDataStream::Ok || end != kMagic || !in.atEnd())
        return;
    // Folders already read by this process keep what they read.
    for (auto folder = items.begin(); folder != items.end(); ++folder) {
        if (!m_items.contains(folder.key()))
            m_items.insert(folder.key(), std::move(folder.value()));
    }
}

void ItemCache::saveIfChanged() {
    if (!m_changed || m_cacheFile.isEmpty())
        return;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << QByteArray(kMagic) << kFormatVersion << m_root << quint32(m_items.size());
        for (auto folder = m_items.cbegin(); folder != m_items.cend(); ++folder) {
            quint32 clean = 0;
            for (const Item& item : folder.value())
                clean += item.clean;
            out << folder.key() << clean;
            for (auto item = folder->cbegin(); item != folder->cend(); ++item) {
                if (!item->clean)
                    continue;
                out << item.key() << qint64(item->version.inode) << qint64(item->version.size)
                    << qint64(item->version.modifiedNs) << item->data;
                writeFields(out, *item->fields);
                out << quint32(item->others.size());
                for (const ReminderFields& fields : item->others)
                    writeFields(out, fields);
            }
        }
        out << QByteArray(kMagic);
    }
    const quint64 sum = checksum(bytes);
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    try {
        QDir().mkpath(QFileInfo(m_cacheFile).path());
        AtomicFile::replace(m_cacheFile, bytes);
        m_changed = false;
    } catch (const EventStoreError& error) {
        qCWarning(storeLog).noquote() << "Could not keep the parsed reminders:" << error.message();
    }
}

} // namespace tarvo::local
