// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewPanel.h"

#include "Tarvo/StatusItem/PanelPlacement.h"
#include "Tarvo/StatusItem/PanelSizeGrip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo::app {

MainViewPanel::MainViewPanel(QWidget* content)
    : m_notice(new QLabel(this))
    , m_sizeGrip(new PanelSizeGrip(this))
    , m_fadeOut(new QPropertyAnimation(this, "windowOpacity", this)) {
    setObjectName(QStringLiteral("MainViewPanel"));
    setWindowTitle(tr("Tarvo tasks", "Title of the task panel"));
    setWindowClass(QStringLiteral("org.tarvo.Tarvo.Panel"));
    setMinimumSize(PanelPlacement::minimumPanelSize);
    connect(m_sizeGrip, &PanelSizeGrip::resizeRequested, this, &MainViewPanel::resizeByUser);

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
    // The user-resized flag resets only when a hidden panel is shown, so calling show() on a panel
    // already on screen keeps a size the user dragged marked as theirs.
    if (!isVisible())
        m_resizedByUser = false;
    QWidget::show();
    raise();
    activateWindow();
}

void MainViewPanel::setInvitation(const PanelInvitation& invitation,
                                  std::function<void()> answered) {
    // Setting a new invitation deletes the previous bar along with its buttons. On the first call
    // the pointer is null and the delete does nothing.
    delete m_invitationBar;
    m_invitationBar = new QWidget(this);
    m_invitationBar->setObjectName(QStringLiteral("invitation"));
    m_invitationBar->setBackgroundRole(QPalette::AlternateBase);
    m_invitationBar->setAutoFillBackground(true);
    auto* text = new QLabel(invitation.text, m_invitationBar);
    text->setWordWrap(true);
    auto* accept = new QPushButton(invitation.acceptTitle, m_invitationBar);
    accept->setObjectName(QStringLiteral("accept"));
    auto* dismiss = new QPushButton(invitation.dismissTitle, m_invitationBar);
    dismiss->setObjectName(QStringLiteral("dismiss"));
    auto* layout = new QHBoxLayout(m_invitationBar);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(text, 1);
    layout->addWidget(dismiss);
    layout->addWidget(accept);
    // Index 1 puts the bar right under the notice, which sits at index 0.
    panelLayout()->insertWidget(1, m_invitationBar);
    // Each button runs this with its own follow-up. The bar is hidden and handed to deleteLater
    // because the click that calls this comes from a button inside the bar. The pointer is cleared
    // first, so invitationBar() reports none. `answered` always runs before the accept action.
    const auto answer = [this, answered](std::function<void()> then) {
        m_invitationBar->hide();
        m_invitationBar->deleteLater();
        m_invitationBar = nullptr;
        if (answered)
            answered();
        if (then)
            then();
    };
    connect(accept, &QPushButton::clicked, this,
            [answer, accepted = invitation.accepted] { answer(accepted); });
    connect(dismiss, &QPushButton::clicked, this, [answer] { answer({}); });
}

void MainViewPanel::setFrame(const QRect& frame) {
    // Each side is raised to the minimum on its own. For example, a frame of 200×300 gives
    // 280×300.
    m_chosenSize = frame.size().expandedTo(PanelPlacement::minimumPanelSize);
    setFixedSize(m_chosenSize);
    // The window manager may have given the window another size meanwhile.
    resize(m_chosenSize);
    move(frame.topLeft());
}

void MainViewPanel::resizeByUser(const QSize& size) {
    // The same clamp applies to drags: a drag to 500×100 gives 500×240. The flag makes
    // saveMainPanelFrame store the size.
    m_chosenSize = size.expandedTo(PanelPlacement::minimumPanelSize);
    m_resizedByUser = true;
    setFixedSize(m_chosenSize);
    resize(m_chosenSize);
}

void MainViewPanel::setNotice(const QString& text) {
    m_notice->setText(text);
    // An empty text hides the label, so no blank band stays above the content.
    m_notice->setVisible(!text.isEmpty());
}

QString MainViewPanel::notice() const {
    return m_notice->text();
}

void MainViewPanel::windowDidResignKey() {
    // In window mode the panel behaves as an ordinary window and stays open. A hidden panel has
    // nothing to close.
    if (isWindowMode() || !isVisible())
        return;
    if (closeOnResignKey && shouldClouseOnResignKey(this))
        close();
}

void MainViewPanel::closeEvent(QCloseEvent* event) {
    // A close runs here twice. The first close event is ignored and starts the fade. The second
    // one comes from fadeOutFinished with the flag set, and only that one is accepted.
    if (m_closingAfterFade) {
        event->accept();
        return;
    }
    event->ignore();
    // A close during a running fade does not restart it. The fade starts from the current opacity,
    // which show() resets to 1.
    if (m_fadeOut->state() != QAbstractAnimation::Running) {
        m_fadeOut->setStartValue(windowOpacity());
        m_fadeOut->start();
    }
}

void MainViewPanel::fadeOutFinished() {
    // The flag is set only around this call, so closeEvent lets it through. The flag is reset
    // afterwards, so the next close() fades again.
    onClose(this);
    m_closingAfterFade = true;
    QWidget::close();
    m_closingAfterFade = false;
}

void MainViewPanel::resizeEvent(QResizeEvent* event) {
    FloatingPanel::resizeEvent(event);
    // The grip sits one pixel in from the bottom right corner. On a 300×240 panel with the 13×13
    // grip it goes at (286, 226). raise() keeps it above the content.
    const QSize grip = m_sizeGrip->sizeHint();
    m_sizeGrip->setGeometry(width() - grip.width() - 1, height() - grip.height() - 1, grip.width(),
                            grip.height());
    m_sizeGrip->raise();
}

} // namespace tarvo::app
