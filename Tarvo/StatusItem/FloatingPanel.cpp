// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatingPanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvo::app {

FloatingPanel::FloatingPanel(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_emptyContent(new QWidget(this)) {
    setWindowFlags(floatingFlags());
    // The application lives in the tray: closing a panel never ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Tarvo"));
    // One pixel for the outline drawn around the frameless panel.
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);
    // Takes the content's place while there is none, so that rows above it stay at the top.
    m_layout->addWidget(m_emptyContent, 1);
}

Qt::WindowFlags FloatingPanel::floatingFlags() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void FloatingPanel::setContent(QWidget* content) {
    if (content == m_content)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        delete m_content;
    }
    m_content = content;
    if (m_content)
        m_layout->addWidget(m_content, 1);
    m_emptyContent->setVisible(!m_content);
}

void FloatingPanel::setWindowMode(bool windowMode) {
    if (windowMode == m_windowMode)
        return;
    m_windowMode = windowMode;
    const bool visible = isVisible();
    setWindowFlags(windowMode ? Qt::WindowFlags(Qt::Window) : floatingFlags());
    const int margin = windowMode ? 0 : 1;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    if (visible)
        QWidget::show();
}

void FloatingPanel::cancelOperation() {
    close();
}

bool FloatingPanel::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        windowDidResignKey();
    else if (event->type() == QEvent::WindowActivate)
        windowDidBecomeKey();
    return QWidget::event(event);
}

void FloatingPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelOperation();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FloatingPanel::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_windowMode) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tarvo::app
