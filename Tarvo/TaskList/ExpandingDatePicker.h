// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QCalendarWidget;

namespace tarvo::app {

class ExpandingDatePickerPanel;

// The date text of a due-date control. While it has the keyboard focus in a visible window, a
// borderless panel lies over it with a copy of the date text above a month calendar; the three
// always show one date. Typing in the copy or picking a day changes this picker's date at once.
// The panel closes on Return or Enter and on Escape (the focus comes back here without opening
// it again), on Tab and Shift+Tab (the focus goes on to the next or previous control), when it
// loses the focus to another window or a click outside it, and when a list under it scrolls.
class ExpandingDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit ExpandingDatePicker(QWidget* parent = nullptr);
    ~ExpandingDatePicker() override;

    // The open panel, null while closed.
    ExpandingDatePickerPanel* panel() const { return m_panel; }
    void openPanel();
    // Closes the panel; with `refocus` the focus returns to this picker without reopening it.
    void closePanel(bool refocus);
    // Puts the open panel back over this picker after it moved. The calendar hangs below the
    // date text, or above it where the screen has no room below; the panel stays on the screen.
    void repositionPanel();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ExpandingDatePickerPanel;
    // The panel went away on its own (a click outside, another window took the focus).
    void panelHidden();
    void openPanelSoon();
    void moveFocusAfterClosing(bool next);

    QPointer<ExpandingDatePickerPanel> m_panel;
    bool m_isRefocusingToSourceDatePicker = false;
};

// The borderless panel of an open ExpandingDatePicker: a date text exactly over the source
// picker's and a month calendar under it, on one rounded backdrop.
class ExpandingDatePickerPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExpandingDatePickerPanel(ExpandingDatePicker* sourceDatePicker);

    ExpandingDatePicker* sourceDatePicker() const { return m_sourceDatePicker; }
    QDateEdit* datePickerTextual() const { return m_datePickerTextual; }
    QCalendarWidget* datePickerGraphical() const { return m_datePickerGraphical; }
    // Whether the calendar lies above the date text instead of below it.
    bool isCalendarAbove() const { return m_calendarAbove; }
    void setCalendarAbove(bool above);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPainterPath outline() const;
    void updateMask();

    QPointer<ExpandingDatePicker> m_sourceDatePicker;
    QDateEdit* m_datePickerTextual = nullptr;
    QCalendarWidget* m_datePickerGraphical = nullptr;
    bool m_calendarAbove = false;
};

} // namespace tarvo::app
