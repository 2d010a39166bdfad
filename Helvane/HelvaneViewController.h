// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QModelIndex>
#include <QWidget>

class QPdfBookmarkModel;
class QPdfDocument;
class QPdfView;
class QTreeView;

namespace helvane {

// The help window's content: the manual's outline as a source list beside its pages.
class HelvaneViewController : public QWidget {
    Q_OBJECT
public:
    explicit HelvaneViewController(QWidget* parent = nullptr);

    // Loads the document at `path`, expands the whole outline and fits the pages to the width.
    void load(const QString& path);
    // Selects the first outline entry (depth first, in order) whose label equals `topic`, which
    // moves the pages there. Answers false, leaving the selection, when none matches.
    bool selectTopic(const QString& topic);

    QPdfDocument* document() const { return m_document; }
    QTreeView* sourceList() const { return m_sourceList; }
    QPdfView* pdfView() const { return m_pdfView; }

private:
    QModelIndex findTopic(const QString& topic, const QModelIndex& parent) const;
    void goToEntry(const QModelIndex& index);

    QPdfDocument* m_document;
    QPdfBookmarkModel* m_outline;
    QTreeView* m_sourceList;
    QPdfView* m_pdfView;
};

} // namespace helvane
