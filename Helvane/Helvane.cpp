// SPDX-License-Identifier: GPL-3.0-or-later
#include "Helvane.h"

#include "HelvaneViewController.h"

#include <BraxCore/Log.h>

namespace helvane {

Helvane& Helvane::shared() {
    // The instance is allocated once and never deleted, so it is never destroyed during static
    // teardown and outlives every help window.
    static Helvane* instance = new Helvane; // lives as long as the process
    return *instance;
}

void Helvane::registerHelvane(const QUrl& url) {
    m_helpUrl = url;
}

QWidget* Helvane::window() const {
    return m_window;
}

void Helvane::openTopic(const QString& topic) {
    const auto& log = brax::logCategory("Helvane");
    // m_window is a QPointer, so it reads null once a closed controller has deleted itself; only
    // then is a new controller built.
    if (!m_window) {
        auto* controller = new HelvaneViewController;
        controller->setAttribute(Qt::WA_DeleteOnClose); // a closed window is made anew
        controller->setWindowTitle(QObject::tr("Tarvo Help"));
        controller->resize(900, 700);
        m_window = controller;
    }
    auto* controller = qobject_cast<HelvaneViewController*>(m_window.data());
    if (!controller) {
        BRAX_LOG_ERROR(log) << "Could not instantiate view controller";
        return;
    }
    // With an empty URL (as registerHelvane({}) leaves it) the window still exists but is never
    // shown.
    if (m_helpUrl.isEmpty()) {
        BRAX_LOG_ERROR(log) << "Could not open help file";
        return;
    }
    // The manual is reloaded on every call, even into a reused window.
    controller->load(m_helpUrl.toLocalFile());
    controller->selectTopic(topic);
    controller->show();
    controller->raise();
    controller->activateWindow();
}

} // namespace helvane
