// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace tarvo::app {

// The repeat control's "Custom…" rule: every N days, weeks (on chosen weekdays), months or
// years, ending never, after a number of times or on a date.
class RepeatDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from `rule` when it is one the dialog can show, else from a weekly rule on the
    // weekday of `due`. A series at a time of day (`timed`) ends at a moment (UNTIL in UTC, as
    // the standard asks), a series of whole days on a day.
    RepeatDialog(const QString& rule, QDate due, bool timed, QWidget* parent = nullptr);

    // The rule the dialog shows, in iCalendar's spelling.
    QString rule() const;

    QSpinBox* intervalField() const { return m_interval; }
    QComboBox* unitField() const { return m_unit; }
    QCheckBox* weekdayBox(int weekday) const { return m_weekdays[std::size_t(weekday - 1)]; }
    QRadioButton* endsNeverButton() const { return m_never; }
    QRadioButton* endsAfterButton() const { return m_after; }
    QSpinBox* countField() const { return m_count; }
    QRadioButton* endsOnButton() const { return m_on; }
    QDateEdit* untilField() const { return m_until; }

private:
    void updateEnabled();

    QSpinBox* m_interval = nullptr;
    QComboBox* m_unit = nullptr;
    QWidget* m_weekdayRow = nullptr;
    std::array<QCheckBox*, 7> m_weekdays{};
    QRadioButton* m_never = nullptr;
    QRadioButton* m_after = nullptr;
    QSpinBox* m_count = nullptr;
    QRadioButton* m_on = nullptr;
    QDateEdit* m_until = nullptr;
    bool m_timed = false;
};

} // namespace tarvo::app
