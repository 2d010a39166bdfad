// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dispatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

namespace brax {

void dispatchMain(std::function<void()> work) {
    // A queued call to the application object runs on its thread's event loop, so the work waits
    // for the current event even when posted from the main thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void dispatchMainAfter(int milliseconds, std::function<void()> work) {
    // The timer must be created on the main thread to fire there.
    dispatchMain([milliseconds, work = std::move(work)]() mutable {
        QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(work));
    });
}

void dispatchGlobal(std::function<void()> work) {
    // The pool picks the thread, so two works started here may run at once and in any order.
    QThreadPool::globalInstance()->start(std::move(work));
}

bool isMainThread() {
    auto* app = QCoreApplication::instance();
    // Before the application object exists there is no main thread, so this answers false.
    return app && QThread::currentThread() == app->thread();
}

} // namespace brax
