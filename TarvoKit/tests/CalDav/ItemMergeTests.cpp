// SPDX-License-Identifier: GPL-3.0-or-later
// Merging an item changed on both sides since the last sync, property by property, and checking
// what a server sends before it reaches the folder.
#include <TarvoKit/CalDav/ItemText.h>

#include <QByteArrayList>

#include <gtest/gtest.h>

using namespace tarvo::caldav;

namespace {

// Wraps property lines in a calendar holding one VTODO whose UID is always t1. `properties` must
// be whole lines ending in CRLF.
QByteArray todo(const QByteArray& properties) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:t1\r\n" +
           properties + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// base is the text at the last sync (empty when there was none), local is this side's text and
// remote the server's. Each expected line must appear followed by CRLF. An absent line must not
// appear anywhere as a substring.
struct MergeCase {
    const char* name;
    QByteArray base;
    QByteArray local;
    QByteArray remote;
    QByteArrayList expectedLines;
    QByteArrayList absentLines;
    bool conflict;
};

} // namespace

TEST(ItemMergeTest, TakesEachSidesChangesAndTheServersValueWhereBothChangedOneProperty) {
    // An alarm is a nested component, so this case checks that a whole subcomponent added on one
    // side survives the merge.
    const QByteArray alarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;VALUE="
                             "DATE-TIME:20270105T080000Z\r\nEND:VALARM\r\n";
    // Traces: in the first case only local changed SUMMARY and only remote changed DTSTAMP and
    // added PRIORITY, so all three changes are kept without a conflict. When both sides changed
    // SUMMARY to different values, the server's wins and a conflict is flagged. With no base, two
    // different SUMMARYs count as both sides changing it.
    const std::vector<MergeCase> cases = {
        {"different properties",
         todo("SUMMARY:Milk\r\nDTSTAMP:20260101T000000Z\r\n"),
         todo("SUMMARY:Oat milk\r\nDTSTAMP:20260102T000000Z\r\n"),
         todo("SUMMARY:Milk\r\nDTSTAMP:20260103T000000Z\r\nPRIORITY:1\r\n"),
         {"SUMMARY:Oat milk", "PRIORITY:1", "DTSTAMP:20260103T000000Z"},
         {"SUMMARY:Milk\r"},
         false},
        {"same property, different values",
         todo("SUMMARY:Milk\r\n"),
         todo("SUMMARY:Oat milk\r\n"),
         todo("SUMMARY:Soy milk\r\n"),
         {"SUMMARY:Soy milk"},
         {"SUMMARY:Oat milk"},
         true},
        {"same property, same value",
         todo("SUMMARY:Milk\r\n"),
         todo("SUMMARY:Oat milk\r\n"),
         todo("SUMMARY:Oat milk\r\n"),
         {"SUMMARY:Oat milk"},
         {},
         false},
        {"removed here, kept there",
         todo("SUMMARY:Milk\r\nDUE;VALUE=DATE:20270105\r\n"),
         todo("SUMMARY:Milk\r\n"),
         todo("SUMMARY:Milk\r\nDUE;VALUE=DATE:20270105\r\nX-OTHER:kept\r\n"),
         {"X-OTHER:kept"},
         {"DUE;VALUE=DATE:20270105"},
         false},
        {"alarms added here, title changed there",
         todo("SUMMARY:Milk\r\n"),
         todo("SUMMARY:Milk\r\n" + alarm),
         todo("SUMMARY:Buy milk\r\n"),
         {"SUMMARY:Buy milk", "BEGIN:VALARM", "TRIGGER;VALUE=DATE-TIME:20270105T080000Z"},
         {},
         false},
        {"new on both sides (no base), different",
         {},
         todo("SUMMARY:Here\r\n"),
         todo("SUMMARY:There\r\n"),
         {"SUMMARY:There"},
         {"SUMMARY:Here"},
         true},
    };
    // SCOPED_TRACE labels every failure with the case name.
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MergeResult result = mergeItem(c.base, c.local, c.remote);
        EXPECT_EQ(result.conflict, c.conflict);
        for (const QByteArray& line : c.expectedLines)
            EXPECT_TRUE(result.text.contains(line + "\r\n")) << line.constData() << "\n"
                                                             << result.text.constData();
        for (const QByteArray& line : c.absentLines)
            EXPECT_FALSE(result.text.contains(line)) << line.constData();
        // Whatever was merged must still check out as a task.
        EXPECT_EQ(checkItem(result.text).kind, ItemKind::task) << result.text.constData();
    }
}

// The server's unknown X- properties, a quoted parameter holding a colon, an escaped comma and a
// folded line must pass through unchanged while a local change is still added.
TEST(ItemMergeTest, KeepsUnknownAndFoldedLinesOfTheServersTextByteForByte) {
    // The continuation line starts with two spaces: one marks the fold, and the second belongs to
    // the text.
    const QByteArray odd = "X-APPLE-SORT-ORDER:1\r\nX-ODD;X-P=\"a:b\":v\\, w\r\n"
                           "DESCRIPTION:a long line that was folded by another program some\r\n"
                           "  where in the middle\r\n";
    const QByteArray base = todo("SUMMARY:Milk\r\n" + odd);
    const QByteArray local = todo("SUMMARY:Milk\r\nPRIORITY:5\r\n" + odd);
    const QByteArray remote = todo("SUMMARY:Buy milk\r\n" + odd);
    const MergeResult result = mergeItem(base, local, remote);
    EXPECT_FALSE(result.conflict);
    EXPECT_TRUE(result.text.contains(odd)) << result.text.constData();
    EXPECT_TRUE(result.text.contains("PRIORITY:5\r\n"));
    // A merge that takes nothing from here is the server's text itself.
    EXPECT_EQ(mergeItem(base, base, remote).text, remote);
}

// The copy gets a new UID and a marked title. The other local properties stay, including the
// nested alarm.
TEST(ItemMergeTest, ConflictCopyIsANewTaskWithTheLocalValuesAndAMarkedTitle) {
    const QByteArray local =
        todo("SUMMARY:Call Bob\\, today\r\nPRIORITY:1\r\nRELATED-TO:parent\r\n"
             "BEGIN:VALARM\r\nUID:alarm-uid\r\nACTION:DISPLAY\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n");
    const QByteArray copy = conflictCopy(local, QStringLiteral("NEW-UID"));
    const ItemCheck check = checkItem(copy);
    ASSERT_EQ(check.kind, ItemKind::task);
    EXPECT_EQ(check.uid, QStringLiteral("NEW-UID"));
    // titleOf unescapes the backslash-comma before the suffix is added.
    EXPECT_EQ(titleOf(copy), QStringLiteral("Call Bob, today (conflict copy)"));
    EXPECT_TRUE(copy.contains("PRIORITY:1\r\n"));
    // Only the to-do's own UID changes, not an alarm's.
    EXPECT_TRUE(copy.contains("UID:alarm-uid\r\n"));
    // The old to-do UID is gone, while the alarm's UID line above is kept.
    EXPECT_FALSE(copy.contains("UID:t1\r\n"));
}

// checkItem sorts a text into task, notATask or invalid. Only invalid must come with a problem
// text.
TEST(ItemMergeTest, ChecksWhatTheServerSends) {
    struct Case {
        const char* name;
        QByteArray text;
        ItemKind kind;
    };
    // An event is well formed but is no task, so it is notATask rather than invalid. For "too
    // large", the DESCRIPTION alone is kMaximumItemSize bytes, so the whole text is larger than
    // the limit.
    const std::vector<Case> cases = {
        {"a task", todo("SUMMARY:x\r\n"), ItemKind::task},
        {"an event",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:e\r\nDTSTART:20270101T100000Z\r\n"
         "END:VEVENT\r\nEND:VCALENDAR\r\n",
         ItemKind::notATask},
        {"no calendar", "hello\r\n", ItemKind::invalid},
        {"unbalanced", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:x\r\nEND:VCALENDAR\r\n",
         ItemKind::invalid},
        {"a line that is no property", todo("this is not a property\r\n"), ItemKind::invalid},
        {"no UID",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\n"
         "END:VCALENDAR\r\n",
         ItemKind::invalid},
        {"too large", todo("DESCRIPTION:" + QByteArray(kMaximumItemSize, 'a') + "\r\n"),
         ItemKind::invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemCheck check = checkItem(c.text);
        EXPECT_EQ(check.kind, c.kind);
        // A problem text is required only for invalid items.
        if (c.kind == ItemKind::invalid) {
            EXPECT_FALSE(check.problem.isEmpty());
        }
    }
}
