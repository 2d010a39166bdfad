// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountsPreferencesViewController.h"

#include "Tarvo/Accounts/SyncScheduler.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvo::app::preferences {
namespace {

// Runs `answer` on the main thread while `receiver` lives.
template <class Receiver, class Answer>
void answerOnMain(Receiver* receiver, Answer answer) {
    // Posts the call to the event loop of receiver's thread, so a job on the scheduler's thread
    // can hand its result to widgets. The queued connection defers the call even when it is made
    // on that thread already.
    QMetaObject::invokeMethod(receiver, std::move(answer), Qt::QueuedConnection);
}

// An empty text means the account has never synced. Otherwise the text is read as ISO 8601,
// converted to local time and written in the locale's short form, so a UTC stamp appears in the
// computer's own time zone.
QString lastSyncText(const QString& iso) {
    if (iso.isEmpty())
        return AccountsPreferencesViewController::tr("Never", "Account never synced");
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODate).toLocalTime();
    return QLocale().toString(moment, QLocale::ShortFormat);
}

} // namespace

AccountsPreferencesViewController::AccountsPreferencesViewController(SyncScheduler& scheduler,
                                                                     QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler) {
    setObjectName(QStringLiteral("AccountsPreferencesViewController"));
    auto* intro = new QLabel(
        tr("Lists of a CalDAV account (Nextcloud, Radicale and other servers) stay in sync "
           "with lists on this computer. Passwords are kept in the desktop's secret store.",
           "Accounts pane"),
        this);
    intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("AccountList"));
    // No tree decoration, since the accounts form a flat list.
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {tr("Account", "Accounts pane column"), tr("Lists", "Accounts pane column"),
         tr("Last sync", "Accounts pane column"), tr("Status", "Accounts pane column")});
    m_list->header()->setStretchLastSection(true);
    // A change of selection only affects whether Remove is enabled.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            &AccountsPreferencesViewController::updateButtons);

    m_add = new QPushButton(tr("Add Account…", "Accounts pane button"), this);
    m_add->setObjectName(QStringLiteral("AddAccount"));
    m_remove = new QPushButton(tr("Remove…", "Accounts pane button"), this);
    m_remove->setObjectName(QStringLiteral("RemoveAccount"));
    m_sync = new QPushButton(tr("Sync Now", "Accounts pane button"), this);
    m_sync->setObjectName(QStringLiteral("SyncNow"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("SyncStatus"));
    connect(m_add, &QPushButton::clicked, this, &AccountsPreferencesViewController::addAccount);
    connect(m_remove, &QPushButton::clicked, this,
            &AccountsPreferencesViewController::removeSelectedAccount);
    // Sync Now only asks the scheduler; the pane learns of progress through the scheduler's
    // syncStarted and syncFinished signals below.
    connect(m_sync, &QPushButton::clicked, this, [this] { m_scheduler.syncNow(); });
    connect(&m_scheduler, &SyncScheduler::syncStarted, this, [this] {
        m_status->setText(tr("Syncing…", "Accounts pane status"));
        // updateButtons reads isSyncing, so Sync Now is greyed out while a sync runs.
        updateButtons();
    });
    connect(&m_scheduler, &SyncScheduler::syncFinished, this, [this] {
        m_status->setText(m_scheduler.isWaitingForServer()
                              ? tr("The server cannot be reached; your changes wait for it.",
                                   "Accounts pane status")
                              : QString());
        // The list is read again after every sync because last-sync times and errors may have
        // changed. The status line keeps the waiting message only while the scheduler reports that
        // it is waiting for the server.
        reload();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_sync);
    m_status->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    setMinimumSize(560, 280);
    // Starting state: the list has no items, so Remove and Sync Now both begin disabled until the
    // first reload fills it.
    updateButtons();
}

QString AccountsPreferencesViewController::preferencePaneTitle() const {
    return tr("Accounts", "Preferences pane title");
}

QIcon AccountsPreferencesViewController::toolbarItemIcon() const {
    return QIcon(QStringLiteral(":/tarvo/AccountsPreferences.svg"));
}

void AccountsPreferencesViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The accounts are read again each time the pane is shown, so returning to it shows changes
    // made meanwhile.
    reload();
}

void AccountsPreferencesViewController::reload() {
    // The pane may be destroyed before the scheduler runs the job or before its answer arrives.
    // The guarded pointer then becomes null, and the checks below drop the answer.
    QPointer<AccountsPreferencesViewController> self(this);
    m_scheduler.perform([self](AccountService* service, const QString& error) {
        std::vector<AccountSummary> accounts;
        QString failure = error;
        // A null service comes with an error. Exceptions from the service become the shown
        // message, so nothing thrown leaves the job.
        if (service) {
            try {
                accounts = service->accounts();
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        if (!self)
            return;
        // accounts and failure are captured by value, so copies cross to the main thread.
        answerOnMain(self.data(), [self, accounts, failure] {
            if (!self)
                return;
            // The list is redrawn even on failure: with a null service it becomes empty, and the
            // error text replaces the status line.
            self->showAccounts(accounts);
            if (!failure.isEmpty())
                self->m_status->setText(failure);
        });
    });
}

void AccountsPreferencesViewController::showAccounts(const std::vector<AccountSummary>& accounts) {
    // The selection is remembered by the name in the first column because clear() deletes every
    // item. An account with the same name is selected again after the rebuild.
    const QString selected = m_list->currentItem() ? m_list->currentItem()->text(0) : QString();
    m_list->clear();
    for (const AccountSummary& account : accounts) {
        // Columns are name, lists, last sync and status. Lists "Home" and "Work" become "Home,
        // Work", and an empty error reads "Up to date".
        auto* item = new QTreeWidgetItem(
            m_list,
            {account.name, account.lists.join(QStringLiteral(", ")), lastSyncText(account.lastSync),
             account.lastError.isEmpty() ? tr("Up to date", "Account status") : account.lastError});
        // The account's URL appears only as the tooltip of the Lists column, and the full error as
        // the tooltip of the Status column.
        item->setToolTip(1, account.url);
        item->setToolTip(3, account.lastError);
        if (account.name == selected)
            m_list->setCurrentItem(item);
    }
    // Only the first three columns are fitted; the last one stretches to fill the width.
    for (int column = 0; column < 3; ++column)
        m_list->resizeColumnToContents(column);
    updateButtons();
}

void AccountsPreferencesViewController::updateButtons() {
    m_remove->setEnabled(m_list->currentItem() != nullptr);
    // Syncing needs at least one account and no sync already running.
    m_sync->setEnabled(m_list->topLevelItemCount() > 0 && !m_scheduler.isSyncing());
}

void AccountsPreferencesViewController::addAccount() {
    // open() shows the dialog window-modal without blocking. The dialog deletes itself when
    // closed, and only an accepted dialog, meaning a successful add, reloads the list.
    auto* dialog = new AddAccountDialog(m_scheduler, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &AccountsPreferencesViewController::reload);
    dialog->open();
}

void AccountsPreferencesViewController::removeSelectedAccount() {
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // The name is copied now because a reload may rebuild the list, deleting this item, before the
    // user answers.
    const QString name = item->text(0);
    auto* box =
        new QMessageBox(QMessageBox::Question, tr("Remove %1?", "Remove account title").arg(name),
                        tr("Its lists are removed from this computer; the server keeps "
                           "them.",
                           "Remove account text"),
                        QMessageBox::Cancel, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    auto* remove = box->addButton(tr("Remove", "Remove account button"), QMessageBox::AcceptRole);
    auto* keep = new QCheckBox(tr("Keep its tasks on this computer", "Remove account option"), box);
    box->setCheckBox(keep);
    QPointer<AccountsPreferencesViewController> self(this);
    // finished is emitted however the box closes, and only a click on Remove goes on. Cancel,
    // Escape or closing the window do nothing. The box is still alive when finished is emitted, so
    // its buttons and check box can be read.
    connect(box, &QMessageBox::finished, this, [self, box, remove, keep, name] {
        if (!self || box->clickedButton() != remove)
            return;
        // The check box decides whether the account's tasks stay on this computer. It is read here
        // on the main thread and passed by value to the job.
        const bool keepTasks = keep->isChecked();
        self->m_scheduler.perform(
            [self, name, keepTasks](AccountService* service, const QString& error) {
                QString failure = error;
                if (service) {
                    try {
                        service->removeAccount(name, keepTasks);
                    } catch (const std::exception& e) {
                        failure = QString::fromUtf8(e.what());
                    }
                }
                if (!self)
                    return;
                answerOnMain(self.data(), [self, failure] {
                    if (!self)
                        return;
                    if (!failure.isEmpty())
                        QMessageBox::warning(
                            self, tr("The account was not removed", "Remove account failure title"),
                            failure);
                    // The list is read again whether or not the removal failed, so it shows what
                    // the service holds.
                    self->reload();
                });
            });
    });
    box->open();
}

AddAccountDialog::AddAccountDialog(SyncScheduler& scheduler, QWidget* parent)
    : QDialog(parent)
    , m_scheduler(scheduler) {
    setObjectName(QStringLiteral("AddAccountDialog"));
    setWindowTitle(tr("Add an Account", "Add account dialog title"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("Address"));
    m_address->setPlaceholderText(QStringLiteral("https://cloud.example.org/remote.php/dav"));
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("User"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* hint = new QLabel(tr("For Nextcloud, give the address of your server followed by "
                               "/remote.php/dav and an app password (Settings, Security).",
                               "Add account dialog hint"),
                            this);
    hint->setWordWrap(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Server address:", "Add account dialog"), m_address);
    form->addRow(tr("User name:", "Add account dialog"), m_user);
    form->addRow(tr("Password:", "Add account dialog"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_addButton =
        buttons->addButton(tr("Add", "Add account dialog button"), QDialogButtonBox::AcceptRole);
    // accepted goes to the overridden accept, which checks the fields and adds the account
    // asynchronously instead of closing at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &AddAccountDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

void AddAccountDialog::accept() {
    const QString address = m_address->text().trimmed();
    const QString user = m_user->text().trimmed();
    // The address and the user name are trimmed, but the password is taken exactly as typed.
    const QString password = m_password->text();
    // Any empty field stops here with a message, and the dialog stays open.
    if (address.isEmpty() || user.isEmpty() || password.isEmpty()) {
        m_message->setText(tr("Give the server's address, your user name and your password.",
                              "Add account dialog message"));
        return;
    }
    // The Add button stays disabled until the answer arrives, so a second click cannot send the
    // same account twice.
    m_addButton->setEnabled(false);
    m_message->setText(tr("Looking for the account's task lists…", "Add account dialog message"));
    QPointer<AddAccountDialog> self(this);
    // The credentials are captured by value for the job. If the dialog is closed before the answer
    // arrives, self is null and the answer is dropped.
    m_scheduler.perform(
        [self, address, user, password](AccountService* service, const QString& error) {
            QString failure = error;
            if (service) {
                try {
                    service->addAccount(address, user, password);
                } catch (const std::exception& e) {
                    failure = QString::fromUtf8(e.what());
                }
            }
            if (!self)
                return;
            answerOnMain(self.data(), [self, failure] {
                if (!self)
                    return;
                self->m_addButton->setEnabled(true);
                if (!failure.isEmpty()) {
                    self->m_message->setText(failure);
                    return;
                }
                // The base class is named explicitly because calling accept() here would re-enter
                // this override and send the account again. The base closes the dialog and emits
                // accepted, which makes the pane reload; opened from the pane, the dialog is then
                // deleted, as it has WA_DeleteOnClose set.
                self->QDialog::accept();
            });
        });
}

} // namespace tarvo::app::preferences
