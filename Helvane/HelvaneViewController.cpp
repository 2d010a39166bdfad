// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelvaneViewController.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QSplitter>
#include <QTreeView>

#include <vector>

namespace helvane {

HelvaneViewController::HelvaneViewController(QWidget* parent)
    : QWidget(parent)
    , m_document(new QPdfDocument(this))
    , m_outline(new QPdfBookmarkModel(this))
    , m_sourceList(new QTreeView)
    , m_pdfView(new QPdfView) {
    m_outline->setDocument(m_document);
    m_sourceList->setModel(m_outline);
    m_sourceList->header()->hide();
    m_sourceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pdfView->setDocument(m_document);
    m_pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_sourceList);
    splitter->addWidget(m_pdfView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(m_sourceList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { goToEntry(current); });
}

void HelvaneViewController::load(const QString& path) {
    // Reloading resets the outline; the selected entry is found again by its position so that
    // a later topic that matches nothing leaves the selection as it was.
    std::vector<int> selectedPath;
    for (QModelIndex i = m_sourceList->selectionModel()->currentIndex(); i.isValid();
         i = i.parent())
        selectedPath.insert(selectedPath.begin(), i.row());

    m_document->load(path);
    m_sourceList->expandAll();
    m_pdfView->pageNavigator()->jump(0, {}, 0);

    QModelIndex restored;
    for (const int row : selectedPath)
        restored = m_outline->index(row, 0, restored);
    if (restored.isValid())
        m_sourceList->selectionModel()->setCurrentIndex(restored,
                                                        QItemSelectionModel::ClearAndSelect);
}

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

bool HelvaneViewController::selectTopic(const QString& topic) {
    const QModelIndex index = findTopic(topic, {});
    if (!index.isValid())
        return false;
    m_sourceList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

void HelvaneViewController::goToEntry(const QModelIndex& index) {
    auto* navigator = m_pdfView->pageNavigator();
    if (!index.isValid()) {
        navigator->jump(0, {}, 0);
        return;
    }
    const int page = index.data(int(QPdfBookmarkModel::Role::Page)).toInt();
    const QPointF location = index.data(int(QPdfBookmarkModel::Role::Location)).toPointF();
    navigator->jump(page, location, 0);
}

} // namespace helvane
