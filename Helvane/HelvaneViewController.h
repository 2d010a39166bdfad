// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QModelIndex>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfSearchModel;
class QPdfView;
class QToolButton;
class QTreeView;

namespace helvane {

// The help window's content: the manual's outline as a source list beside its pages, and a
// search field over the pages (Ctrl+F) that goes through the matches with Return and
// Shift+Return (or F3 and Shift+F3), showing each at the top of the view, marked.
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
    QLineEdit* searchField() const { return m_searchField; }
    QPdfSearchModel* searchModel() const { return m_searchModel; }
    // The match shown, -1 for none; and "2 of 7" or "Not found" beside the field.
    int currentMatch() const { return m_currentMatch; }
    QString searchStatus() const;

    // Shows the next or previous match, going round at the ends.
    void findNext();
    void findPrevious();
    // Scrolls the pages so that `location` (in points from the page's top left) of `page` is at
    // the top of the view.
    void scrollToLocation(int page, const QPointF& location);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex findTopic(const QString& topic, const QModelIndex& parent) const;
    void goToEntry(const QModelIndex& index);
    void searchChanged(const QString& text);
    void matchesArrived();
    void showMatch(int index);
    void updateSearchStatus();

    QPdfDocument* m_document;
    QPdfBookmarkModel* m_outline;
    QPdfSearchModel* m_searchModel;
    QTreeView* m_sourceList;
    QPdfView* m_pdfView;
    QLineEdit* m_searchField;
    QToolButton* m_previousButton;
    QToolButton* m_nextButton;
    QLabel* m_searchStatus;
    int m_currentMatch = -1;
};

} // namespace helvane
