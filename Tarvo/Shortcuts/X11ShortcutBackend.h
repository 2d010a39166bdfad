// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GlobalShortcutBackend.h"

#include <QHash>

#include <memory>

class QSocketNotifier;

namespace tarvo::app {

// Global shortcuts on X11: a passive grab of the key on the root window, through a connection of
// its own to the display. The grab is made for the combination with and without NumLock and
// CapsLock, so that the key works whatever their state. A grab that the server refuses (another
// program holds the combination) is reported.
class X11ShortcutBackend : public GlobalShortcutBackend {
    Q_OBJECT
public:
    // Connects to `displayName` (the DISPLAY variable when empty).
    explicit X11ShortcutBackend(const QByteArray& displayName = {}, QObject* parent = nullptr);
    ~X11ShortcutBackend() override;

    bool isConnected() const;
    QString name() const override { return QStringLiteral("x11"); }
    void bind(const QString& id, const QKeyCombination& combination) override;
    void unbind(const QString& id) override;

    // The X keysym of a Qt key (0 when it has none); for tests and tools.
    static quint32 keysym(Qt::Key key);

private:
    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };
    void readEvents();
    // After a change of the keyboard mapping: grabs again the keys whose keycode moved.
    void grabAgain();
    void ungrab(const Grab& grab);

    struct Connection;
    std::unique_ptr<Connection> m_connection;
    QSocketNotifier* m_notifier = nullptr;
    QHash<QString, Grab> m_grabs;
    QHash<QString, QKeyCombination> m_combinations;
};

} // namespace tarvo::app
