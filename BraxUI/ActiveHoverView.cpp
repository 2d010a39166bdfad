// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveHoverView.h"

namespace brax::ui {

// The shared pointer lives and dies with the delegate, so each view's weak reference to it expires
// when the delegate is destroyed.
ActiveHoverViewDelegate::ActiveHoverViewDelegate()
    : m_self(std::make_shared<ActiveHoverViewDelegate*>(this)) {}

ActiveHoverViewDelegate::~ActiveHoverViewDelegate() = default;

ActiveHoverViewDelegate* ActiveHoverView::hoverDelegate() const {
    // An expired reference yields null, which also stops reportMouseEntered() and
    // reportMouseExited().
    const auto self = m_hoverDelegate.lock();
    return self ? *self : nullptr;
}

void ActiveHoverView::setHoverDelegate(ActiveHoverViewDelegate* delegate) {
    // A null delegate clears the reference, so later reports go nowhere.
    if (delegate)
        m_hoverDelegate = delegate->m_self;
    else
        m_hoverDelegate.reset();
}

void ActiveHoverView::reportMouseEntered() {
    if (ActiveHoverViewDelegate* delegate = hoverDelegate())
        delegate->activeHoverViewMouseEntered(*this);
}

void ActiveHoverView::reportMouseExited() {
    if (ActiveHoverViewDelegate* delegate = hoverDelegate())
        delegate->activeHoverViewMouseExited(*this);
}

ActiveHoverWidget::ActiveHoverWidget(QWidget* parent)
    : QWidget(parent) {}

void ActiveHoverWidget::enterEvent(QEnterEvent* event) {
    // The base handler runs before the delegate hears of the event; leaveEvent keeps the same
    // order.
    QWidget::enterEvent(event);
    reportMouseEntered();
}

void ActiveHoverWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    reportMouseExited();
}

} // namespace brax::ui
