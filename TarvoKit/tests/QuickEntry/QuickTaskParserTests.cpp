// SPDX-License-Identifier: GPL-3.0-or-later
#include <TarvoKit/QuickEntry/KairosParseHelper.h>
#include <TarvoKit/QuickEntry/QuickTaskParser.h>

#include <gtest/gtest.h>

#include <QTimeZone>

#include <optional>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using tarvo::KairosParseHelper;
using tarvo::QuickTaskParser;
using tarvo::TextRange;

namespace {

// Wednesday 10 March 2027, 09:00 local time (the tests run in Europe/Berlin).
const QDateTime wednesday(QDate(2027, 3, 10), QTime(9, 0));
// List titles the parser chooses from by index; "C++" and "a|b" hold characters that would be
// special in a regular expression.
const QStringList lists = {QStringLiteral("Groceries"), QStringLiteral("Home Stuff"),
                           QStringLiteral("Work"), QStringLiteral("C++"), QStringLiteral("a|b")};

// A local-time moment; the year defaults to that of wednesday and the minute to zero.
QDateTime at(int month, int day, int hour, int minute = 0, int year = 2027) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// One table row: the typed line and everything the parser is expected to make of it.
struct LineCase {
    QString line;
    QString title;
    // parsedList is the token as typed, with its "#" or brace, while listIndex is its position in
    // lists, or -1 when no list matches.
    std::optional<QString> parsedList;
    int listIndex;
    bool flagged;
    std::optional<QDateTime> due;
    // The date text the parser cut out; absent when no date was found.
    std::optional<QString> parsedDateString;
};

// gtest uses this to name a failing row by its typed line.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.line.toStdString() << '"';
}

class QuickTaskParserTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuickTaskParserTable, readsTheLine) {
    const LineCase& c = GetParam();
    const auto description = QuickTaskParser().parse(c.line, lists, wednesday);
    EXPECT_EQ(description.title, c.title);
    EXPECT_EQ(description.parsedList, c.parsedList);
    EXPECT_EQ(description.listIndex, c.listIndex);
    EXPECT_EQ(description.flagged, c.flagged);
    EXPECT_EQ(description.dueDate(), c.due);
    // parsedDateString is only read when a kairosItem exists, so rows without a date expect
    // nullopt.
    EXPECT_EQ(description.kairosItem ? std::optional(description.kairosItem->parsedDateString())
                                     : std::nullopt,
              c.parsedDateString);
    // A title range is expected exactly when a list matched, even though a token such as "#nolist"
    // is still reported in parsedList.
    EXPECT_EQ(description.listTitleRange.has_value(), c.listIndex >= 0);
    // The parser only names a list by index and title; no list object is expected to be set.
    EXPECT_EQ(description.list, nullptr);
}

// Worked rows: "#groceries" matches "Groceries" regardless of case; a date without a time
// ("friday") lands at 12:00; an unclosed "{work" still matches Work; "#nolist" leaves the title
// though no list matches; of "jan 5 and jan 7" only the last date is taken, and since January lies
// before March it moves to the next year; "!!!" flags and leaves one "!"; from a Wednesday, "Mon"
// is five days on and "Tuesday" six; "{a|c}" is removed yet matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuickTaskParserTable,
    ::testing::Values(
        LineCase{"Buy milk tomorrow 5pm #groceries !!", "Buy milk", "#groceries", 0, true,
                 at(3, 11, 17), "tomorrow 5pm"},
        LineCase{"Call {Home Stuff} friday", "Call", "{Home Stuff}", 1, false, at(3, 12, 12),
                 "friday"},
        LineCase{"Plan the week {work", "Plan the week", "{work", 2, false, {}, {}},
        LineCase{"#nolist Pay rent", "Pay rent", "#nolist", -1, false, {}, {}},
        LineCase{"Dinner jan 5 and jan 7",
                 "Dinner jan 5 and",
                 {},
                 -1,
                 false,
                 at(1, 7, 12, 0, 2028),
                 "jan 7"},
        LineCase{"ship it!!!", "ship it!", {}, -1, true, {}, {}},
        LineCase{"tomorrow", "", {}, -1, false, at(3, 11, 12), "tomorrow"},
        LineCase{" \t  ", "", {}, -1, false, {}, {}}, LineCase{"", "", {}, -1, false, {}, {}},
        // Only the first token counts; the second stays in the title.
        LineCase{"Pack #work #groceries", "Pack  #groceries", "#work", 2, false, {}, {}},
        // A token that occurs twice is removed everywhere.
        LineCase{"#work review #work notes", "review  notes", "#work", 2, false, {}, {}},
        // Forward dating: nothing typed on a Wednesday is due in the past.
        LineCase{"Buy lemons Mon", "Buy lemons", {}, -1, false, at(3, 15, 12), "Mon"},
        LineCase{"Tuesday", "", {}, -1, false, at(3, 16, 12), "Tuesday"},
        LineCase{"Dec 6 party", "party", {}, -1, false, at(12, 6, 12), "Dec 6"},
        // A list whose title holds pattern characters is matched only by itself.
        LineCase{"Pay {a|b}", "Pay", "{a|b}", 4, false, {}, {}},
        LineCase{"Pay {a|c}", "Pay", "{a|c}", -1, false, {}, {}}));

TEST(QuickTaskParser, listTitleRangeCountsTheLineAsTypedInUtf16Units) {
    QuickTaskParser parser;
    // The date text before the token shifts the token in `string` but not in the line.
    const QString line = QStringLiteral("Buy 🥛 tomorrow 5pm #Groceries !!");
    const auto description = parser.parse(line, lists, wednesday);
    ASSERT_TRUE(description.listTitleRange);
    EXPECT_EQ(line.mid(description.listTitleRange->location, description.listTitleRange->length),
              QStringLiteral("#Groceries"));
    // The emoji takes two UTF-16 units, so "Buy " (4) plus the emoji (2) plus " tomorrow 5pm "
    // (14) puts the token at 20.
    EXPECT_EQ(description.listTitleRange->location, 20);
    // This range locates the token in description.string, the text after the date is cut out, and
    // is only checked by the text it covers.
    ASSERT_TRUE(description.parsedListRange);
    EXPECT_EQ(description.string.mid(description.parsedListRange->location,
                                     description.parsedListRange->length),
              QStringLiteral("#Groceries"));

    // "{a|b}" names the list "a|b": the bar is not an alternative that matches a lone "b".
    const QString bars = QStringLiteral("buy bread {a|b}");
    const auto barred = parser.parse(bars, lists, wednesday);
    ASSERT_TRUE(barred.listTitleRange);
    // Location 10 is just past "buy bread ", and length 5 spans the whole "{a|b}" with both
    // braces.
    EXPECT_EQ(*barred.listTitleRange, (TextRange{10, 5}));
}

// Control characters, an embedded null, unpaired surrogates and right-to-left text must still give
// a description whose title is never longer than the line.
TEST(QuickTaskParser, awkwardInputGivesADescription) {
    QuickTaskParser parser;
    QString controls = QStringLiteral("pay\x01\x07 rent\u0000 tomorrow");
    QString loneSurrogates = QStringLiteral("a ") + QChar(0xD800) + QStringLiteral(" #work ") +
                             QChar(0xDC00) + QStringLiteral(" friday");
    const QString rightToLeft = QStringLiteral("לקנות חלב מחר #work");
    for (const QString& line : {controls, loneSurrogates, rightToLeft}) {
        const auto description = parser.parse(line, lists, wednesday);
        EXPECT_LE(description.title.size(), line.size());
    }
    // The unpaired surrogates sit on either side of " #work ", yet the token still matches list 2.
    EXPECT_EQ(parser.parse(loneSurrogates, lists, wednesday).listIndex, 2);
    // The control characters do not stop "tomorrow" from being read as a date.
    EXPECT_TRUE(parser.parse(controls, lists, wednesday).kairosItem);

    // 11112 copies of the nine-unit "buy milk " make 100008 units, and "tomorrow" brings the line
    // to 100016, past the floor asserted next.
    const QString longLine = QString(QStringLiteral("buy milk ")).repeated(11112) + "tomorrow";
    ASSERT_GE(longLine.size(), 100000);
    const auto description = parser.parse(longLine, lists, wednesday);
    EXPECT_FALSE(description.title.isEmpty());
}

// Tabs and runs of spaces collapse to single spaces in the title; from a Wednesday, "next friday"
// is nine days on, at 15:00.
TEST(KairosParseHelper, cutsTheLastDateOutAndKeepsItsText) {
    KairosParseHelper helper;
    const auto item =
        helper.parse(QStringLiteral("  Dentist\tnext friday at 3pm  bring card "), wednesday);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title(), QStringLiteral("Dentist bring card"));
    EXPECT_EQ(item->parsedDateString(), QStringLiteral("next friday at 3pm"));
    EXPECT_EQ(item->dueDate(), at(3, 19, 15));
    // A line with no date gives no item at all, rather than an item with an empty date.
    EXPECT_FALSE(helper.parse(QStringLiteral("Buy milk"), wednesday));
}

// The words that tie a date to the line go with the date, in every language; a repeating date
// carries its RRULE.
TEST(KairosParseHelper, joiningWordsAndRepeatsGoWithTheDate) {
    struct Case {
        QString line;
        QString title;
        QString dateText;
        // Absent when the date does not repeat.
        std::optional<QString> rule;
    };
    // Joining words of several languages, including "Due" at the start of a line, are expected
    // inside dateText; the time in "every Monday at 9am" stays out of the rule, and "alle 2
    // Wochen" gives an interval of 2.
    const Case cases[] = {
        {"Pay rent on Friday", "Pay rent", "on Friday", {}},
        {"Due next tuesday Email Sarah", "Email Sarah", "Due next tuesday", {}},
        {"Report due by tomorrow", "Report", "due by tomorrow", {}},
        {"Zahnarzt am Freitag", "Zahnarzt", "am Freitag", {}},
        {"Dentista el viernes", "Dentista", "el viernes", {}},
        {"Rapport pour demain", "Rapport", "pour demain", {}},
        {"在明天开会", "开会", "在明天", {}},
        {"明日までにレポート", "レポート", "明日までに", {}},
        // A word is joined only when it stands alone before the date.
        {"Turn on lights tomorrow", "Turn on lights", "tomorrow", {}},
        {"Team sync every Monday at 9am", "Team sync", "every Monday at 9am",
         "FREQ=WEEKLY;BYDAY=MO"},
        {"Gießen alle 2 Wochen", "Gießen", "alle 2 Wochen", "FREQ=WEEKLY;INTERVAL=2"},
        {"Regar las plantas todos los días", "Regar las plantas", "todos los días", "FREQ=DAILY"},
    };
    KairosParseHelper helper;
    for (const Case& c : cases) {
        // Labels any failure with the line being parsed.
        SCOPED_TRACE(c.line.toStdString());
        const auto item = helper.parse(c.line, wednesday);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->title(), c.title);
        EXPECT_EQ(item->parsedDateString(), c.dateText);
        EXPECT_EQ(item->recurrenceRule(), c.rule);
    }
    // Through QuickTaskParser the list token goes as well, and the rule is exposed on the
    // description.
    const auto description =
        QuickTaskParser().parse(QStringLiteral("Stretch daily #work"), lists, wednesday);
    EXPECT_EQ(description.title, QStringLiteral("Stretch"));
    EXPECT_EQ(description.recurrenceRule(), QStringLiteral("FREQ=DAILY"));
}

// The desktop's time locale picks the preferred language: LC_ALL, then LC_TIME, then LANG.
TEST(KairosParseHelper, desktopLanguageFollowsTheLocale) {
    using tarvo::kairos::Language;
    // Only the language part before "_" or "." counts, and it must match whole: "dem" is not "de",
    // and "nl" names no supported language.
    EXPECT_EQ(KairosParseHelper::languageOfLocale("de_DE.UTF-8"), Language::german);
    EXPECT_EQ(KairosParseHelper::languageOfLocale("zh_TW"), Language::chinese);
    EXPECT_EQ(KairosParseHelper::languageOfLocale("fr"), Language::french);
    EXPECT_EQ(KairosParseHelper::languageOfLocale("nl_NL.UTF-8"), std::nullopt);
    EXPECT_EQ(KairosParseHelper::languageOfLocale("dem_XX"), std::nullopt);

    // Saved so the process environment is put back afterwards; isNull tells an unset variable from
    // one set to an empty value.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG")};
    qunsetenv("LC_ALL");
    // With LC_ALL unset, LC_TIME decides ahead of LANG.
    qputenv("LC_TIME", "de_DE.UTF-8");
    qputenv("LANG", "es_ES.UTF-8");
    EXPECT_EQ(KairosParseHelper::desktopLanguage(), Language::german);
    // "C" names no language, so the lookup falls through to LANG.
    qputenv("LC_TIME", "C");
    EXPECT_EQ(KairosParseHelper::desktopLanguage(), Language::spanish);
    // When none of the variables names a known language, English is expected.
    qputenv("LANG", "nl_NL.UTF-8");
    EXPECT_EQ(KairosParseHelper::desktopLanguage(), Language::english);
    const char* names[] = {"LC_ALL", "LC_TIME", "LANG"};
    // Restores each variable, unsetting those that were unset before the test.
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}

} // namespace

// "+" words become tags and leave the title; duplicates that differ only in case keep the first
// spelling ("+home", "+HOME" give "home"); a "+" inside a word, inside "C++" or before a digit is
// not a tag; letters outside ASCII are allowed.
TEST(QuickTaskParser, plusWordsAreTagsAndLeaveTheTitle) {
    const struct {
        const char* line;
        const char* title;
        QStringList tags;
    } cases[] = {
        {"Mow the lawn +home +Garden tomorrow", "Mow the lawn", {"home", "Garden"}},
        {"+home Mow +HOME #work !!", "Mow", {"home"}},
        {"Fix C++ build +dev-tools", "Fix C++ build", {"dev-tools"}},
        {"Score 1+1 or +3", "Score 1+1 or +3", {}},
        {"Größe +Einkäufe prüfen", "Größe prüfen", {"Einkäufe"}},
        {"Pay rent !! +home +bills", "Pay rent", {"home", "bills"}},
    };
    for (const auto& c : cases) {
        const auto description =
            QuickTaskParser().parse(QString::fromUtf8(c.line), lists, wednesday);
        EXPECT_EQ(description.title, QString::fromUtf8(c.title)) << c.line;
        EXPECT_EQ(description.tags, c.tags) << c.line;
        // The flag is expected exactly when "!!" occurs anywhere in the typed line.
        EXPECT_EQ(description.flagged, QString::fromUtf8(c.line).contains("!!")) << c.line;
    }
}
