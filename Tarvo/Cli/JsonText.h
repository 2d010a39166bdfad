// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringView>

#include <cstring>

namespace tarvo::app {

// A JSON text being written in UTF-8, piece by piece, into one growing buffer: ten thousand
// tasks make some hundred thousand pieces, each of which costs a few instructions this way
// instead of a string append's checks and copies, and the text is printed as it is.
class JsonText {
public:
    explicit JsonText(qsizetype capacity = 0);

    // `text` (ASCII, as written in the source) as it is.
    template <qsizetype N>
    void appendLiteral(const char (&text)[N]) {
        std::memcpy(room(N - 1), text, N - 1);
        m_length += N - 1;
    }
    // An ASCII character.
    void append(char c) {
        *room(1) = c;
        ++m_length;
    }
    // `text` as a JSON string literal: quotes, backslashes and control characters escaped,
    // everything else as it is (in UTF-8, as QString::toUtf8 writes it).
    void appendString(QStringView text);
    // `value` in decimal, as QString::number writes it.
    void appendNumber(qint64 value);
    // `moment` in ISO 8601 as seen at its own offset from UTC ("2027-01-05T09:00:00Z",
    // "2027-01-05T09:00:00+01:00"), as Qt::ISODate writes it, without Qt's slower general path.
    void appendIsoDate(const QDateTime& moment);
    // A time in UTC, as appendIsoDate writes that moment ("2027-01-05T09:00:00Z"), without
    // making it first; the date and the time must be valid.
    void appendUtcDate(int year, int month, int day, int hour, int minute, int second);
    // A day as Qt::ISODate writes it ("2027-01-05"), in quotes; the date must be valid.
    void appendIsoDay(int year, int month, int day);

    // The text written so far, in UTF-8; the writer is empty afterwards.
    QByteArray take();

private:
    // Where the next `count` bytes go, with room made for them.
    char* room(qsizetype count) {
        if (m_capacity - m_length < count)
            grow(count);
        return m_data + m_length;
    }
    void grow(qsizetype count);
    void appendBytes(const char* bytes, qsizetype count);
    // ASCII text, such as Qt writes dates in.
    void appendAscii(QStringView text);
    // Writes a date as "YYYY-MM-DD" at `at`, or returns false when its year has not four digits.
    static bool putDay(char* at, int year, int month, int day);

    QByteArray m_text;
    char* m_data = nullptr;
    qsizetype m_length = 0;
    qsizetype m_capacity = 0;
};

} // namespace tarvo::app
