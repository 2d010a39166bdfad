// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>

namespace tarvo::app {

// A way to have the desktop tell Tarvo when a key combination is pressed anywhere: a key grab on
// X11, the desktop portal on Wayland, or nothing (then the desktop's own keyboard settings run
// `tarvo --toggle-panel` or `tarvo --toggle-quick-entry`). Each binding has an identifier (the
// settings key it comes from).
class GlobalShortcutBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A short name for logs ("x11", "portal", "none").
    virtual QString name() const = 0;
    // Binds one key combination under `id`, replacing what was bound under it. A combination
    // that cannot be bound is reported through bindingFailed (at once or later).
    virtual void bind(const QString& id, const QKeyCombination& combination) = 0;
    virtual void unbind(const QString& id) = 0;

    // Whether pressing a bound combination reaches Tarvo at all; false where the user has to
    // bind the tarvo commands in the desktop's own keyboard settings.
    virtual bool bindsKeys() const { return true; }

    // The backend for this session: X11 key grabs on an X11 display, the portal where it offers
    // global shortcuts, else none.
    static std::unique_ptr<GlobalShortcutBackend> makeForSession();

    enum class Kind { x11, portal, none };
    // Which backend a session gets. An X11 display inside a Wayland session (Xwayland) sees
    // keys only while one of its own windows has the focus: its grabs are no global shortcuts.
    static Kind kindForSession(const QString& platformName, bool waylandSession,
                               bool portalOffered);
    // Whether this process runs in a Wayland session (through Xwayland or not).
    static bool isWaylandSession();

signals:
    void activated(const QString& id);
    // Why the combination bound under `id` does not work, in words for the user.
    void bindingFailed(const QString& id, const QString& message);
};

// The backend of desktops that offer no way to bind keys for an application: nothing is bound;
// the user binds the tarvo commands in the desktop's keyboard settings.
class NoShortcutBackend : public GlobalShortcutBackend {
    Q_OBJECT
public:
    using GlobalShortcutBackend::GlobalShortcutBackend;
    QString name() const override { return QStringLiteral("none"); }
    bool bindsKeys() const override { return false; }
    void bind(const QString&, const QKeyCombination&) override {}
    void unbind(const QString&) override {}
};

} // namespace tarvo::app
