// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRowDelegate.h"

#include "RowColors.h"
#include "RowImages.h"
#include "RowPaintCache.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"
#include "TaskRepeat.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/DateComponents.h>

#include <BraxCore/Clock.h>
#include <BraxUI/CircularCheckButton.h>
#include <BraxUI/ColoredButton.h>
#include <BraxUI/Colors.h>
#include <BraxUI/ImageExtensions.h>
#include <BraxUI/RoundedLabel.h>
#include <BraxUI/ViewExtensions.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <QToolTip>
#include <QUrl>

#include <algorithm>

#include <utility>

namespace tarvo::app {
namespace {

using brax::ui::SemanticColor;
using brax::ui::semanticColor;

constexpr int kMargin = 6;
constexpr int kHoverButton = 20;
constexpr int kCircle = 16;
constexpr int kFlag = 14;
constexpr int kPriorityWidth = 8;
// Each level of subtasks is indented this far, up to a few levels.
constexpr int kIndent = 18;
constexpr int kIndentLevels = 4;
// A line of notes in the expanded row.
constexpr int kNotesLineHeight = 15;
constexpr int kNotesLines = 3;

// Addresses in notes: web and mail links as people paste them.
const QRegularExpression& linkPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:https?://|mailto:|www\.)[^\s<>"]+[^\s<>".,;:!?)\]])"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A parent's subtasks: "▾ 2/5" (done of all), "▸" while they are folded away.
QString subtasksText(const TaskPlace& place) {
    return (place.collapsed ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE ")) +
           QStringLiteral("%1/%2").arg(place.subtasksDone).arg(place.subtasks);
}

bool isHovered(const QStyleOptionViewItem& option, int row) {
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    return view && view->hoveredRow() == row;
}

// The priority dots take clicks a little beyond their narrow column.
QRect priorityHitRect(const QRect& dots) {
    return dots.adjusted(-3, 0, 3, 0);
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

void drawLock(QPainter* painter, const QRectF& rect, const QColor& color) {
    const QRectF body(rect.left() + rect.width() * 0.25, rect.top() + rect.height() * 0.45,
                      rect.width() * 0.5, rect.height() * 0.38);
    painter->setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(QRectF(body.left() + body.width() * 0.15, rect.top() + rect.height() * 0.18,
                            body.width() * 0.7, body.height() * 1.2),
                     0, 180 * 16);
    painter->setBrush(color);
    painter->drawRoundedRect(body, 1.5, 1.5);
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

enum class RowIcon { flame, calendar };

// The row's small icons in a colour, made once per colour and scale: every painted row would
// otherwise draw and tint its own.
QImage tintedIcon(RowIcon icon, const QColor& color, qreal ratio) {
    static QHash<QString, QImage> made;
    const QString key = QStringLiteral("%1/%2/%3").arg(int(icon)).arg(color.rgba()).arg(ratio);
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    const QImage image = brax::ui::tinted(icon == RowIcon::flame ? flameTemplateImage(10, ratio)
                                                                 : calendarTemplateImage(12, ratio),
                                          color);
    if (made.size() > 64)
        made.clear();
    made.insert(key, image);
    return image;
}

// The font of a row's second line.
QFont detailFont(const QFont& font) {
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    return small;
}

} // namespace

// What a task's second line says about its due date, and how it is drawn.
struct DueLabel {
    QString dueText;      // the due date itself; empty without one
    QString remaining;    // the time left or the completion date
    bool rounded = false; // the completion date sits on a rounded label
    bool urgent = false;  // today or overdue
    // The due text already says "Today" or "Tomorrow": it takes the colour, no label repeats it.
    bool colorsDueText = false;
    bool pastDue = false; // the flame is shown
    bool longOverdue = false;
};

namespace {

DueLabel dueLabelOf(const Task& task, const QDateTime& now) {
    DueLabel label;
    const std::optional<DueDate> due = dueDateOf(task);
    if (task.isCancelled()) {
        label.remaining = TaskRowDelegate::tr("Cancelled", "Label of a cancelled task");
        label.rounded = true;
        if (due)
            label.dueText = dueDateText(*due, now);
        return label;
    }
    if (task.isCompleted()) {
        const QDate day = task.completionDate().value_or(now).toLocalTime().date();
        label.remaining = QStringLiteral("\u2713 ") + QLocale().toString(day, QLocale::ShortFormat);
        label.rounded = true;
        if (due)
            label.dueText = dueDateText(*due, now);
        return label;
    }
    if (!due)
        return label;
    label.dueText = dueDateText(*due, now);
    const RemainingText remaining = remainingText(*due, now);
    label.remaining = remaining.text;
    label.urgent = remaining.urgent;
    label.pastDue = due->time ? due->moment() <= now : due->day < now.date();
    label.longOverdue = task.dueDays() >= 7;
    if (!label.pastDue && now.date().daysTo(due->day) <= 1) {
        label.remaining.clear();
        label.colorsDueText = true;
    }
    return label;
}

// How far an open task's work has come, as other task tools record it: "In progress · 40 %";
// empty when nothing says so.
QString progressText(const Task& task) {
    if (task.isCompleted())
        return {};
    const Reminder reminder = task.reminder();
    const std::optional<int> percent = reminder.percentComplete();
    if (reminder.status() != Reminder::Status::inProcess && !percent)
        return {};
    const QString text = TaskRowDelegate::tr("In progress", "Label of a task being worked on");
    //: %1 says the task is in progress, %2 how much of it is done, in percent
    return percent ? TaskRowDelegate::tr("%1 · %2 %").arg(text).arg(*percent) : text;
}

// Kinds of the controls drawn from RowPaintCache.
enum ShapeKind { checkboxShape = 1, priorityShape, flagShape, trashShape, plusShape };

} // namespace

// Each task's due label, made again only when its due date or completion changes or the clock
// moves on to another minute: the label's texts and its state rest on dates formatted in the
// locale and times converted to the local zone.
class TaskDueLabels {
public:
    const DueLabel& labelOf(const Task& task) {
        const QDateTime now = brax::Clock::now();
        const qint64 minute = now.toSecsSinceEpoch() / 60;
        std::optional<DateComponents> due = task.reminder().dueDateComponents();
        std::optional<QDateTime> completion = task.completionDate();
        const bool completed = task.isCompleted();
        auto found = m_entries.find(&task);
        if (found != m_entries.end() && found->minute == minute && found->completed == completed &&
            found->due == due && found->completion == completion)
            return found->label;
        if (found == m_entries.end()) {
            // Tasks come and go; the entries of those gone are dropped now and then.
            if (m_entries.size() >= 20000)
                m_entries.clear();
            found = m_entries.insert(&task, {});
        }
        // Due dates are kept to the minute: a minute's start is as good as its every second.
        *found = {std::move(due), std::move(completion), completed, minute, dueLabelOf(task, now)};
        return found->label;
    }

private:
    struct Entry {
        std::optional<DateComponents> due;
        std::optional<QDateTime> completion;
        bool completed = false;
        qint64 minute = 0;
        DueLabel label;
    };
    QHash<const Task*, Entry> m_entries;
};

struct TaskRowDelegate::TaskLayout {
    QRect swatch;
    QRect checkbox;
    QRect title;
    QRect details; // the second line; empty when the row does not show it
    QRect due;     // the due date, or the add-date button, in the second line
    QRect flag;
    QRect priority;
    QRect remove;
    QRect subtasks; // a parent's "2/5", after the title
    QRect notes;    // the notes' lines under the second line
    // The tag chips at the end of the second line, in the tags' order.
    std::vector<std::pair<QRect, QString>> tags;
};

TaskRowDelegate::TaskRowDelegate(TaskListTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_paintCache(std::make_unique<RowPaintCache>())
    , m_dueLabels(std::make_unique<TaskDueLabels>()) {}

TaskRowDelegate::~TaskRowDelegate() = default;

bool TaskRowDelegate::showsDetails(int row) const {
    return !m_compact || row == m_selectedRow || row == m_editingRow;
}

void TaskRowDelegate::setSelectedRow(int row) {
    if (row == m_selectedRow)
        return;
    const int previous = std::exchange(m_selectedRow, row);
    if (!m_compact)
        return;
    for (int changed : {previous, row}) {
        if (changed >= 0 && changed < m_model->rowCount())
            emit sizeHintChanged(m_model->index(changed));
    }
}

QStringList TaskRowDelegate::notesLines(const Task& task) {
    QStringList lines = task.notes().value_or(QString()).trimmed().split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    if (lines.size() > kNotesLines) {
        lines = lines.mid(0, kNotesLines);
        lines.back() += QStringLiteral(" \u2026");
    }
    return lines;
}

std::vector<std::pair<QRect, QString>>
TaskRowDelegate::noteLinks(const QStringList& lines, const QRect& area, const QFont& font) const {
    std::vector<std::pair<QRect, QString>> links;
    // Advances with their blanks: the pieces of a line are drawn one after another.
    const QFontMetrics metrics(detailFont(font));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = area.top() + int(i) * kNotesLineHeight;
        for (auto it = linkPattern().globalMatch(lines[i]); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int left =
                area.left() + metrics.horizontalAdvance(lines[i].left(match.capturedStart()));
            if (left >= area.right())
                break;
            const int width = metrics.horizontalAdvance(match.captured());
            links.emplace_back(
                QRect(left, top, std::min(width, area.right() - left), kNotesLineHeight),
                match.captured());
        }
    }
    return links;
}

TaskRowDelegate::TaskLayout TaskRowDelegate::taskLayout(const QRect& rect, const Task* task,
                                                        const QFont& font) const {
    TaskLayout layout;
    const bool details = rect.height() > kCompactHeight;
    const int firstLineCenter = details ? rect.top() + 15 : rect.center().y();
    const TaskPlace place = task ? m_model->placeOf(task) : TaskPlace{};
    const int indent = std::min(place.depth, kIndentLevels) * kIndent;
    layout.swatch = QRect(rect.left() + kMargin + indent, firstLineCenter - 5, 4, 10);
    layout.checkbox = centeredSquare(layout.swatch.right() + 5, firstLineCenter, kCircle);
    layout.remove = centeredSquare(rect.right() - kHoverButton - 2, firstLineCenter, kHoverButton);
    if (details && !m_compact)
        layout.priority = QRect(layout.remove.left() - kPriorityWidth - 4, rect.top() + 5,
                                kPriorityWidth, rect.height() - 10);
    else
        layout.priority = centeredSquare(layout.remove.left() - kPriorityWidth - 4, firstLineCenter,
                                         kPriorityWidth);
    layout.flag = centeredSquare(layout.priority.left() - kFlag - 6, firstLineCenter, kFlag);
    const int textLeft = layout.checkbox.right() + 8;
    layout.title = QRect(textLeft, firstLineCenter - 9, layout.flag.left() - 6 - textLeft, 18);
    if (place.subtasks > 0) {
        const int width = m_paintCache->advance(detailFont(font), subtasksText(place)) + 10;
        layout.subtasks = QRect(layout.title.right() - width + 1, firstLineCenter - 8, width, 16);
        layout.title.setRight(layout.subtasks.left() - 6);
    }
    if (details) {
        layout.details = QRect(textLeft, rect.top() + 25, layout.flag.left() - 6 - textLeft, 16);
        if (task) {
            const QFont smallFont = detailFont(font);
            // As many tags as fit in two thirds of the line, in their order, ending at its end.
            std::vector<std::pair<int, QString>> fitting;
            int used = 0;
            for (const QString& tag : task->categories()) {
                const int width = m_paintCache->advance(smallFont, tag) + 10;
                if (used + width > layout.details.width() * 2 / 3)
                    break;
                fitting.emplace_back(width, tag);
                used += width + 4;
            }
            int left = layout.details.right() + 1 - (used - 4);
            for (const auto& [width, tag] : fitting) {
                layout.tags.emplace_back(
                    QRect(left, layout.details.top(), width, layout.details.height()), tag);
                left += width + 4;
            }
            const qsizetype lines = notesLines(*task).size();
            if (lines > 0 && rect.bottom() > layout.details.bottom() + kNotesLineHeight / 2)
                layout.notes = QRect(textLeft, layout.details.bottom() + 1, layout.details.width(),
                                     int(lines) * kNotesLineHeight);
        }
        int width = 16; // the add-date button
        if (task && task->dueDate()) {
            const DueLabel& label = m_dueLabels->labelOf(*task);
            width =
                m_paintCache->advance(detailFont(font), label.dueText) + (label.pastDue ? 14 : 0);
        }
        layout.due =
            QRect(layout.details.left(), layout.details.top(), width, layout.details.height());
    } else if (m_compact && m_compactShowsDue && task && task->dueDate()) {
        // Sorted by due date, a one-line row shows the date it is sorted by, after its title.
        const DueLabel& label = m_dueLabels->labelOf(*task);
        const int width =
            m_paintCache->advance(detailFont(font), label.dueText) + (label.pastDue ? 14 : 0);
        const int right = layout.flag.left() - 6;
        const int left = std::max(textLeft + 48, right - width);
        layout.due = QRect(left, firstLineCenter - 8, std::max(0, right - left), 16);
        layout.title.setRight(left - 8);
    }
    return layout;
}

TaskRowDelegate::Control TaskRowDelegate::controlAt(const Item* item, const QRect& rowRect,
                                                    const QPoint& point) const {
    if (dynamic_cast<const List*>(item)) {
        const QRect add =
            centeredSquare(rowRect.right() - kHoverButton - 2, rowRect.center().y(), kHoverButton);
        return add.contains(point) ? Control::addTask : Control::none;
    }
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return Control::none;
    const TaskLayout layout = taskLayout(rowRect, task, QApplication::font());
    if (layout.swatch.adjusted(-4, -4, 2, 4).contains(point))
        return Control::color;
    if (layout.checkbox.adjusted(-2, -2, 2, 2).contains(point))
        return Control::checkbox;
    if (layout.flag.adjusted(-2, -2, 2, 2).contains(point))
        return Control::flag;
    if (priorityHitRect(layout.priority).contains(point))
        return Control::priority;
    if (layout.remove.contains(point))
        return Control::remove;
    if (!layout.due.isEmpty() && layout.due.adjusted(-2, -2, 2, 2).contains(point))
        return task->dueDate() ? Control::due : Control::addDue;
    if (layout.subtasks.contains(point))
        return Control::subtasks;
    for (const auto& [chip, tag] : layout.tags) {
        if (chip.contains(point))
            return Control::tag;
    }
    if (!layout.notes.isEmpty() && layout.notes.contains(point) &&
        !linkAt(item, rowRect, point).isEmpty())
        return Control::link;
    return Control::none;
}

QString TaskRowDelegate::tagAt(const Item* item, const QRect& rowRect, const QPoint& point) const {
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    for (const auto& [chip, tag] : taskLayout(rowRect, task, QApplication::font()).tags) {
        if (chip.contains(point))
            return tag;
    }
    return {};
}

QString TaskRowDelegate::linkAt(const Item* item, const QRect& rowRect, const QPoint& point) const {
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    const TaskLayout layout = taskLayout(rowRect, task, QApplication::font());
    if (layout.notes.isEmpty())
        return {};
    for (const auto& [rect, link] :
         noteLinks(notesLines(*task), layout.notes, QApplication::font())) {
        if (rect.contains(point))
            return link;
    }
    return {};
}

QRect TaskRowDelegate::controlRect(const Item* item, const QRect& rowRect, Control control) const {
    if (dynamic_cast<const List*>(item))
        return control == Control::addTask ? centeredSquare(rowRect.right() - kHoverButton - 2,
                                                            rowRect.center().y(), kHoverButton)
                                           : QRect();
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    const TaskLayout layout = taskLayout(rowRect, task, QApplication::font());
    switch (control) {
    case Control::color:
        return layout.swatch;
    case Control::checkbox:
        return layout.checkbox;
    case Control::flag:
        return layout.flag;
    case Control::priority:
        return layout.priority;
    case Control::remove:
        return layout.remove;
    case Control::due:
    case Control::addDue:
        return layout.due;
    case Control::subtasks:
        return layout.subtasks;
    case Control::tag:
    case Control::link:
    case Control::addTask:
    case Control::none:
        break;
    }
    return {};
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool header = dynamic_cast<List*>(m_model->itemAt(index.row())) != nullptr;
    int height = kHeaderHeight;
    if (!header) {
        height = showsDetails(index.row()) ? kExpandedHeight : kCompactHeight;
        if (showsDetails(index.row())) {
            if (const auto* task = dynamic_cast<const Task*>(m_model->itemAt(index.row())))
                height += int(notesLines(*task).size()) * kNotesLineHeight;
        }
        if (index.row() == m_editingRow)
            height = std::max(height, TaskRowEditor::preferredHeight() + 6);
    }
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
        // The row's editor covers its texts.
        paintTask(painter, option, task, hovered, index.row() == m_editingRow);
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

QFont TaskRowDelegate::headerCountFont(const QFont& font) {
    QFont countFont = font;
    countFont.setPointSizeF(countFont.pointSizeF() * 0.9);
    return countFont;
}

QRect TaskRowDelegate::headerCountRect(const List& list, const QRect& rect,
                                       const QFont& font) const {
    const QRect add =
        centeredSquare(rect.right() - kHoverButton - 2, rect.center().y(), kHoverButton);
    const int width = m_paintCache->advance(headerCountFont(font), list.filteredCountTitle());
    return {add.left() - 6 - width, rect.top(), width, rect.height()};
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
    const QFont countFont = headerCountFont(option.font);
    const QString count = list->filteredCountTitle();
    const QRect countRect = headerCountRect(*list, rect, option.font);
    painter->setFont(countFont);
    painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
    m_paintCache->drawText(*painter, countRect, count, Qt::AlignRight);

    QFont titleFont = option.font;
    titleFont.setBold(true);
    painter->setFont(titleFont);
    painter->setPen(semanticColor(SemanticColor::Label, palette));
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

void TaskRowDelegate::paintTask(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                                bool hovered, bool editing) const {
    paintBackground(painter, option, false);
    const QPalette& palette = option.palette;
    const TaskLayout layout = taskLayout(option.rect, task, option.font);
    const bool completed = task->isCompleted();
    // A task that cannot be worked on yet stays in view, but greyed.
    if (task->isNotStartedYet() && !(option.state & QStyle::State_Selected))
        painter->setOpacity(0.55);

    if (hovered && !TaskListTableModel::isReadOnly(task)) {
        const QColor ink = semanticColor(SemanticColor::SystemRed, palette);
        m_paintCache->drawShape(
            *painter, layout.remove.topLeft(), {trashShape, 0, ink.rgba(), 0, layout.remove.size()},
            [&](QPainter& shape) {
                drawTrash(&shape,
                          QRectF(QPointF(0, 0), layout.remove.size()).adjusted(2, 2, -2, -2), ink);
            });
    }

    const QString hex = task->hexColor();
    if (!hex.isEmpty())
        brax::ui::ColoredButton::draw(*painter, layout.swatch, colorFromHex(hex));

    // The completion button takes the colour of the task's list.
    const std::optional<RgbColor> listRgb = task->reminder().calendar().color();
    const QColor listTint = listRgb ? QColor(listRgb->red, listRgb->green, listRgb->blue)
                                    : semanticColor(SemanticColor::Label, palette);
    m_paintCache->drawShape(*painter, layout.checkbox.topLeft(),
                            {checkboxShape, completed, listTint.rgba(), 0, layout.checkbox.size()},
                            [&](QPainter& shape) {
                                brax::ui::CircularCheckButton::draw(
                                    shape, QRectF(QPointF(0, 0), layout.checkbox.size()), completed,
                                    listTint, listTint);
                            });

    if (!editing) {
        // A cancelled task is struck through: it was dropped, not done.
        QFont titleFont = option.font;
        titleFont.setStrikeOut(task->isCancelled());
        painter->setFont(titleFont);
        painter->setPen(taskTitleColor(*task, palette));
        m_paintCache->drawText(*painter, layout.title, task->title().value_or(QString()),
                               Qt::AlignLeft, true);
        if (!layout.details.isEmpty())
            paintDetails(painter, option, task, layout, hovered);
        else if (!layout.due.isEmpty())
            paintDueText(painter, palette, m_dueLabels->labelOf(*task), layout.due, option.font);
        if (!layout.notes.isEmpty())
            paintNotes(painter, option, task, layout.notes);
        if (!layout.subtasks.isEmpty()) {
            const TaskPlace place = m_model->placeOf(task);
            QColor fill = semanticColor(SemanticColor::Label, palette);
            fill.setAlphaF(hovered ? 0.16f : 0.08f);
            brax::ui::RoundedLabel::drawBackground(*painter, layout.subtasks, fill,
                                                   brax::ui::RoundedLabel::kCornerRadius);
            painter->setFont(detailFont(option.font));
            painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
            m_paintCache->drawText(*painter, layout.subtasks, subtasksText(place),
                                   Qt::AlignHCenter);
        }
    }

    const bool flagged = task->flagged();
    if (flagged || hovered) {
        const QColor ink = flagged ? semanticColor(SemanticColor::SystemOrange, palette)
                                   : semanticColor(SemanticColor::TertiaryLabel, palette);
        m_paintCache->drawShape(
            *painter, layout.flag.topLeft(),
            {flagShape, flagged, ink.rgba(), 0, layout.flag.size()}, [&](QPainter& shape) {
                drawFlag(&shape, QRectF(QPointF(0, 0), layout.flag.size()), flagged, ink);
            });
    }

    if (m_autoHidesPriority && !hovered)
        return;
    // The dots are a button: under the pointer they sit on a pressed-looking ground.
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    if (hovered && view && priorityHitRect(layout.priority).contains(view->hoverPosition())) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        QColor ground = semanticColor(SemanticColor::Label, palette);
        ground.setAlphaF(0.12);
        painter->setBrush(ground);
        painter->drawRoundedRect(
            QRectF(priorityHitRect(layout.priority)).adjusted(0.5, -1, -0.5, 1), 3, 3);
        painter->restore();
    }
    const int level = task->priority();
    const QColor levelColor = priorityColor(level, palette);
    const QColor otherLevels = semanticColor(SemanticColor::TertiaryLabel, palette);
    const QSize size = layout.priority.size();
    m_paintCache->drawShape(
        *painter, layout.priority.topLeft(),
        {priorityShape, level, levelColor.rgba(), otherLevels.rgba(), size}, [&](QPainter& shape) {
            shape.setPen(Qt::NoPen);
            if (size.height() <= kPriorityWidth) {
                shape.setBrush(levelColor);
                shape.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1));
                return;
            }
            const qreal band = size.height() / 4.0;
            for (int dot = 0; dot < 4; ++dot) {
                // Dot 0 at the bottom, as the levels rise.
                const qreal y = size.height() - 1 - band * (dot + 1) + (band - 5) / 2;
                shape.setBrush(dot == level ? levelColor : otherLevels);
                shape.drawEllipse(QRectF(1.5, y, 5, 5));
            }
        });
}

int TaskRowDelegate::paintDueText(QPainter* painter, const QPalette& palette, const DueLabel& label,
                                  const QRect& area, const QFont& font) const {
    const QFont smallFont = detailFont(font);
    painter->setFont(smallFont);
    int x = area.left();
    if (label.pastDue) {
        const QColor tint = semanticColor(
            label.longOverdue ? SemanticColor::SystemRed : SemanticColor::SystemOrange, palette);
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawImage(QPoint(x, area.center().y() - 5),
                           tintedIcon(RowIcon::flame, tint, ratio));
        x += 14;
    }
    painter->setPen(semanticColor(!label.colorsDueText ? SemanticColor::SecondaryLabel
                                  : label.urgent       ? SemanticColor::SystemRed
                                                       : SemanticColor::SystemGreen,
                                  palette));
    m_paintCache->drawText(*painter, QRect(x, area.top(), area.right() - x, area.height()),
                           label.dueText);
    return x - area.left() + m_paintCache->advance(smallFont, label.dueText);
}

void TaskRowDelegate::paintDetails(QPainter* painter, const QStyleOptionViewItem& option,
                                   Task* task, const TaskLayout& layout, bool hovered) const {
    const QPalette& palette = option.palette;
    const QFont smallFont = detailFont(option.font);
    painter->setFont(smallFont);
    const DueLabel& label = m_dueLabels->labelOf(*task);
    int x = layout.details.left();
    const int right =
        layout.tags.empty() ? layout.details.right() : layout.tags.front().first.left() - 8;
    const int centerY = layout.details.center().y();

    for (const auto& [chip, tag] : layout.tags) {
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
            m_paintCache->drawText(
                *painter, QRect(x, layout.details.top(), right - x, layout.details.height()),
                shown);
            x += m_paintCache->advance(smallFont, shown) + 6;
        }
    }

    if (!label.dueText.isEmpty()) {
        x += paintDueText(painter, palette, label,
                          QRect(x, layout.details.top(), right - x, layout.details.height()),
                          option.font) +
             8;
    } else if (!task->isCompleted() && (hovered || option.state & QStyle::State_Selected ||
                                        task->notes().value_or(QString()).isEmpty())) {
        // The add-date button of a task without a due date.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawImage(QPoint(x, centerY - 6),
                           tintedIcon(RowIcon::calendar,
                                      semanticColor(SemanticColor::TertiaryLabel, palette), ratio));
        x += 20;
    }
    if (task->isRepeating() && x < right) {
        const QString mark = QStringLiteral("\u21BB");
        painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
        m_paintCache->drawText(
            *painter, QRect(x, layout.details.top(), right - x, layout.details.height()), mark);
        x += m_paintCache->advance(smallFont, mark) + 8;
    }

    if (!label.remaining.isEmpty() && x < right) {
        const int width = m_paintCache->advance(smallFont, label.remaining);
        if (label.rounded) {
            QColor fill = semanticColor(SemanticColor::Label, palette);
            fill.setAlphaF(0.12f);
            const QRect pill(x, layout.details.top(), width + 8, layout.details.height());
            brax::ui::RoundedLabel::drawBackground(*painter, pill, fill,
                                                   brax::ui::RoundedLabel::kCornerRadius);
            painter->setPen(semanticColor(SemanticColor::Label, palette));
            m_paintCache->drawText(*painter, pill, label.remaining, Qt::AlignHCenter);
            x += pill.width() + 8;
        } else {
            painter->setPen(semanticColor(
                label.urgent ? SemanticColor::SystemRed : SemanticColor::SystemGreen, palette));
            m_paintCache->drawText(
                *painter, QRect(x, layout.details.top(), right - x, layout.details.height()),
                label.remaining);
            x += width + 8;
        }
    }

    const QString progress = progressText(*task);
    if (!progress.isEmpty() && x < right) {
        painter->setPen(semanticColor(SemanticColor::SecondaryLabel, palette));
        m_paintCache->drawText(
            *painter, QRect(x, layout.details.top(), right - x, layout.details.height()), progress);
        x += m_paintCache->advance(smallFont, progress) + 8;
    }

    // A row too low for the notes' own lines (an editor closing) keeps them on this line.
    const QString notes = task->notes().value_or(QString()).simplified();
    if (layout.notes.isEmpty() && !notes.isEmpty() && x < right) {
        painter->setPen(semanticColor(task->isCompleted() ? SemanticColor::TertiaryLabel
                                                          : SemanticColor::SecondaryLabel,
                                      palette));
        const QRect rest(x, layout.details.top(), right - x, layout.details.height());
        m_paintCache->drawText(*painter, rest, notes, Qt::AlignLeft, true);
    }
}

void TaskRowDelegate::paintNotes(QPainter* painter, const QStyleOptionViewItem& option,
                                 const Task* task, const QRect& area) const {
    const QPalette& palette = option.palette;
    const QFont smallFont = detailFont(option.font);
    QFont linkFont = smallFont;
    linkFont.setUnderline(true);
    const QColor ink = semanticColor(task->isCompleted() ? SemanticColor::TertiaryLabel
                                                         : SemanticColor::SecondaryLabel,
                                     palette);
    const QStringList lines = notesLines(*task);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(area.left(), area.top() + int(i) * kNotesLineHeight, area.width(),
                         kNotesLineHeight);
        if (!lines[i].contains(linkPattern())) {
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
            if (piece.isEmpty() || x >= line.right())
                return;
            painter->setFont(link ? linkFont : smallFont);
            painter->setPen(link ? palette.color(QPalette::Link) : ink);
            const QRect room(x, line.top(), line.right() - x, line.height());
            painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(piece, Qt::ElideRight, room.width()));
            x += metrics.horizontalAdvance(piece);
        };
        for (auto it = linkPattern().globalMatch(lines[i]); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            drawPiece(lines[i].mid(done, match.capturedStart() - done), false);
            drawPiece(match.captured(), true);
            done = match.capturedEnd();
        }
        drawPiece(lines[i].mid(done), false);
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
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    if (control != Control::none && view && !view->isHoverArmed()) {
        // A row that slid under a pointer that has not moved since: not a click meant for it.
        m_pressedControl = Control::none;
        m_pressedRow = -1;
        return true;
    }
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
    if (!clicked)
        return true;
    const Item* item = m_model->itemAt(index.row());
    const QPoint point = mouse->position().toPoint();
    if (control == Control::tag) {
        emit tagClicked(tagAt(item, option.rect, point));
    } else if (control == Control::link) {
        QString link = linkAt(item, option.rect, point);
        if (link.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            link.prepend(QStringLiteral("https://"));
        QDesktopServices::openUrl(QUrl(link));
    } else {
        emit controlClicked(index.row(), control);
    }
    return true;
}

QWidget* TaskRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    if (dynamic_cast<Task*>(m_model->itemAt(index.row()))) {
        auto* editor = new TaskRowEditor(parent);
        editor->setNewDatesAtMidnight(m_newDatesAtMidnight);
        auto* self = const_cast<TaskRowDelegate*>(this);
        // The view takes the keyboard focus back from an editor closed by a key (Return,
        // Escape), so that the arrows move through the rows again; an editor closed because
        // the focus went elsewhere leaves it there.
        const auto close = [self, editor](QAbstractItemDelegate::EndEditHint hint) {
            const bool hadFocus = editor->isAncestorOf(QApplication::focusWidget());
            const QPointer<QWidget> view =
                editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
            emit self->closeEditor(editor, hint);
            if (hadFocus && view)
                view->setFocus(Qt::OtherFocusReason);
        };
        connect(editor, &TaskRowEditor::editingFinished, self, [self, editor, close] {
            emit self->commitData(editor);
            close(QAbstractItemDelegate::NoHint);
        });
        connect(editor, &TaskRowEditor::editingCancelled, self,
                [close] { close(QAbstractItemDelegate::RevertModelCache); });
        // The edited row grows to hold the editor's fields.
        m_editingRow = index.row();
        emit self->sizeHintChanged(index);
        return editor;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(true);
    edit->setAccessibleName(tr("List name", "Accessible name of a list's name field"));
    return edit;
}

void TaskRowDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    if (qobject_cast<TaskRowEditor*>(editor) && m_editingRow != -1) {
        m_editingRow = -1;
        if (index.isValid())
            emit const_cast<TaskRowDelegate*>(this)->sizeHintChanged(index);
    }
}

void TaskRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (auto* rowEditor = qobject_cast<TaskRowEditor*>(editor)) {
        auto* task = dynamic_cast<Task*>(item);
        if (!task)
            return;
        rowEditor->setValues({task->title().value_or(QString()), task->notes().value_or(QString()),
                              dueDateOf(*task), task->reminder().recurrenceRule(),
                              task->categories(), startDateOf(*task)});
        // The tags in use in the list, each once in its first spelling.
        QStringList tags;
        for (const Item* row : m_model->rows()) {
            if (const auto* shown = dynamic_cast<const Task*>(row)) {
                for (const QString& tag : shown->categories()) {
                    if (!tags.contains(tag, Qt::CaseInsensitive))
                        tags << tag;
                }
            }
        }
        tags.sort(Qt::CaseInsensitive);
        rowEditor->setTagSuggestions(tags);
        if (m_selectAllOnEdit)
            rowEditor->titleField()->selectAll();
        else
            rowEditor->titleField()->end(false);
        rowEditor->focusField(m_editField);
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
    if (auto* rowEditor = qobject_cast<TaskRowEditor*>(editor)) {
        emit const_cast<TaskRowDelegate*>(this)->taskEdited(index.row(), rowEditor->values());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        emit const_cast<TaskRowDelegate*>(this)->titleEdited(index.row(), line->text());
}

void TaskRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (auto* list = dynamic_cast<List*>(item)) {
        // Over the title, leaving the task count in view.
        const int right = headerCountRect(*list, option.rect, option.font).left() - 6;
        editor->setGeometry(QRect(QPoint(option.rect.left() + 24, option.rect.top() + 3),
                                  QPoint(right, option.rect.bottom() - 3)));
        return;
    }
    const TaskLayout layout = taskLayout(option.rect, dynamic_cast<Task*>(item), option.font);
    editor->setGeometry(layout.title.left() - 3, option.rect.top() + 3, layout.title.width() + 3,
                        std::min(option.rect.height() - 6, TaskRowEditor::preferredHeight()));
}

QString TaskRowDelegate::priorityToolTip(int level) {
    const QString names[] = {tr("None", "Priority"), tr("Low", "Priority"),
                             tr("Medium", "Priority"), tr("High", "Priority")};
    return tr("Priority: %1. Click to change it.", "Tooltip of a task's priority dots")
        .arg(names[std::clamp(level, 0, 3)]);
}

bool TaskRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    auto* task = dynamic_cast<Task*>(m_model->itemAt(index.row()));
    if (auto* list = dynamic_cast<List*>(m_model->itemAt(index.row()));
        list && event->type() == QEvent::ToolTip && TaskListTableModel::isReadOnly(list)) {
        QToolTip::showText(event->globalPos(),
                           tr("Read-only: its tasks cannot be added, changed or deleted here.",
                              "Tooltip of a read-only list's header"),
                           view);
        return true;
    }
    if (!task || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The title and notes, which the row may have had to cut short; up to what a tooltip can
    // show (a file from another program may hold megabytes).
    const auto shortened = [](const QString& text, qsizetype length) {
        return text.size() > length ? text.left(length) + QStringLiteral("…") : text;
    };
    QString tip = shortened(task->title().value_or(QString()), 500).toHtmlEscaped();
    const QString notes = shortened(task->notes().value_or(QString()).trimmed(), 2000);
    if (!notes.isEmpty())
        tip += QStringLiteral("<br><small>") +
               notes.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("</small>");
    if (task->isRepeating())
        tip += QStringLiteral("<br><small>\u21BB ") +
               repeatText(task->reminder().recurrenceRule()).toHtmlEscaped() +
               QStringLiteral("</small>");
    const TaskLayout layout = taskLayout(option.rect, task, option.font);
    if (task->isPastDue() && layout.due.contains(event->pos()))
        //: Tooltip
        tip = tr("Task is past due", "Tooltip");
    if (priorityHitRect(layout.priority).contains(event->pos()) &&
        (!m_autoHidesPriority || isHovered(option, index.row())))
        tip = priorityToolTip(task->priority());
    QToolTip::showText(event->globalPos(), QStringLiteral("<p>") + tip + QStringLiteral("</p>"),
                       view);
    return true;
}

} // namespace tarvo::app
