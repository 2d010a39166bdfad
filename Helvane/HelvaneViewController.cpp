// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelvaneViewController.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace helvane {
namespace {

// The pages fitted to the width, one under the other, and the search match marked on them.
// Where a page lies is worked out as the view lays the pages out: each page as wide as the
// view within the document margins, the pages one under the other with their spacing.
class PageView : public QPdfView {
public:
    using QPdfView::QPdfView;

    // A page's place in the laid-out document (not scrolled), and its pixels per point.
    QRectF pageRect(int page, qreal* scale) const {
        // The walk repeats the view's own layout: each page is scaled so its point width fills the
        // usable width, its height is rounded to pixels, and pageSpacing follows it. For example,
        // a 900 pixel viewport with 6 pixel side margins gives a width of 888, so a 612×792 point
        // page gets factor 888/612 ≈ 1.451 and height round(792 × 1.451) = 1149, and the next page
        // starts 1149 plus the spacing lower.
        const QPdfDocument* pdf = document();
        const QMargins margins = documentMargins();
        const int width = viewport()->width() - margins.left() - margins.right();
        qreal top = margins.top();
        for (int i = 0; pdf && i < pdf->pageCount(); ++i) {
            const QSizeF points = pdf->pagePointSize(i);
            // A page with no width gets factor 0 and so takes no height.
            const qreal factor = points.width() > 0 ? width / points.width() : 0;
            const qreal height = std::round(points.height() * factor);
            if (i == page) {
                if (scale)
                    *scale = factor;
                return QRectF(margins.left(), top, width, height);
            }
            top += height + pageSpacing();
        }
        // With no document or an out-of-range page, the result is a null rectangle and scale 0,
        // which callers take to mean the page is not laid out.
        if (scale)
            *scale = 0;
        return {};
    }

    // The rectangles are kept in page points and scaled at paint time, so the marks follow
    // resizing; the viewport is repainted because the marks are drawn over the base painting.
    void setMarked(int page, const QList<QRectF>& rectangles) {
        m_markedPage = page;
        m_marked = rectangles;
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The pages are painted first so that the translucent marks land on top of them.
        QPdfView::paintEvent(event);
        if (m_markedPage < 0 || m_marked.isEmpty())
            return;
        qreal scale = 0;
        const QRectF page = pageRect(m_markedPage, &scale);
        // pageRect is in unscrolled document coordinates; subtracting both scroll bar values turns
        // it into viewport coordinates.
        const QPointF origin =
            page.topLeft() - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        QPainter painter(viewport());
        QColor mark = palette().color(QPalette::Highlight);
        mark.setAlphaF(0.35f);
        for (const QRectF& rectangle : m_marked) {
            const QRectF shown(origin + rectangle.topLeft() * scale, rectangle.size() * scale);
            // Each mark is grown by a pixel on every side so that very short matches still show.
            painter.fillRect(shown.adjusted(-1, -1, 1, 1), mark);
        }
    }

private:
    int m_markedPage = -1;
    QList<QRectF> m_marked;
};

} // namespace

// The document and both models take this widget as parent; the widgets created without a parent
// are reparented when the layouts below are installed.
HelvaneViewController::HelvaneViewController(QWidget* parent)
    : QWidget(parent)
    , m_document(new QPdfDocument(this))
    , m_outline(new QPdfBookmarkModel(this))
    , m_searchModel(new QPdfSearchModel(this))
    , m_sourceList(new QTreeView)
    , m_pdfView(new PageView)
    , m_searchField(new QLineEdit)
    , m_previousButton(new QToolButton)
    , m_nextButton(new QToolButton)
    , m_searchStatus(new QLabel) {
    // The outline, the search and the pages all share one document, so load() refreshes all three
    // together.
    m_outline->setDocument(m_document);
    m_searchModel->setDocument(m_document);
    m_sourceList->setModel(m_outline);
    m_sourceList->header()->hide();
    m_sourceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pdfView->setDocument(m_document);
    m_pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(tr("Search the manual", "Help search field"));
    m_searchField->setAccessibleName(tr("Search", "Help search field"));
    m_searchField->setClearButtonEnabled(true);
    // The filter lets Return and Shift+Return step through the matches instead of reaching the
    // line edit (see eventFilter).
    m_searchField->installEventFilter(this);
    m_previousButton->setText(QStringLiteral("\u2039"));
    m_previousButton->setToolTip(tr("Previous Match (Shift+Return)", "Help search button"));
    m_previousButton->setAccessibleName(tr("Previous Match", "Help search button"));
    m_nextButton->setText(QStringLiteral("\u203A"));
    m_nextButton->setToolTip(tr("Next Match (Return)", "Help search button"));
    m_nextButton->setAccessibleName(tr("Next Match", "Help search button"));
    m_searchStatus->setEnabled(false);
    connect(m_previousButton, &QToolButton::clicked, this, &HelvaneViewController::findPrevious);
    connect(m_nextButton, &QToolButton::clicked, this, &HelvaneViewController::findNext);
    connect(m_searchField, &QLineEdit::textChanged, this, &HelvaneViewController::searchChanged);
    // While a search runs, its matches arrive as inserted rows, and a new search string resets the
    // model; each of these signals updates the status and may show the first match.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_searchModel, signal, this, &HelvaneViewController::matchesArrived);
    connect(m_searchModel, &QAbstractItemModel::modelReset, this,
            &HelvaneViewController::matchesArrived);

    // The shortcuts are scoped to this widget and its children, so Ctrl+F and F3 work wherever
    // focus is inside the help content.
    const auto addKey = [this](const QKeySequence& key, std::function<void()> command) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, std::move(command));
        addAction(action);
    };
    addKey(QKeySequence::Find, [this] {
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    addKey(QKeySequence(Qt::Key_F3), [this] { findNext(); });
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findPrevious(); });

    auto* searchBar = new QHBoxLayout;
    searchBar->setContentsMargins(6, 4, 6, 4);
    searchBar->setSpacing(4);
    searchBar->addWidget(m_searchField, 1);
    searchBar->addWidget(m_searchStatus);
    searchBar->addWidget(m_previousButton);
    searchBar->addWidget(m_nextButton);
    auto* pages = new QWidget;
    auto* pagesLayout = new QVBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(0);
    pagesLayout->addLayout(searchBar);
    pagesLayout->addWidget(m_pdfView, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_sourceList);
    splitter->addWidget(pages);
    // Only the pages side grows with the window, and the outline starts at 220 of the 860 pixels.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // A click, a key press and selectTopic all change the current index, so every outline
    // navigation goes through goToEntry.
    connect(m_sourceList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { goToEntry(current); });
    // With an empty field this clears the status label and disables both buttons.
    updateSearchStatus();
}

// selectedPath holds the rows from the root down to the current entry; for example, the second
// child of the fourth top entry gives {3, 1}.
void HelvaneViewController::load(const QString& path) {
    // Reloading resets the outline; the selected entry is found again by its position so that
    // a later topic that matches nothing leaves the selection as it was.
    std::vector<int> selectedPath;
    for (QModelIndex i = m_sourceList->selectionModel()->currentIndex(); i.isValid();
         i = i.parent())
        selectedPath.insert(selectedPath.begin(), i.row());

    m_document->load(path);
    m_sourceList->expandAll();
    // The view starts at the first page, and a restored selection below then moves on to its
    // entry.
    m_pdfView->pageNavigator()->jump(0, {}, 0);

    QModelIndex restored;
    // The index is rebuilt top down by the same rows and is set only if the final index is valid;
    // setting it emits currentChanged, which scrolls to the entry.
    for (const int row : selectedPath)
        restored = m_outline->index(row, 0, restored);
    if (restored.isValid())
        m_sourceList->selectionModel()->setCurrentIndex(restored,
                                                        QItemSelectionModel::ClearAndSelect);
}

// The search is depth first: an entry is checked before its children, and the children before the
// next sibling, so among duplicate labels the first in reading order wins.
QModelIndex HelvaneViewController::findTopic(const QString& topic,
                                             const QModelIndex& parent) const {
    const int rows = m_outline->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_outline->index(row, 0, parent);
        const QString label = index.data(int(QPdfBookmarkModel::Role::Title)).toString();
        // Entries without a label never match.
        if (!label.isEmpty() && label == topic)
            return index;
        if (const QModelIndex found = findTopic(topic, index); found.isValid())
            return found;
    }
    return {};
}

// No navigation happens here directly; setting the current index emits currentChanged, which runs
// goToEntry. An empty topic never matches, so it returns false.
bool HelvaneViewController::selectTopic(const QString& topic) {
    const QModelIndex index = findTopic(topic, {});
    if (!index.isValid())
        return false;
    m_sourceList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

void HelvaneViewController::goToEntry(const QModelIndex& index) {
    auto* navigator = m_pdfView->pageNavigator();
    // An invalid index, such as a cleared selection, goes back to the first page.
    if (!index.isValid()) {
        navigator->jump(0, {}, 0);
        return;
    }
    const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    QPointF location = index.data(int(QPdfBookmarkModel::Role::Location)).toPointF();
    if (location.isNull()) {
        // Destinations that name only a height (groff writes "fit the width at this height")
        // come without a location: the heading is found by its text on the page, the first
        // line that begins with it.
        const QString label = index.data(int(QPdfBookmarkModel::Role::Title)).toString();
        const QString text = m_document->getAllText(page).text();
        // at is 0 when the page text begins with the label; otherwise it is the position of the
        // newline before it, which the increment moves onto the label. For example, with
        // "Intro\nSetup…" and the label "Setup", indexOf gives 5, and at becomes 6; it stays -1
        // when the label is not found.
        qsizetype at = text.startsWith(label) ? 0 : text.indexOf(u'\n' + label);
        if (at > 0)
            ++at;
        // Without a match the location stays null, and the page's top is used.
        if (!label.isEmpty() && at >= 0)
            location = m_document->getSelectionAtIndex(page, int(at), int(label.size()))
                           .boundingRectangle()
                           .topLeft();
    }
    navigator->jump(page, location, 0);
    // The heading itself at the top, not only its page.
    scrollToLocation(page, location);
}

void HelvaneViewController::scrollToLocation(int page, const QPointF& location) {
    const auto scroll = [view = static_cast<PageView*>(m_pdfView), page, location] {
        qreal scale = 0;
        // The lambda captures by value, so the deferred copy works without this call's arguments;
        // the cast holds because m_pdfView was created as a PageView.
        const QRectF rect = view->pageRect(page, &scale);
        if (rect.isNull())
            return;
        // A little room above, so that the line above the heading does not touch the edge.
        view->verticalScrollBar()->setValue(int(rect.top() + location.y() * scale) - 12);
    };
    scroll();
    // Once more after the view has laid out pages it did not know the size of yet.
    QTimer::singleShot(0, m_pdfView, scroll);
}

// The old match and its marks are cleared first, so no stale positions are drawn; calling
// matchesArrived directly updates the status at once, before the model emits anything.
void HelvaneViewController::searchChanged(const QString& text) {
    m_currentMatch = -1;
    static_cast<PageView*>(m_pdfView)->setMarked(-1, {});
    m_searchModel->setSearchString(text.trimmed());
    matchesArrived();
}

// m_currentMatch is -1 until a match is shown; after that, newly arriving rows only change the
// count.
void HelvaneViewController::matchesArrived() {
    // The model finds matches page by page: the first one is shown as soon as it is there.
    if (m_currentMatch == -1 && m_searchModel->rowCount({}) > 0)
        showMatch(0);
    updateSearchStatus();
}

// The index wraps: with 7 matches, 6 goes to (6 + 1) % 7 = 0, and with none shown (-1) the first
// match is shown.
void HelvaneViewController::findNext() {
    const int count = m_searchModel->rowCount({});
    if (count > 0)
        showMatch((m_currentMatch + 1) % count);
}

// From 0, or with none shown (-1), it wraps to the last match; with 7 matches that is 6.
void HelvaneViewController::findPrevious() {
    const int count = m_searchModel->rowCount({});
    if (count > 0)
        showMatch(m_currentMatch <= 0 ? count - 1 : m_currentMatch - 1);
}

// An invalid result, such as an index past the rows found so far, changes nothing.
void HelvaneViewController::showMatch(int index) {
    const QPdfLink match = m_searchModel->resultAtIndex(index);
    if (!match.isValid())
        return;
    m_currentMatch = index;
    static_cast<PageView*>(m_pdfView)->setMarked(match.page(), match.rectangles());
    m_pdfView->pageNavigator()->jump(match.page(), match.location(), 0);
    scrollToLocation(match.page(), match.location());
    updateSearchStatus();
}

QString HelvaneViewController::searchStatus() const {
    return m_searchStatus->text();
}

void HelvaneViewController::updateSearchStatus() {
    // std::max shows "1 of N" while matches exist but none is shown yet.
    const int count = m_searchModel->rowCount({});
    const bool searching = !m_searchField->text().trimmed().isEmpty();
    if (!searching)
        m_searchStatus->clear();
    else if (count == 0)
        m_searchStatus->setText(tr("Not found", "Help search"));
    else
        m_searchStatus->setText(tr("%1 of %2", "Help search: the match shown of all matches")
                                    .arg(std::max(m_currentMatch, 0) + 1)
                                    .arg(count));
    m_previousButton->setEnabled(count > 0);
    m_nextButton->setEnabled(count > 0);
}

bool HelvaneViewController::eventFilter(QObject* watched, QEvent* event) {
    // Return goes to the next match, Shift+Return to the previous one.
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so the line edit never sees it; all other events go to
        // the base filter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace helvane
