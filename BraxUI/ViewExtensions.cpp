// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewExtensions.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace brax::ui {

// Dark means the window background is less light than its text; equal lightness counts as light.
bool isDarkMode(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

bool isDarkMode(const QWidget* view) {
    return isDarkMode(view ? view->palette() : QGuiApplication::palette());
}

void traverse(QWidget* view, const std::function<bool(QWidget*)>& unless,
              const std::function<void(QWidget*)>& executing) {
    // Pruning is checked on `view` itself before any child is collected, so answering true for the
    // starting widget visits nothing.
    if (!view || !executing || (unless && unless(view)))
        return;
    // The action may add, remove or delete children; walk a guarded snapshot.
    QList<QPointer<QWidget>> children;
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Widgets that are windows, such as a dialog parented here, are left out of the snapshot
        // and so out of the walk.
        if (!child->isWindow())
            children.append(child);
    }
    for (const QPointer<QWidget>& child : children) {
        if (!child)
            continue;
        // The action runs before the recursive call tests `unless`, so a pruned child is still
        // acted on and only its descendants are skipped.
        executing(child);
        // The action may have deleted this child; the QPointer is then null and its subtree is not
        // entered.
        if (child)
            traverse(child, unless, executing);
    }
}

} // namespace brax::ui
