// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>

#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/PersistentContainer.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A mirror in a temporary folder, a fixed "now" (Sunday 10 March 2024, 12:00 in Berlin) and
// helpers that make event-store objects the way a backend hands them out.
class EntityTest : public ::testing::Test {
public:
    static QDateTime now() { return QDateTime(QDate(2024, 3, 10), QTime(12, 0)); }

protected:
    EntityTest() {
        brax::Clock::setNow(now());
        tarvo::Task::setColorizeTitles(false);
        reopen();
    }
    ~EntityTest() override { brax::Clock::reset(); }

    void reopen() {
        m_container.reset();
        m_container =
            std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
        m_container->setStoreFilePath(m_dir.filePath("Tarvo.sqlite"));
        m_container->loadPersistentStores();
    }
    brax::ManagedObjectContext& context() { return m_container->viewContext(); }

    static tarvo::Source source() {
        return tarvo::Source(tarvo::SourceType::local, "local-1", "On My Computer");
    }
    static tarvo::Calendar calendar(const QString& identifier = "list-1") {
        return tarvo::Calendar::create(identifier, source());
    }
    static tarvo::Reminder reminder(const QString& uid = "UID-1",
                                    const tarvo::Calendar& list = calendar()) {
        tarvo::Reminder reminder = tarvo::Reminder::create(uid + ".ics", uid);
        reminder.setCalendar(list);
        return reminder;
    }
    // A task mirror attached to a fresh reminder due at `due` (none: no due date).
    tarvo::Task* taskDue(const std::optional<QDateTime>& due, const QString& title = "Task") {
        tarvo::Reminder r = reminder(title);
        r.setTitle(title);
        tarvo::Task* task = tarvo::Task::create(r, context());
        task->setDueDate(due);
        return task;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<brax::PersistentContainer> m_container;
};
