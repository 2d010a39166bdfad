// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of command-line input shared by every command.
#include <Tarvo/App/CommandInput.h>

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tarvo::app;

// Each accepted form must give the exact QDateTime. A date alone means the start of that day, and
// "-05:30" becomes an offset of -(5×3600+1800) = -19800 seconds.
TEST(CommandInputTest, DueDatesAreReadInFullOrRefused) {
    const QDate day(2027, 1, 5);
    const std::pair<const char*, QDateTime> accepted[] = {
        {"2027-01-05", day.startOfDay()},
        {"2027-01-05T09:00", QDateTime(day, QTime(9, 0))},
        {"2027-01-05T23:59:59.5", QDateTime(day, QTime(23, 59, 59, 500))},
        {"2027-01-05T09:00Z", QDateTime(day, QTime(9, 0), QTimeZone::utc())},
        {"2027-01-05T09:00-05:30", QDateTime(day, QTime(9, 0), QTimeZone(-(5 * 3600 + 1800)))},
    };
    for (const auto& [text, expected] : accepted)
        EXPECT_EQ(CommandInput::parseDue(QString::fromLatin1(text)), expected) << text;

    // Each used to be cut short or wrapped into a value other tools cannot read.
    for (const char* text :
         {"2027-01-05 lunch", "2027-01-05T23:60", "2027-01-05T24:00", "2027-01-05T09:00+99:99",
          "3001-01-01", "0999-01-01", "2027-02-30", "27-01-05", "2027-1-5", "tomorrow", "",
          "2027-01-05T09:00+01:00 ", "2027-01-05T09"}) {
        // The refused inputs are trailing text or a trailing space, minute 60 or hour 24, an
        // impossible offset or day, the years 0999 and 3001, short or unpadded fields, words, an
        // empty string and an hour without minutes.
        EXPECT_THROW(CommandInput::parseDue(QString::fromLatin1(text)), CommandInputError) << text;
    }
}

// Titles and list names allow no control character at all, not even a newline or a tab. Notes
// allow newline, tab and CR but still refuse escape, and C1 characters such as U+0085 count as
// control characters.
TEST(CommandInputTest, TextIsRefusedWithControlCharactersOrBeyondItsSize) {
    using Kind = CommandInput::TextKind;
    EXPECT_EQ(CommandInput::checkedText(QStringLiteral("Café ☕"), Kind::title),
              QStringLiteral("Café ☕"));
    EXPECT_EQ(CommandInput::checkedText(QStringLiteral("line\n\tindented\r\n"), Kind::notes),
              QStringLiteral("line\n\tindented\r\n"));
    for (const QString& bad :
         {QStringLiteral("a\x1b[2Jb"), QStringLiteral("bell\a"), QStringLiteral("two\nlines"),
          QStringLiteral("tab\there"), QStringLiteral("c1\u0085")}) {
        EXPECT_THROW(CommandInput::checkedText(bad, Kind::title), CommandInputError);
        EXPECT_THROW(CommandInput::checkedText(bad, Kind::listName), CommandInputError);
    }
    EXPECT_THROW(CommandInput::checkedText(QStringLiteral("esc\x1b"), Kind::notes),
                 CommandInputError);
    // At the boundary, exactly maximumTitleLength characters pass and one more is refused; notes
    // likewise fail at maximumNotesLength + 1.
    const QString longest(CommandInput::maximumTitleLength, u'x');
    EXPECT_NO_THROW(CommandInput::checkedText(longest, Kind::title));
    EXPECT_THROW(CommandInput::checkedText(longest + u'x', Kind::title), CommandInputError);
    EXPECT_THROW(
        CommandInput::checkedText(QString(CommandInput::maximumNotesLength + 1, u'x'), Kind::notes),
        CommandInputError);
}

TEST(CommandInputTest, BlankIdsAreRefusedAndPrintedTextStaysOnItsLine) {
    // An empty or whitespace-only id is refused; any other id comes back unchanged.
    EXPECT_THROW(CommandInput::requireId(QString()), CommandInputError);
    EXPECT_THROW(CommandInput::requireId(QStringLiteral(" \t")), CommandInputError);
    EXPECT_EQ(CommandInput::requireId(QStringLiteral("abc")), QStringLiteral("abc"));

    // Control characters are printed as \x followed by two hex digits, and a newline as \n, so
    // printed text stays on one line. Non-ASCII printable text passes through untouched.
    EXPECT_EQ(CommandInput::printable(QStringLiteral("a\x1b[31mred\a\nnext\u009b")),
              QStringLiteral("a\\x1b[31mred\\x07\\nnext\\x9b"));
    EXPECT_EQ(CommandInput::printable(QStringLiteral("Café ☕")), QStringLiteral("Café ☕"));
}

// Only Qt's own options go to the application: one or two dashes and a "=value" form are accepted,
// but near names such as --platforms are not.
TEST(CommandInputTest, OnlyQtsOwnOptionsGoToTheApplication) {
    for (const char* option : {"-platform", "--platform", "-style=fusion", "-session", "-reverse"})
        EXPECT_TRUE(CommandInput::isApplicationOption(QString::fromLatin1(option))) << option;
    for (const char* option : {"-x", "--list", "--platforms", "list", "-"})
        EXPECT_FALSE(CommandInput::isApplicationOption(QString::fromLatin1(option))) << option;
}

// Text from another program (a selection, the bus's AddTask) meets the checks `add` makes, and
// the refusal says what the limit is.
TEST(CommandInputTest, TextFromOtherProgramsIsCheckedAsAddChecksItsTitleAndNotes) {
    // The first line becomes the title with its tab turned into a space, "Pay rent". The blank
    // line is dropped, and the CRLF becomes \n in the notes "by card\nsoon". Text made only of
    // line breaks, U+2028 included, gives no task.
    const auto task = CommandInput::taskFromText(QStringLiteral("Pay\trent\n\nby card\r\nsoon"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->title, QStringLiteral("Pay rent"));
    EXPECT_EQ(task->notes, QStringLiteral("by card\nsoon"));
    EXPECT_FALSE(CommandInput::taskFromText(QStringLiteral("\n\r\n\u2028")));

    // Each message must name the offending character in escaped form or the actual and allowed
    // lengths, here 10001 against 10000.
    const std::pair<QString, const char*> refused[] = {
        {QStringLiteral("\x1b[2Jtitle"), "control character (\\x1b)"},
        {QStringLiteral("bell\a"), "control character (\\x07)"},
        {QStringLiteral("ok\nnotes with \x1b"), "the notes hold a control character"},
        {QString(CommandInput::maximumTitleLength + 1, u'x'),
         "the title is 10001 characters long; a title may have at most 10000"},
        {QStringLiteral("title\n") + QString(CommandInput::maximumNotesLength + 1, u'x'),
         "the notes are 1000001"},
    };
    for (const auto& [text, message] : refused) {
        // A try/catch is used instead of EXPECT_THROW so the refusal's message can be checked.
        try {
            CommandInput::taskFromText(text);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const CommandInputError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(message)))
                << error.message().toStdString();
        }
    }
}
