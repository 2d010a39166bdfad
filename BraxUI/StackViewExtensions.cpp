// SPDX-License-Identifier: GPL-3.0-or-later
#include "StackViewExtensions.h"

#include "Log.h"

#include <BraxCore/Log.h>

#include <QBoxLayout>
#include <QEasingCurve>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace brax::ui {
namespace {

// A running animation is found as a direct child of the view by this object name; the properties
// on it record its direction and the view's own limits.
const char* const kAnimationName = "brax_ui_subviewVisibility";
const char* const kShowProperty = "brax_ui_show";
const char* const kMinimumProperty = "brax_ui_minimum";
const char* const kMaximumProperty = "brax_ui_maximum";

// The view's own size limits along the box's direction, restored after an animation.
struct Limits {
    int minimum;
    int maximum;
};

class Axis {
public:
    // Top-to-bottom and bottom-to-top boxes animate heights; the other directions animate widths.
    explicit Axis(const QBoxLayout* stack)
        : m_vertical(stack->direction() == QBoxLayout::TopToBottom ||
                     stack->direction() == QBoxLayout::BottomToTop) {}

    int extent(const QWidget* view) const { return m_vertical ? view->height() : view->width(); }

    Limits limits(const QWidget* view) const {
        return m_vertical ? Limits{view->minimumHeight(), view->maximumHeight()}
                          : Limits{view->minimumWidth(), view->maximumWidth()};
    }

    void setLimits(QWidget* view, Limits limits) const {
        if (m_vertical) {
            view->setMinimumHeight(limits.minimum);
            view->setMaximumHeight(limits.maximum);
        } else {
            view->setMinimumWidth(limits.minimum);
            view->setMaximumWidth(limits.maximum);
        }
    }

    // Pins the extent by making minimum and maximum equal, which is how the animation drives the
    // size the layout gives the view.
    void setFixed(QWidget* view, int extent) const { setLimits(view, {extent, extent}); }

private:
    bool m_vertical;
};

bool isExplicitlyHidden(const QWidget* view) {
    // A child added to a visible window is hidden until Qt shows it from the event loop; only an
    // explicit hide counts.
    return view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QEasingCurve easeInEaseOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

void setSubviewVisibility(QBoxLayout* stack, QWidget* view, bool show, bool animated) {
    // A view not in this box is refused with an error, since resizing it relies on this box's
    // layout.
    if (!stack || !view || stack->indexOf(view) < 0) {
        BRAX_LOG_ERROR(log()) << "setSubviewVisibility: the view is not arranged by the stack";
        return;
    }
    const Axis axis(stack);
    auto* running = view->findChild<QVariantAnimation*>(QLatin1String(kAnimationName),
                                                        Qt::FindDirectChildrenOnly);

    Limits limits = axis.limits(view);
    int from = 0;
    if (running) {
        // A repeated request leaves the running animation alone. A reversal takes the limits it
        // saved, since the view's current limits are its fixed extents, and starts from its
        // current value: a view half shown at 20 shrinks from 20.
        if (running->property(kShowProperty).toBool() == show)
            return;
        limits = {running->property(kMinimumProperty).toInt(),
                  running->property(kMaximumProperty).toInt()};
        from = running->currentValue().toInt();
        delete running;
    } else {
        // Without an animation, a request matching the explicit visibility does nothing.
        if (isExplicitlyHidden(view) == !show)
            return;
        if (!show) {
            // Activating first updates the geometry, so the shrink starts from the real extent.
            stack->activate();
            from = axis.extent(view);
        }
    }

    int target = 0;
    if (show) {
        // To find the target, the view is shown at its own limits and laid out once.
        axis.setLimits(view, limits);
        view->show();
        stack->activate();
        target = axis.extent(view);
    }

    const QWidget* host = stack->parentWidget();
    // Without animation, or when the box's widget is not visible, the final state applies at once.
    if (!animated || !host || !host->isVisible()) {
        axis.setLimits(view, limits);
        view->setVisible(show);
        stack->activate();
        return;
    }

    // Pins the start value before the first frame; when showing, this undoes the measuring layout.
    axis.setFixed(view, from);
    auto* animation = new QVariantAnimation(view);
    animation->setObjectName(QLatin1String(kAnimationName));
    animation->setProperty(kShowProperty, show);
    animation->setProperty(kMinimumProperty, limits.minimum);
    animation->setProperty(kMaximumProperty, limits.maximum);
    animation->setStartValue(from);
    animation->setEndValue(target);
    animation->setDuration(kSubviewVisibilityDurationMs);
    animation->setEasingCurve(easeInEaseOut());
    QObject::connect(animation, &QVariantAnimation::valueChanged, view,
                     [view, axis](const QVariant& value) { axis.setFixed(view, value.toInt()); });
    QObject::connect(animation, &QVariantAnimation::finished, view,
                     [view, axis, limits, show, animation, stack = QPointer<QBoxLayout>(stack)] {
                         // Deleted later; a call from now on must not take it for a running one.
                         animation->setObjectName(QString());
                         // When hiding, the view stays visible while it shrinks and is hidden only
                         // here.
                         view->setVisible(show);
                         axis.setLimits(view, limits);
                         if (stack)
                             stack->activate();
                     });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace brax::ui
