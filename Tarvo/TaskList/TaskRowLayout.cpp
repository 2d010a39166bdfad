// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRowLayout.h"

#include "RowPaintCache.h"
#include "TaskDueLabels.h"
#include "TaskListTableModel.h"
#include "TaskRowEditor.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace tarvo::app {
namespace {

constexpr int kHoverButton = 20;
constexpr int kCircle = 16;
constexpr int kFlag = 14;
// Each level of subtasks is indented this far, up to a few levels.
constexpr int kIndent = 18;
constexpr int kIndentLevels = 4;
constexpr int kNotesLines = 3;

} // namespace

TaskRowLayout::TaskRowLayout(TaskListTableModel& model, RowPaintCache& paintCache,
                             TaskDueLabels& dueLabels)
    : m_model(model)
    , m_paintCache(paintCache)
    , m_dueLabels(dueLabels) {}

const QRegularExpression& TaskRowLayout::linkPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:https?://|mailto:|www\.)[^\s<>"]+[^\s<>".,;:!?)\]])"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Folded parents get the right-pointing triangle and unfolded ones the down-pointing one, then
// done/all, e.g. "▸ 2/5".
QString TaskRowLayout::subtasksText(const TaskPlace& place) {
    return (place.collapsed ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE ")) +
           QStringLiteral("%1/%2").arg(place.subtasksDone).arg(place.subtasks);
}

// Widens the rect by 3 px on each side and keeps its height, so the 8 px dot column takes clicks
// across 14 px.
QRect TaskRowLayout::priorityHitRect(const QRect& dots) {
    return dots.adjusted(-3, 0, 3, 0);
}

// `x` is the left edge, not the centre; only the vertical position is centred. For example,
// centerY 15 with size 16 gives top 7.
QRect TaskRowLayout::centeredSquare(int x, int centerY, int size) {
    return {x, centerY - size / 2, size, size};
}

QFont TaskRowLayout::detailFont(const QFont& font) {
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    return small;
}

QFont TaskRowLayout::headerCountFont(const QFont& font) {
    QFont countFont = font;
    countFont.setPointSizeF(countFont.pointSizeF() * 0.9);
    return countFont;
}

// Non-compact lists show the second line on every row. Compact lists show it only on the selected
// row and the row being edited.
bool TaskRowLayout::showsDetails(int row) const {
    return !m_compact || row == m_selectedRow || row == m_editingRow;
}

// Task rows showing details get 15 px per notes line on top of 46, so two notes lines give 76. The
// editing row is then raised to at least the editor's height plus 6.
int TaskRowLayout::rowHeight(int row) const {
    const Item* item = m_model.itemAt(row);
    if (dynamic_cast<const List*>(item))
        return kHeaderHeight;
    int height = showsDetails(row) ? kExpandedHeight : kCompactHeight;
    if (showsDetails(row)) {
        if (const auto* task = dynamic_cast<const Task*>(item))
            height += int(notesLines(*task).size()) * kNotesLineHeight;
    }
    if (row == m_editingRow)
        height = std::max(height, TaskRowEditor::preferredHeight() + 6);
    return height;
}

// Blank lines and outer blanks are dropped, and only then is the count capped. For example, "a\n\n
// b\nc\nd" gives "a", "b", "c …". Notes that are empty or missing give an empty list, because the
// single empty piece is removed.
QStringList TaskRowLayout::notesLines(const Task& task) {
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

// The rects are measured in the same detail font and with the same per-line offsets that
// paintNotes draws with, so a click on a link lands on its text.
std::vector<std::pair<QRect, QString>> TaskRowLayout::noteLinks(const Task& task, const QRect& area,
                                                                const QFont& font) const {
    std::vector<std::pair<QRect, QString>> links;
    const QStringList lines = notesLines(task);
    // Advances with their blanks: the pieces of a line are drawn one after another.
    const QFontMetrics metrics(detailFont(font));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = area.top() + int(i) * kNotesLineHeight;
        for (auto it = linkPattern().globalMatch(lines[i]); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int left =
                area.left() + metrics.horizontalAdvance(lines[i].left(match.capturedStart()));
            // Later matches lie further right, so once one starts past the area the rest of that
            // line is skipped. A link cut by the right edge keeps only its visible width.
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

QRect TaskRowLayout::headerAddRect(const QRect& rect) {
    // Shares its x and size with the task rows' remove button: 2 px in from the right edge.
    return centeredSquare(rect.right() - kHoverButton - 2, rect.center().y(), kHoverButton);
}

QRect TaskRowLayout::headerCountRect(const List& list, const QRect& rect, const QFont& font) const {
    const QRect add = headerAddRect(rect);
    const int width = m_paintCache.advance(headerCountFont(font), list.filteredCountTitle());
    // The count ends 6 px left of the add button and spans the full row height; the painter
    // right-aligns the text in it.
    return {add.left() - 6 - width, rect.top(), width, rect.height()};
}

TaskRowLayout::TaskParts TaskRowLayout::taskParts(const QRect& rect, const Task* task,
                                                  const QFont& font) const {
    TaskParts parts;
    // The second line is chosen by the rect's height rather than by showsDetails, so it follows
    // the height the row is actually given.
    const bool details = rect.height() > kCompactHeight;
    // In two-line rows the first line is centred 15 px down, the same place as the middle of a 30
    // px compact row.
    const int firstLineCenter = details ? rect.top() + 15 : rect.center().y();
    const TaskPlace place = task ? m_model.placeOf(task) : TaskPlace{};
    // Depth is capped at four levels, so any deeper subtask is indented 72 px.
    const int indent = std::min(place.depth, kIndentLevels) * kIndent;
    parts.swatch = QRect(rect.left() + kMargin + indent, firstLineCenter - 5, 4, 10);
    parts.checkbox = centeredSquare(parts.swatch.right() + 5, firstLineCenter, kCircle);
    parts.remove = centeredSquare(rect.right() - kHoverButton - 2, firstLineCenter, kHoverButton);
    // Expanded rows in a non-compact list give the priority a tall column for four stacked dots.
    // Otherwise it is one 8 px square, which the painter fills with a single dot.
    if (details && !m_compact)
        parts.priority = QRect(parts.remove.left() - kPriorityWidth - 4, rect.top() + 5,
                               kPriorityWidth, rect.height() - 10);
    else
        parts.priority = centeredSquare(parts.remove.left() - kPriorityWidth - 4, firstLineCenter,
                                        kPriorityWidth);
    // The remove, priority and flag parts are placed from the right edge leftwards; the title then
    // fills the room up to 6 px before the flag.
    parts.flag = centeredSquare(parts.priority.left() - kFlag - 6, firstLineCenter, kFlag);
    const int textLeft = parts.checkbox.right() + 8;
    parts.title = QRect(textLeft, firstLineCenter - 9, parts.flag.left() - 6 - textLeft, 18);
    // The subtasks pill takes the end of the title's room, and the title is shortened to stop 6 px
    // before it.
    if (place.subtasks > 0) {
        const int width = m_paintCache.advance(detailFont(font), subtasksText(place)) + 10;
        parts.subtasks = QRect(parts.title.right() - width + 1, firstLineCenter - 8, width, 16);
        parts.title.setRight(parts.subtasks.left() - 6);
    }
    if (details) {
        parts.details = QRect(textLeft, rect.top() + 25, parts.flag.left() - 6 - textLeft, 16);
        if (task) {
            const QFont smallFont = detailFont(font);
            // As many tags as fit in two thirds of the line, in their order, ending at its end.
            std::vector<std::pair<int, QString>> fitting;
            int used = 0;
            for (const QString& tag : task->categories()) {
                const int width = m_paintCache.advance(smallFont, tag) + 10;
                // Stops at the first tag that does not fit, even if a shorter one after it would,
                // so the chips keep the tags' order.
                if (used + width > parts.details.width() * 2 / 3)
                    break;
                fitting.emplace_back(width, tag);
                used += width + 4;
            }
            // `used` includes a 4 px gap after the last chip, which is taken off here. For
            // example, chips 40 and 30 wide give used 78, left = right + 1 − 74, and the second
            // chip ends at details.right(). When nothing fits, no chips are made.
            int left = parts.details.right() + 1 - (used - 4);
            for (const auto& [width, tag] : fitting) {
                parts.tags.emplace_back(
                    QRect(left, parts.details.top(), width, parts.details.height()), tag);
                left += width + 4;
            }
            const qsizetype lines = notesLines(*task).size();
            // Notes get their own lines only when the row reaches more than half a notes line
            // below the second line. Otherwise the painter puts them on the second line.
            if (lines > 0 && rect.bottom() > parts.details.bottom() + kNotesLineHeight / 2)
                parts.notes = QRect(textLeft, parts.details.bottom() + 1, parts.details.width(),
                                    int(lines) * kNotesLineHeight);
        }
        // Rows without a due date, empty rows included, keep 16 px for the add-date button.
        int width = 16; // the add-date button
        if (task && task->dueDate()) {
            const DueLabel& label = m_dueLabels.labelOf(*task);
            width =
                m_paintCache.advance(detailFont(font), label.dueText) + (label.pastDue ? 14 : 0);
        }
        parts.due = QRect(parts.details.left(), parts.details.top(), width, parts.details.height());
    } else if (m_compact && m_compactShowsDue && task && task->dueDate()) {
        // Sorted by due date, a one-line row shows the date it is sorted by, after its title.
        const DueLabel& label = m_dueLabels.labelOf(*task);
        const int width =
            m_paintCache.advance(detailFont(font), label.dueText) + (label.pastDue ? 14 : 0);
        const int right = parts.flag.left() - 6;
        // The title keeps at least 48 px. The due rect may then be narrower than its text, down to
        // zero width.
        const int left = std::max(textLeft + 48, right - width);
        parts.due = QRect(left, firstLineCenter - 8, std::max(0, right - left), 16);
        parts.title.setRight(left - 8);
    }
    return parts;
}

} // namespace tarvo::app
