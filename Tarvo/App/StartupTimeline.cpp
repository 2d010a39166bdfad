// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupTimeline.h"

#include "Tarvo/StatusItem/MainViewPanel.h"
#include "Tarvo/TaskList/TaskListTableModel.h"
#include "Tarvo/TaskList/TaskListView.h"

#include <BraxCore/Log.h>

#include <QApplication>
#include <QEvent>

namespace tarvo::app::StartupTimeline {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("Startup");
}

// An application-wide event filter that only watches. It always returns false, so every paint
// still happens.
class FirstPanelPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Only paints of widgets inside a MainViewPanel window count.
        if (!qobject_cast<MainViewPanel*>(widget->window()))
            return false;
        if (!m_panelPainted) {
            m_panelPainted = true;
            mark("main panel painted");
        }
        // A TaskListView paints through its viewport, whose parent is the view. Deleting the
        // filter after the first paint showing tasks removes it from the application, so it stops
        // costing anything.
        auto* view = qobject_cast<TaskListView*>(widget->parentWidget());
        if (view && widget == view->viewport() && showsTasks(view->model())) {
            qCDebug(log()).noquote()
                << "task list painted with" << view->model()->rowCount() << "rows";
            deleteLater();
        }
        return false;
    }

private:
    // The lists' header rows come before their tasks: a list of headers alone is still empty.
    static bool showsTasks(const QAbstractItemModel* model) {
        const int rows = model ? model->rowCount() : 0;
        for (int row = 0; row < rows; ++row) {
            if (!model->data(model->index(row, 0), TaskListTableModel::IsGroupRole).toBool())
                return true;
        }
        return false;
    }

    bool m_panelPainted = false;
};

} // namespace

void mark(const char* what) {
    qCDebug(log()).noquote() << what;
}

void watchFirstPanelPaint() {
    // When the category is off, no filter is installed, so the only cost is this check.
    if (!log().isDebugEnabled())
        return;
    qApp->installEventFilter(new FirstPanelPaint(qApp));
}

} // namespace tarvo::app::StartupTimeline
