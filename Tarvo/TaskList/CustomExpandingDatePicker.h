// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskDueDate.h"

#include <QColor>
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

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    qreal borderRadius() const { return m_borderRadius; }
    void setBorderRadius(qreal radius);
    // A template image drawn at the left in imageColor(); none leaves its place out.
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    QColor imageColor() const;
    void setImageColor(const QColor& color);
    qreal imagePadding() const { return m_imagePadding; }
    void setImagePadding(qreal padding);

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
    QColor m_backgroundColor;
    qreal m_borderRadius = 4.0;
    QImage m_image;
    QColor m_imageColor;
    qreal m_imagePadding = 4.0;
    bool m_timeError = false;
    bool m_showing = false;

    ExpandingDatePicker* m_textualDatePicker = nullptr;
    QLineEdit* m_textualTimePicker = nullptr;
    QToolButton* m_clearButton = nullptr;
};

} // namespace tarvo::app
