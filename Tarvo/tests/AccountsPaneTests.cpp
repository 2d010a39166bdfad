// SPDX-License-Identifier: GPL-3.0-or-later
// The Accounts pane of the preferences against Radicale on 127.0.0.1: adding an account through
// its dialog, a wrong password, syncing now and removing.
#include "Tarvo/Accounts/SyncScheduler.h"
#include "Tarvo/Preferences/AccountsPreferencesViewController.h"

#include <TarvoKit/CalDav/AccountManager.h>

#include <RadicaleServer.h>
#include <WaitUntil.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::app;
using namespace tarvo::app::preferences;

namespace {

// Passwords kept in memory, so the pane needs no keyring; each AccountManager made by the factory
// below owns its own store.
class KeptPasswords : public caldav::PasswordStore {
public:
    void write(const QString& account, const QString& password) override {
        m_passwords.insert(account, password);
    }
    QString read(const QString& account) override { return m_passwords.value(account); }
    void remove(const QString& account) override { m_passwords.remove(account); }

private:
    QHash<QString, QString> m_passwords;
};

// Uses EXPECT rather than ASSERT because gtest's ASSERT can only return from a function returning
// void; callers must check for null themselves.
AddAccountDialog* openDialog(AccountsPreferencesViewController& pane) {
    pane.addButton()->click();
    AddAccountDialog* dialog = pane.findChild<AddAccountDialog*>();
    EXPECT_TRUE(dialog);
    return dialog;
}

} // namespace

TEST(AccountsPaneTest, AddsSyncsAndRemovesAnAccount) {
    RadicaleServer server(QStringLiteral("user"), QStringLiteral("secret"));
    ASSERT_TRUE(server.isReady());
    ASSERT_TRUE(
        server.makeCalendar(QStringLiteral("/user/tasks/"), QStringLiteral("Server tasks")));
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Reminders"));
    SyncTiming timing;
    // An hour's start delay keeps the scheduler's timed start out of this test, whose waits last
    // at most 20 s; syncs come from the pane's buttons.
    timing.startDelayMs = 60 * 60 * 1000;
    SyncScheduler scheduler(
        [&] {
            // The database and the "Reminders" folder both live in the temporary directory and go
            // with it.
            return std::make_unique<caldav::AccountManager>(
                dir.filePath(QStringLiteral("db")), root, std::make_unique<KeptPasswords>());
        },
        timing);
    AccountsPreferencesViewController pane(scheduler);
    pane.show();
    // With no account, neither remove nor sync has anything to act on.
    EXPECT_FALSE(pane.removeButton()->isEnabled());
    EXPECT_FALSE(pane.syncButton()->isEnabled());

    AddAccountDialog* dialog = openDialog(pane);
    ASSERT_TRUE(dialog);
    dialog->addressField()->setText(server.baseUrl() + QStringLiteral("user/"));
    dialog->userField()->setText(QStringLiteral("user"));
    // A wrong password first: the dialog must say the server refused it and stay open for another
    // try.
    dialog->passwordField()->setText(QStringLiteral("wrong"));
    dialog->accept();
    ASSERT_TRUE(
        waitUntil([&] { return dialog->messageLabel()->text().contains(u"refused"); }, 20000))
        << dialog->messageLabel()->text().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    dialog->passwordField()->setText(QStringLiteral("secret"));
    dialog->accept();
    // With the right password the account appears as a row: column 0 the account name, 1 its
    // lists, 2 the last sync (not "Never" once one has run), 3 the last error.
    ASSERT_TRUE(waitUntil([&] { return pane.accountList()->topLevelItemCount() == 1; }, 20000));
    const QTreeWidgetItem* row = pane.accountList()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("user@127.0.0.1:%1").arg(server.port()));
    EXPECT_EQ(row->text(1), QStringLiteral("Server tasks"));
    EXPECT_NE(row->text(2), QStringLiteral("Never"));
    EXPECT_TRUE(pane.syncButton()->isEnabled());

    // Sync now: the row shows the server that went away.
    server.kill();
    pane.syncButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            return pane.accountList()->topLevelItemCount() == 1 &&
                   pane.accountList()->topLevelItem(0)->text(3).contains(u"Could not reach");
        },
        20000));
    // Saves a picture of the pane only when TARVO_SCREENSHOTS names a folder.
    if (qEnvironmentVariableIsSet("TARVO_SCREENSHOTS"))
        pane.grab().save(qEnvironmentVariable("TARVO_SCREENSHOTS") +
                         QStringLiteral("/accounts.png"));

    // Remove acts on the selected row, so one is chosen first.
    pane.accountList()->setCurrentItem(pane.accountList()->topLevelItem(0));
    pane.removeButton()->click();
    auto* box = pane.findChild<QMessageBox*>();
    ASSERT_TRUE(box);
    // The box's check box is ticked before the accepting button is clicked; with it ticked, the
    // list folder is expected to stay.
    box->checkBox()->setChecked(true);
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::AcceptRole)
            button->click();
    }
    ASSERT_TRUE(waitUntil([&] { return pane.accountList()->topLevelItemCount() == 0; }, 20000));
    // The tasks were kept: the list folder is still there.
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}
