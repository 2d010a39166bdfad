// SPDX-License-Identifier: GPL-3.0-or-later
// How a repeating task's rule reads in words.
#include <Tarvo/TaskList/TaskRepeat.h>

#include <gtest/gtest.h>

using tarvo::app::repeatText;

// Each rule string goes through repeatText, and the result must match the expected words; a rule
// it cannot say comes back whole after "Custom: ".
TEST(TaskRepeatTest, SaysARuleInWordsOrShowsItWhole) {
    // One case: a recurrence rule as text and the words expected for it; the empty rule expects
    // empty words.
    struct Case {
        const char* rule;
        const char* words;
    };
    // The cases cover intervals, weekday sets, month days (-1 reads as the last day), COUNT and
    // UNTIL endings; BYSETPOS, BYHOUR or an unknown FREQ fall back to the custom form.
    const Case cases[] = {
        {"", ""},
        {"FREQ=DAILY", "Every day"},
        {"FREQ=DAILY;INTERVAL=3", "Every 3 days"},
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "Every weekday"},
        {"FREQ=WEEKLY", "Every week"},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=FR", "Every 2 weeks on Friday"},
        {"FREQ=WEEKLY;BYDAY=MO,TH", "Every week on Monday, Thursday"},
        {"FREQ=MONTHLY;BYMONTHDAY=1", "Every month on day 1"},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", "Every month on the last day"},
        {"FREQ=MONTHLY;BYMONTHDAY=1,15", "Every month on day 1, 15"},
        {"FREQ=MONTHLY;BYDAY=2TU", "Every month on the second Tuesday"},
        {"FREQ=MONTHLY;BYDAY=-1FR;COUNT=3", "Every month on the last Friday, 3 times"},
        {"FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=5", "Every year on 5 January"},
        {"FREQ=YEARLY;COUNT=1", "Every year, once"},
        {"FREQ=DAILY;UNTIL=20270105", "Every day, until 1/5/27"},
        {"FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1", "Custom: FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1"},
        {"FREQ=DAILY;BYHOUR=9", "Custom: FREQ=DAILY;BYHOUR=9"},
        {"FREQ=NEVER", "Custom: FREQ=NEVER"},
    };
    for (const Case& c : cases) {
        // The locale is fixed, so the UNTIL date reads 1/5/27 wherever the test runs; streaming
        // the rule names the failing case.
        EXPECT_EQ(
            repeatText(QString::fromUtf8(c.rule), QLocale(QLocale::English, QLocale::UnitedStates)),
            QString::fromUtf8(c.words))
            << c.rule;
    }
}
