// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotificationCenter.h"

#include <algorithm>

namespace brax {

// A function-local static, so it is built on the first call, only once even when threads make that
// first call together, and then shared by the whole process.
NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, Handler handler,
                                                          const void* object) {
    std::lock_guard lock(m_mutex);
    // Tokens start at 1 and only grow, so 0 never names an observer; ObserverGuard uses 0 for "no
    // observer".
    const Token token = m_nextToken++;
    // The registration is shared because post() keeps its own copy of the pointer and may still be
    // using it after removeObserver() has erased the list entry.
    auto registration = std::make_shared<Registration>();
    registration->handler = std::move(handler);
    m_observers.push_back({token, name, object, std::move(registration)});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    std::shared_ptr<Registration> registration;
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                     [token](const Observer& o) { return o.token == token; });
        if (it == m_observers.end())
            return;
        // The registration is taken out under m_mutex, but its calling mutex is locked only after
        // that scope ends. A handler running on another thread can therefore still post or add
        // observers without deadlocking against this thread.
        registration = it->registration;
        m_observers.erase(it);
    }
    // Waits for a call under way on another thread; a handler removing itself re-enters.
    std::lock_guard calling(registration->calling);
    // Set while holding the calling lock, so a post() that copied this registration before the
    // erase sees the flag and skips the handler.
    registration->removed = true;
}

void NotificationCenter::post(const Notification& notification) {
    // Handlers run outside the lock so that they may add or remove observers or post again.
    std::vector<std::shared_ptr<Registration>> registrations;
    {
        std::lock_guard lock(m_mutex);
        // An observer registered without an object matches every poster of the name; otherwise the
        // poster pointer must be equal.
        for (const auto& o : m_observers) {
            if (o.name == notification.name && (!o.object || o.object == notification.object))
                registrations.push_back(o.registration);
        }
    }
    // The copy keeps the order of addition; an observer added while this loop runs is not called
    // for this notification.
    for (const auto& registration : registrations) {
        std::lock_guard calling(registration->calling);
        if (!registration->removed)
            registration->handler(notification);
    }
}

void NotificationCenter::post(const QString& name, const void* object, std::any userInfo) {
    post(Notification{name, object, std::move(userInfo)});
}

ObserverGuard& ObserverGuard::operator=(ObserverGuard&& other) noexcept {
    if (this != &other) {
        // The observer this guard already holds is removed before the other's is taken over, so it
        // is not left registered.
        reset();
        m_center = std::exchange(other.m_center, nullptr);
        m_token = std::exchange(other.m_token, 0);
    }
    return *this;
}

void ObserverGuard::reset() {
    // A default or moved-from guard has no centre and removes nothing.
    if (m_center)
        m_center->removeObserver(m_token);
    m_center = nullptr;
    m_token = 0;
}

} // namespace brax
