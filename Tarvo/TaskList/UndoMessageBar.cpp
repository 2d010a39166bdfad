// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoMessageBar.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvo::app {

// Builds a label that takes the spare width and a button that emits undoRequested, then hides the
// bar. The single-shot timer calls dismiss after displayMilliseconds, so a bar nobody hovers goes
// after 10 s.
UndoMessageBar::UndoMessageBar(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("undoMessage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    m_label = new QLabel(this);
    // The panel is narrow: a notice such as why a list cannot be changed takes several lines.
    m_label->setWordWrap(true);
    layout->addWidget(m_label, 1);
    // The same text and context are used again in showMessage, so both pick up one translation;
    // change them together.
    m_undoButton = new QPushButton(tr("Undo", "Button after a change"), this);
    // Without this, the button could become the default one when it takes focus in a dialog, and
    // Enter would then undo.
    m_undoButton->setAutoDefault(false);
    connect(m_undoButton, &QPushButton::clicked, this, &UndoMessageBar::undoRequested);
    layout->addWidget(m_undoButton);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(displayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &UndoMessageBar::dismiss);
}

void UndoMessageBar::showMessage(const QString& message, const QString& undoTitle) {
    m_label->setText(message);
    // Shown again because showNotice may have hidden it.
    m_undoButton->setText(undoTitle.isEmpty() ? tr("Undo", "Button after a change") : undoTitle);
    m_undoButton->show();
    show();
    // With the pointer over the bar the countdown waits; leaveEvent starts it when the pointer
    // goes.
    if (!m_pointerOver)
        m_timer.start();
}

void UndoMessageBar::showNotice(const QString& message) {
    m_label->setText(message);
    // A notice has nothing to undo, so the button goes; the timing is the same as for showMessage.
    m_undoButton->hide();
    show();
    if (!m_pointerOver)
        m_timer.start();
}

void UndoMessageBar::dismiss() {
    m_timer.stop();
    hide();
}

QString UndoMessageBar::message() const {
    return m_label->text();
}

QString UndoMessageBar::undoTitle() const {
    return m_undoButton->text();
}

void UndoMessageBar::enterEvent(QEnterEvent* event) {
    m_pointerOver = true;
    // Stopping rather than pausing: leaving restarts the full 10 s.
    m_timer.stop();
    QWidget::enterEvent(event);
}

void UndoMessageBar::leaveEvent(QEvent* event) {
    m_pointerOver = false;
    // A bar that is already gone must not count down again, or isCountingDown would report true
    // for a hidden bar.
    if (!isHidden())
        m_timer.start();
    QWidget::leaveEvent(event);
}

} // namespace tarvo::app
