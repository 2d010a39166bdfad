// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRowPainter.h"

#include "RowColors.h"
#include "RowImages.h"
#include "RowPaintCache.h"
#include "TaskDueDate.h"
#include "TaskDueLabels.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <BraxCore/Clock.h>
#include <BraxUI/CircularCheckButton.h>
#include <BraxUI/ColoredButton.h>
#include <BraxUI/Colors.h>
#include <BraxUI/ImageExtensions.h>
#include <BraxUI/RoundedLabel.h>
#include <BraxUI/ViewExtensions.h>

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStyleOptionViewItem>

namespace tarvo::app {
namespace {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

// The painter uses the layout's sizes, so drawn parts match the places used for hit testing.
constexpr int kMargin = TaskRowLayout::kMargin;
constexpr int kPriorityWidth = TaskRowLayout::kPriorityWidth;
constexpr int kNotesLineHeight = TaskRowLayout::kNotesLineHeight;

// The dot colours of the priority levels 0 to 3.
QColor priorityColor(int level, const QPalette& palette) {
    // A level outside 1–3 gets grey, the same as level 0.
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

// Every measure is a fraction of `rect`, so the icon scales to any button size. The handle sits 2
// px above the lid line.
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
    // Both arms take their length from the width, so a non-square rect still gives an even cross.
    const qreal half = rect.width() * 0.3;
    painter->drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

void drawLock(QPainter* painter, const QRectF& rect, const QColor& color) {
    const QRectF body(rect.left() + rect.width() * 0.25, rect.top() + rect.height() * 0.45,
                      rect.width() * 0.5, rect.height() * 0.38);
    painter->setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    // The shackle is the upper half of an ellipse; Qt measures the angles in sixteenths of a
    // degree, so 180 × 16 is a half turn.
    painter->drawArc(QRectF(body.left() + body.width() * 0.15, rect.top() + rect.height() * 0.18,
                            body.width() * 0.7, body.height() * 1.2),
                     0, 180 * 16);
    painter->setBrush(color);
    painter->drawRoundedRect(body, 1.5, 1.5);
}

// A triangular pennant on a pole, with the pennant filled only for a flagged task.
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

enum class RowIcon { flame, calendar };

// The row's small icons in a colour, made once per colour and scale: every painted row would
// otherwise draw and tint its own.
QImage tintedIcon(RowIcon icon, const QColor& color, qreal ratio) {
    // The cache is keyed by icon, colour and device pixel ratio. Past 64 entries it is emptied
    // whole rather than trimmed, which bounds its size.
    static QHash<QString, QImage> made;
    const QString key = QStringLiteral("%1/%2/%3").arg(int(icon)).arg(color.rgba()).arg(ratio);
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    // The flame is 10 px and the calendar 12 px, which is why they are placed 5 and 6 px above the
    // line's centre.
    const QImage image = brax::ui::tinted(icon == RowIcon::flame ? flameTemplateImage(10, ratio)
                                                                 : calendarTemplateImage(12, ratio),
                                          color);
    if (made.size() > 64)
        made.clear();
    made.insert(key, image);
    return image;
}

// How far an open task's work has come, as other task tools record it: "In progress · 40 %";
// empty when nothing says so.
QString progressText(const Task& task) {
    // Completed tasks never show progress.
    if (task.isCompleted())
        return {};
    const Reminder reminder = task.reminder();
    const std::optional<int> percent = reminder.percentComplete();
    // Either an in-process status or a recorded percentage is enough, so a percentage alone still
    // reads "In progress · 40 %".
    if (reminder.status() != Reminder::Status::inProcess && !percent)
        return {};
    const QString text = TaskRowPainter::tr("In progress", "Label of a task being worked on");
    //: %1 says the task is in progress, %2 how much of it is done, in percent
    return percent ? TaskRowPainter::tr("%1 · %2 %").arg(text).arg(*percent) : text;
}

// Kinds of the controls drawn from RowPaintCache.
enum ShapeKind { checkboxShape = 1, priorityShape, flagShape, trashShape, plusShape };

} // namespace

// m_layout is bound to the cache and labels made just before it in this list, so those members
// must be declared before m_layout, or it would dereference empty pointers.
TaskRowPainter::TaskRowPainter(TaskListTableModel& model)
    : m_model(model)
    , m_paintCache(std::make_unique<RowPaintCache>())
    , m_dueLabels(std::make_unique<TaskDueLabels>())
    , m_layout(model, *m_paintCache, *m_dueLabels) {}

TaskRowPainter::~TaskRowPainter() = default;

// Hover is known only from a TaskListView; under any other widget no row counts as hovered.
bool TaskRowPainter::isHovered(const QStyleOptionViewItem& option, int row) {
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    return view && view->hoveredRow() == row;
}

QSize TaskRowPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Rows are as wide as the list shows them.
    const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
    // Falls back to 300 px wide when the widget is not a scroll area.
    return {view ? view->viewport()->width() : 300, m_layout.rowHeight(index.row())};
}

void TaskRowPainter::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                     bool header) const {
    const QPalette& palette = option.palette;
    // The alternate fill goes down first, and the translucent selection fill lies over it.
    if (option.features & QStyleOptionViewItem::Alternate)
        painter->fillRect(option.rect, palette.color(QPalette::AlternateBase));
    if (option.state & QStyle::State_Selected) {
        // A quiet fill rather than the desktop's strong highlight, so that coloured titles and
        // controls stay readable.
        QColor fill = semanticColor(SemanticColor::ControlAccent, palette);
        // The selection fill is stronger in dark mode: 35% opacity against 18% in light mode.
        fill.setAlphaF(brax::ui::isDarkMode(palette) ? 0.35 : 0.18);
        painter->fillRect(option.rect, fill);
    }
    if (header) {
        QColor line = semanticColor(SemanticColor::ControlShadow, palette);
        painter->setPen(line);
        // Header rows get a separator along their bottom edge, inset by the margin at both ends.
        painter->drawLine(option.rect.bottomLeft() + QPoint(kMargin, 0),
                          option.rect.bottomRight() - QPoint(kMargin, 0));
    }
}

void TaskRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    Item* item = m_model.itemAt(index.row());
    // A row with no item is left unpainted.
    if (!item)
        return;
    // The save here is matched by the restore at the end, which also takes back the opacity
    // paintTask may set.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool hovered = isHovered(option, index.row());
    if (auto* list = dynamic_cast<List*>(item))
        paintHeader(painter, option, list, hovered);
    else if (auto* task = dynamic_cast<Task*>(item))
        // The row's editor covers its texts.
        paintTask(painter, option, task, hovered, index.row() == m_layout.editingRow());
    // The focus ring is drawn only after the keyboard has moved the focus, and it is drawn last,
    // over the row's content, 2 px inside its edges.
    if ((option.state & QStyle::State_HasFocus) && option.widget &&
        option.widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The keyboard's place in the list, once the keyboard moved the focus: the row that
        // its keys act on.
        QColor ring = semanticColor(SemanticColor::ControlAccent, option.palette);
        if (brax::ui::isDarkMode(option.palette))
            ring = ring.lighter(150);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(2, 2, -2, -2), 4, 4);
    }
    painter->restore();
}

void TaskRowPainter::paintHeader(QPainter* painter, const QStyleOptionViewItem& option, List* list,
                                 bool hovered) const {
    paintBackground(painter, option, true);
    const QPalette& palette = option.palette;
    const QRect rect = option.rect;

    // The list's colour dot is 10 px, with its left edge 10 px from the row's left edge.
    const QRect dot = TaskRowLayout::centeredSquare(rect.left() + 10, rect.center().y(), 10);
    painter->setPen(Qt::NoPen);
    painter->setBrush(listColor(*list, palette));
    painter->drawEllipse(dot);

    const QRect add = TaskRowLayout::headerAddRect(rect);
    const QFont countFont = TaskRowLayout::headerCountFont(option.font);
    const QString count = list->filteredCountTitle();
    const QRect countRect = m_layout.headerCountRect(*list, rect, option.font);
    painter->setFont(countFont);
    painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
    m_paintCache->drawText(*painter, countRect, count, Qt::AlignRight);

    QFont titleFont = option.font;
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(semanticColor(SemanticColor::Label, palette));
    // The title runs from 8 px after the dot to 6 px before the count: countRect.left() −
    // dot.right() − 14 wide.
    const QRect titleRect(dot.right() + 8, rect.top(), countRect.left() - dot.right() - 14,
                          rect.height());
    m_paintCache->drawText(*painter, titleRect, list->title(), Qt::AlignLeft, true);
    if (TaskListTableModel::isReadOnly(list)) {
        // In place of the add button, at all times: the list takes no changes.
        painter->save();
        drawLock(painter, QRectF(add), semanticColor(SemanticColor::SecondaryLabel, palette));
        painter->restore();
    } else if (hovered) {
        const QColor ink = semanticColor(SemanticColor::SecondaryLabel, palette);
        m_paintCache->drawShape(
            *painter, add.topLeft(), {plusShape, 0, ink.rgba(), 0, add.size()},
            [&](QPainter& shape) { drawPlus(&shape, QRectF(QPointF(0, 0), add.size()), ink); });
    }
}

void TaskRowPainter::paintTask(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                               bool hovered, bool editing) const {
    paintBackground(painter, option, false);
    const QPalette& palette = option.palette;
    const TaskRowLayout::TaskParts parts = m_layout.taskParts(option.rect, task, option.font);
    const bool completed = task->isCompleted();
    // A task that cannot be worked on yet stays in view, but greyed.
    if (task->isNotStartedYet() && !(option.state & QStyle::State_Selected))
        painter->setOpacity(0.55);

    // The trash button shows only under the pointer, and never on read-only tasks.
    if (hovered && !TaskListTableModel::isReadOnly(task)) {
        const QColor ink = semanticColor(SemanticColor::SystemRed, palette);
        m_paintCache->drawShape(
            *painter, parts.remove.topLeft(), {trashShape, 0, ink.rgba(), 0, parts.remove.size()},
            [&](QPainter& shape) {
                drawTrash(&shape, QRectF(QPointF(0, 0), parts.remove.size()).adjusted(2, 2, -2, -2),
                          ink);
            });
    }

    const QString hex = task->hexColor();
    // A task without its own colour gets no swatch; its room stays empty.
    if (!hex.isEmpty())
        brax::ui::ColoredButton::draw(*painter, parts.swatch, colorFromHex(hex));

    // The completion button takes the colour of the task's list.
    const std::optional<RgbColor> listRgb = task->reminder().calendar().color();
    // A list without a colour falls back to the label colour.
    const QColor listTint = listRgb ? QColor(listRgb->red, listRgb->green, listRgb->blue)
                                    : semanticColor(SemanticColor::Label, palette);
    // The key holds the completed state and the tint, so a ticked circle and an empty one are kept
    // apart.
    m_paintCache->drawShape(*painter, parts.checkbox.topLeft(),
                            {checkboxShape, completed, listTint.rgba(), 0, parts.checkbox.size()},
                            [&](QPainter& shape) {
                                brax::ui::CircularCheckButton::draw(
                                    shape, QRectF(QPointF(0, 0), parts.checkbox.size()), completed,
                                    listTint, listTint);
                            });

    // While editing, only the texts are skipped: the checkbox, flag and priority stay visible
    // around the editor.
    if (!editing) {
        // A cancelled task is struck through: it was dropped, not done.
        QFont titleFont = option.font;
        titleFont.setStrikeOut(task->isCancelled());
        painter->setFont(titleFont);
        painter->setPen(taskTitleColor(*task, palette));
        m_paintCache->drawText(*painter, parts.title, task->title().value_or(QString()),
                               Qt::AlignLeft, true);
        // Two-line rows draw their whole second line. One-line rows draw only the due date, and
        // only when the layout gave them a due rect.
        if (!parts.details.isEmpty())
            paintDetails(painter, option, task, parts, hovered);
        else if (!parts.due.isEmpty())
            paintDueText(painter, palette, m_dueLabels->labelOf(*task), parts.due, option.font);
        if (!parts.notes.isEmpty())
            paintNotes(painter, option, task, parts.notes);
        if (!parts.subtasks.isEmpty()) {
            const TaskPlace place = m_model.placeOf(task);
            QColor fill = semanticColor(SemanticColor::Label, palette);
            // The pill darkens slightly under the pointer.
            fill.setAlphaF(hovered ? 0.16f : 0.08f);
            brax::ui::RoundedLabel::drawBackground(*painter, parts.subtasks, fill,
                                                   brax::ui::RoundedLabel::kCornerRadius);
            painter->setFont(TaskRowLayout::detailFont(option.font));
            painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
            m_paintCache->drawText(*painter, parts.subtasks, TaskRowLayout::subtasksText(place),
                                   Qt::AlignHCenter);
        }
    }

    const bool flagged = task->flagged();
    // A flagged task shows a filled orange flag at all times; an unflagged one shows a faint
    // outline only under the pointer.
    if (flagged || hovered) {
        const QColor ink = flagged ? semanticColor(SemanticColor::SystemOrange, palette)
                                   : semanticColor(SemanticColor::TertiaryLabel, palette);
        m_paintCache->drawShape(
            *painter, parts.flag.topLeft(), {flagShape, flagged, ink.rgba(), 0, parts.flag.size()},
            [&](QPainter& shape) {
                drawFlag(&shape, QRectF(QPointF(0, 0), parts.flag.size()), flagged, ink);
            });
    }

    // The priority is the last part drawn, so returning early here skips only the priority.
    if (m_autoHidesPriority && !hovered)
        return;
    // The dots are a button: under the pointer they sit on a pressed-looking ground.
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    // The pressed-looking ground shows only while the pointer is inside the widened hit rect.
    if (hovered && view &&
        TaskRowLayout::priorityHitRect(parts.priority).contains(view->hoverPosition())) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        QColor ground = semanticColor(SemanticColor::Label, palette);
        ground.setAlphaF(0.12);
        painter->setBrush(ground);
        painter->drawRoundedRect(
            QRectF(TaskRowLayout::priorityHitRect(parts.priority)).adjusted(0.5, -1, -0.5, 1), 3,
            3);
        painter->restore();
    }
    const int level = task->priority();
    const QColor levelColor = priorityColor(level, palette);
    const QColor otherLevels = semanticColor(SemanticColor::TertiaryLabel, palette);
    const QSize size = parts.priority.size();
    m_paintCache->drawShape(
        *painter, parts.priority.topLeft(),
        {priorityShape, level, levelColor.rgba(), otherLevels.rgba(), size}, [&](QPainter& shape) {
            shape.setPen(Qt::NoPen);
            // The 8 px square the layout gives one-line rows holds one 6 px dot in the level's
            // colour.
            if (size.height() <= kPriorityWidth) {
                shape.setBrush(levelColor);
                shape.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1));
                return;
            }
            // The column is cut into four bands with a 5 px dot centred in each. For a 46 px row
            // the column is 36 high and each band 9: dot 0 sits at y 28 and dot 3 at y 1. A level
            // above 3 lights no dot.
            const qreal band = size.height() / 4.0;
            for (int dot = 0; dot < 4; ++dot) {
                // Dot 0 at the bottom, as the levels rise.
                const qreal y = size.height() - 1 - band * (dot + 1) + (band - 5) / 2;
                shape.setBrush(dot == level ? levelColor : otherLevels);
                shape.drawEllipse(QRectF(1.5, y, 5, 5));
            }
        });
}

// Returns the width actually used from area.left(), so callers place the next piece after the text
// as drawn, even when it was cut short.
int TaskRowPainter::paintDueText(QPainter* painter, const QPalette& palette, const DueLabel& label,
                                 const QRect& area, const QFont& font) const {
    const QFont smallFont = TaskRowLayout::detailFont(font);
    painter->setFont(smallFont);
    int x = area.left();
    if (label.pastDue) {
        const QColor tint = semanticColor(
            label.longOverdue ? SemanticColor::SystemRed : SemanticColor::SystemOrange, palette);
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawImage(QPoint(x, area.center().y() - 5),
                           tintedIcon(RowIcon::flame, tint, ratio));
        // 14 px for the flame: a 10 px icon and a 4 px gap.
        x += 14;
    }
    // Due text that is not coloured is secondary; coloured due text is red when urgent and green
    // otherwise.
    painter->setPen(semanticColor(!label.colorsDueText ? SemanticColor::SecondaryLabel
                                  : label.urgent       ? SemanticColor::SystemRed
                                                       : SemanticColor::SystemGreen,
                                  palette));
    // Cut short where tags follow: never drawn under them.
    const int drawn =
        m_paintCache->drawText(*painter, QRect(x, area.top(), area.right() + 1 - x, area.height()),
                               label.dueText, Qt::AlignLeft, true);
    // Adds the width drawText returns for the text to the icon's offset.
    return x - area.left() + drawn;
}

// The tag chips are drawn first at the line's end. Then the start, due date, repeat mark,
// remaining time, progress and notes follow from the left, each only while there is room before
// `right`, 8 px left of the first chip.
void TaskRowPainter::paintDetails(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                                  const TaskRowLayout::TaskParts& parts, bool hovered) const {
    const QPalette& palette = option.palette;
    const QFont smallFont = TaskRowLayout::detailFont(option.font);
    painter->setFont(smallFont);
    const DueLabel& label = m_dueLabels->labelOf(*task);
    int x = parts.details.left();
    const int right =
        parts.tags.empty() ? parts.details.right() : parts.tags.front().first.left() - 8;
    const int centerY = parts.details.center().y();

    for (const auto& [chip, tag] : parts.tags) {
        QColor fill = semanticColor(SemanticColor::ControlAccent, palette);
        fill.setAlphaF(0.16f);
        brax::ui::RoundedLabel::drawBackground(*painter, chip, fill,
                                               brax::ui::RoundedLabel::kCornerRadius);
        painter->setPen(semanticColor(SemanticColor::Label, palette));
        m_paintCache->drawText(*painter, chip, tag, Qt::AlignHCenter);
    }
    if (task->isNotStartedYet()) {
        const std::optional<DueDate> start = startDateOf(*task);
        const QString text =
            start ? tr("Starts %1", "Start of a task that cannot be worked on yet; %1 is the date")
                        .arg(dueDateText(*start, brax::Clock::now()))
                  : QString();
        if (!text.isEmpty() && x < right) {
            painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
            // Then the due date, told apart from the start.
            const QString shown =
                text + (label.dueText.isEmpty() ? QString() : QStringLiteral(" \u00B7"));
            x += m_paintCache->drawText(
                     *painter, QRect(x, parts.details.top(), right - x, parts.details.height()),
                     shown, Qt::AlignLeft, true) +
                 6;
        }
    }

    if (!label.dueText.isEmpty() && x < right) {
        x += paintDueText(painter, palette, label,
                          QRect(x, parts.details.top(), right - x, parts.details.height()),
                          option.font) +
             8;
    } else if (!task->isCompleted() && (hovered || option.state & QStyle::State_Selected ||
                                        task->notes().value_or(QString()).isEmpty())) {
        // The add-date button of a task without a due date.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawImage(QPoint(x, centerY - 6),
                           tintedIcon(RowIcon::calendar,
                                      semanticColor(SemanticColor::TertiaryLabel, palette), ratio));
        // 20 px: the 12 px calendar icon plus a gap.
        x += 20;
    }
    if (task->isRepeating() && x < right) {
        const QString mark = QStringLiteral("\u21BB");
        painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
        m_paintCache->drawText(
            *painter, QRect(x, parts.details.top(), right - x, parts.details.height()), mark);
        x += m_paintCache->advance(smallFont, mark) + 8;
    }

    if (!label.remaining.isEmpty() && x < right) {
        const int width = m_paintCache->advance(smallFont, label.remaining);
        // A rounded label gets a pill 4 px wider than the text on each side, with the text
        // centred. Otherwise the text is coloured red when urgent and green when not.
        if (label.rounded) {
            QColor fill = semanticColor(SemanticColor::Label, palette);
            fill.setAlphaF(0.12f);
            const QRect pill(x, parts.details.top(), width + 8, parts.details.height());
            brax::ui::RoundedLabel::drawBackground(*painter, pill, fill,
                                                   brax::ui::RoundedLabel::kCornerRadius);
            painter->setPen(semanticColor(SemanticColor::Label, palette));
            m_paintCache->drawText(*painter, pill, label.remaining, Qt::AlignHCenter);
            x += pill.width() + 8;
        } else {
            painter->setPen(semanticColor(
                label.urgent ? SemanticColor::SystemRed : SemanticColor::SystemGreen, palette));
            m_paintCache->drawText(*painter,
                                   QRect(x, parts.details.top(), right - x, parts.details.height()),
                                   label.remaining);
            x += width + 8;
        }
    }

    const QString progress = progressText(*task);
    if (!progress.isEmpty() && x < right) {
        painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
        m_paintCache->drawText(
            *painter, QRect(x, parts.details.top(), right - x, parts.details.height()), progress);
        x += m_paintCache->advance(smallFont, progress) + 8;
    }

    // A row too low for the notes' own lines (an editor closing) keeps them on this line.
    const QString notes = task->notes().value_or(QString()).simplified();
    if (parts.notes.isEmpty() && !notes.isEmpty() && x < right) {
        painter->setPen(semanticColor(task->isCompleted() ? SemanticColor::TertiaryLabel
                                                          : SemanticColor::SecondaryLabel,
                                      palette));
        const QRect rest(x, parts.details.top(), right - x, parts.details.height());
        m_paintCache->drawText(*painter, rest, notes, Qt::AlignLeft, true);
    }
}

void TaskRowPainter::paintNotes(QPainter* painter, const QStyleOptionViewItem& option,
                                const Task* task, const QRect& area) const {
    const QPalette& palette = option.palette;
    const QFont smallFont = TaskRowLayout::detailFont(option.font);
    QFont linkFont = smallFont;
    linkFont.setUnderline(true);
    const QColor ink = semanticColor(task->isCompleted() ? SemanticColor::TertiaryLabel
                                                         : SemanticColor::SecondaryLabel,
                                     palette);
    // Uses the same lines as the layout, so line i sits at area.top() + i × 15, as in noteLinks.
    const QStringList lines = TaskRowLayout::notesLines(*task);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(area.left(), area.top() + int(i) * kNotesLineHeight, area.width(),
                         kNotesLineHeight);
        // Lines without a link are drawn in one call, cut at the right edge.
        if (!lines[i].contains(TaskRowLayout::linkPattern())) {
            painter->setFont(smallFont);
            painter->setPen(ink);
            m_paintCache->drawText(*painter, line, lines[i], Qt::AlignLeft, true);
            continue;
        }
        // A line with links piece by piece: text, and links underlined in the link colour.
        const QFontMetrics metrics(smallFont);
        int x = line.left();
        qsizetype done = 0;
        const auto drawPiece = [&](const QString& piece, bool link) {
            // A piece is cut to the room left, but x still moves by its full width, so after a
            // piece cut at the edge every later piece on the line is skipped.
            if (piece.isEmpty() || x >= line.right())
                return;
            painter->setFont(link ? linkFont : smallFont);
            painter->setPen(link ? palette.color(QPalette::Link) : ink);
            const QRect room(x, line.top(), line.right() - x, line.height());
            painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(piece, Qt::ElideRight, room.width()));
            x += metrics.horizontalAdvance(piece);
        };
        for (auto it = TaskRowLayout::linkPattern().globalMatch(lines[i]); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // The text between the last link's end and this match goes first, then the link.
            drawPiece(lines[i].mid(done, match.capturedStart() - done), false);
            drawPiece(match.captured(), true);
            done = match.capturedEnd();
        }
        // The text after the last link, if any.
        drawPiece(lines[i].mid(done), false);
    }
}

} // namespace tarvo::app
