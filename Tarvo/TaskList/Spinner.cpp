// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spinner.h"

#include <QPainter>

namespace tarvo::app {

Spinner::Spinner(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(sizeHint());
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
    // Keeps its place in the layout while hidden, so that nothing jumps when it starts.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void Spinner::startAnimation() {
    show();
    m_timer.start();
}

void Spinner::stopAnimation() {
    m_timer.stop();
    hide();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const QRectF arc = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.drawArc(arc, -m_angle * 16, 270 * 16);
}

} // namespace tarvo::app
