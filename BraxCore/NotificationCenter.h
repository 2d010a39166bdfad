// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brax {

// One posted notification: its name, the object that posted it (may be null) and an optional
// payload whose type is agreed between poster and observers.
struct Notification {
    QString name;
    const void* object = nullptr;
    std::any userInfo;
};

// A process-wide notification centre keyed by notification name. Observers are called
// synchronously on the posting thread, in the order they were added.
class NotificationCenter {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Observes every notification of `name`; when `object` is given, only those it posted.
    Token addObserver(const QString& name, Handler handler, const void* object = nullptr);
    // After it returns the handler is not running on another thread and is never called again.
    void removeObserver(Token token);

    void post(const Notification& notification);
    void post(const QString& name, const void* object = nullptr, std::any userInfo = {});

private:
    // A handler and what guards its calls: removal waits for a call under way on another thread
    // and stops later ones, so an observer's owner may go away right after removing it.
    struct Registration {
        Handler handler;
        std::recursive_mutex calling;
        bool removed = false;
    };
    struct Observer {
        Token token;
        QString name;
        const void* object;
        std::shared_ptr<Registration> registration;
    };

    std::mutex m_mutex;
    std::vector<Observer> m_observers;
    Token m_nextToken = 1;
};

// Removes its observer when it goes out of scope.
class ObserverGuard {
public:
    ObserverGuard() = default;
    ObserverGuard(NotificationCenter& center, NotificationCenter::Token token)
        : m_center(&center)
        , m_token(token) {}
    ObserverGuard(ObserverGuard&& other) noexcept { *this = std::move(other); }
    ObserverGuard& operator=(ObserverGuard&& other) noexcept;
    ObserverGuard(const ObserverGuard&) = delete;
    ObserverGuard& operator=(const ObserverGuard&) = delete;
    ~ObserverGuard() { reset(); }

    void reset();

private:
    NotificationCenter* m_center = nullptr;
    NotificationCenter::Token m_token = 0;
};

} // namespace brax
