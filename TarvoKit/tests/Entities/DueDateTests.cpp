// SPDX-License-Identifier: GPL-3.0-or-later
// The due dates Tarvo writes: a calendar date of the years 1900 to 2999, checked where every due
// date is set; a typed line whose date cannot be one keeps its words and gets no date.
#include "EntityTestSupport.h"

#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/QuickEntry/KairosParseHelper.h>
#include <TarvoKit/QuickEntry/QuickTaskParser.h>

namespace {

class DueDateTest : public EntityTest {};

TEST_F(DueDateTest, ATaskTakesOnlyDueDatesOfTheYears1900To2999) {
    const std::pair<QDate, bool> days[] = {
        {QDate(1899, 12, 31), false},
        {QDate(1900, 1, 1), true},
        {QDate(2999, 12, 31), true},
        {QDate(3000, 1, 1), false},
        {QDate(99, 6, 1), false},
        {QDate(1582, 10, 10), false},
        {QDate(), false},
        {QDate(2027, 2, 28), true},
    };
    tarvo::Task* task = taskDue(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
    const auto before = task->reminder().dueDateComponents();
    for (const auto& [day, writable] : days) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(tarvo::Task::isWritableDueDay(day), writable);
        const QDateTime moment(day, QTime(9, 0));
        if (writable) {
            EXPECT_NO_THROW(task->setDueDate(moment));
            task->setDueDate(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        } else {
            EXPECT_THROW(task->setDueDate(moment), tarvo::EventStoreError);
            // Nothing of the task changed.
            EXPECT_EQ(task->reminder().dueDateComponents(), before);
        }
    }
}

// Each was once read as a date: wrapped into another day, another year, or a file other tools
// cannot read.
TEST_F(DueDateTest, ALineWhoseDateCannotBeADueDateKeepsItsWords) {
    const QDateTime now(QDate(2027, 3, 10), QTime(9, 0));
    for (const char* line : {"pay rent 0000-01-01", "pay rent 0001-01-01", "pay rent 0099-06-01",
                             "pay rent 1000-01-01", "pay rent 1582-10-10", "pay rent 31/02/2027",
                             "pay rent Feb 30 2027", "0000-00-00", "pay rent 3001-01-01"}) {
        SCOPED_TRACE(line);
        const QString text = QString::fromLatin1(line);
        const auto item = tarvo::KairosParseHelper().parse(text, now);
        EXPECT_FALSE(item) << item->dueDate().toString(Qt::ISODate).toStdString();
        const auto description = tarvo::QuickTaskParser().parse(text, QStringList(), now);
        EXPECT_EQ(description.title, text);
        EXPECT_FALSE(description.dueDate());
    }
    const auto rent = tarvo::QuickTaskParser().parse("pay rent 2027-02-28", QStringList(), now);
    EXPECT_EQ(rent.title, QStringLiteral("pay rent"));
    ASSERT_TRUE(rent.dueDate());
    EXPECT_EQ(rent.dueDate()->date(), QDate(2027, 2, 28));
}

} // namespace
