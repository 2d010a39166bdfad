// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// The controls under `root` in the accessible tree (as a screen reader walks it) that a user can
// act on but that have no name, or whose role says nothing ("client", "filler"): one line each,
// with the role, the object's name and class. Hidden controls are left out.
inline QStringList unnamedControls(QAccessibleInterface* root) {
    static const QList<QAccessible::Role> acting = {
        QAccessible::Button,     QAccessible::CheckBox,       QAccessible::RadioButton,
        QAccessible::ComboBox,   QAccessible::EditableText,   QAccessible::SpinBox,
        QAccessible::Slider,     QAccessible::PageTab,        QAccessible::List,
        QAccessible::ListItem,   QAccessible::Heading,        QAccessible::Grip,
        QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::Link,
        QAccessible::Window,     QAccessible::Dialog,         QAccessible::Table,
        QAccessible::ScrollBar,  QAccessible::MenuItem,
    };
    QStringList found;
    const auto describe = [](QAccessibleInterface* item) {
        QObject* object = item->object();
        return QStringLiteral("%1 %2 (%3)")
            .arg(int(item->role()))
            .arg(object ? object->objectName() : QString())
            .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QString());
    };
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* item) {
        if (!item || !item->isValid() || item->state().invisible)
            return;
        const QAccessible::Role role = item->role();
        const bool acts = acting.contains(role) || item->state().focusable;
        if (acts && (role == QAccessible::NoRole || role == QAccessible::Client ||
                     item->text(QAccessible::Name).trimmed().isEmpty()))
            found << describe(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    walk(root);
    return found;
}

inline QStringList unnamedControls(QWidget* window) {
    return unnamedControls(QAccessible::queryAccessibleInterface(window));
}
