// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PreferencePane.h"

#include <QWidget>

class QComboBox;

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
class List;
} // namespace tarvo

namespace tarvo::app::preferences {

class ShortcutRecorder;

// The Tasks pane: the quick-entry shortcut and the list that receives new tasks.
class TasksPreferencesViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    TasksPreferencesViewController(CalendarIO& calendarIO, brax::UserDefaults& defaults,
                                   QWidget* parent = nullptr);

    QString preferencePaneIdentifier() const override { return QStringLiteral("tasks"); }
    QString preferencePaneTitle() const override;
    QIcon toolbarItemIcon() const override;
    QWidget* paneView() override { return this; }

    ShortcutRecorder* shortcutView() const { return m_shortcutView; }
    QComboBox* defaultListPopup() const { return m_defaultListPopup; }

    // Fills the pop-up with the engine's lists, in their order, and selects the default list
    // chosen from the stored identifier and title.
    void fillDefaultListPopup();
    // Makes `list` the default list and stores its identifier ("" when it has none) and title.
    static void selectDefaultList(List* list, CalendarIO& calendarIO, brax::UserDefaults& defaults);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CalendarIO& m_calendarIO;
    brax::UserDefaults& m_userDefaults;
    ShortcutRecorder* m_shortcutView = nullptr;
    QComboBox* m_defaultListPopup = nullptr;
};

} // namespace tarvo::app::preferences
