// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Tarvo/TaskList/MainViewModel.h>
#include <Tarvo/TaskList/TaskListUi.h>
#include <Tarvo/TaskList/TaskTable.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UndoManager.h>
#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QStringList>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A table that remembers what it was told, as lines such as "remove 3 17".
class RecordingTable : public tarvo::app::TaskTable {
public:
    QStringList log;
    int clicked = -1;
    int selected = -1;

    int clickedRow() const override { return clicked; }
    int selectedRow() const override { return selected; }
    void reloadData() override { log << "reload"; }
    void beginUpdates() override { log << "begin"; }
    void endUpdates() override { log << "end"; }
    void removeRow(int row, int animation) override {
        log << QStringLiteral("remove %1 %2").arg(row).arg(animation);
    }
    void insertRow(int row, int animation) override {
        log << QStringLiteral("insert %1 %2").arg(row).arg(animation);
    }
    void deselectRow(int row) override { log << QStringLiteral("deselect %1").arg(row); }
    void deselectAll() override { log << "deselectAll"; }
    void selectRow(int row) override {
        selected = row;
        log << QStringLiteral("select %1").arg(row);
    }
    void scrollRowToVisible(int row) override { log << QStringLiteral("scroll %1").arg(row); }
    void editRow(int row, bool selectAll) override {
        log << QStringLiteral("edit %1 %2").arg(row).arg(selectAll);
    }
};

// An interface that remembers what it was asked and answers sheets as told.
class RecordingUi : public tarvo::app::TaskListUi {
public:
    QStringList log;
    QStringList errors;
    QStringList sheets;
    QStringList notices;
    bool insidePanel = true;
    bool confirmSheets = true;
    int saves = 0;

    void startSpinner() override { log << "spin"; }
    void stopSpinner() override { log << "stop"; }
    void focusSearchField() override { log << "focus"; }
    void presentError(const QString& message) override { errors << message; }
    void showNotice(const QString& message) override { notices << message; }
    bool runSheet(const tarvo::app::Alert& alert,
                  std::function<void(bool confirmed)> done) override {
        if (!insidePanel)
            return false;
        sheets << alert.messageText;
        done(confirmSheets);
        return true;
    }
    void saveContext() override { ++saves; }
    void applyTheme() override { log << "theme"; }
    void applyMinimalistMode(bool minimalist, bool animated) override {
        log << QStringLiteral("minimalist %1 %2").arg(minimalist).arg(animated);
    }
    void setAlternatingRowColors(bool alternating) override {
        log << QStringLiteral("alternating %1").arg(alternating);
    }
};

// A real local event store in a temporary folder, a real mirror database and an engine over
// both, with settings of their own and the task list model on recording fakes. Lists and tasks
// are made through the engine, as the application makes them.
class TaskListFixture : public ::testing::Test {
protected:
    TaskListFixture() {
        // An existing, empty folder: access is granted and there is no list yet.
        QDir().mkpath(home.dataHome() + "/Reminders");
        store = std::make_shared<tarvo::LocalEventStore>(home.dataHome() + "/Reminders");
        container = std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                                tarvo::TarvoModel::shared());
        container->setStoreFilePath(home.dataHome() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        context = &container->viewContext();
        context->setUndoManager(std::make_unique<brax::UndoManager>());
        calendarIO = std::make_unique<tarvo::CalendarIO>(store);
        calendarIO->setManagedContext(context);
        defaults = std::make_unique<brax::UserDefaults>(home.configHome() + "/settings.ini");
        defaults->registerDefaults(
            {{"ViewMode", 1}, {"ShowListHeaders", true}, {"ColorizeTaskTitles", true}});
        model = std::make_unique<tarvo::app::MainViewModel>(*calendarIO, *defaults, table, ui);
        brax::Clock::setNow(now);
    }
    ~TaskListFixture() override {
        // Refreshes still under way use the engine and the context: let them finish, and let
        // what they queued on the main thread run, before the engine goes.
        // A refresh still queued is not yet "refreshing": wait for every one in flight.
        calendarIO->waitForWorkUnderWay();
        EXPECT_WAIT_UNTIL(QThreadPool::globalInstance()->activeThreadCount() == 0);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        model.reset();
        brax::Clock::reset();
    }

    // Loads the lists as a refresh does and waits for the open tasks of all lists.
    void refresh() {
        bool done = false;
        calendarIO->refresh(true, [&] { done = true; });
        ASSERT_WAIT_UNTIL(done);
        model->tasks = calendarIO->cachedResults().tasks;
    }

    tarvo::List* makeList(const QString& title, bool visible = true) {
        tarvo::List* list = calendarIO->createList(title);
        list->setVisible(visible);
        return list;
    }

    tarvo::Task* makeTask(const QString& title, tarvo::List* list, int priority = 0,
                          std::optional<QDateTime> due = std::nullopt, bool flagged = false) {
        tarvo::Task* task =
            calendarIO->createTask(title, list, std::nullopt, flagged, priority, due);
        model->tasks.push_back(task);
        return task;
    }

    tarvo::List* listNamed(const QString& title) const { return calendarIO->list(title); }

    // The rows as text: "[Title]" for a header, the title for a task.
    QStringList rows() const {
        QStringList shown;
        for (tarvo::Item* item : model->filteredItems()) {
            if (auto* list = dynamic_cast<tarvo::List*>(item))
                shown << "[" + list->title() + "]";
            else
                shown << static_cast<tarvo::Task*>(item)->title().value_or(QString());
        }
        return shown;
    }

    TempHome home;
    // A fixed "now": Saturday 12 December 2026, 12:00 in Berlin.
    const QDateTime now{QDate(2026, 12, 12), QTime(12, 0)};
    std::shared_ptr<tarvo::LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    brax::ManagedObjectContext* context = nullptr;
    std::unique_ptr<tarvo::CalendarIO> calendarIO;
    std::unique_ptr<brax::UserDefaults> defaults;
    RecordingTable table;
    RecordingUi ui;
    std::unique_ptr<tarvo::app::MainViewModel> model;
};
