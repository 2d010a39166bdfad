// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosParsePanel.h"

#include <BraxCore/Log.h>

#include <QVBoxLayout>

namespace tarvo::app {

// The parent is the view's window, so the Tool window stays tied to it. A null view gives a panel
// with no parent.
KairosParsePanel::KairosParsePanel(QWidget* associatedView)
    : QWidget(associatedView ? associatedView->window() : nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                  Qt::NoDropShadowWindowHint)
    , m_associatedView(associatedView)
    , m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("KairosParsePanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Together with WindowDoesNotAcceptFocus and NoFocus, showing the panel leaves the keyboard
    // with the text field.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void KairosParsePanel::setContentViewController(QWidget* content) {
    // Passing the current content again must not delete it.
    if (m_content == content)
        return;
    // The QPointer is null if the old content was already destroyed, and deleting null does
    // nothing.
    delete m_content;
    m_content = content;
    if (content) {
        content->setGeometry(rect());
        m_layout->addWidget(content);
    }
}

void KairosParsePanel::placeBelowAssociatedView(int height) {
    if (!m_associatedView) {
        hide();
        return;
    }
    // Logs and returns without hiding, so the panel keeps its last place and visibility.
    if (!m_associatedView->isVisible()) {
        BRAX_LOG_ERROR(brax::logCategory("UI"))
            << "KairosParsePanel cannot be shown for a view that has no window.";
        return;
    }
    if (height <= 0) {
        hide();
        return;
    }
    const QWidget* view = m_associatedView;
    // One pixel below the view's bottom edge, in screen coordinates. For example, a 300×24 view at
    // global (100,200) with height 84 gives a panel at (100,225) of size 300×84.
    const QPoint topLeft = view->mapToGlobal(QPoint(0, view->height() + 1));
    setGeometry(QRect(topLeft, QSize(view->width(), height)));
    if (!isVisible())
        show();
}

} // namespace tarvo::app
