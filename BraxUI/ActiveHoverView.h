// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace brax::ui {

class ActiveHoverView;

// Receives the pointer entering and leaving an ActiveHoverView. A view holds its delegate
// weakly: once the delegate is destroyed the view stops reporting and its hoverDelegate() is
// null. Use from the GUI thread only.
class ActiveHoverViewDelegate {
public:
    ActiveHoverViewDelegate(const ActiveHoverViewDelegate&) = delete;
    ActiveHoverViewDelegate& operator=(const ActiveHoverViewDelegate&) = delete;

    virtual void activeHoverViewMouseEntered(ActiveHoverView& view) = 0;
    virtual void activeHoverViewMouseExited(ActiveHoverView& view) = 0;

protected:
    ActiveHoverViewDelegate();
    virtual ~ActiveHoverViewDelegate();

private:
    friend class ActiveHoverView;
    // Views keep weak references to this; it dies with the delegate.
    std::shared_ptr<ActiveHoverViewDelegate*> m_self;
};

// Something that reports hovering to a delegate, such as a row of a list. Adopters call
// reportMouseEntered() and reportMouseExited() when the pointer enters and leaves them; a
// controller may also call reportMouseExited() itself, for instance when scrolling starts.
class ActiveHoverView {
public:
    ActiveHoverViewDelegate* hoverDelegate() const;
    void setHoverDelegate(ActiveHoverViewDelegate* delegate);

    void reportMouseEntered();
    void reportMouseExited();

protected:
    // Virtual, so that a delegate can cast the view it is given back to the adopting type.
    virtual ~ActiveHoverView() = default;

private:
    std::weak_ptr<ActiveHoverViewDelegate*> m_hoverDelegate;
};

// A plain widget that reports the pointer entering and leaving it; a base for row widgets.
class ActiveHoverWidget : public QWidget, public ActiveHoverView {
    Q_OBJECT

public:
    explicit ActiveHoverWidget(QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace brax::ui
