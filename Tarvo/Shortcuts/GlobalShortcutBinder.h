// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GlobalShortcutBackend.h"

#include <BraxCore/UserDefaults.h>

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace tarvo::app {

// Binds the shortcuts stored in the settings to actions: each settings key holds a key
// combination as portable text ("Ctrl+Alt+Space"; empty or absent = none). The binding follows
// the setting at once when it changes. Text that is not one key combination is logged once and
// left unbound; a combination the desktop refuses is reported to the user.
class GlobalShortcutBinder : public QObject {
    Q_OBJECT
public:
    GlobalShortcutBinder(std::unique_ptr<GlobalShortcutBackend> backend,
                         brax::UserDefaults& defaults, QObject* parent = nullptr);
    ~GlobalShortcutBinder() override;

    void bindShortcutWithDefaultsKey(const QString& defaultsKey, std::function<void()> action);

    GlobalShortcutBackend& backend() const { return *m_backend; }

    // Tells the user why a shortcut does not work (logged, and a message box by default).
    std::function<void(const QString& message)> reportError;

    // The one key combination that `text` describes, or nothing.
    static std::optional<QKeyCombination> combination(const QString& text);

private:
    void rebind(const QString& defaultsKey);

    std::unique_ptr<GlobalShortcutBackend> m_backend;
    brax::UserDefaults& m_defaults;
    QHash<QString, std::function<void()>> m_actions;
    std::vector<brax::UserDefaults::Token> m_observers;
    // Settings texts already logged as unreadable, so that each is logged once.
    QSet<QString> m_loggedInvalid;
};

} // namespace tarvo::app
