// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemCacheFile.h"

#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tarvo::local {

namespace {

// Changed whenever the layout below changes; a cache of another layout is ignored.
constexpr char kMagic[] = "TarvoItemCache";
// decode checks this together with the magic, and rejects as a whole a cache carrying any other
// value.
constexpr quint32 kFormatVersion = 7;
// A length that stands for a null string or byte array.
constexpr quint32 kNull = 0xffffffffu;

// A checksum of the cache's bytes, so that a damaged file is never taken for a valid one: four
// independent multiply-rotate lanes over blocks of 32 bytes, then the rest word by word, folded
// and mixed with the length. Fast enough not to count next to reading the file.
quint64 checksum(QByteArrayView bytes) {
    constexpr quint64 prime1 = 0x9e3779b185ebca87ull;
    constexpr quint64 prime2 = 0xc2b2ae3d27d4eb4full;
    // mix reads 8 bytes through memcpy, so `at` needs no alignment. It also converts from
    // little-endian, so the same bytes give the same sum on any byte order.
    const auto mix = [](quint64 lane, const char* at) {
        quint64 word = 0;
        std::memcpy(&word, at, sizeof word);
        return std::rotl((lane ^ qFromLittleEndian(word)) * prime1, 31);
    };
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    quint64 lane0 = prime1, lane1 = prime2, lane2 = 0, lane3 = 0 - prime1;
    // Full 32-byte blocks are taken first. For 45 bytes this loop runs once, the word loop once
    // (bytes 32 to 39), and the last 5 bytes go through the zero-padded tail.
    for (; end - at >= 32; at += 32) {
        lane0 = mix(lane0, at);
        lane1 = mix(lane1, at + 8);
        lane2 = mix(lane2, at + 16);
        lane3 = mix(lane3, at + 24);
    }
    // Adding the length keeps apart inputs that differ only by trailing zero bytes. The tail is
    // padded with zeros, so those inputs would otherwise mix identical words.
    quint64 hash = std::rotl(lane0, 1) + std::rotl(lane1, 7) + std::rotl(lane2, 12) +
                   std::rotl(lane3, 18) + quint64(bytes.size());
    for (; end - at >= 8; at += 8)
        hash = mix(hash, at);
    char tail[8] = {};
    if (at != end)
        std::memcpy(tail, at, std::size_t(end - at));
    // The tail is mixed even when it is empty, so a length that is a multiple of 8 still gets this
    // last round.
    hash = mix(hash, tail);
    // The closing shifts and multiplies fold the high bits of the hash into its low bits.
    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime1;
    return hash ^ (hash >> 32);
}

// The cache's encoding: numbers little-endian, strings as their UTF-16 code units and byte arrays
// as they are, each after its length in bytes (kNull for a null one), so that reading them back
// is a copy.
class CacheWriter {
public:
    // Appends to the caller's byte array, which must outlive the writer.
    explicit CacheWriter(QByteArray& bytes)
        : m_bytes(bytes) {}

    // A bool is one byte, 0 or 1. The reader takes any non-zero byte as true.
    CacheWriter& operator<<(bool value) { return number(quint8(value ? 1 : 0)); }
    CacheWriter& operator<<(quint8 value) { return number(value); }
    CacheWriter& operator<<(qint32 value) { return number(value); }
    CacheWriter& operator<<(quint32 value) { return number(value); }
    CacheWriter& operator<<(qint64 value) { return number(value); }
    // A null array is written as the length kNull alone, with no bytes. An empty one has length 0,
    // so null and empty stay distinct.
    CacheWriter& operator<<(const QByteArray& value) {
        if (value.isNull())
            return number(kNull);
        number(quint32(value.size()));
        m_bytes.append(value);
        return *this;
    }
    CacheWriter& operator<<(const QString& value) {
        if (value.isNull())
            return number(kNull);
        // The length is in bytes, twice the UTF-16 unit count. For example, "ab" is written as the
        // length 4 followed by four bytes.
        number(quint32(value.size() * 2));
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + value.size() * 2);
        // The units are converted directly into the space that resize has just added.
        qToLittleEndian<char16_t>(value.utf16(), value.size(), m_bytes.data() + at);
        return *this;
    }

private:
    template <typename Number>
    CacheWriter& number(Number value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, sizeof bytes);
        return *this;
    }

    QByteArray& m_bytes;
};

// Reads what CacheWriter wrote, straight from the bytes; anything that runs past the end or does
// not fit marks the whole read as failed.
class CacheReader {
public:
    // Only views the bytes: the buffer must stay alive and unchanged while reading.
    explicit CacheReader(QByteArrayView bytes)
        : m_at(bytes.data())
        , m_end(bytes.data() + bytes.size()) {}

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    bool atEnd() const { return m_at == m_end; }
    qsizetype remaining() const { return m_end - m_at; }

    // This goes through number(), so a read past the end yields false.
    CacheReader& operator>>(bool& value) {
        value = number<quint8>() != 0;
        return *this;
    }
    CacheReader& operator>>(quint8& value) { return read(value); }
    CacheReader& operator>>(qint32& value) { return read(value); }
    CacheReader& operator>>(quint32& value) { return read(value); }
    CacheReader& operator>>(qint64& value) { return read(value); }
    // A kNull length and a failed read both give a null QByteArray; only ok() tells them apart.
    CacheReader& operator>>(QByteArray& value) {
        const std::optional<QByteArrayView> bytes = view();
        value = bytes ? QByteArray(bytes->data(), bytes->size()) : QByteArray();
        return *this;
    }
    CacheReader& operator>>(QString& value) {
        const std::optional<QByteArrayView> bytes = view();
        value.clear();
        if (!bytes)
            return *this;
        // An odd byte count cannot be UTF-16 text, so it fails the whole read.
        if (bytes->size() % 2 != 0) {
            fail();
            return *this;
        }
        if (bytes->isEmpty()) {
            // Empty, not null, as it was written.
            value = QStringView(u"").toString();
            return *this;
        }
        value = QString(bytes->size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(bytes->data(), value.size(), value.data());
        return *this;
    }
    // The bytes of a byte array in place; nothing for a null one.
    std::optional<QByteArrayView> view() {
        // After an earlier failure, number() returns 0 and take() fails again. The result is then
        // always nothing, never bytes from some position.
        const quint32 length = number<quint32>();
        if (length == kNull || !take(length))
            return std::nullopt;
        // take has already moved past the bytes, so the view starts `length` bytes back.
        return QByteArrayView(m_at - length, qsizetype(length));
    }

private:
    // Moves past `size` bytes when there are that many.
    bool take(quint32 size) {
        // Once failed, every later take fails as well. The free space is compared as a 64-bit
        // unsigned number, so no length, kNull included, can slip past the end.
        if (!m_ok || quint64(m_end - m_at) < size) {
            fail();
            return false;
        }
        m_at += size;
        return true;
    }
    template <typename Number>
    Number number() {
        Number value = 0;
        if (take(sizeof value))
            value = qFromLittleEndian<Number>(m_at - sizeof value);
        return value;
    }
    template <typename Number>
    CacheReader& read(Number& value) {
        value = number<Number>();
        return *this;
    }

    const char* m_at;
    const char* m_end;
    bool m_ok = true;
};

// One time zone object per zone named in the cache, shared by every date in it.
class ZoneTable {
public:
    const QTimeZone& utc() const { return m_utc; }
    // The lookup uses a non-owning byte array over `id`; only a miss stores a copy. An id that
    // QTimeZone cannot resolve is stored too, as an invalid zone, and gives nullptr on every later
    // lookup.
    const QTimeZone* find(QByteArrayView id) {
        auto known = m_zones.find(QByteArray::fromRawData(id.data(), id.size()));
        if (known == m_zones.end()) {
            const QByteArray copy(id.data(), id.size());
            known = m_zones.insert(copy, QTimeZone(copy));
        }
        return known->isValid() ? &*known : nullptr;
    }

private:
    QTimeZone m_utc = QTimeZone::utc();
    QHash<QByteArray, QTimeZone> m_zones;
};

// A zone: none, UTC or an IANA id (the only zones the codec produces).
void writeZone(CacheWriter& out, const std::optional<QTimeZone>& zone) {
    // Tags: 0 for no zone, 1 for UTC, 2 followed by the zone's id. readZone decodes the same tags.
    if (!zone)
        out << quint8(0);
    else if (*zone == QTimeZone::utc())
        out << quint8(1);
    else
        out << quint8(2) << zone->id();
}

std::optional<QTimeZone> readZone(CacheReader& in, ZoneTable& zones) {
    quint8 kind = 0;
    in >> kind;
    if (kind == 0)
        return std::nullopt;
    if (kind == 1)
        return zones.utc();
    // Any kind other than 0, 1 or 2, or an id that cannot be resolved, fails the whole read.
    const std::optional<QByteArrayView> id = in.view();
    const QTimeZone* zone = kind == 2 && id ? zones.find(*id) : nullptr;
    if (!zone) {
        in.fail();
        return std::nullopt;
    }
    return *zone;
}

// The exact moment and how it is seen: a wall time in the local zone stays a wall time.
void writeMoment(CacheWriter& out, const std::optional<QDateTime>& moment) {
    // Tags: 0 absent, 1 invalid, 2 local wall time, 3 UTC instant, 4 instant plus offset in
    // seconds, 5 instant plus zone. A local time is stored as a Julian day and milliseconds into
    // the day, so it is read back in whatever the local zone then is.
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
        // Any other time spec is a time zone, stored after the instant.
        out << quint8(5) << qint64(moment->toMSecsSinceEpoch());
        writeZone(out, moment->timeZone());
    }
}

std::optional<QDateTime> readMoment(CacheReader& in, ZoneTable& zones) {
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
        // A zone of kind 0 falls back to UTC rather than failing the read.
        return QDateTime::fromMSecsSinceEpoch(value, zone ? *zone : zones.utc());
    }
    default:
        // An unknown tag fails the whole read.
        in.fail();
        return std::nullopt;
    }
}

void writeNumber(CacheWriter& out, const std::optional<int>& number) {
    // The 32-bit value is always written, 0 when absent, so every number takes five bytes.
    out << bool(number) << qint32(number.value_or(0));
}

std::optional<int> readNumber(CacheReader& in) {
    bool present = false;
    qint32 number = 0;
    in >> present >> number;
    return present ? std::optional<int>(number) : std::nullopt;
}

void writeComponents(CacheWriter& out, const std::optional<DateComponents>& components) {
    out << bool(components);
    if (!components)
        return;
    // The six parts are written in this order, which readComponents reads back in the same
    // sequence.
    for (const auto* number : {&components->year, &components->month, &components->day,
                               &components->hour, &components->minute, &components->second})
        writeNumber(out, *number);
    writeZone(out, components->timeZone);
}

std::optional<DateComponents> readComponents(CacheReader& in, ZoneTable& zones) {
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

// The order of the writes is the format itself. readFields must read exactly the same sequence,
// and any change to it needs a new kFormatVersion.
void writeFields(CacheWriter& out, const ReminderFields& fields) {
    // Notes are written as a presence flag followed by the text (empty when absent), so absent
    // notes and empty notes stay distinct.
    out << fields.uid << fields.title << bool(fields.notes) << fields.notes.value_or(QString())
        << qint32(fields.priority);
    writeComponents(out, fields.due);
    writeComponents(out, fields.start);
    out << fields.recurrenceRule;
    out << quint32(fields.categories.size());
    for (const QString& category : fields.categories)
        out << category;
    out << fields.parent;
    out << quint32(fields.alarms.size());
    for (const Alarm& alarm : fields.alarms) {
        // Only each alarm's absolute date and whether it is its own are kept. readFields rebuilds
        // the alarm from these with Alarm::withAbsoluteDate.
        writeMoment(out, alarm.absoluteDate());
        out << alarm.isOwn();
    }
    out << quint32(fields.dueRelativeAlarmOffsets.size());
    for (const qint64 offset : fields.dueRelativeAlarmOffsets)
        out << offset;
    out << fields.completed << qint32(fields.status) << bool(fields.percentComplete)
        << qint32(fields.percentComplete.value_or(0));
    writeMoment(out, fields.completionDate);
    writeMoment(out, fields.creationDate);
    writeMoment(out, fields.lastModifiedDate);
}

void readFields(CacheReader& in, ZoneTable& zones, ReminderFields& fields) {
    bool hasNotes = false;
    QString notes;
    qint32 priority = 0;
    in >> fields.uid >> fields.title >> hasNotes >> notes >> priority;
    if (hasNotes)
        fields.notes = std::move(notes);
    fields.priority = priority;
    fields.due = readComponents(in, zones);
    fields.start = readComponents(in, zones);
    in >> fields.recurrenceRule;
    quint32 categories = 0;
    in >> categories;
    // Checking in.ok() ends the loop at the first failed read, however large the count claims to
    // be.
    for (quint32 i = 0; i < categories && in.ok(); ++i) {
        QString category;
        in >> category;
        fields.categories.append(std::move(category));
    }
    in >> fields.parent;
    quint32 alarms = 0;
    in >> alarms;
    // No reserve: a damaged count ends with the data instead of allocating.
    for (quint32 i = 0; i < alarms && in.ok(); ++i) {
        // A missing moment becomes an invalid QDateTime, as an alarm always needs one.
        const QDateTime moment = readMoment(in, zones).value_or(QDateTime());
        bool own = false;
        in >> own;
        fields.alarms.append(Alarm::withAbsoluteDate(moment, own ? Alarm::Origin::tarvo
                                                                 : Alarm::Origin::otherProgram));
    }
    quint32 offsets = 0;
    in >> offsets;
    for (quint32 i = 0; i < offsets && in.ok(); ++i) {
        qint64 offset = 0;
        in >> offset;
        fields.dueRelativeAlarmOffsets.append(offset);
    }
    qint32 status = 0;
    bool hasPercent = false;
    qint32 percent = 0;
    in >> fields.completed >> status >> hasPercent >> percent;
    // A status outside the enum's range leaves fields.status as it was.
    if (status >= 0 && status <= qint32(Reminder::Status::cancelled))
        fields.status = Reminder::Status(status);
    if (hasPercent)
        fields.percentComplete = std::clamp(percent, 0, 100);
    fields.completionDate = readMoment(in, zones);
    fields.creationDate = readMoment(in, zones);
    fields.lastModifiedDate = readMoment(in, zones);
}

} // namespace

// Layout: magic, format, root, folder count, then for each folder its name and the number of its
// clean items. Each item follows as file name, inode, size, modification time in ns, text, main
// fields, and the count and fields of further to-dos. The magic is repeated at the end, followed
// by a checksum.
QByteArray ItemCacheFile::encode(const QString& root, const Folders& folders) {
    QByteArray bytes;
    CacheWriter out(bytes);
    out << QByteArray(kMagic) << kFormatVersion << root << quint32(folders.size());
    for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
        // The count covers clean items only, because only those are written below, and decode
        // reads exactly this many.
        quint32 clean = 0;
        for (const ItemCache::Item& item : folder.value())
            clean += item.clean;
        out << folder.key() << clean;
        for (auto item = folder->cbegin(); item != folder->cend(); ++item) {
            if (!item->clean)
                continue;
            out << item.key() << qint64(item->version.inode) << qint64(item->version.size)
                << qint64(item->version.modifiedNs) << item->data;
            writeFields(out, *item->fields);
            out << quint32(item->others.size());
            for (const std::shared_ptr<const ReminderFields>& fields : item->others)
                writeFields(out, *fields);
        }
    }
    // The closing magic lets decode confirm that it consumed exactly the structure written.
    out << QByteArray(kMagic);
    char sum[sizeof(quint64)];
    // The checksum covers every byte before it and is appended little-endian after them.
    qToLittleEndian(checksum(bytes), sum);
    bytes.append(sum, sizeof sum);
    return bytes;
}

std::optional<ItemCacheFile::Folders> ItemCacheFile::decode(QByteArrayView bytes,
                                                            const QString& root) {
    quint64 stored = 0;
    // Fewer than 8 bytes cannot even hold the checksum.
    if (bytes.size() < qsizetype(sizeof stored))
        return std::nullopt;
    stored = qFromLittleEndian<quint64>(bytes.data() + bytes.size() - sizeof stored);
    const QByteArrayView content(bytes.data(), bytes.size() - qsizetype(sizeof stored));
    // Nothing is parsed unless the stored checksum matches the one computed over all the bytes
    // before it.
    if (stored != checksum(content))
        return std::nullopt;
    CacheReader in(content);
    QString cachedRoot;
    const std::optional<QByteArrayView> magic = in.view();
    quint32 format = 0;
    in >> format;
    // Magic and format are checked together after both reads. A failed read shows up as !in.ok()
    // or as a missing magic.
    if (!in.ok() || !magic || *magic != kMagic || format != kFormatVersion)
        return std::nullopt;
    in >> cachedRoot;
    // A cache written for another store root is ignored entirely.
    if (cachedRoot != root)
        return std::nullopt;
    Folders items;
    ZoneTable zones;
    quint32 folders = 0;
    in >> folders;
    for (quint32 f = 0; f < folders && in.ok(); ++f) {
        QString folderName;
        quint32 count = 0;
        in >> folderName >> count;
        QHash<QString, ItemCache::Item>& folder = items[folderName];
        // Bounded by what the rest of the file can hold, so that a wrong count cannot make a
        // huge table.
        folder.reserve(std::min<qsizetype>(count, in.remaining() / 64));
        for (quint32 i = 0; i < count && in.ok(); ++i) {
            QString fileName;
            qint64 inode = 0, size = 0, modifiedNs = 0;
            in >> fileName >> inode >> size >> modifiedNs;
            ItemCache::Item& item = folder[fileName];
            // Every item in the file was clean when written, so it is marked clean again and is
            // written back by the next save.
            item.clean = true;
            // The inode was stored as a signed 64-bit number; casting it back gives the original
            // bit pattern.
            item.version = {static_cast<std::uint64_t>(inode), size, modifiedNs};
            in >> item.data;
            auto fields = std::make_shared<ReminderFields>();
            readFields(in, zones, *fields);
            item.fields = std::move(fields);
            quint32 others = 0;
            in >> others;
            for (quint32 o = 0; o < others && in.ok(); ++o) {
                auto other = std::make_shared<ReminderFields>();
                readFields(in, zones, *other);
                item.others.append(std::move(other));
            }
        }
    }
    // The closing magic must follow the last folder directly and end the content exactly.
    const std::optional<QByteArrayView> end = in.view();
    // Anything damaged or cut short drops the whole cache: it is rebuilt by the next read.
    if (!in.ok() || !end || *end != kMagic || !in.atEnd())
        return std::nullopt;
    return items;
}

} // namespace tarvo::local
