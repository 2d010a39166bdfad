// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomExpandingDatePicker.h"

#include "ExpandingDatePicker.h"

#include <BraxCore/Clock.h>
#include <BraxUI/Colors.h>
#include <BraxUI/ImageExtensions.h>

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace tarvo::app {
namespace {

// Corner radius of the tinted background painted behind the fields.
constexpr qreal kBorderRadius = 4.0;
// Around the image, and the room the fields keep from the edges.
constexpr int kImagePadding = 4;

} // namespace

CustomExpandingDatePicker::CustomExpandingDatePicker(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CustomExpandingDatePicker"));
    // The container takes no focus itself; its date text, time text and clear button do.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Due date", "Accessible name of the due date control"));

    m_textualDatePicker = new ExpandingDatePicker(this);
    m_textualDatePicker->setObjectName(QStringLiteral("DueDateText"));
    m_textualDatePicker->setAutoFillBackground(false);
    // A new day in the date text goes through takeDate(), which combines it with the time text.
    connect(m_textualDatePicker, &QDateEdit::dateChanged, this, [this] { takeDate(); });

    m_textualTimePicker = new QLineEdit(this);
    m_textualTimePicker->setObjectName(QStringLiteral("DueTimeText"));
    m_textualTimePicker->setFrame(false);
    m_textualTimePicker->setPlaceholderText(tr("Time", "Placeholder of an empty due time"));
    m_textualTimePicker->setAccessibleName(tr("Due time", "Accessible name of the due time"));
    m_textualTimePicker->setAccessibleDescription(
        tr("Leave empty for the whole day", "Accessible description of the due time"));
    m_textualTimePicker->setAutoFillBackground(false);
    // textEdited fires only for the user's typing, not for setText(), so refilling the text does
    // not feed back here.
    connect(m_textualTimePicker, &QLineEdit::textEdited, this, [this] { takeDate(); });
    connect(m_textualTimePicker, &QLineEdit::editingFinished, this, [this] {
        // A time that reads is shown in the locale's form once typing ends.
        if (!m_timeError && m_date && m_date->time)
            m_textualTimePicker->setText(shortTimeText(*m_date->time));
    });

    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(QStringLiteral("ClearDueDate"));
    m_clearButton->setAutoRaise(true);
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearButton->setIconSize(QSize(13, 13));
    m_clearButton->setFocusPolicy(Qt::StrongFocus);
    m_clearButton->setToolTip(tr("Remove the due date", "Clear due date button tooltip"));
    m_clearButton->setAccessibleName(tr("Remove due date", "Accessible name of the clear button"));
    connect(m_clearButton, &QToolButton::clicked, this, [this] { clearDate(); });

    // Tab goes from the date text to the time text to the clear button.
    setTabOrder(m_textualDatePicker, m_textualTimePicker);
    setTabOrder(m_textualTimePicker, m_clearButton);
    // m_date is still empty, so the control starts on today with an empty time.
    showDate();
}

void CustomExpandingDatePicker::setDate(const std::optional<DueDate>& date) {
    m_date = date;
    showDate();
}

void CustomExpandingDatePicker::showDate() {
    // The date edit emits dateChanged() on setDate(); m_showing keeps takeDate() from reading that
    // back, which would turn an empty date into today and report it.
    m_showing = true;
    const QDate day = m_date ? m_date->day : brax::Clock::now().date();
    m_textualDatePicker->setDate(day);
    m_textualTimePicker->setText(m_date && m_date->time ? shortTimeText(*m_date->time) : QString());
    setTimeError(false);
    m_showing = false;
}

void CustomExpandingDatePicker::takeDate() {
    if (m_showing)
        return;
    const QDate day = m_textualDatePicker->date();
    const QString typed = m_textualTimePicker->text().trimmed();
    std::optional<QTime> time;
    if (!typed.isEmpty()) {
        time = parseTimeText(typed);
        // With the same day nothing changes; with a new day the day is taken with the last good
        // time (or none): 3 May 17:30, text "abc", 4 May picked gives 4 May 17:30 with the error
        // still shown.
        if (!time) {
            // The date keeps its last good time until the text reads again.
            setTimeError(true);
            if (m_date && m_date->day == day)
                return;
            time = m_date ? m_date->time : std::nullopt;
        }
    }
    if (time) {
        setTimeError(false);
        const QDateTime moment = resolveLocalDateTime(day, *time);
        // A skipped time moved on to the next one that exists: show where it went.
        if (moment.date() == day && moment.time() != *time) {
            time = moment.time();
            // While the user types the text is left alone; editingFinished then shows the moved
            // time.
            if (!m_textualTimePicker->hasFocus())
                m_textualTimePicker->setText(shortTimeText(*time));
        }
    } else {
        setTimeError(false);
    }
    const DueDate date{day, time};
    // No signal when nothing changed, for instance when only spaces around the time were typed.
    if (m_date == date)
        return;
    m_date = date;
    emit dateChanged();
}

void CustomExpandingDatePicker::clearDate() {
    // The texts then show today while date() is empty; dateChanged() is emitted even when there
    // was no date before.
    m_date.reset();
    showDate();
    emit dateChanged();
}

void CustomExpandingDatePicker::setTimeError(bool error) {
    // changeEvent() clears m_timeError first to get past this check and rebuild the error colour.
    if (m_timeError == error)
        return;
    m_timeError = error;
    // The error only changes the Text colour of the container's palette; without an error the time
    // text gets the container's palette as it is.
    QPalette palette = this->palette();
    if (error)
        palette.setColor(QPalette::Text,
                         brax::ui::semanticColor(brax::ui::SemanticColor::SystemRed, palette));
    m_textualTimePicker->setPalette(palette);
    m_textualTimePicker->setToolTip(
        error ? tr("Type a time such as %1, or leave it empty", "Due time error tooltip")
                    .arg(shortTimeText(QTime(17, 30)))
              : QString());
}

void CustomExpandingDatePicker::setImage(const QImage& image) {
    m_image = image;
    layoutFields();
    update();
}

int CustomExpandingDatePicker::imageSide() const {
    // The image is a square of the height less padding above and below: 28 px high gives 20; no
    // image gives 0.
    return m_image.isNull() ? 0 : std::max(0, height() - 2 * kImagePadding);
}

QSize CustomExpandingDatePicker::sizeHint() const {
    const int padding = kImagePadding;
    const QSize date = m_textualDatePicker->sizeHint();
    const int timeWidth = timeFieldWidth();
    const int height = std::max(date.height(), m_textualTimePicker->sizeHint().height());
    // The image side plus its padding on both sides comes back to the full height, for instance
    // 28.
    const int image = m_image.isNull() ? 0 : height - 2 * padding + 2 * padding;
    // 13 is the clear icon, three paddings surround the fields and the image, and 8 is extra room.
    return {image + date.width() + timeWidth + 13 + 2 * padding + padding + 8, height};
}

int CustomExpandingDatePicker::timeFieldWidth() const {
    // 12 pixels are added to the text's width for the line edit's own margins.
    return m_textualTimePicker->fontMetrics().horizontalAdvance(shortTimeText(QTime(23, 59))) + 12;
}

void CustomExpandingDatePicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFields();
}

void CustomExpandingDatePicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette would drop the red text, so the error colour is built again on the new
    // palette.
    if (event->type() == QEvent::PaletteChange && m_timeError) {
        m_timeError = false;
        setTimeError(true);
    }
}

void CustomExpandingDatePicker::layoutFields() {
    const int padding = kImagePadding;
    const int image = imageSide();
    // With an image, the fields start after the image and its padding on both sides; without,
    // after one padding.
    int x = image > 0 ? image + 2 * padding : padding;
    // A square of the 13 px icon plus padding on both sides (21 px), but never taller than the
    // control.
    const int clearSide = std::min(height(), 13 + 2 * padding);
    // Half a padding from the right edge.
    const int clearX = width() - clearSide - padding / 2;
    // The time keeps the room for its text when the control is narrower than it asks (a style
    // with wide text margins): the date field, which asks for more than a date needs, gives way.
    const int room = std::max(0, clearX - x);
    // The date takes what the time leaves, capped at its own size hint: room 150, time 50, hint
    // 120 gives 100; room 200 gives 120 and the time 80.
    const int dateWidth = std::clamp(room - timeFieldWidth(), 0,
                                     std::min(room, m_textualDatePicker->sizeHint().width()));
    m_textualDatePicker->setGeometry(x, 0, dateWidth, height());
    x += dateWidth;
    // The time text takes all that is left up to the clear button.
    m_textualTimePicker->setGeometry(x, 0, std::max(0, clearX - x), height());
    // The clear button is centred vertically.
    m_clearButton->setGeometry(clearX, (height() - clearSide) / 2, clearSide, clearSide);
}

void CustomExpandingDatePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Text colour at 10% opacity, so the background follows light and dark palettes.
    QColor background = palette().color(QPalette::Text);
    background.setAlphaF(0.1f);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()), kBorderRadius, kBorderRadius);
    const int side = imageSide();
    if (side > 0) {
        const QRect square{kImagePadding, kImagePadding, side, side};
        // Scaled in device pixels and given the ratio afterwards, so the image stays sharp; its
        // aspect is kept.
        const QImage scaled = m_image.scaled(square.size() * devicePixelRatioF(),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage tinted = brax::ui::tinted(scaled, palette().color(QPalette::ButtonText));
        tinted.setDevicePixelRatio(devicePixelRatioF());
        // Drawn at one padding from the top-left corner.
        painter.drawImage(square.topLeft(), tinted);
    }
}

} // namespace tarvo::app
