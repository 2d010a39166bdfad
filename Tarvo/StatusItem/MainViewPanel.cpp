// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewPanel.h"

#include "Tarvo/StatusItem/PanelPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace tarvo::app {

MainViewPanel::MainViewPanel(QWidget* content)
    : m_notice(new QLabel(this))
    , m_sizeGrip(new QSizeGrip(this))
    , m_fadeOut(new QPropertyAnimation(this, "windowOpacity", this)) {
    setObjectName(QStringLiteral("MainViewPanel"));
    setMinimumSize(PanelPlacement::minimumPanelSize);

    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setMargin(10);
    m_notice->setBackgroundRole(QPalette::AlternateBase);
    m_notice->setAutoFillBackground(true);
    m_notice->hide();
    panelLayout()->insertWidget(0, m_notice);
    setContent(content);

    m_fadeOut->setDuration(fadeDurationMs);
    m_fadeOut->setEndValue(0.0);
    connect(m_fadeOut, &QPropertyAnimation::finished, this, &MainViewPanel::fadeOutFinished);
}

void MainViewPanel::show() {
    m_fadeOut->stop();
    setWindowOpacity(1.0);
    m_sizeGrip->setVisible(!isWindowMode());
    QWidget::show();
    raise();
    activateWindow();
}

void MainViewPanel::setNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

QString MainViewPanel::notice() const {
    return m_notice->text();
}

void MainViewPanel::windowDidResignKey() {
    if (isWindowMode() || !isVisible())
        return;
    if (closeOnResignKey && shouldClouseOnResignKey(this))
        close();
}

void MainViewPanel::closeEvent(QCloseEvent* event) {
    if (m_closingAfterFade) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_fadeOut->state() != QAbstractAnimation::Running) {
        m_fadeOut->setStartValue(windowOpacity());
        m_fadeOut->start();
    }
}

void MainViewPanel::fadeOutFinished() {
    onClose(this);
    m_closingAfterFade = true;
    QWidget::close();
    m_closingAfterFade = false;
}

void MainViewPanel::resizeEvent(QResizeEvent* event) {
    FloatingPanel::resizeEvent(event);
    const QSize grip = m_sizeGrip->sizeHint();
    m_sizeGrip->setGeometry(width() - grip.width() - 1, height() - grip.height() - 1, grip.width(),
                            grip.height());
    m_sizeGrip->raise();
}

} // namespace tarvo::app
