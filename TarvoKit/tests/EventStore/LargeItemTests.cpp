// SPDX-License-Identifier: GPL-3.0-or-later
// Items far larger than people write by hand (hundreds of tags, a megabyte of notes) are read
// and saved in time that grows with their size, not with its square.
#include <TarvoKit/EventStore/Local/ICalCodec.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

using tarvo::local::ICalCodec;
using tarvo::local::ReminderFields;

namespace {

// A to-do with `tags` tags (half on lines of their own, half in one comma list) and notes of
// `noteBytes` bytes on lines of 60 characters.
QByteArray largeItem(int tags, int noteBytes) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Tool//EN\r\n"
                      "BEGIN:VTODO\r\nUID:large\r\nSUMMARY:Large\r\n";
    QByteArray list = "CATEGORIES:";
    for (int i = 0; i < tags; ++i) {
        if (i % 2 == 0)
            text += "CATEGORIES:tag" + QByteArray::number(i) + "\r\n";
        else
            list += (list.endsWith(':') ? "" : ",") + QByteArray("tag") + QByteArray::number(i);
    }
    text += list + "\r\n";
    QByteArray notes = "DESCRIPTION:";
    while (notes.size() < noteBytes)
        notes += QByteArray(58, 'n') + "\\n";
    // Folded as other programs fold: 75 octets per line.
    for (qsizetype at = 0; at < notes.size(); at += 74)
        text += (at ? " " : "") + notes.mid(at, 74) + "\r\n";
    return text + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The fastest of three rounds of reading the item, then saving a changed title and a new tag.
qint64 roundTrip(const QByteArray& text, int tags) {
    qint64 best = -1;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const ICalCodec::ParseResult parsed = ICalCodec::parse(text);
        EXPECT_TRUE(parsed.fields);
        if (!parsed.fields)
            return 0;
        EXPECT_EQ(parsed.fields->categories.size(), tags);
        ReminderFields fields = *parsed.fields;
        fields.title = QStringLiteral("Larger");
        fields.categories.append(QStringLiteral("one more"));
        const QByteArray written = ICalCodec::write(text, fields, QDateTime::currentDateTimeUtc());
        EXPECT_EQ(ICalCodec::parse(written).fields->categories.size(), tags + 1);
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

TEST(LargeItems, TagsAndNotesAreReadAndWrittenInLinearTime) {
    const qint64 small = roundTrip(largeItem(25, 128 * 1024), 25);
    const qint64 large = roundTrip(largeItem(200, 1024 * 1024), 200);
    // Eight times the size: linear work takes about eight times as long, quadratic 64 times.
    EXPECT_LT(large, std::max<qint64>(small, 1'000'000) * 24)
        << "small " << small / 1000 << " us, large " << large / 1000 << " us";
    EXPECT_LT(large, qint64(10) * 1000 * 1000 * 1000);
}

} // namespace
