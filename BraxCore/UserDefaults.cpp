// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserDefaults.h"

#include <QSettings>

#include <algorithm>
#include <optional>

namespace brax {

UserDefaults& UserDefaults::standard() {
    // A function-local static, built on the first call; C++ guarantees that initialization happens
    // once, even across threads.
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
        // Linear search keeps the entries in first-registration order; a repeated key replaces its
        // value in place, so the list never holds duplicates.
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
    // A stored value wins even when it has the wrong type. Falling back to the default for such
    // values is left to the typed readers.
    if (m_settings->contains(key))
        return m_settings->value(key);
    for (const auto& [k, v] : m_defaults) {
        if (k == key)
            return v;
    }
    return {};
}

QVariant UserDefaults::registeredDefault(const QString& key) const {
    std::lock_guard lock(m_mutex);
    for (const auto& [k, v] : m_defaults) {
        if (k == key)
            return v;
    }
    return {};
}

namespace {

// A stored value as a Boolean: true/false, yes/no, on/off in any case, or a number.
std::optional<bool> readBool(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Text is trimmed and lowercased before matching. For example, " Yes " gives true, "OFF" gives
    // false, "2.5" gives true as a nonzero number, "0" gives false, and "maybe" gives nullopt.
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"yes" || text == u"on")
        return true;
    if (text == u"false" || text == u"no" || text == u"off")
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? std::optional<bool>(number != 0) : std::nullopt;
}

std::optional<double> readDouble(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // A Bool becomes 0 or 1; anything else goes through its text. For example, " 3.7 " gives 3.7
    // and "abc" leaves ok false, so the result is nullopt.
    const double number = value.typeId() == QMetaType::Bool
                              ? double(value.toBool())
                              : value.toString().trimmed().toDouble(&ok);
    if (value.typeId() == QMetaType::Bool || ok)
        return number;
    return std::nullopt;
}

} // namespace

// A value of the wrong type (a word where a number belongs, a settings file edited by hand)
// reads as the registered default, as if the key had never been written.
bool UserDefaults::boolValue(const QString& key) const {
    // For example, a stored "abc" with a registered default of "yes" answers true; with no usable
    // default either, the answer is false.
    if (auto stored = readBool(value(key)))
        return *stored;
    return readBool(registeredDefault(key)).value_or(false);
}

int UserDefaults::integer(const QString& key) const {
    // Values written as floating-point numbers read back truncated, as integers do elsewhere.
    return static_cast<int>(doubleValue(key));
}

double UserDefaults::doubleValue(const QString& key) const {
    if (auto stored = readDouble(value(key)))
        return *stored;
    return readDouble(registeredDefault(key)).value_or(0.0);
}

QString UserDefaults::string(const QString& key) const {
    // Goes through value(), so a registered default answers for an unwritten key; with neither,
    // the result is an empty string.
    return value(key).toString();
}

bool UserDefaults::contains(const QString& key) const {
    std::lock_guard lock(m_mutex);
    // Only stored settings count here; a key that merely has a registered default answers false.
    return m_settings->contains(key);
}

void UserDefaults::set(const QString& key, const QVariant& value) {
    {
        // The lock is released before notify(), so observers may call back into this object;
        // std::mutex is not recursive, and calling back while it is held would deadlock.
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
    // After the removal, observers receive what value() now answers: the registered default, or an
    // invalid QVariant when there is none.
    notify(key, this->value(key));
}

void UserDefaults::sync() {
    std::lock_guard lock(m_mutex);
    m_settings->sync();
}

UserDefaults::Token UserDefaults::observe(const QString& key, Observer observer) {
    std::lock_guard lock(m_mutex);
    // Tokens count up from 1 and are never reused, so removing an old token can never remove a
    // newer observer.
    const Token token = m_nextToken++;
    // The observer is held through a shared_ptr so that notify() can copy the list under the lock
    // and call the observers outside it. An observer removed during a notification is still called
    // in that round.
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
            // Only an exact key match is notified; there is no notification for prefixes or groups
            // of keys.
            if (e.key == key)
                toCall.push_back(e.observer);
        }
    }
    // Observers run outside the lock, on the calling thread, in registration order.
    for (const auto& observer : toCall)
        (*observer)(key, newValue);
}

} // namespace brax
