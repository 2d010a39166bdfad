// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneralPreferencesViewController.h"

#include "ShortcutRecorder.h"
#include "Tarvo/App/Defaults.h"
#include "Tarvo/StatusItem/StoreChoice.h"

#include <BraxCore/UserDefaults.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvo::app::preferences {

GeneralPreferencesViewController::GeneralPreferencesViewController(brax::UserDefaults& defaults,
                                                                   QString tasksLocation,
                                                                   QWidget* parent)
    : QWidget(parent)
    , m_userDefaults(defaults) {
    setObjectName(QStringLiteral("GeneralPreferencesViewController"));
    // The recorder is given the key kGlobalShortcut and the defaults store, so it handles the
    // shortcut's value itself; the pane only places it.
    m_shortcutView = new ShortcutRecorder(kGlobalShortcut, defaults, this);
    m_shortcutView->setShortcutName(
        tr("Shortcut to show Tarvo", "Accessible name of the global shortcut recorder"));

    m_launchAtLogin = new QCheckBox(tr("Start Tarvo when you log in", "Launch at login"), this);
    m_launchAtLogin->setObjectName(QStringLiteral("LaunchAtLogin"));
    // Each check box starts from the stored value and writes back on every toggle, so a change is
    // stored at once, with no Apply step.
    m_launchAtLogin->setChecked(defaults.boolValue(kLaunchAtLogin));
    connect(m_launchAtLogin, &QCheckBox::toggled, this,
            [this](bool checked) { m_userDefaults.set(kLaunchAtLogin, checked); });

    // "DefaultTheme": 0 follows the desktop, 1 is dark, 2 is light.
    auto* appearance = new QComboBox(this);
    appearance->setObjectName(QStringLiteral("Appearance"));
    // Item data holds the stored value, not the position. The list order is System, Light, Dark,
    // but the values are 0, 2, 1, so a stored 1 selects index 2.
    appearance->addItem(tr("System", "Appearance"), 0);
    appearance->addItem(tr("Light", "Appearance"), 2);
    appearance->addItem(tr("Dark", "Appearance"), 1);
    // findData returns -1 for a stored value other than 0, 1 or 2, and std::max turns that into
    // index 0, System.
    appearance->setCurrentIndex(std::max(0, appearance->findData(defaults.integer(kDefaultTheme))));
    // activated is emitted only on the user's choice, not for setCurrentIndex above, so building
    // the pane writes nothing.
    connect(appearance, &QComboBox::activated, this, [this, appearance](int index) {
        m_userDefaults.set(kDefaultTheme, appearance->itemData(index).toInt());
    });

    m_showCounts = new QCheckBox(tr("Show counts in the tray icon", "Tray badge"), this);
    m_showCounts->setObjectName(QStringLiteral("ShowTaskCountStatusItem"));
    m_showCounts->setChecked(defaults.boolValue(kShowTaskCountStatusItem));
    m_showCounts->setToolTip(
        tr("The number of open tasks and of overdue ones instead of Tarvo's icon", "Tooltip"));
    connect(m_showCounts, &QCheckBox::toggled, this,
            [this](bool checked) { m_userDefaults.set(kShowTaskCountStatusItem, checked); });

    auto* location = new QLabel(QDir::toNativeSeparators(tasksLocation), this);
    location->setObjectName(QStringLiteral("TasksLocation"));
    location->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* openFolder = new QPushButton(tr("Open Folder", "Open the tasks folder"), this);
    connect(openFolder, &QPushButton::clicked, this,
            [tasksLocation] { QDesktopServices::openUrl(QUrl::fromLocalFile(tasksLocation)); });
    auto* locationRow = new QVBoxLayout;
    locationRow->addWidget(location);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(openFolder);
    buttonRow->addStretch(1);
    locationRow->addLayout(buttonRow);

    // Where the tasks live: read when Tarvo starts, so a change waits for the next start.
    const QString settingKey = kEventStoreBackend;
    // Only the value StoreChoice::eds, after trimming spaces, selects the shared store. An empty,
    // missing or other value selects the folder.
    const bool usesShared =
        defaults.string(settingKey).trimmed() == QLatin1String(StoreChoice::eds);
    auto* inFolder = new QRadioButton(tr("In a folder on this computer", "Tasks place"), this);
    inFolder->setObjectName(QStringLiteral("LocalStore"));
    auto* inShared = new QRadioButton(
        tr("In the desktop's shared task store (Evolution Data Server)", "Tasks place"), this);
    inShared->setObjectName(QStringLiteral("SharedStore"));
    (usesShared ? inShared : inFolder)->setChecked(true);
    auto* restartNote = new QLabel(
        tr("Tarvo uses the new place when it starts again.", "Tasks place change note"), this);
    restartNote->setWordWrap(true);
    restartNote->setEnabled(false);
    restartNote->hide();
    // Only the shared button is connected. The two buttons share a parent and are auto-exclusive,
    // so any change of choice toggles this one, and the handler writes eds or local to match.
    connect(inShared, &QRadioButton::toggled, this, [this, settingKey, restartNote](bool shared) {
        m_userDefaults.set(settingKey,
                           QString::fromLatin1(shared ? StoreChoice::eds : StoreChoice::local));
        // Once a change is made, the note stays shown, even if the user switches back to the
        // starting choice.
        restartNote->show();
    });

    auto* note = new QLabel(tr("One iCalendar file per task, one folder per list: todoman, khal "
                               "and vdirsyncer can share them.",
                               "Tasks location note"),
                            this);
    note->setWordWrap(true);
    note->setEnabled(false);

    auto* form = new QFormLayout(this);
    form->setContentsMargins(20, 20, 20, 20);
    form->setVerticalSpacing(12);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Show Tarvo:", "Global shortcut label"), m_shortcutView);
    // Rows with an empty label put their widget in the field column, under the labelled row above.
    form->addRow(QString(), m_launchAtLogin);
    form->addRow(tr("Appearance:", "Appearance label"), appearance);
    form->addRow(QString(), m_showCounts);
    form->addRow(tr("Tasks live:", "Tasks place label"), inFolder);
    form->addRow(QString(), inShared);
    form->addRow(QString(), restartNote);
    form->addRow(tr("The folder:", "Tasks location label"), locationRow);
    form->addRow(QString(), note);
    setMinimumWidth(520);
}

QString GeneralPreferencesViewController::preferencePaneTitle() const {
    return tr("General", "Preference pane title");
}

QIcon GeneralPreferencesViewController::toolbarItemIcon() const {
    // The desktop theme's icon when the theme has one, otherwise the style's computer icon.
    return QIcon::fromTheme(QStringLiteral("preferences-system"),
                            style()->standardIcon(QStyle::SP_ComputerIcon));
}

} // namespace tarvo::app::preferences
