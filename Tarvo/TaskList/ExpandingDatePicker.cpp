// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpandingDatePicker.h"

#include <BraxUI/Colors.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tarvo::app {
namespace {

bool isTabStop(QWidget* widget, QWidget* window) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
           widget->isVisibleTo(window) && widget->window() == window;
}

} // namespace

ExpandingDatePicker::ExpandingDatePicker(QWidget* parent)
    : QDateEdit(parent) {
    setCalendarPopup(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFrame(false);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    setAccessibleName(tr("Due date", "Accessible name of the due date text"));
}

ExpandingDatePicker::~ExpandingDatePicker() {
    // Forgotten first, so that the panel's going reports nothing back to this picker.
    delete std::exchange(m_panel, nullptr).data();
}

void ExpandingDatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    // The focus coming back from the closing panel does not open it again.
    if (m_isRefocusingToSourceDatePicker || event->reason() == Qt::PopupFocusReason)
        return;
    openPanelSoon();
}

void ExpandingDatePicker::showEvent(QShowEvent* event) {
    QDateEdit::showEvent(event);
    // Focused while hidden, as an editor is before its view shows it.
    if (hasFocus())
        openPanelSoon();
}

void ExpandingDatePicker::openPanelSoon() {
    // Once the widgets around have taken their places, so that the panel lies over this one.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && isVisible() && !m_panel)
            openPanel();
    });
}

void ExpandingDatePicker::repositionPanel() {
    if (!m_panel)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QScreen* shown = screen();
    const QRect room = shown ? shown->availableGeometry() : QRect();
    // Hanging below, the panel starts at the date text (less the outline's margin); it goes
    // above where it does not fit below and there is more room above.
    const int margin = m_panel->layout()->contentsMargins().top();
    const int bottomBelow = origin.y() - margin + m_panel->height();
    const int roomAbove = origin.y() + height() - room.top();
    const int roomBelow = room.bottom() + 1 - origin.y();
    m_panel->setCalendarAbove(room.isValid() && bottomBelow > room.bottom() + 1 &&
                              roomAbove > roomBelow);
    QPoint topLeft = origin - m_panel->datePickerTextual()->pos();
    if (room.isValid()) {
        // Whatever happens to the source (a panel near a screen edge), the calendar stays on
        // the screen, even if its date text then no longer lies exactly over the source's.
        topLeft.setX(std::clamp(topLeft.x(), room.left(),
                                std::max(room.left(), room.right() + 1 - m_panel->width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(),
                                std::max(room.top(), room.bottom() + 1 - m_panel->height())));
    }
    m_panel->move(topLeft);
}

void ExpandingDatePicker::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled())
        return;
    if (hasFocus() && !m_panel) {
        openPanel();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void ExpandingDatePicker::openPanel() {
    if (m_panel)
        return;
    auto* panel = new ExpandingDatePickerPanel(this);
    m_panel = panel;
    // The user scrolling any list this picker lies in moves it away from under the panel (the
    // list laying itself out again does not count).
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                connect(bar, &QScrollBar::actionTriggered, panel, [this] { closePanel(true); });
            area->viewport()->installEventFilter(this);
        }
    }
    panel->adjustSize();
    repositionPanel();
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->datePickerTextual()->setFocus(Qt::PopupFocusReason);
}

void ExpandingDatePicker::closePanel(bool refocus) {
    if (!m_panel)
        return;
    ExpandingDatePickerPanel* panel = m_panel;
    m_panel = nullptr;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor))
            area->viewport()->removeEventFilter(this);
    }
    panel->hide();
    panel->deleteLater();
    if (refocus) {
        m_isRefocusingToSourceDatePicker = true;
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        m_isRefocusingToSourceDatePicker = false;
    }
}

void ExpandingDatePicker::panelHidden() {
    closePanel(false);
}

void ExpandingDatePicker::moveFocusAfterClosing(bool next) {
    closePanel(false);
    QWidget* top = window();
    QWidget* candidate = this;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != this && (!isTabStop(candidate, top) || isAncestorOf(candidate)));
    top->activateWindow();
    if (candidate == this) {
        m_isRefocusingToSourceDatePicker = true;
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        m_isRefocusingToSourceDatePicker = false;
        return;
    }
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool ExpandingDatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && m_panel)
        closePanel(true);
    return QDateEdit::eventFilter(watched, event);
}

ExpandingDatePickerPanel::ExpandingDatePickerPanel(ExpandingDatePicker* sourceDatePicker)
    : QWidget(sourceDatePicker, Qt::Popup | Qt::FramelessWindowHint)
    , m_sourceDatePicker(sourceDatePicker) {
    setObjectName(QStringLiteral("ExpandingDatePickerPanel"));
    // A window of its own: it takes the appearance the row's window forces.
    setPalette(sourceDatePicker->palette());
    setAccessibleName(tr("Choose a due date", "Accessible name of the date picker panel"));
    // A click outside closes the panel and reaches what it was on through mousePressEvent, once.
    setAttribute(Qt::WA_NoMouseReplay);

    m_datePickerTextual = new QDateEdit(this);
    m_datePickerTextual->setObjectName(QStringLiteral("InternalDatePicker"));
    m_datePickerTextual->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_datePickerTextual->setFrame(false);
    m_datePickerTextual->setDisplayFormat(sourceDatePicker->displayFormat());
    m_datePickerTextual->setFont(sourceDatePicker->font());
    m_datePickerTextual->setDateRange(sourceDatePicker->minimumDate(),
                                      sourceDatePicker->maximumDate());
    m_datePickerTextual->setDate(sourceDatePicker->date());
    m_datePickerTextual->setFixedSize(sourceDatePicker->size());
    m_datePickerTextual->setAccessibleName(sourceDatePicker->accessibleName());
    m_datePickerTextual->installEventFilter(this);

    m_datePickerGraphical = new QCalendarWidget(this);
    m_datePickerGraphical->setObjectName(QStringLiteral("DatePickerCalendar"));
    m_datePickerGraphical->setDateRange(sourceDatePicker->minimumDate(),
                                        sourceDatePicker->maximumDate());
    m_datePickerGraphical->setSelectedDate(sourceDatePicker->date());
    m_datePickerGraphical->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_datePickerGraphical->setGridVisible(false);
    m_datePickerGraphical->setAccessibleName(
        tr("Calendar", "Accessible name of the date picker's month calendar"));
    m_datePickerGraphical->installEventFilter(this);
    const std::pair<const char*, QString> parts[] = {
        {"qt_calendar_prevmonth", tr("Previous Month", "Calendar button")},
        {"qt_calendar_nextmonth", tr("Next Month", "Calendar button")},
        {"qt_calendar_monthbutton", tr("Month", "Calendar button")},
        {"qt_calendar_yearbutton", tr("Year", "Calendar button")},
        {"qt_calendar_yearedit", tr("Year", "Calendar field")},
        {"qt_calendar_calendarview", tr("Days", "Calendar days")},
    };
    for (const auto& [name, accessibleName] : parts) {
        if (auto* part = m_datePickerGraphical->findChild<QWidget*>(QLatin1String(name)))
            part->setAccessibleName(accessibleName);
    }

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(0);
    stack->addWidget(m_datePickerTextual, 0, Qt::AlignLeft);
    stack->addWidget(m_datePickerGraphical);

    // One date in all three: the copy, the calendar and the source.
    const auto show = [this](QDate date) {
        if (!date.isValid())
            return;
        const QSignalBlocker textual(m_datePickerTextual);
        const QSignalBlocker graphical(m_datePickerGraphical);
        m_datePickerTextual->setDate(date);
        m_datePickerGraphical->setSelectedDate(date);
        if (m_sourceDatePicker)
            m_sourceDatePicker->setDate(date);
    };
    connect(m_datePickerTextual, &QDateEdit::dateChanged, this, show);
    connect(m_datePickerGraphical, &QCalendarWidget::clicked, this, show);
    connect(m_datePickerGraphical, &QCalendarWidget::activated, this, [this](QDate date) {
        // Return on a day of the calendar picks it and closes.
        if (m_sourceDatePicker) {
            m_sourceDatePicker->setDate(date);
            m_sourceDatePicker->closePanel(true);
        }
    });
}

QPainterPath ExpandingDatePickerPanel::outline() const {
    // One outline around the date text and the wider calendar below it.
    const QRectF text = QRectF(m_datePickerTextual->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF calendar = QRectF(m_datePickerGraphical->geometry()).adjusted(-0.5, 0, 0.5, 0.5);
    QPainterPath outline;
    outline.addRoundedRect(text, 4, 4);
    QPainterPath lower;
    lower.addRoundedRect(calendar, 4, 4);
    return outline.united(lower).simplified();
}

void ExpandingDatePickerPanel::setCalendarAbove(bool above) {
    if (above == m_calendarAbove)
        return;
    m_calendarAbove = above;
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->removeWidget(m_datePickerGraphical);
    stack->insertWidget(above ? 0 : 1, m_datePickerGraphical);
    stack->activate();
    updateMask();
    update();
}

void ExpandingDatePickerPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMask();
}

void ExpandingDatePickerPanel::updateMask() {
    // Shaped, so that what lies beside the date text stays visible without a compositor.
    setMask(QRegion(m_datePickerTextual->geometry().adjusted(-1, -1, 1, 1))
                .united(m_datePickerGraphical->geometry().adjusted(-1, -1, 1, 1)));
}

void ExpandingDatePickerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = this->outline();
    painter.setPen(
        QPen(brax::ui::semanticColor(brax::ui::SemanticColor::ControlShadow, palette()), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawPath(outline);
}

bool ExpandingDatePickerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_sourceDatePicker)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == m_datePickerTextual) {
            // A date typed in part (a day not yet complete) is read as it stands, and kept.
            m_datePickerTextual->interpretText();
            m_sourceDatePicker->closePanel(true);
            return true;
        }
        break;
    case Qt::Key_Escape:
        m_sourceDatePicker->closePanel(true);
        return true;
    case Qt::Key_Tab:
        m_sourceDatePicker->moveFocusAfterClosing(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        m_sourceDatePicker->moveFocusAfterClosing(false);
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExpandingDatePickerPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_sourceDatePicker) {
        m_sourceDatePicker->closePanel(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExpandingDatePickerPanel::mousePressEvent(QMouseEvent* event) {
    // As a popup the panel takes every click, also beside its shaped outline, where the user
    // sees and means what lies under it (the row's clear button, the time): it closes and hands
    // the click on.
    const QRegion shape = mask().isEmpty() ? QRegion(rect()) : mask();
    if (shape.contains(event->position().toPoint()) || !m_sourceDatePicker) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF global = event->globalPosition();
    m_sourceDatePicker->closePanel(false);
    QWidget* under = QApplication::widgetAt(global.toPoint());
    if (!under)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(under)) {
        if (button->isEnabled())
            button->click();
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, under->mapFromGlobal(global), global,
                      event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(under, &press);
}

void ExpandingDatePickerPanel::wheelEvent(QWheelEvent* event) {
    // A wheel turned outside the panel scrolls what lies under it.
    if (!rect().contains(event->position().toPoint()) && m_sourceDatePicker) {
        m_sourceDatePicker->closePanel(true);
        return;
    }
    QWidget::wheelEvent(event);
}

void ExpandingDatePickerPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_sourceDatePicker && m_sourceDatePicker->panel() == this)
        m_sourceDatePicker->panelHidden();
}

} // namespace tarvo::app
