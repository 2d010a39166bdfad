// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskListView.h"

#include "TaskListAccessibility.h"
#include "TaskListDragAndDrop.h"

#include <QAccessible>
#include <QMouseEvent>

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace tarvo::app {

TaskListView::TaskListView(QWidget* parent)
    : QListView(parent) {
    // A function-local static is initialized once per process, so the accessible factory is
    // installed by the first view only, not by each one.
    static const bool accessibleRows = [] {
        QAccessible::installFactory(&taskListAccessibleFactory);
        return true;
    }();
    (void)accessibleRows;
    // Tracking plus WA_Hover make the viewport send hover events without a pressed button;
    // viewportEvent turns them into the hovered row.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Drags and drops go through the overrides below; the built-in indicator is off because
    // paintEvent draws its own.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    // Batched layout lays out 400 rows per pass; item sizes are not uniform because rows differ
    // and an edited row grows.
    setLayoutMode(QListView::Batched);
    setBatchSize(400);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

// Pointer over row 3 and above its vertical centre gives 3, below it 4; off the rows it gives the
// row count (after the last row), or 0 without a model.
int TaskListView::proposedDropRow(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return model() ? model()->rowCount() : 0;
    const QRect rect = visualRect(index);
    return point.y() < rect.center().y() ? index.row() : index.row() + 1;
}

bool TaskListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QListView::edit(index, trigger, event))
        return false;
    // A persistent index follows its row if rows are inserted or removed before the timer fires;
    // the lambda gives up when the row is gone or editing has ended.
    const QPersistentModelIndex edited(index);
    // The grown row is laid out on the next turn of the event loop.
    QTimer::singleShot(0, this, [this, edited] {
        if (!edited.isValid() || state() != EditingState)
            return;
        executeDelayedItemsLayout();
        scrollTo(edited, EnsureVisible);
    });
    return true;
}

// The offered actions are ignored: the drag always executes as a move.
void TaskListView::startDrag(Qt::DropActions) {
    const QModelIndexList indexes = selectedIndexes();
    QMimeData* payload = model()->mimeData(indexes);
    if (!payload)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    // Only a single dragged row gets a picture: its rendering at 80% opacity, made at the device
    // pixel ratio so it stays sharp on dense screens.
    if (indexes.size() == 1) {
        const QRect rect = visualRect(indexes.front());
        QPixmap pixmap(rect.size() * devicePixelRatioF());
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setOpacity(0.8);
        viewport()->render(&painter, {}, QRegion(rect));
        painter.end();
        drag->setPixmap(pixmap);
        // The hot spot keeps the row under the pointer at the place where it was grabbed.
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    }
    drag->exec(Qt::MoveAction);
}

bool TaskListView::validate(QDropEvent* event, int* proposedRow, bool* onto) const {
    *onto = false;
    // Without a drag-and-drop helper or with foreign data nothing can drop, and no gap is
    // proposed.
    if (!m_dragAndDrop || !event->mimeData()->hasFormat(TaskListDragAndDrop::mimeType))
        return false;
    const QPoint point = event->position().toPoint();
    const QModelIndex under = indexAt(point);
    const int underRow = under.isValid() ? under.row() : -1;
    // The dragged row comes from the payload; -1 when it cannot be read.
    const int dragged =
        TaskListDragAndDrop::readRow(event->mimeData()->data(TaskListDragAndDrop::mimeType))
            .value_or(-1);
    // Any item view as source counts as the table; source == this tells a drag from this view
    // apart.
    const bool fromTable = qobject_cast<QAbstractItemView*>(event->source()) != nullptr;
    if (under.isValid()) {
        // The middle of a task row takes the dragged task as its subtask; its edges are gaps.
        const QRect rect = visualRect(under);
        // A row 40 pixels high at top 100 has band 10 and bottom() 139, so only y from 111 to 128
        // is its middle and may drop onto it.
        const int band = rect.height() / 4;
        if (point.y() > rect.top() + band && point.y() < rect.bottom() - band &&
            m_dragAndDrop->validateDrop(fromTable, event->source() == this, underRow, underRow,
                                        TaskListDragAndDrop::DropOperation::on, dragged)) {
            *proposedRow = underRow;
            *onto = true;
            return true;
        }
    }
    *proposedRow = m_dragAndDrop->dropRowFor(dragged, underRow, proposedDropRow(point));
    return m_dragAndDrop->validateDrop(fromTable, event->source() == this, underRow, *proposedRow,
                                       TaskListDragAndDrop::DropOperation::above, dragged);
}

void TaskListView::dragEnterEvent(QDragEnterEvent* event) {
    // Entering only checks the MIME type; each move then checks the exact spot.
    if (event->mimeData()->hasFormat(TaskListDragAndDrop::mimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TaskListView::dragMoveEvent(QDragMoveEvent* event) {
    int row = -1;
    bool onto = false;
    const bool valid = validate(event, &row, &onto);
    const int indicator = valid ? row : -1;
    // The viewport is repainted only when the indicator's row or kind changes, so moves within the
    // same gap draw nothing; an invalid spot hides it with -1.
    if (indicator != m_dropIndicatorRow || onto != m_dropIndicatorOnto) {
        m_dropIndicatorRow = indicator;
        m_dropIndicatorOnto = onto;
        viewport()->update();
    }
    if (valid) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TaskListView::dragLeaveEvent(QDragLeaveEvent* event) {
    m_dropIndicatorRow = -1;
    viewport()->update();
    QListView::dragLeaveEvent(event);
}

void TaskListView::dropEvent(QDropEvent* event) {
    // The indicator goes away first; the drop is checked again at its own point, which may differ
    // from the last move.
    m_dropIndicatorRow = -1;
    viewport()->update();
    int row = -1;
    bool onto = false;
    if (!validate(event, &row, &onto)) {
        event->ignore();
        return;
    }
    const QByteArray payload = event->mimeData()->data(TaskListDragAndDrop::mimeType);
    // The rows are laid out again after a drop: the view stays where the user dropped.
    const int scrolled = verticalScrollBar()->value();
    QTimer::singleShot(0, this, [this, scrolled] {
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(scrolled);
    });
    if (m_dragAndDrop->acceptDrop(payload, row,
                                  onto ? TaskListDragAndDrop::DropOperation::on
                                       : TaskListDragAndDrop::DropOperation::above)) {
        // The rows are already where the drop put them; nothing is left for the source to remove.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TaskListView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (m_dropIndicatorRow < 0 || !model())
        return;
    const int count = model()->rowCount();
    // Onto: a rounded frame 3 pixels in from each side and 1 from top and bottom; a row past the
    // count draws nothing.
    if (m_dropIndicatorOnto && m_dropIndicatorRow < count) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(
            visualRect(model()->index(m_dropIndicatorRow, 0)).adjusted(3, 1, -3, -1), 4, 4);
        return;
    }
    // Gap: a line at the top of the indicator row, just below the last row when it is past the
    // end, or at y 0 when the list is empty.
    int y = 0;
    if (m_dropIndicatorRow < count) {
        y = visualRect(model()->index(m_dropIndicatorRow, 0)).top();
    } else if (count > 0) {
        y = visualRect(model()->index(count - 1, 0)).bottom() + 1;
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(4, y, viewport()->width() - 4, y);
}

bool TaskListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        const QPoint point = static_cast<QHoverEvent*>(event)->position().toPoint();
        // While disarmed, hovering at the very point where it was disarmed is ignored; any other
        // point arms it again: disarmed at (50,120), a move to (50,120) does nothing, one to
        // (51,120) arms.
        if (!m_hoverArmed) {
            if (point == m_disarmedAt)
                break;
            m_hoverArmed = true;
        }
        const QModelIndex index = indexAt(point);
        const int row = index.isValid() ? index.row() : -1;
        // The hovered row shows which of its controls is under the pointer.
        if (row != -1 && row == m_hoveredRow && point != m_hoverPosition)
            viewport()->update(visualRect(index));
        m_hoverPosition = point;
        setHoveredRow(row);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The last mouse position is what disarmHover records as the point to ignore.
        m_lastMousePosition = point;
        if (!m_hoverArmed && point != m_disarmedAt)
            m_hoverArmed = true;
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Leave:
    // The pointer can leave with the window (it closed, another window took over) without a
    // leave event: the hover buttons go with it.
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        setHoveredRow(-1);
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void TaskListView::scrollContentsBy(int dx, int dy) {
    // Hover buttons do not stay on a row that scrolls away under the pointer.
    if (dy != 0 && m_hoveredRow != -1)
        setHoveredRow(-1);
    // Scrolling only sideways keeps the hovered row.
    QListView::scrollContentsBy(dx, dy);
}

void TaskListView::disarmHover() {
    m_hoverArmed = false;
    m_disarmedAt = m_lastMousePosition;
    setHoveredRow(-1);
}

// Repaints the old and the new row, skipping -1 and rows past the count (a removed row), and
// signals only on a change.
void TaskListView::setHoveredRow(int row) {
    if (row == m_hoveredRow)
        return;
    const int previous = m_hoveredRow;
    m_hoveredRow = row;
    if (model()) {
        for (int changed : {previous, row}) {
            if (changed >= 0 && changed < model()->rowCount())
                viewport()->update(visualRect(model()->index(changed, 0)));
        }
    }
    emit hoveredRowChanged(row);
}

} // namespace tarvo::app
