// SPDX-License-Identifier: GPL-3.0-or-later
// A command whose task store does not answer: it gives up in time, says whether anything may
// have changed, and changes nothing once it has given up.
#include "../../TarvoKit/tests/EventStore/FaultInjectingEventStore.h"

#include "Tarvo/App/CommandDeadline.h"
#include "Tarvo/App/CommandLine.h"

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <optional>

using namespace tarvo;
using namespace tarvo::app;
using tarvo::testing::FaultInjectingEventStore;

namespace {

struct Answer {
    int status = -1;
    QString errors;
};

// A door that holds whoever reaches it until it is opened; opened at the latest when it goes.
class Gate {
public:
    ~Gate() { open(); }
    void wait() {
        m_reached = true;
        m_opened.wait();
    }
    void open() {
        std::call_once(m_once, [this] { m_promise.set_value(); });
    }
    bool reached() const { return m_reached; }

private:
    std::promise<void> m_promise;
    std::shared_future<void> m_opened = m_promise.get_future().share();
    std::once_flag m_once;
    std::atomic<bool> m_reached{false};
};

class CommandDeadlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_local = std::make_shared<LocalEventStore>(m_home.path() + "/Reminders");
        m_store = std::make_shared<FaultInjectingEventStore>(m_local);
        m_container = std::make_unique<brax::PersistentContainer>("Tarvo", TarvoModel::shared());
        m_container->setStoreFilePath(m_home.path() + "/Tarvo.sqlite");
        m_container->loadPersistentStores();
        m_engine = std::make_unique<CalendarIO>(m_store);
        bool answered = false;
        m_store->requestAccess([&](bool, std::exception_ptr) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        m_engine->setManagedContext(&m_container->viewContext());
        ASSERT_NE(m_engine->createList("Inbox"), nullptr);
    }

    void TearDown() override {
        m_gate->open();
        m_engine->waitForWorkUnderWay();
        m_store->faults().afterFetch = nullptr;
        m_store->faults().beforeWrite = nullptr;
        QCoreApplication::processEvents();
    }

    // Runs a command under a deadline of `limitMs`; answers what the deadline said, or nothing
    // when the command answered itself.
    std::optional<Answer> runUntilTheDeadline(const QStringList& arguments, int limitMs) {
        auto expired = std::make_shared<std::optional<Answer>>();
        auto mutex = std::make_shared<std::mutex>();
        auto deadline = std::make_shared<CommandDeadline>(
            std::chrono::milliseconds(limitMs), [this] { return m_engine->writesStarted(); },
            [gate = m_gate, expired, mutex](int status, const QString& message) {
                {
                    std::lock_guard lock(*mutex);
                    *expired = Answer{status, message};
                }
                // A write held up on the main thread goes on once the deadline has answered.
                gate->open();
            });
        CommandLine::run(
            arguments, *m_engine, [this] { m_container->viewContext().commitAndSave(); },
            [this](int status, const CommandOutput&, const QString& errors) {
                m_commandAnswer = Answer{status, errors};
            },
            deadline);
        EXPECT_TRUE(waitUntil(
            [&] {
                std::lock_guard lock(*mutex);
                return expired->has_value() || m_commandAnswer.has_value();
            },
            limitMs + 30000));
        std::lock_guard lock(*mutex);
        return *expired;
    }

    QStringList taskFilesContaining(const QString& text) const {
        QStringList found;
        QDirIterator files(m_home.path() + "/Reminders", {"*.ics"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                found << file.fileName();
        }
        return found;
    }

    TempHome m_home;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    std::shared_ptr<LocalEventStore> m_local;
    std::shared_ptr<FaultInjectingEventStore> m_store;
    std::unique_ptr<brax::PersistentContainer> m_container;
    std::unique_ptr<CalendarIO> m_engine;
    std::optional<Answer> m_commandAnswer;
};

} // namespace

// The store never answers the read that comes first: nothing was sent, and the command, once
// the store answers after all, changes nothing behind the user's back.
TEST_F(CommandDeadlineTest, AStoreThatNeverAnswersAReadEndsTheCommandWithNothingChanged) {
    for (const QStringList& arguments :
         {QStringList{"list"}, QStringList{"add", "Written too late"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        m_gate = std::make_shared<Gate>();
        m_store->faults().afterFetch = [gate = m_gate] { gate->wait(); };
        const auto answer = runUntilTheDeadline(arguments, 200);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, 1);
        EXPECT_EQ(answer->errors,
                  "tarvo: the task store did not answer within 0.2 s; nothing was changed\n");

        m_store->faults().afterFetch = nullptr;
        m_gate->open();
        ASSERT_TRUE(m_engine->waitForWorkUnderWay());
        EXPECT_FALSE(m_commandAnswer.has_value());
        EXPECT_TRUE(taskFilesContaining("Written too late").isEmpty());
    }
}

// A write that hangs once sent (the main thread waits in it): whether it reached the disk is
// unknown, and said so. (The read before it has seconds to spare.)
TEST_F(CommandDeadlineTest, AWriteThatHangsIsAnUnknownOutcome) {
    m_store->faults().beforeWrite = [gate = m_gate] { gate->wait(); };
    const auto answer = runUntilTheDeadline({"add", "Hanging"}, 5000);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(m_gate->reached());
    EXPECT_EQ(answer->status, 3);
    EXPECT_EQ(answer->errors, "tarvo: the task store did not answer within 5 s; check with "
                              "'tarvo list' whether the change was made\n");
    EXPECT_FALSE(m_commandAnswer.has_value());
}

// A store that answers in time leaves the command its own answer.
TEST_F(CommandDeadlineTest, ACommandThatAnswersInTimeKeepsItsAnswer) {
    EXPECT_FALSE(runUntilTheDeadline({"add", "Quick"}, 60000).has_value());
    ASSERT_TRUE(m_commandAnswer.has_value());
    EXPECT_EQ(m_commandAnswer->status, 0);
    EXPECT_EQ(taskFilesContaining("Quick").size(), 1);
}
