// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QSettings;

namespace brax {

// The application's settings: values stored with QSettings (native format, organisation "tarvo",
// application "Tarvo"), a layer of registered defaults that answers for keys never written,
// and per-key observers told of every change made through this object.
class UserDefaults {
public:
    using Token = std::uint64_t;
    using Observer = std::function<void(const QString& key, const QVariant& newValue)>;

    // The shared instance over the user's settings file.
    static UserDefaults& standard();

    // An instance over the given INI file (tests, tools).
    explicit UserDefaults(const QString& iniFilePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Registers defaults; a later registration of the same key replaces the earlier value.
    void registerDefaults(const std::vector<std::pair<QString, QVariant>>& defaults);

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant value(const QString& key) const;
    // The typed readers answer the registered default (else false or 0) when the stored value
    // is not of their type.
    bool boolValue(const QString& key) const;
    int integer(const QString& key) const;
    double doubleValue(const QString& key) const;
    QString string(const QString& key) const;
    bool contains(const QString& key) const;

    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void sync();

    // Calls `observer` after every change of `key` made through this object, on the changing
    // thread.
    Token observe(const QString& key, Observer observer);
    void removeObserver(Token token);

private:
    UserDefaults();
    void notify(const QString& key, const QVariant& newValue);
    QVariant registeredDefault(const QString& key) const;

    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    std::vector<std::pair<QString, QVariant>> m_defaults;
    struct Entry {
        Token token;
        QString key;
        std::shared_ptr<Observer> observer;
    };
    std::vector<Entry> m_observers;
    Token m_nextToken = 1;
};

} // namespace brax
