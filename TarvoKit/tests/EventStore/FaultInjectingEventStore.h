// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/EventStore.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tarvo::testing {

// An event store that passes everything to a real one, except the writes it was told to fail:
// those throw a file-system error (a full disk) before anything reaches the real store. Its
// connections share the faults.
class FaultInjectingEventStore final : public EventStore {
public:
    struct Faults {
        std::atomic<bool> saveReminder{false};
        std::atomic<bool> removeReminder{false};
        std::atomic<bool> removeCalendar{false};
        // Fetches answer nothing, as a store that cannot read its folders.
        std::atomic<bool> fetchReminders{false};
        // Runs on the store's thread after a fetch has read the reminders, before its answer.
        std::function<void()> afterFetch;
        // Runs on the caller's thread before a reminder is saved or removed (a write that hangs).
        std::function<void()> beforeWrite;
    };

    explicit FaultInjectingEventStore(std::shared_ptr<EventStore> real,
                                      std::shared_ptr<Faults> faults = std::make_shared<Faults>())
        : m_real(std::move(real))
        , m_faults(std::move(faults)) {}

    Faults& faults() { return *m_faults; }

    std::shared_ptr<EventStore> newConnection() const override {
        return std::make_shared<FaultInjectingEventStore>(m_real->newConnection(), m_faults);
    }
    AuthorizationStatus authorizationStatus() const override {
        return m_real->authorizationStatus();
    }
    void requestAccess(AccessCompletion completion) override {
        m_real->requestAccess(std::move(completion));
    }
    QList<Source> sources() const override { return m_real->sources(); }
    QList<Calendar> calendars() const override { return m_real->calendars(); }
    Calendar defaultCalendarForNewReminders() const override {
        return m_real->defaultCalendarForNewReminders();
    }
    Calendar calendarWithIdentifier(const QString& identifier) const override {
        return m_real->calendarWithIdentifier(identifier);
    }
    void refreshSourcesIfNecessary() override { m_real->refreshSourcesIfNecessary(); }
    void reset() override { m_real->reset(); }
    void fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) override {
        std::function<void()> afterFetch = m_faults->afterFetch;
        const bool fails = m_faults->fetchReminders;
        if (!afterFetch && !fails) {
            m_real->fetchReminders(predicate, std::move(completion));
            return;
        }
        m_real->fetchReminders(predicate, [afterFetch, fails, completion = std::move(completion)](
                                              const std::optional<QList<Reminder>>& reminders) {
            if (afterFetch)
                afterFetch();
            completion(fails ? std::nullopt : reminders);
        });
    }
    Reminder newReminder() override { return m_real->newReminder(); }
    Calendar newCalendar() override { return m_real->newCalendar(); }
    void saveReminder(const Reminder& reminder, bool commit) override {
        if (m_faults->beforeWrite)
            m_faults->beforeWrite();
        failIf(m_faults->saveReminder);
        m_real->saveReminder(reminder, commit);
    }
    void removeReminder(const Reminder& reminder, bool commit) override {
        if (m_faults->beforeWrite)
            m_faults->beforeWrite();
        failIf(m_faults->removeReminder);
        m_real->removeReminder(reminder, commit);
    }
    void saveCalendar(const Calendar& calendar, bool commit) override {
        m_real->saveCalendar(calendar, commit);
    }
    void removeCalendar(const Calendar& calendar, bool commit) override {
        failIf(m_faults->removeCalendar);
        m_real->removeCalendar(calendar, commit);
    }
    void commit() override { m_real->commit(); }

private:
    static void failIf(const std::atomic<bool>& fault) {
        if (fault) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("Could not write: No space left on device"));
        }
    }

    std::shared_ptr<EventStore> m_real;
    std::shared_ptr<Faults> m_faults;
};

} // namespace tarvo::testing
