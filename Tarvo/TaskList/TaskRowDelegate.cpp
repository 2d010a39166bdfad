#include "TaskRowDelegate.h"

#include "RowColors.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <BraxUI/CircularCheckButton.h>
#include <BraxUI/ColoredButton.h>
#include <BraxUI/Colors.h>
#include <BraxUI/RoundedLabel.h>
#include <BraxUI/ViewExtensions.h>

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace tarvo::app {
namespace {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

constexpr int kMargin = 6;
constexpr int kHoverButton = 20;
constexpr int kCircle = 16;
constexpr int kFlag = 14;
constexpr int kPriorityWidth = 8;

bool isHovered(const QStyleOptionViewItem& option, int row) {
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    return view && view->hoveredRow() == row;
}

QRect centeredSquare(int x, int centerY, int size) {
    return {x, centerY - size / 2, size, size};
}

// The dot colours of the priority levels 0 to 3.
QColor priorityColor(int level, const QPalette& palette) {
    switch (level) {
    case 1:
        return semanticColor(SemanticColor::SystemGreen, palette);
    case 2:
        return semanticColor(SemanticColor::SystemOrange, palette);
    case 3:
        return semanticColor(SemanticColor::SystemRed, palette);
    default:
        return semanticColor(SemanticColor::SystemGray, palette);
    }
}

void drawCheckmark(QPainter* painter, const QRectF& rect, const QColor& color) {
    QPainterPath path;
    path.moveTo(rect.left() + rect.width() * 0.2, rect.top() + rect.height() * 0.55);
    path.lineTo(rect.left() + rect.width() * 0.42, rect.top() + rect.height() * 0.75);
    path.lineTo(rect.left() + rect.width() * 0.8, rect.top() + rect.height() * 0.28);
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

void drawTrash(QPainter* painter, const QRectF& rect, const QColor& color) {
    const QRectF body(rect.left() + rect.width() * 0.28, rect.top() + rect.height() * 0.32,
                      rect.width() * 0.44, rect.height() * 0.5);
    painter->setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(body, 1.5, 1.5);
    const qreal lidY = rect.top() + rect.height() * 0.25;
    painter->drawLine(QPointF(rect.left() + rect.width() * 0.2, lidY),
                      QPointF(rect.right() - rect.width() * 0.2, lidY));
    painter->drawLine(QPointF(rect.center().x() - rect.width() * 0.08, lidY - 2),
                      QPointF(rect.center().x() + rect.width() * 0.08, lidY - 2));
}

void drawPlus(QPainter* painter, const QRectF& rect, const QColor& color) {
    painter->setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = rect.center();
    const qreal half = rect.width() * 0.3;
    painter->drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

void drawFlag(QPainter* painter, const QRectF& rect, bool filled, const QColor& color) {
    QPainterPath pennant;
    const qreal left = rect.left() + rect.width() * 0.25;
    pennant.moveTo(left, rect.top() + rect.height() * 0.15);
    pennant.lineTo(rect.right() - rect.width() * 0.1, rect.top() + rect.height() * 0.32);
    pennant.lineTo(left, rect.top() + rect.height() * 0.55);
    pennant.closeSubpath();
    painter->setPen(QPen(color, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter->drawPath(pennant);
    painter->drawLine(QPointF(left, rect.top() + rect.height() * 0.1),
                      QPointF(left, rect.bottom() - rect.height() * 0.05));
}

// The locale's short time format, without seconds (some locales' short formats show them).
QString timeText(const QLocale& locale, const QTime& time) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}

// The due date as the row shows it: the time for today, else the date and time.
QString dueText(const QDateTime& due, const QDateTime& now) {
    const QLocale locale;
    if (due.date() == now.date())
        return timeText(locale, due.time());
    if (due.date().year() == now.date().year())
        return locale.toString(due.date(), QStringLiteral("d MMM")) + QLatin1Char(' ') +
               timeText(locale, due.time());
    return locale.toString(due.date(), QLocale::ShortFormat);
}

} // namespace

struct TaskRowDelegate::TaskLayout {
    QRect complete;
    QRect swatch;
    QRect checkbox;
    QRect title;
    QRect secondLine;
    QRect due;
    QRect flag;
    QRect priority;
    QRect remove;
};

TaskRowDelegate::TaskRowDelegate(TaskListTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model) {}

TaskRowDelegate::TaskLayout TaskRowDelegate::taskLayout(const QRect& rect) const {
    TaskLayout layout;
    const int firstLineCenter = m_compact ? rect.center().y() : rect.top() + 15;
    layout.complete = centeredSquare(rect.left() + 2, firstLineCenter, kHoverButton);
    layout.swatch = QRect(rect.left() + kHoverButton + 4, firstLineCenter - 5, 4, 10);
    layout.checkbox = centeredSquare(layout.swatch.right() + 5, firstLineCenter, kCircle);
    layout.remove = centeredSquare(rect.right() - kHoverButton - 2, firstLineCenter, kHoverButton);
    layout.priority = QRect(layout.remove.left() - kPriorityWidth - 4, rect.top() + 5,
                            kPriorityWidth, rect.height() - 10);
    if (m_compact)
        layout.priority = centeredSquare(layout.remove.left() - kPriorityWidth - 4, firstLineCenter,
                                         kPriorityWidth);
    layout.flag = centeredSquare(layout.priority.left() - kFlag - 6, firstLineCenter, kFlag);
    const int textLeft = layout.checkbox.right() + 8;
    const int dueWidth = m_compact ? 110 : 0;
    layout.due = QRect(layout.flag.left() - 6 - dueWidth, firstLineCenter - 9, dueWidth, 18);
    layout.title = QRect(textLeft, firstLineCenter - 9, layout.due.left() - 4 - textLeft, 18);
    if (!m_compact)
        layout.secondLine = QRect(textLeft, rect.top() + 25, layout.flag.left() - 6 - textLeft, 16);
    return layout;
}

TaskRowDelegate::Control TaskRowDelegate::controlAt(const Item* item, const QRect& rowRect,
                                                    const QPoint& point) const {
    if (dynamic_cast<const List*>(item)) {
        const QRect add =
            centeredSquare(rowRect.right() - kHoverButton - 2, rowRect.center().y(), kHoverButton);
        return add.contains(point) ? Control::addTask : Control::none;
    }
    if (!dynamic_cast<const Task*>(item))
        return Control::none;
    const TaskLayout layout = taskLayout(rowRect);
    if (layout.complete.contains(point))
        return Control::complete;
    if (layout.swatch.adjusted(-2, -4, 2, 4).contains(point))
        return Control::color;
    if (layout.checkbox.adjusted(-2, -2, 2, 2).contains(point))
        return Control::checkbox;
    if (layout.flag.adjusted(-2, -2, 2, 2).contains(point))
        return Control::flag;
    if (layout.priority.adjusted(-3, 0, 3, 0).contains(point))
        return Control::priority;
    if (layout.remove.contains(point))
        return Control::remove;
    return Control::none;
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool header = dynamic_cast<List*>(m_model->itemAt(index.row())) != nullptr;
    const int height = header ? kHeaderHeight : (m_compact ? kCompactHeight : kExpandedHeight);
    // Rows are as wide as the list shows them.
    const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
    return {view ? view->viewport()->width() : 300, height};
}

void TaskRowDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                      bool header) const {
    const QPalette& palette = option.palette;
    if (option.features & QStyleOptionViewItem::Alternate)
        painter->fillRect(option.rect, palette.color(QPalette::AlternateBase));
    if (option.state & QStyle::State_Selected) {
        // A quiet fill rather than the desktop's strong highlight, so that coloured titles and
        // controls stay readable.
        QColor fill = semanticColor(SemanticColor::ControlAccent, palette);
        fill.setAlphaF(brax::ui::isDarkMode(palette) ? 0.35 : 0.18);
        painter->fillRect(option.rect, fill);
    }
    if (header) {
        QColor line = semanticColor(SemanticColor::ControlShadow, palette);
        painter->setPen(line);
        painter->drawLine(option.rect.bottomLeft() + QPoint(kMargin, 0),
                          option.rect.bottomRight() - QPoint(kMargin, 0));
    }
}

void TaskRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (!item)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool hovered = isHovered(option, index.row());
    if (auto* list = dynamic_cast<List*>(item))
        paintHeader(painter, option, list, hovered);
    else if (auto* task = dynamic_cast<Task*>(item))
        paintTask(painter, option, task, hovered);
    painter->restore();
}

void TaskRowDelegate::paintHeader(QPainter* painter, const QStyleOptionViewItem& option, List* list,
                                  bool hovered) const {
    paintBackground(painter, option, true);
    const QPalette& palette = option.palette;
    const QRect rect = option.rect;

    const QRect dot = centeredSquare(rect.left() + 10, rect.center().y(), 10);
    painter->setPen(Qt::NoPen);
    painter->setBrush(listColor(*list, palette));
    painter->drawEllipse(dot);

    const QRect add =
        centeredSquare(rect.right() - kHoverButton - 2, rect.center().y(), kHoverButton);
    QFont countFont = option.font;
    countFont.setPointSizeF(countFont.pointSizeF() * 0.9);
    const QString count = list->filteredCountTitle();
    const int countWidth = QFontMetrics(countFont).horizontalAdvance(count);
    const QRect countRect(add.left() - 6 - countWidth, rect.top(), countWidth, rect.height());
    painter->setFont(countFont);
    painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
    painter->drawText(countRect, Qt::AlignVCenter | Qt::AlignRight, count);

    QFont titleFont = option.font;
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(semanticColor(SemanticColor::Label, palette));
    const QRect titleRect(dot.right() + 8, rect.top(), countRect.left() - dot.right() - 14,
                          rect.height());
    painter->drawText(
        titleRect, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(titleFont).elidedText(list->title(), Qt::ElideRight, titleRect.width()));
    if (hovered)
        drawPlus(painter, add, semanticColor(SemanticColor::SecondaryLabel, palette));
}

void TaskRowDelegate::paintTask(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                                bool hovered) const {
    paintBackground(painter, option, false);
    const QPalette& palette = option.palette;
    const TaskLayout layout = taskLayout(option.rect);
    const bool completed = task->isCompleted();

    if (hovered) {
        drawCheckmark(painter, QRectF(layout.complete).adjusted(3, 3, -3, -3),
                      semanticColor(SemanticColor::SystemGreen, palette));
        drawTrash(painter, QRectF(layout.remove).adjusted(2, 2, -2, -2),
                  semanticColor(SemanticColor::SystemRed, palette));
    }

    const QString hex = task->hexColor();
    if (!hex.isEmpty())
        brax::ui::ColoredButton::draw(*painter, layout.swatch, colorFromHex(hex));

    // The completion button takes the colour of the task's list.
    const std::optional<RgbColor> listRgb = task->reminder().calendar().color();
    const QColor listTint = listRgb ? QColor(listRgb->red, listRgb->green, listRgb->blue)
                                    : semanticColor(SemanticColor::Label, palette);
    brax::ui::CircularCheckButton::draw(*painter, layout.checkbox, completed, listTint, listTint);

    const bool editing = option.state & QStyle::State_Editing;
    if (!editing) {
        painter->setFont(option.font);
        painter->setPen(taskTitleColor(*task, palette));
        const QString title = task->title().value_or(QString());
        painter->drawText(
            layout.title, Qt::AlignVCenter | Qt::AlignLeft,
            option.fontMetrics.elidedText(title, Qt::ElideRight, layout.title.width()));
    }

    QFont smallFont = option.font;
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.85);
    const std::optional<QDateTime> due = task->dueDate();
    const QDateTime now = QDateTime::currentDateTime();
    const QColor dueColor = task->isPastDue()
                                ? semanticColor(SemanticColor::SystemRed, palette)
                                : semanticColor(SemanticColor::SecondaryLabel, palette);
    painter->setFont(smallFont);
    if (m_compact) {
        if (due) {
            painter->setPen(dueColor);
            painter->drawText(layout.due, Qt::AlignVCenter | Qt::AlignRight, dueText(*due, now));
        }
    } else {
        QString second;
        int used = 0;
        if (due) {
            second = dueText(*due, now);
            painter->setPen(dueColor);
            painter->drawText(layout.secondLine, Qt::AlignVCenter | Qt::AlignLeft, second);
            used = QFontMetrics(smallFont).horizontalAdvance(second) + 8;
            if (!completed) {
                const int days = std::abs(task->dueDays());
                //: Do not translate. Copy as is
                const QString remaining = QCoreApplication::translate(
                    "DataTableCellView", "remaining_days", "Do not translate. Copy as is", days);
                const QColor remainingColor =
                    task->dueDays() < 0 ? semanticColor(SemanticColor::SystemGreen, palette)
                                        : semanticColor(SemanticColor::SystemRed, palette);
                painter->setPen(remainingColor);
                const QRect rest = layout.secondLine.adjusted(used, 0, 0, 0);
                painter->drawText(rest, Qt::AlignVCenter | Qt::AlignLeft, remaining);
                used += QFontMetrics(smallFont).horizontalAdvance(remaining) + 8;
            }
        }
        const QString notes = task->notes().value_or(QString()).simplified();
        if (!notes.isEmpty()) {
            painter->setPen(semanticColor(
                completed ? SemanticColor::TertiaryLabel : SemanticColor::SecondaryLabel, palette));
            const QRect rest = layout.secondLine.adjusted(used, 0, 0, 0);
            painter->drawText(
                rest, Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetrics(smallFont).elidedText(notes, Qt::ElideRight, rest.width()));
        }
    }

    const bool flagged = task->flagged();
    if (flagged || hovered)
        drawFlag(painter, layout.flag, flagged,
                 flagged ? semanticColor(SemanticColor::SystemOrange, palette)
                         : semanticColor(SemanticColor::TertiaryLabel, palette));

    if (m_autoHidesPriority && !hovered)
        return;
    const int level = task->priority();
    painter->setPen(Qt::NoPen);
    if (m_compact) {
        painter->setBrush(priorityColor(level, palette));
        painter->drawEllipse(QRectF(layout.priority).adjusted(1, 1, -1, -1));
    } else {
        const qreal band = layout.priority.height() / 4.0;
        for (int dot = 0; dot < 4; ++dot) {
            // Dot 0 at the bottom, as the levels rise.
            const qreal y = layout.priority.bottom() - band * (dot + 1) + (band - 5) / 2;
            painter->setBrush(dot == level ? priorityColor(level, palette)
                                           : semanticColor(SemanticColor::TertiaryLabel, palette));
            painter->drawEllipse(QRectF(layout.priority.left() + 1.5, y, 5, 5));
        }
    }
}

bool TaskRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Control control =
        controlAt(m_model->itemAt(index.row()), option.rect, mouse->position().toPoint());
    if (control == Control::none) {
        m_pressedControl = Control::none;
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_pressedControl = control;
        m_pressedRow = index.row();
        return true;
    }
    const bool clicked = control == m_pressedControl && index.row() == m_pressedRow;
    m_pressedControl = Control::none;
    m_pressedRow = -1;
    if (clicked)
        emit controlClicked(index.row(), control);
    return true;
}

QWidget* TaskRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (m_editsDueDate && dynamic_cast<Task*>(item)) {
        auto* edit = new QDateTimeEdit(parent);
        edit->setCalendarPopup(true);
        edit->setFrame(true);
        edit->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(true);
    return edit;
}

void TaskRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(editor)) {
        auto* task = dynamic_cast<Task*>(item);
        dateEdit->setDateTime(task && task->dueDate() ? *task->dueDate()
                                                      : QDateTime::currentDateTime());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
        if (m_selectAllOnEdit)
            line->selectAll();
        else
            line->end(false);
    }
}

void TaskRowDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                   const QModelIndex& index) const {
    if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(editor)) {
        emit const_cast<TaskRowDelegate*>(this)->dueDateEdited(index.row(), dateEdit->dateTime());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        emit const_cast<TaskRowDelegate*>(this)->titleEdited(index.row(), line->text());
}

void TaskRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (dynamic_cast<List*>(item)) {
        editor->setGeometry(option.rect.adjusted(24, 3, -60, -3));
        return;
    }
    const TaskLayout layout = taskLayout(option.rect);
    QRect rect = layout.title.adjusted(-3, -3, 3, 3);
    if (qobject_cast<QDateTimeEdit*>(editor))
        rect.setWidth(std::max(rect.width(), 180));
    editor->setGeometry(rect);
}

} // namespace tarvo::app
