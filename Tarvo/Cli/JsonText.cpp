// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonText.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdint>

namespace tarvo::app {
namespace {

bool needsEscape(char16_t c) {
    return c < 0x20 || c == u'"' || c == u'\\';
}

// Whether any of the four characters in `word` may need an escape or is beyond ASCII (never
// false when one is): the lanes below 0x20, those equal to a quote or a backslash (zero once
// XORed with it), and those with a bit above the lowest seven.
bool mayNeedCare(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0001000100010001;
    constexpr std::uint64_t highs = 0x8000800080008000;
    const auto hasZero = [](std::uint64_t lanes) { return (lanes - ones) & ~lanes & highs; };
    return ((word & 0xff80ff80ff80ff80) | ((word - 0x20 * ones) & ~word & highs) |
            hasZero(word ^ (u'"' * ones)) | hasZero(word ^ (u'\\' * ones))) != 0;
}

// The escape of `c` (one that needsEscape) at `at`; returns its length.
qsizetype putEscaped(char* at, char16_t c) {
    const auto put = [at](char second) {
        at[0] = '\\';
        at[1] = second;
        return qsizetype(2);
    };
    switch (c) {
    case u'"':
        return put('"');
    case u'\\':
        return put('\\');
    case u'\n':
        return put('n');
    case u'\r':
        return put('r');
    case u'\t':
        return put('t');
    default: {
        static constexpr char hex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 0xf], hex[c & 0xf]};
        std::memcpy(at, escaped, sizeof escaped);
        return 6;
    }
    }
}

// Writes `value` as `digits` decimal digits (leading zeros) at `at`.
void putDigits(char* at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

// Division rounding towards minus infinity: the second and the day a moment before 1970 falls in.
qint64 floorDiv(qint64 value, qint64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

struct CivilDate {
    qint64 year;
    int month;
    int day;
};

// The proleptic Gregorian date `days` days after 1970-01-01 (Howard Hinnant's days-to-civil
// algorithm: eras of 400 years, years starting in March so that leap days come last).
CivilDate civilFromDays(qint64 days) {
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

} // namespace

JsonText::JsonText(qsizetype capacity) {
    if (capacity > 0)
        grow(capacity);
}

void JsonText::grow(qsizetype count) {
    m_capacity = std::max({m_capacity * 2, m_length + count, qsizetype(64)});
    m_text.resize(m_capacity);
    m_data = m_text.data();
}

QByteArray JsonText::take() {
    m_text.truncate(m_length);
    QByteArray text = std::move(m_text);
    m_text = QByteArray();
    m_data = nullptr;
    m_length = m_capacity = 0;
    return text;
}

void JsonText::appendBytes(const char* bytes, qsizetype count) {
    // An empty piece may have no data at all, which memcpy must not be given.
    if (count == 0)
        return;
    std::memcpy(room(count), bytes, std::size_t(count));
    m_length += count;
}

void JsonText::appendAscii(QStringView text) {
    char* at = room(text.size());
    for (const QChar c : text)
        *at++ = char(c.unicode());
    m_length += text.size();
}

void JsonText::appendString(QStringView text) {
    // Room for the longest it can take: a six-byte escape for each character.
    char* to = room(6 * text.size() + 2);
    *to++ = '"';
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at != end) {
        // Four ASCII characters at a time while none needs an escape.
        for (std::uint64_t word = 0; end - at >= 4; at += 4, to += 4) {
            std::memcpy(&word, at, sizeof word);
            if (mayNeedCare(word))
                break;
            const auto bytes =
                std::uint32_t((word & 0xff) | ((word >> 8) & 0xff00) | ((word >> 16) & 0xff0000) |
                              ((word >> 24) & 0xff000000));
            std::memcpy(to, &bytes, sizeof bytes);
        }
        if (at == end)
            break;
        if (*at >= 0x80) {
            // Text beyond ASCII, converted as Qt converts it, surrogate pairs included.
            const char16_t* const run = at;
            while (at != end && *at >= 0x80)
                ++at;
            const QByteArray bytes = QStringView(run, at).toUtf8();
            std::memcpy(to, bytes.constData(), std::size_t(bytes.size()));
            to += bytes.size();
        } else if (needsEscape(*at)) {
            to += putEscaped(to, *at++);
        } else {
            *to++ = char(*at++);
        }
    }
    *to++ = '"';
    m_length = to - m_data;
}

void JsonText::appendNumber(qint64 value) {
    char text[21];
    char* const end = text + 21;
    char* at = end;
    // Through the unsigned value, so that the lowest qint64 has a magnitude too.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--at = '-';
    appendBytes(at, end - at);
}

bool JsonText::putDay(char* at, int year, int month, int day) {
    if (year < 1 || year > 9999)
        return false;
    putDigits(at, year, 4);
    at[4] = '-';
    putDigits(at + 5, month, 2);
    at[7] = '-';
    putDigits(at + 8, day, 2);
    return true;
}

void JsonText::appendUtcDate(int year, int month, int day, int hour, int minute, int second) {
    char text[21] = "0000-00-00T00:00:00Z";
    if (!putDay(text, year, month, day)) {
        appendIsoDate(
            QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
        return;
    }
    putDigits(text + 11, hour, 2);
    putDigits(text + 14, minute, 2);
    putDigits(text + 17, second, 2);
    appendBytes(text, 20);
}

void JsonText::appendIsoDay(int year, int month, int day) {
    char text[13] = "\"0000-00-00\"";
    if (!putDay(text + 1, year, month, day)) {
        appendString(QDate(year, month, day).toString(Qt::ISODate));
        return;
    }
    appendBytes(text, 12);
}

void JsonText::appendIsoDate(const QDateTime& moment) {
    // An invalid moment has no text, as Qt writes it.
    if (!moment.isValid())
        return;
    const int offset = moment.offsetFromUtc();
    const qint64 seconds = floorDiv(moment.toMSecsSinceEpoch(), 1000) + offset;
    const qint64 days = floorDiv(seconds, 86400);
    const int secondOfDay = int(seconds - days * 86400);
    const CivilDate date = civilFromDays(days);
    // Years of four digits and whole-minute offsets are all a task's dates have; anything else
    // goes the general way.
    if (date.year < 1 || date.year > 9999 || offset % 60 != 0) {
        appendAscii(
            QDateTime::fromMSecsSinceEpoch(moment.toMSecsSinceEpoch(), Qt::OffsetFromUTC, offset)
                .toString(Qt::ISODate));
        return;
    }
    char text[26] = "0000-00-00T00:00:00+00:00";
    putDigits(text, int(date.year), 4);
    putDigits(text + 5, date.month, 2);
    putDigits(text + 8, date.day, 2);
    putDigits(text + 11, secondOfDay / 3600, 2);
    putDigits(text + 14, secondOfDay / 60 % 60, 2);
    putDigits(text + 17, secondOfDay % 60, 2);
    qsizetype length = 19;
    if (offset == 0) {
        text[length++] = 'Z';
    } else {
        const int minutes = offset < 0 ? -offset / 60 : offset / 60;
        text[19] = offset < 0 ? '-' : '+';
        putDigits(text + 20, minutes / 60, 2);
        putDigits(text + 23, minutes % 60, 2);
        length = 25;
    }
    appendBytes(text, length);
}

} // namespace tarvo::app
