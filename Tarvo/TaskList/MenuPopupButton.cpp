// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuPopupButton.h"

#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tarvo::app {
namespace {

// Side in pixels of the square arrow, and the gap between the text and the arrow.
constexpr int kArrowSize = 7;
constexpr int kArrowGap = 4;

} // namespace

MenuPopupButton::MenuPopupButton(const QString& text, QWidget* parent)
    : QToolButton(parent) {
    setText(text);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu is a child of the button. InstantPopup opens it on any click, not only on an
    // indicator.
    setMenu(new QMenu(this));
}

QSize MenuPopupButton::sizeHint() const {
    QSize size = QToolButton::sizeHint();
    // The hint widens by the arrow and the gap so the text keeps the width the base size gives it.
    size.rwidth() += kArrowSize + kArrowGap;
    return size;
}

void MenuPopupButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The frame and its hover and focus states without the label and the corner indicator;
    // both are drawn below, side by side.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    const QString text = option.text;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // The side margin is half the style's button margin plus 2 px.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2 + 2;
    const QRect content = rect().adjusted(margin, 0, -margin, 0);
    // The arrow sits at the right edge of the content, centred vertically. The label takes the
    // rest of the width up to the gap.
    const QRect arrow(content.right() - kArrowSize + 1, content.center().y() - kArrowSize / 2 + 1,
                      kArrowSize, kArrowSize);
    const QRect label(content.left(), content.top(), arrow.left() - kArrowGap - content.left(),
                      content.height());
    const bool down = option.state & QStyle::State_Sunken;
    // While the button is pressed, the text and the arrow both move by the style's shift offsets,
    // like a standard button's label.
    const QPoint shift = down ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical))
                              : QPoint();
    painter.drawItemText(label.translated(shift), Qt::AlignCenter, palette(), isEnabled(), text,
                         QPalette::ButtonText);
    QStyleOption arrowOption(option);
    arrowOption.rect = arrow.translated(shift);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOption);
}

} // namespace tarvo::app
