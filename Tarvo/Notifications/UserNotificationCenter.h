// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

namespace tarvo::app {

// One notification for the user: what the desktop shows and the buttons it offers.
struct UserNotification {
    QString title;
    QString body;
    // Kind of notification, for the desktop's grouping and for the application's own routing
    // ("Task Created", "Reminder").
    QString category;
    // Buttons as (action key, label), in order; shown only where the desktop offers buttons.
    QList<QPair<QString, QString>> actions;
    // A click on the notification itself invokes the action "default".
    bool clickable = false;
    bool playsSound = true;
    // An earlier notification of this center that this one replaces (0: none).
    quint32 replacesId = 0;
};

// The desktop's notification service as the application sees it. Where no service runs,
// nothing is shown and nothing fails. Used on the main thread.
class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    // The action key of a click on the notification itself.
    static constexpr const char* defaultActionKey = "default";

    using Id = quint32;
    // Answers the notification's id, or 0 when nothing was shown.
    using Delivered = std::function<void(Id id)>;

    using QObject::QObject;

    // Shows `notification`, later; `delivered` (optional) learns its id on the main thread.
    virtual void add(const UserNotification& notification, Delivered delivered = {}) = 0;
    // Withdraws a notification that is still shown.
    virtual void remove(Id id) = 0;

signals:
    // The user chose an action of a notification shown by this center.
    void actionInvoked(tarvo::app::UserNotificationCenter::Id id, const QString& actionKey);
    // The notification is gone (dismissed, expired or withdrawn).
    void closed(tarvo::app::UserNotificationCenter::Id id);
};

} // namespace tarvo::app
