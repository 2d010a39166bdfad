#include "NotificationCenter.h"

#include <algorithm>

namespace brax {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, Handler handler,
                                                          const void* object) {
    std::lock_guard lock(m_mutex);
    const Token token = m_nextToken++;
    m_observers.push_back({token, name, object, std::make_shared<Handler>(std::move(handler))});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::post(const Notification& notification) {
    // Handlers run outside the lock so that they may add or remove observers or post again.
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& o : m_observers) {
            if (o.name == notification.name && (!o.object || o.object == notification.object))
                handlers.push_back(o.handler);
        }
    }
    for (const auto& handler : handlers)
        (*handler)(notification);
}

void NotificationCenter::post(const QString& name, const void* object, std::any userInfo) {
    post(Notification{name, object, std::move(userInfo)});
}

ObserverGuard& ObserverGuard::operator=(ObserverGuard&& other) noexcept {
    if (this != &other) {
        reset();
        m_center = std::exchange(other.m_center, nullptr);
        m_token = std::exchange(other.m_token, 0);
    }
    return *this;
}

void ObserverGuard::reset() {
    if (m_center)
        m_center->removeObserver(m_token);
    m_center = nullptr;
    m_token = 0;
}

} // namespace brax
