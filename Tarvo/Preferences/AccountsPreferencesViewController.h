// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PreferencePane.h"

#include <TarvoKit/CalDav/AccountService.h>

#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tarvo::app {
class SyncScheduler;
}

namespace tarvo::app::preferences {

// The Accounts pane: the CalDAV accounts whose lists sync with the folder, each with its last
// sync and error; adding, removing and syncing now. Every operation runs on the scheduler's
// thread; the pane shows the answer when it comes.
class AccountsPreferencesViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    explicit AccountsPreferencesViewController(SyncScheduler& scheduler, QWidget* parent = nullptr);

    QString preferencePaneIdentifier() const override { return QStringLiteral("accounts"); }
    QString preferencePaneTitle() const override;
    QIcon toolbarItemIcon() const override;
    QWidget* paneView() override { return this; }

    QTreeWidget* accountList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* syncButton() const { return m_sync; }

    // Reads the accounts again.
    void reload();
    // Opens the dialog that adds an account.
    void addAccount();
    // Asks, then removes the selected account.
    void removeSelectedAccount();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showAccounts(const std::vector<AccountSummary>& accounts);
    void updateButtons();

    SyncScheduler& m_scheduler;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_sync = nullptr;
    QLabel* m_status = nullptr;
};

// Asks for the server's address, the user name and the password, and adds the account.
class AddAccountDialog : public QDialog {
    Q_OBJECT
public:
    AddAccountDialog(SyncScheduler& scheduler, QWidget* parent = nullptr);

    QLineEdit* addressField() const { return m_address; }
    QLineEdit* userField() const { return m_user; }
    QLineEdit* passwordField() const { return m_password; }
    QLabel* messageLabel() const { return m_message; }

    void accept() override;

private:
    SyncScheduler& m_scheduler;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_addButton = nullptr;
};

} // namespace tarvo::app::preferences
