// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosParseViewController.h"

#include "KairosParsePanel.h"
#include "QuickTaskViewController.h"

#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

// Extra roles beside DisplayRole, which holds the formatted date. hintRole holds the key hint that
// updateHints writes to every row.
constexpr int titleRole = Qt::UserRole + 1;
constexpr int hintRole = Qt::UserRole + 2;
// Space above and below the text in each row.
constexpr int rowPadding = 6;

// A suggestion row: the date, then the remaining title in the secondary text colour.
class SuggestionCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row takes the view's width and one line of text plus padding. For example, a font height
    // of 16 gives 16 + 2×6 = 28.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), option.fontMetrics.height() + 2 * rowPadding);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Draws the style's stock background, selection and hover with the text removed, so only
        // the date, title and hint painted below appear.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter,
                                            option.widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        // The text keeps 8 pixels clear of each side of the row.
        const QRect area = option.rect.adjusted(8, 0, -8, 0);
        const QString date = index.data(Qt::DisplayRole).toString();
        const QString title = index.data(titleRole).toString();
        const QString hint = index.data(hintRole).toString();
        painter->save();
        painter->setFont(option.font);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int dateWidth = option.fontMetrics.horizontalAdvance(date);
        painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, date);
        const QColor secondary =
            palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
        // The key that takes the suggestion, at the row's end.
        int hintWidth = 0;
        // The hint is drawn first, right-aligned at 90% size. Its width plus a 12-pixel gap is
        // taken off the title's area.
        if (!hint.isEmpty()) {
            QFont small = option.font;
            small.setPointSizeF(small.pointSizeF() * 0.9);
            painter->setFont(small);
            painter->setPen(secondary);
            hintWidth = QFontMetrics(small).horizontalAdvance(hint) + 12;
            painter->drawText(area, Qt::AlignVCenter | Qt::AlignRight, hint);
            painter->setFont(option.font);
        }
        if (!title.isEmpty()) {
            painter->setPen(secondary);
            // The title starts 12 pixels after the date and stops before the hint, elided to fit.
            // For example, with an area 280 wide, a date 60 wide and a hint 40 wide, the title
            // gets 280 − 72 − 52 = 156.
            const QRect titleArea = area.adjusted(dateWidth + 12, 0, -hintWidth, 0);
            painter->drawText(
                titleArea, Qt::AlignVCenter | Qt::AlignLeft,
                option.fontMetrics.elidedText(title, Qt::ElideRight, titleArea.width()));
        }
        painter->restore();
    }
};

} // namespace

KairosParseViewController::KairosParseViewController(QWidget* parent)
    : QWidget(parent)
    , m_tableView(new QListView(this))
    , m_model(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("KairosParseViewController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(new SuggestionCell(m_tableView));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse tracking lets the style paint the hover state as the pointer moves over rows.
    m_tableView->setMouseTracking(true);
    // The panel is exactly as tall as its rows, however few.
    m_tableView->setMinimumSize(1, 1);
    connect(m_tableView, &QListView::clicked, this, &KairosParseViewController::click);
    // Every change of selection rewrites the hints, so only the selected row shows selectedHint.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KairosParseViewController::updateHints);
}

void KairosParseViewController::setKeyHints(const QString& hint, const QString& selectedHint) {
    m_hint = hint;
    m_selectedHint = selectedHint;
    updateHints();
}

void KairosParseViewController::updateHints() {
    const QItemSelectionModel* selection = m_tableView->selectionModel();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        // setData emits dataChanged, so each row repaints with its new hint.
        m_model->setData(index, selection->isSelected(index) ? m_selectedHint : m_hint, hintRole);
    }
}

void KairosParseViewController::clearSelection() {
    m_tableView->clearSelection();
    // Also clears the current index, so the next moveSelection starts from the first or last row
    // and not from the old one.
    m_tableView->setCurrentIndex({});
}

bool KairosParseViewController::hasSelection() const {
    return m_tableView->selectionModel()->hasSelection();
}

QString KairosParseViewController::formattedDate(const QDateTime& date) {
    const QLocale locale;
    // Rows use the same date text that QuickTaskViewController::formattedDate produces.
    return QuickTaskViewController::formattedDate(date);
}

void KairosParseViewController::setItems(std::vector<KairosParseItem> items) {
    // m_items stays parallel to the model's rows, and choose() indexes it by row number.
    m_items = std::move(items);
    m_model->clear();
    for (const KairosParseItem& item : m_items) {
        auto* row = new QStandardItem(formattedDate(item.dueDate()));
        row->setData(item.title(), titleRole);
        row->setToolTip(item.parsedDateString());
        m_model->appendRow(row);
    }
    updateHints();
    // Only when this controller sits in a KairosParsePanel is the panel resized. With no items,
    // contentHeight() is 0, which hides the panel.
    if (auto* panel = qobject_cast<KairosParsePanel*>(window()))
        panel->placeBelowAssociatedView(contentHeight());
}

int KairosParseViewController::contentHeight() const {
    if (m_model->rowCount() == 0)
        return 0;
    // Uniform item sizes make row 0's height stand for every row. For example, 3 rows of 28 with
    // NoFrame (frame width 0) give 84.
    const int rowHeight = m_tableView->sizeHintForRow(0);
    return rowHeight * m_model->rowCount() + 2 * m_tableView->frameWidth();
}

bool KairosParseViewController::moveSelection(int delta) {
    const int count = m_model->rowCount();
    if (count == 0)
        return false;
    const QModelIndex current = m_tableView->currentIndex();
    // With a current row, the selection moves and is clamped to the rows; with none, a negative
    // delta takes the last row and any other the first. For example, 3 rows, current row 2, delta
    // +1 → row 2.
    const int row = current.isValid() ? std::clamp(current.row() + delta, 0, count - 1)
                                      : (delta < 0 ? count - 1 : 0);
    // Already at the clamped row and selected: nothing moves. A current row that is not selected
    // still gets selected below, which returns true.
    if (current.isValid() && row == current.row() &&
        m_tableView->selectionModel()->isSelected(current))
        return false;
    // In SingleSelection mode, setting the current index also selects the row, which triggers
    // updateHints.
    m_tableView->setCurrentIndex(m_model->index(row, 0));
    return true;
}

bool KairosParseViewController::chooseSelectedItem() {
    const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    // Single selection means the first selected index is the only one.
    choose(selected.first().row());
    return true;
}

void KairosParseViewController::click(const QModelIndex& index) {
    if (index.isValid())
        choose(index.row());
}

void KairosParseViewController::choose(int row) {
    // A row outside m_items, for example after the items were replaced, is ignored.
    if (row < 0 || row >= static_cast<int>(m_items.size()))
        return;
    // The delegate may replace the items: hand it a copy.
    const KairosParseItem item = m_items[static_cast<std::size_t>(row)];
    if (m_delegate)
        m_delegate->didSelectKairosItem(item);
    // The delegate hears first, then the signal carries the same copy.
    emit kairosItemSelected(item);
}

void KairosParseViewController::cancelOperation() {
    // Closing a panel with WA_DeleteOnClose deletes it, and this controller with it as a
    // descendant. Outside a panel, the controller only hides.
    if (auto* panel = qobject_cast<KairosParsePanel*>(window()))
        panel->close();
    else
        hide();
}

void KairosParseViewController::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        cancelOperation();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return with no row selected falls through to QWidget's default handling.
        if (chooseSelectedItem())
            return;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tarvo::app
