// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/QuickEntry/KairosParseItem.h>

#include <QString>
#include <QWidget>

#include <vector>

class QListView;
class QStandardItemModel;

namespace tarvo::app {

// Told which date suggestion the user chose.
class KairosParseViewControllerDelegate {
public:
    virtual ~KairosParseViewControllerDelegate() = default;
    virtual void didSelectKairosItem(const KairosParseItem& item) = 0;
};

// A one-column list of date suggestions: each row shows the date and the title that remains
// without the date text. Setting the items resizes the KairosParsePanel it sits in (if any) to
// fit every row. A click on a row, or Return on the selected row, chooses it; Escape closes.
class KairosParseViewController : public QWidget {
    Q_OBJECT
public:
    explicit KairosParseViewController(QWidget* parent = nullptr);

    const std::vector<KairosParseItem>& items() const { return m_items; }
    void setItems(std::vector<KairosParseItem> items);

    // Not owned; clear it before the delegate goes away.
    KairosParseViewControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(KairosParseViewControllerDelegate* delegate) { m_delegate = delegate; }

    // For a text field that keeps the keyboard: moves the selection by `delta` rows (the first
    // row when none is selected) and chooses the selected row. Answer false when nothing moved
    // or was chosen.
    bool moveSelection(int delta);
    bool chooseSelectedItem();
    bool hasSelection() const;
    void clearSelection();
    // The keys that take a suggestion, shown at the end of its row: `hint` on a row that is not
    // selected, `selectedHint` on the selected one. None by default.
    void setKeyHints(const QString& hint, const QString& selectedHint);

    QListView* tableView() const { return m_tableView; }
    // The height that shows every row: the bottom of the last row (0 without rows).
    int contentHeight() const;

    // How a suggestion's date reads in a row.
    static QString formattedDate(const QDateTime& date);

signals:
    // The same choice as the delegate's, for Qt connections.
    void kairosItemSelected(const tarvo::KairosParseItem& item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void click(const QModelIndex& index);
    void choose(int row);
    void cancelOperation();
    void updateHints();

    QListView* m_tableView;
    QStandardItemModel* m_model;
    std::vector<KairosParseItem> m_items;
    KairosParseViewControllerDelegate* m_delegate = nullptr;
    QString m_hint;
    QString m_selectedHint;
};

} // namespace tarvo::app
