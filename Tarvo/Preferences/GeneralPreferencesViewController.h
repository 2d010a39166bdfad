// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PreferencePane.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace brax {
class UserDefaults;
}

namespace tarvo::app::preferences {

class ShortcutRecorder;

// The General pane: the shortcut that opens the main panel, starting at login, the appearance,
// the counts in the tray icon, and where the tasks are kept.
class GeneralPreferencesViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    // `tasksLocation` is the folder that holds the reminders.
    GeneralPreferencesViewController(brax::UserDefaults& defaults, QString tasksLocation,
                                     QWidget* parent = nullptr);

    QString preferencePaneIdentifier() const override { return QStringLiteral("general"); }
    QString preferencePaneTitle() const override;
    QIcon toolbarItemIcon() const override;
    QWidget* paneView() override { return this; }

    ShortcutRecorder* shortcutView() const { return m_shortcutView; }
    QCheckBox* launchAtLoginBox() const { return m_launchAtLogin; }
    QCheckBox* showCountsBox() const { return m_showCounts; }

private:
    brax::UserDefaults& m_userDefaults;
    ShortcutRecorder* m_shortcutView = nullptr;
    QCheckBox* m_launchAtLogin = nullptr;
    QCheckBox* m_showCounts = nullptr;
};

} // namespace tarvo::app::preferences
