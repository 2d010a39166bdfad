// SPDX-License-Identifier: GPL-3.0-or-later
#include "TasksPreferencesViewController.h"

#include "ShortcutRecorder.h"
#include "Tarvo/App/Defaults.h"
#include "Tarvo/TaskList/RowColors.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxUI/ImageExtensions.h>

#include <BraxCore/UserDefaults.h>

#include <QComboBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

// Lets a List* ride in a combo-box item's QVariant data, which the activated handler reads back
// with value<List*>().
Q_DECLARE_METATYPE(tarvo::List*)

// Resources of a static library are registered by hand, outside any namespace.
static void initPreferencesResources() {
    // Q_INIT_RESOURCE expands to a call of a global function, so it must not be expanded inside
    // the tarvo namespace.
    Q_INIT_RESOURCE(preferences);
}

namespace tarvo::app::preferences {

TasksPreferencesViewController::TasksPreferencesViewController(CalendarIO& calendarIO,
                                                               brax::UserDefaults& defaults,
                                                               QWidget* parent)
    : QWidget(parent)
    , m_calendarIO(calendarIO)
    , m_userDefaults(defaults) {
    // Registers the resources before anything loads from them, such as
    // ":/tarvo/TasksPreferences.svg" in toolbarItemIcon(). Each construction calls it again.
    initPreferencesResources();
    setObjectName(QStringLiteral("TasksPreferencesViewController"));
    // The recorder reads and writes the kQuickTaskShortcut key through the same defaults object
    // this pane uses for the default list.
    m_shortcutView = new ShortcutRecorder(kQuickTaskShortcut, defaults, this);
    m_shortcutView->setShortcutName(
        tr("Quick entry shortcut", "Accessible name of the quick entry shortcut recorder"));
    m_defaultListPopup = new QComboBox(this);
    m_defaultListPopup->setObjectName(QStringLiteral("DefaultListPopup"));
    m_defaultListPopup->setIconSize(QSize(10, 10));
    // activated fires only on a user's choice, not on setCurrentIndex, so refilling the pop-up
    // never writes the defaults.
    connect(m_defaultListPopup, &QComboBox::activated, this, [this](int index) {
        selectDefaultList(m_defaultListPopup->itemData(index).value<List*>(), m_calendarIO,
                          m_userDefaults);
    });

    auto* note = new QLabel(tr("Quick entry turns one typed line into a task; the list for new "
                               "tasks receives tasks that name no list.",
                               "Tasks pane note"),
                            this);
    note->setWordWrap(true);
    // A disabled label is painted in the palette's greyed text colour, so the note reads as
    // secondary text.
    note->setEnabled(false);

    auto* form = new QFormLayout(this);
    form->setContentsMargins(20, 20, 20, 20);
    form->setVerticalSpacing(12);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Quick entry:", "Quick entry shortcut label"), m_shortcutView);
    form->addRow(tr("New tasks go to:", "Default list label"), m_defaultListPopup);
    form->addRow(QString(), note);
    setMinimumWidth(520);
    // Fills once so the pane has content before it is first shown; showEvent refills it on every
    // later show.
    fillDefaultListPopup();
}

QString TasksPreferencesViewController::preferencePaneTitle() const {
    return tr("Tasks", "Preference pane title");
}

QIcon TasksPreferencesViewController::toolbarItemIcon() const {
    return QIcon(QStringLiteral(":/tarvo/TasksPreferences.svg"));
}

void TasksPreferencesViewController::showEvent(QShowEvent* event) {
    // Lists may have come, gone or changed since the pane was last shown.
    fillDefaultListPopup();
    QWidget::showEvent(event);
}

void TasksPreferencesViewController::fillDefaultListPopup() {
    // Clearing drops the old items together with their List* data and leaves the current index at
    // -1 until the end of this method.
    m_defaultListPopup->clear();
    const qreal ratio = devicePixelRatioF();
    for (List* list : m_calendarIO.lists()) {
        QPixmap circle =
            QPixmap::fromImage(brax::ui::makeCircle(listColor(*list, palette()), 10, ratio));
        m_defaultListPopup->addItem(QIcon(circle), list->title(), QVariant::fromValue(list));
    }
    // Tells a key that holds no value (nullopt) apart from any stored string, so setDefaultList
    // receives "absent" rather than a converted empty value.
    const auto stored = [this](const QString& key) -> std::optional<QString> {
        if (!m_userDefaults.value(key).isValid())
            return std::nullopt;
        return m_userDefaults.string(key);
    };
    List* list = m_calendarIO.setDefaultList(stored(kDefaultListId), stored(kDefaultListTitle));
    // Nothing stored, or nothing that matches: show the list that receives new tasks anyway.
    if (!list)
        list = m_calendarIO.defaultList();
    // The item is found by title: when two lists share a title, the first one in the pop-up is
    // selected. -1 leaves nothing selected.
    m_defaultListPopup->setCurrentIndex(list ? m_defaultListPopup->findText(list->title()) : -1);
}

void TasksPreferencesViewController::selectDefaultList(List* list, CalendarIO& calendarIO,
                                                       brax::UserDefaults& defaults) {
    // An item without list data changes nothing, and the stored keys stay as they were.
    if (!list)
        return;
    // The engine is updated first, then both keys are written, so the next fillDefaultListPopup
    // can find the same list again by identifier or by title.
    calendarIO.setDefaultList(list->calendarId(), list->title());
    defaults.set(kDefaultListId, list->calendarId());
    defaults.set(kDefaultListTitle, list->title());
}

} // namespace tarvo::app::preferences
