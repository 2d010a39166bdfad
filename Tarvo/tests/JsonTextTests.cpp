// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON text that `tarvo list --json` is made of.
#include <Tarvo/Cli/JsonText.h>

#include <QTimeZone>

#include <limits>

#include <gtest/gtest.h>

using namespace tarvo::app;

TEST(JsonTextTest, StringsEscapeQuotesBackslashesAndControlCharactersOnly) {
    const std::pair<QString, const char*> cases[] = {
        {QString(), R"("")"},
        {QStringLiteral("plain"), R"("plain")"},
        {QStringLiteral("say \"hi\" \\ bye"), R"("say \"hi\" \\ bye")"},
        {QStringLiteral("a\nb\r\tc"), R"("a\nb\r\tc")"},
        {QStringLiteral("\x1b[2J\a") + QChar(0) + QChar(0x1f), R"("\u001b[2J\u0007\u0000\u001f")"},
        // Escapes at either end, and text beyond ASCII (a surrogate pair included) as it is.
        {QStringLiteral("\"Café ☕ 😀\""), "\"\\\"Café ☕ 😀\\\"\""},
        // Runs longer than one word read at a time, with an escape at each place within a word
        // and characters whose high byte alone looks like one.
        {QStringLiteral("abcdefgh\"ijklmno\\pqrstu\nvwxyz"),
         R"("abcdefgh\"ijklmno\\pqrstu\nvwxyz")"},
        {QStringLiteral("abc\"defg\"hijklm\"no"), R"("abc\"defg\"hijklm\"no")"},
        {QStringLiteral("\u2222\u5c5c\u1f1f\u0120\u225c\u4e2d\u6587\u5b57"),
         "\"\u2222\u5c5c\u1f1f\u0120\u225c\u4e2d\u6587\u5b57\""},
    };
    for (const auto& [text, expected] : cases) {
        JsonText out;
        out.append('x');
        out.appendString(text);
        EXPECT_EQ(out.take(), QByteArray("x") + expected) << expected;
    }
    // Text beyond ASCII, in runs of any length between ASCII, as QString::toUtf8 writes it,
    // unpaired surrogates included.
    const QString beyondAscii[] = {QStringLiteral("abcé"), QStringLiteral("ab€€€€€cdefgh☕x😀"),
                                   QChar(0xd83d) + QStringLiteral("abcd"),
                                   QStringLiteral("abcd") + QChar(0xde00),
                                   QStringLiteral("€") + QChar(0xd83d)};
    for (const QString& text : beyondAscii) {
        JsonText out;
        out.appendString(text);
        EXPECT_EQ(out.take(), '"' + text.toUtf8() + '"') << qPrintable(text);
    }
}

TEST(JsonTextTest, DatesReadAsQtWritesThemAtTheirOwnOffset) {
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone newYork("America/New_York");
    const QTimeZone kathmandu("Asia/Kathmandu");
    const QDate day(2027, 3, 28);
    const QDateTime cases[] = {
        QDateTime(day, QTime(9, 5, 7), QTimeZone::utc()),
        QDateTime(day, QTime(1, 59, 59, 999), berlin), // milliseconds are left out
        QDateTime(day, QTime(3, 0), berlin),           // the first hour of summer time
        QDateTime(QDate(2027, 11, 7), QTime(1, 30), newYork),
        QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59), kathmandu),
        QDateTime(QDate(1969, 12, 31), QTime(23, 0), QTimeZone(-3600)),
        QDateTime(QDate(1, 1, 1), QTime(12, 0), QTimeZone::utc()),
        QDateTime(QDate(9999, 12, 31), QTime(23, 0), QTimeZone(3600)),
        QDateTime(day, QTime(12, 0), Qt::LocalTime),
        // The general way: a zone offset with seconds, years beyond four digits, no date.
        QDateTime(day, QTime(12, 0), QTimeZone(3600 + 30)),
        QDateTime(QDate(-44, 3, 15), QTime(12, 0), QTimeZone::utc()),
        QDateTime(QDate(12345, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(),
    };
    for (const QDateTime& moment : cases) {
        JsonText out;
        out.appendIsoDate(moment);
        EXPECT_EQ(out.take(),
                  moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toUtf8())
            << qPrintable(moment.toString(Qt::ISODateWithMs));
    }
}

TEST(JsonTextTest, DaysAndUtcTimesWrittenFromTheirFieldsReadAsTheirMomentsDo) {
    // As the moment they name is written; years of four digits directly, others the general way.
    const QDate days[] = {QDate(2027, 1, 5),  QDate(1, 1, 1),     QDate(9999, 12, 31),
                          QDate(2028, 2, 29), QDate(12345, 6, 7), QDate(-44, 3, 15)};
    const QTime times[] = {QTime(0, 0), QTime(9, 5, 7), QTime(23, 59, 59)};
    for (const QDate& day : days) {
        JsonText dayText;
        dayText.appendIsoDay(day.year(), day.month(), day.day());
        EXPECT_EQ(dayText.take(), (u'"' + day.toString(Qt::ISODate) + u'"').toUtf8())
            << qPrintable(day.toString());
        for (const QTime& time : times) {
            JsonText out;
            out.appendUtcDate(day.year(), day.month(), day.day(), time.hour(), time.minute(),
                              time.second());
            JsonText moment;
            moment.appendIsoDate(QDateTime(day, time, QTimeZone::utc()));
            EXPECT_EQ(out.take(), moment.take())
                << qPrintable(day.toString()) << ' ' << qPrintable(time.toString());
        }
    }
}

TEST(JsonTextTest, NumbersAndLongTextsGrowOneBuffer) {
    // A writer that starts small has to grow many times, with escapes across each growth.
    JsonText out(1);
    QString expected;
    const qint64 numbers[] = {0,
                              7,
                              -7,
                              1234567890123,
                              std::numeric_limits<qint64>::min(),
                              std::numeric_limits<qint64>::max()};
    for (int round = 0; round < 200; ++round) {
        for (const qint64 number : numbers) {
            out.appendNumber(number);
            expected += QString::number(number);
        }
        out.appendString(u"\"\n\t é");
        expected += QStringLiteral("\"\\\"\\n\\t é\"");
        out.appendLiteral(", ");
        expected += QStringLiteral(", ");
    }
    EXPECT_EQ(out.take(), expected.toUtf8());
    EXPECT_EQ(out.take(), QByteArray());
}
