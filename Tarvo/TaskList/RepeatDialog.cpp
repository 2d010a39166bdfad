// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepeatDialog.h"

#include <TarvoKit/EventStore/RecurrenceRule.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarvo::app {

namespace {

using Frequency = RecurrenceRule::Frequency;
// The units in the order of the unit field.
constexpr Frequency kUnits[] = {Frequency::daily, Frequency::weekly, Frequency::monthly,
                                Frequency::yearly};

} // namespace

RepeatDialog::RepeatDialog(const QString& rule, QDate due, bool timed, QWidget* parent)
    : QDialog(parent)
    , m_timed(timed) {
    setObjectName(QStringLiteral("RepeatDialog"));
    setWindowTitle(tr("Custom Repeat", "Dialog title"));
    // The day the defaults start from: the due date, or today when there is none. It gives the
    // weekday checked for a rule the dialog cannot show and the end date offered three months on.
    const QDate day = due.isValid() ? due : QDate::currentDate();

    m_interval = new QSpinBox(this);
    m_interval->setRange(1, 999);
    m_interval->setAccessibleName(tr("Every", "Accessible name of the repeat interval"));
    m_unit = new QComboBox(this);
    m_unit->setAccessibleName(tr("Unit", "Accessible name of the repeat unit"));
    m_unit->addItems({tr("days", "Repeat unit"), tr("weeks", "Repeat unit"),
                      tr("months", "Repeat unit"), tr("years", "Repeat unit")});
    auto* every = new QHBoxLayout;
    every->addWidget(m_interval);
    every->addWidget(m_unit, 1);

    m_weekdayRow = new QWidget(this);
    auto* weekdays = new QHBoxLayout(m_weekdayRow);
    weekdays->setContentsMargins(0, 0, 0, 0);
    const QLocale locale;
    // Weekdays are numbered 1 (Monday) to 7, as QLocale and QDate::dayOfWeek number them, so box
    // weekday-1 belongs to the same day that rule() and the byDay entries use.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        auto* box =
            new QCheckBox(locale.standaloneDayName(weekday, QLocale::ShortFormat), m_weekdayRow);
        box->setAccessibleName(locale.standaloneDayName(weekday, QLocale::LongFormat));
        weekdays->addWidget(box);
        m_weekdays[std::size_t(weekday - 1)] = box;
    }

    m_never = new QRadioButton(tr("Never", "Repeat ends"), this);
    m_after = new QRadioButton(tr("After", "Repeat ends after a number of times"), this);
    m_count = new QSpinBox(this);
    m_count->setRange(1, 9999);
    // Ten is only the count offered before the user picks "After"; it is used only when that
    // button is checked.
    m_count->setValue(10);
    m_count->setSuffix(tr(" times", "Repeat ends after this many times"));
    m_count->setAccessibleName(tr("Times", "Accessible name of the repeat count"));
    m_on = new QRadioButton(tr("On", "Repeat ends on a date"), this);
    m_until = new QDateEdit(day.addMonths(3), this);
    m_until->setCalendarPopup(true);
    m_until->setAccessibleName(tr("End date", "Accessible name of the repeat's end date"));
    auto* ends = new QVBoxLayout;
    ends->addWidget(m_never);
    auto* after = new QHBoxLayout;
    after->addWidget(m_after);
    after->addWidget(m_count, 1);
    ends->addLayout(after);
    auto* on = new QHBoxLayout;
    on->addWidget(m_on);
    on->addWidget(m_until, 1);
    ends->addLayout(on);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Every", "Repeat: every 2 weeks"), every);
    form->addRow(tr("On", "Repeat: on these weekdays"), m_weekdayRow);
    form->addRow(tr("Ends", "Repeat: when the series ends"), ends);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The rule shown: the task's own when the dialog can say it whole.
    RecurrenceRule shown;
    // A rule that does not fit falls back to weekly, with only the due day checked (set below).
    shown.frequency = Frequency::weekly;
    const auto parsed = RecurrenceRule::parse(rule);
    const auto* existing = std::get_if<RecurrenceRule>(&parsed);
    // The rule fits only if it uses nothing but frequency, interval, count, until and plain
    // weekdays, and weekdays only on a weekly rule. For example, a monthly rule with BYDAY=1MO
    // fails on the ordinal, an hourly one fails on the unit, and unparsable text fails because
    // existing is null. Anything else would be lost silently on OK, so the dialog starts over
    // instead.
    const bool fits =
        existing && existing->otherParts.isEmpty() && existing->bySetPosition.isEmpty() &&
        existing->byMonth.isEmpty() && existing->byMonthDay.isEmpty() &&
        std::find(std::begin(kUnits), std::end(kUnits), existing->frequency) != std::end(kUnits) &&
        std::all_of(existing->byDay.begin(), existing->byDay.end(),
                    [](const auto& d) { return d.ordinal == 0; }) &&
        (existing->byDay.isEmpty() || existing->frequency == Frequency::weekly);
    if (fits)
        shown = *existing;
    else
        shown.byDay = {{day.dayOfWeek(), 0}};
    m_interval->setValue(shown.interval);
    m_unit->setCurrentIndex(
        int(std::find(std::begin(kUnits), std::end(kUnits), shown.frequency) - std::begin(kUnits)));
    for (const auto& weekday : shown.byDay)
        m_weekdays[std::size_t(weekday.weekday - 1)]->setChecked(true);
    // COUNT is checked before UNTIL, so a rule carrying both shows as "After".
    if (shown.count) {
        m_after->setChecked(true);
        m_count->setValue(*shown.count);
    } else if (!shown.until.isEmpty()) {
        m_on->setChecked(true);
        // UNTIL is either a UTC moment (a timed series, as rule() writes it) or a plain date. The
        // moment is turned back into the local day, so the field shows the day the user picked
        // even when its end of day falls on another date in UTC. Anything else falls back to its
        // first eight characters read as a date.
        const QDateTime end =
            QDateTime::fromString(shown.until, QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        m_until->setDate(end.isValid()
                             ? QDateTime(end.date(), end.time(), Qt::UTC).toLocalTime().date()
                             : QDate::fromString(shown.until.left(8), QStringLiteral("yyyyMMdd")));
    } else {
        m_never->setChecked(true);
    }
    // The signals are connected only after the fields hold their starting values, so the enabled
    // state is set once by the explicit call below.
    connect(m_unit, &QComboBox::currentIndexChanged, this, &RepeatDialog::updateEnabled);
    for (QRadioButton* button : {m_never, m_after, m_on})
        connect(button, &QRadioButton::toggled, this, &RepeatDialog::updateEnabled);
    updateEnabled();
}

// Disabled fields keep their values; rule() reads only the ones that go with the chosen unit and
// end.
void RepeatDialog::updateEnabled() {
    m_weekdayRow->setEnabled(kUnits[m_unit->currentIndex()] == Frequency::weekly);
    m_count->setEnabled(m_after->isChecked());
    m_until->setEnabled(m_on->isChecked());
}

QString RepeatDialog::rule() const {
    RecurrenceRule rule;
    // An index of -1 (no unit selected) falls back to days instead of reading before the array.
    rule.frequency = kUnits[std::max(0, m_unit->currentIndex())];
    rule.interval = m_interval->value();
    // Weekdays count only for weekly rules; checked boxes left over from another unit are dropped.
    // With none checked, byDay stays empty.
    if (rule.frequency == Frequency::weekly) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            if (m_weekdays[std::size_t(weekday - 1)]->isChecked())
                rule.byDay << RecurrenceRule::WeekdayNumber{weekday, 0};
        }
    }
    // "Never" sets neither COUNT nor UNTIL. A timed series ends at 23:59:59 local time on the
    // chosen day, written in UTC, so an occurrence at any time that day still counts. A whole-day
    // series ends on the bare date.
    if (m_after->isChecked())
        rule.count = m_count->value();
    else if (m_on->isChecked() && !m_timed)
        rule.until = m_until->date().toString(QStringLiteral("yyyyMMdd"));
    else if (m_on->isChecked())
        rule.until = QDateTime(m_until->date(), QTime(23, 59, 59))
                         .toUTC()
                         .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    return rule.toString();
}

} // namespace tarvo::app
