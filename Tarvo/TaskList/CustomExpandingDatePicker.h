// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskDueDate.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace tarvo::app {

class ExpandingDatePicker;

// The due-date control of a task row: a rounded field with a calendar icon, the date as text
// (which opens the month calendar, ExpandingDatePicker), the time as text and a clear button.
// Every change of the date, a cleared date included, is reported with dateChanged() at once.
//
// An empty time text makes the date a whole day. A time that does not read leaves the date as
// it was and marks the time text as wrong until it reads again or the date is set anew.
class CustomExpandingDatePicker : public QWidget {
    Q_OBJECT
public:
    explicit CustomExpandingDatePicker(QWidget* parent = nullptr);

    // The date shown; none once cleared. While there is none the texts show today.
    std::optional<DueDate> date() const { return m_date; }
    // Shows `date` without reporting it.
    void setDate(const std::optional<DueDate>& date);

    // A template image drawn at the left in the palette's button text colour; none leaves its
    // place out.
    void setImage(const QImage& image);

    ExpandingDatePicker* textualDatePicker() const { return m_textualDatePicker; }
    QLineEdit* textualTimePicker() const { return m_textualTimePicker; }
    QToolButton* clearButton() const { return m_clearButton; }
    // True while the time text does not read as a time.
    bool hasTimeError() const { return m_timeError; }

    QSize sizeHint() const override;

signals:
    // The user changed the date (none: cleared).
    void dateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A sub-field changed: the new date is the date text's day at the time text's time.
    void takeDate();
    void clearDate();
    void showDate();
    void setTimeError(bool error);
    void layoutFields();
    int imageSide() const;
    // The room the time text needs for the longest time of day.
    int timeFieldWidth() const;

    std::optional<DueDate> m_date;
    QImage m_image;
    bool m_timeError = false;
    bool m_showing = false;

    ExpandingDatePicker* m_textualDatePicker = nullptr;
    QLineEdit* m_textualTimePicker = nullptr;
    QToolButton* m_clearButton = nullptr;
};

} // namespace tarvo::app
