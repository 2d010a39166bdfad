// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinimalistSegmentedControl.h"

#include <BraxUI/Colors.h>
#include <BraxUI/ViewExtensions.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tarvo::app {
namespace {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

// Corner radius of a segment's fill and ring, and the padding around a segment's text.
constexpr qreal kCornerRadius = 5.0;
constexpr int kHorizontalPadding = 9;
constexpr int kVerticalPadding = 3;

// One segment: a button that stays chosen when it is clicked again, and draws its chosen,
// hovered and focused states itself.
class SegmentButton : public QAbstractButton {
public:
    explicit SegmentButton(const QString& title, QWidget* parent)
        : QAbstractButton(parent) {
        setText(title);
        setCheckable(true);
        // A click chooses without taking the focus; the focus ring marks keyboard use only.
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        // Measured in the chosen segment's font, so that choosing does not move the others.
        const QFontMetrics metrics(chosenFont());
        // Text width plus 9 px on each side, and text height plus 3 px on each side plus 2 px for
        // the 1 px inset frame. For example, text 40 px wide and 16 px high gives a 58 by 24
        // segment.
        return {metrics.horizontalAdvance(text()) + 2 * kHorizontalPadding,
                metrics.height() + 2 * kVerticalPadding + 2};
    }

protected:
    // Clicking a chosen segment keeps it chosen instead of toggling it off.
    void nextCheckState() override { setChecked(true); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colors = palette();
        const bool dark = brax::ui::isDarkMode(colors);
        // Inset by one pixel so the 2 px focus ring stays inside the widget.
        const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
        const QColor accent = semanticColor(SemanticColor::ControlAccent, colors);
        if (isChecked()) {
            QColor fill = accent;
            // A dark palette needs a stronger accent fill to show the choice.
            fill.setAlphaF(dark ? 0.55f : 0.22f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
        } else if (underMouse() && isEnabled()) {
            QColor fill = semanticColor(SemanticColor::Label, colors);
            // The hover fill is twice as strong while the mouse button is held down.
            fill.setAlphaF(isDown() ? 0.16f : 0.08f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
        }
        if (hasFocus()) {
            QColor ring = accent;
            // Lightened in a dark palette so the ring stands out against the fill.
            if (dark)
                ring = ring.lighter(150);
            painter.setPen(QPen(ring, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
        }
        // Drawn in the same demibold font that sizeHint measures, so the size does not change with
        // the choice.
        painter.setFont(isChecked() ? chosenFont() : font());
        QColor textColor = semanticColor(
            isChecked() ? SemanticColor::Label : SemanticColor::SecondaryLabel, colors);
        // A disabled segment uses the tertiary label colour, chosen or not.
        if (!isEnabled())
            textColor = semanticColor(SemanticColor::TertiaryLabel, colors);
        painter.setPen(textColor);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QFont chosenFont() const {
        QFont chosen = font();
        chosen.setWeight(QFont::DemiBold);
        return chosen;
    }
};

} // namespace

MinimalistSegmentedControl::MinimalistSegmentedControl(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    // The 1 px margins leave room for the bezel that paintEvent draws around the segments.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QAbstractButton* MinimalistSegmentedControl::addSegment(const QString& title, int tag) {
    auto* button = new SegmentButton(title, this);
    // The filter handles Return, Enter, Left and Right for each segment.
    button->installEventFilter(this);
    layout()->addWidget(button);
    m_segments.push_back({button, tag});
    // The click marks the segment chosen before it is reported, and it is reported even when the
    // segment was chosen already.
    connect(button, &QAbstractButton::clicked, this, [this, tag] {
        setSelectedTag(tag);
        emit segmentClicked(tag);
    });
    return button;
}

QAbstractButton* MinimalistSegmentedControl::segment(int tag) const {
    for (const Segment& segment : m_segments) {
        if (segment.tag == tag)
            return segment.button;
    }
    return nullptr;
}

void MinimalistSegmentedControl::setSelectedTag(int tag) {
    // Unchecks every other segment. A tag that no segment has leaves all of them unchecked.
    for (const Segment& segment : m_segments)
        segment.button->setChecked(segment.tag == tag);
}

int MinimalistSegmentedControl::selectedTag() const {
    // Answers the first checked segment in the order the segments were added.
    for (const Segment& segment : m_segments) {
        if (segment.button->isChecked())
            return segment.tag;
    }
    return -1;
}

void MinimalistSegmentedControl::setBordered(bool bordered) {
    // Setting the same value does not repaint.
    if (m_bordered == bordered)
        return;
    m_bordered = bordered;
    update();
}

void MinimalistSegmentedControl::paintEvent(QPaintEvent*) {
    // Without a border the control draws nothing itself; the segments draw their own fills.
    if (!m_bordered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(semanticColor(SemanticColor::ControlShadow, palette()), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1 px line on whole pixels. The radius is one more than the
    // segments' because the bezel surrounds them.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius + 1,
                            kCornerRadius + 1);
}

bool MinimalistSegmentedControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and Enter click the focused segment, so they take the same path as a mouse
            // click, including segmentClicked.
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
        // Left gives -1 and Right gives +1. At either end the focus stays put, but the key is
        // still consumed.
        const int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        if (step != 0) {
            for (std::size_t i = 0; i < m_segments.size(); ++i) {
                if (m_segments[i].button != watched)
                    continue;
                const auto next = static_cast<std::ptrdiff_t>(i) + step;
                if (next >= 0 && next < static_cast<std::ptrdiff_t>(m_segments.size()))
                    m_segments[static_cast<std::size_t>(next)].button->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    // Every other event, and arrow keys on an object that is not a segment, go to the base class.
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvo::app
