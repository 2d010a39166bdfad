#include "UserDefaults.h"

#include <QSettings>

#include <algorithm>

namespace brax {

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("tarvo"), QStringLiteral("Tarvo"))) {}

UserDefaults::UserDefaults(const QString& iniFilePath)
    : m_settings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {}

UserDefaults::~UserDefaults() = default;

void UserDefaults::registerDefaults(const std::vector<std::pair<QString, QVariant>>& defaults) {
    std::lock_guard lock(m_mutex);
    for (const auto& [key, value] : defaults) {
        auto it = std::find_if(m_defaults.begin(), m_defaults.end(),
                               [&key = key](const auto& entry) { return entry.first == key; });
        if (it == m_defaults.end())
            m_defaults.emplace_back(key, value);
        else
            it->second = value;
    }
}

QVariant UserDefaults::value(const QString& key) const {
    std::lock_guard lock(m_mutex);
    if (m_settings->contains(key))
        return m_settings->value(key);
    for (const auto& [k, v] : m_defaults) {
        if (k == key)
            return v;
    }
    return {};
}

bool UserDefaults::boolValue(const QString& key) const {
    return value(key).toBool();
}

int UserDefaults::integer(const QString& key) const {
    // Values written as floating-point numbers read back truncated, as integers do elsewhere.
    return static_cast<int>(value(key).toDouble());
}

double UserDefaults::doubleValue(const QString& key) const {
    return value(key).toDouble();
}

QString UserDefaults::string(const QString& key) const {
    return value(key).toString();
}

bool UserDefaults::contains(const QString& key) const {
    std::lock_guard lock(m_mutex);
    return m_settings->contains(key);
}

void UserDefaults::set(const QString& key, const QVariant& value) {
    {
        std::lock_guard lock(m_mutex);
        m_settings->setValue(key, value);
    }
    notify(key, value);
}

void UserDefaults::remove(const QString& key) {
    {
        std::lock_guard lock(m_mutex);
        m_settings->remove(key);
    }
    notify(key, this->value(key));
}

void UserDefaults::sync() {
    std::lock_guard lock(m_mutex);
    m_settings->sync();
}

UserDefaults::Token UserDefaults::observe(const QString& key, Observer observer) {
    std::lock_guard lock(m_mutex);
    const Token token = m_nextToken++;
    m_observers.push_back({token, key, std::make_shared<Observer>(std::move(observer))});
    return token;
}

void UserDefaults::removeObserver(Token token) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [token](const Entry& e) { return e.token == token; });
}

void UserDefaults::notify(const QString& key, const QVariant& newValue) {
    std::vector<std::shared_ptr<Observer>> toCall;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_observers) {
            if (e.key == key)
                toCall.push_back(e.observer);
        }
    }
    for (const auto& observer : toCall)
        (*observer)(key, newValue);
}

} // namespace brax
