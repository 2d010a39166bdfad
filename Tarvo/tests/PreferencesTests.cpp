// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window and its panes on the offscreen platform: the word for preferences by
// language, the shortcut recorder's chords, the default-list pop-up over a real local store,
// the About texts, and the window's pane switching.
#include "AccessibleTree.h"
#include "TaskListFixture.h"

#include <Tarvo/Preferences/AboutInfo.h>
#include <Tarvo/Preferences/AboutPreferencesViewController.h>
#include <Tarvo/Preferences/GeneralPreferencesViewController.h>
#include <Tarvo/Preferences/Localization.h>
#include <Tarvo/Preferences/PreferencesWindow.h>
#include <Tarvo/Preferences/PreferencesWindowController.h>
#include <Tarvo/Preferences/ShortcutRecorder.h>
#include <Tarvo/Preferences/TasksPreferencesViewController.h>
#include <Tarvo/Preferences/UserInteractionPausableWindow.h>

#include <WaitUntil.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace tarvo::app::preferences;

namespace {

// The cases include a region given separately from the tag ("es-MX" with "419"), a script with no
// region ("zh-Hant"), an underscore tag ("nb_NO"), and an unknown or empty language, which both
// fall back to English.
TEST(LocalizationTest, FindsTheWordByLanguageAndRegion) {
    struct Case {
        const char* language;
        const char* region;
        const char* word;
    };
    const Case cases[] = {
        {"de-DE", "DE", "Einstellungen"}, {"fr-CA", "CA", "Préférences"},
        {"pt-BR", "BR", "Preferências"},  {"es-MX", "419", "Preferencias"},
        {"zh-Hant-HK", "HK", "偏好設定"}, {"zh-Hant", "", "偏好設定"},
        {"zh-Hans-SG", "SG", "偏好设置"}, {"nb_NO", "NO", "Innstillinger"},
        {"ja", "", "環境設定"},           {"en-US", "US", "Preferences"},
        {"tlh", "", "Preferences"},       {"", "", "Preferences"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::text(Localization::Text::preferences, c.language, c.region),
                  QString::fromUtf8(c.word))
            << c.language;
    }
    // The ellipsis form adds "…" to the same localized word. Here the German word is found for
    // "de" with region "AT".
    EXPECT_EQ(Localization::text(Localization::Text::preferencesEllipsis, "de", "AT"),
              QStringLiteral("Einstellungen…"));
}

// An empty problemWith means accepted. A chord needs a modifier other than Shift, unless it is a
// function key. A bare key, Shift with a key, a chord of modifiers alone and a sequence of two
// chords are all refused. The empty sequence is accepted.
TEST(ShortcutRecorderTest, AcceptsOnlyChordsAGlobalShortcutCanUse) {
    const QKeySequence accepted[] = {
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
        QKeySequence(Qt::ALT | Qt::Key_Space),
        QKeySequence(Qt::META | Qt::Key_T),
        QKeySequence(Qt::Key_F5),
        QKeySequence(Qt::CTRL | Qt::Key_F5),
        QKeySequence(),
    };
    for (const QKeySequence& chord : accepted)
        EXPECT_TRUE(ShortcutRecorder::problemWith(chord).isEmpty())
            << chord.toString().toStdString();
    const QKeySequence refused[] = {
        QKeySequence(Qt::Key_T),
        QKeySequence(Qt::SHIFT | Qt::Key_T),
        QKeySequence(Qt::Key_Space),
        QKeySequence(Qt::Key_Escape),
        QKeySequence(Qt::CTRL | Qt::Key_Control),
        QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Alt),
        QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B),
    };
    for (const QKeySequence& chord : refused)
        EXPECT_FALSE(ShortcutRecorder::problemWith(chord).isEmpty())
            << chord.toString().toStdString();
}

TEST(ShortcutRecorderTest, RecordsIntoItsKeyAndKeepsTheOldShortcutOnARefusal) {
    TempHome home;
    brax::UserDefaults defaults(home.configHome() + "/settings.ini");
    ShortcutRecorder recorder(QStringLiteral("GlobalShortcut"), defaults);

    // A recorded chord is stored as its portable text, "Ctrl+Alt+T".
    EXPECT_TRUE(recorder.record(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)));
    EXPECT_EQ(defaults.string("GlobalShortcut"), QStringLiteral("Ctrl+Alt+T"));

    // A refused chord returns false, leaves both the stored setting and the editor at the old
    // shortcut, and sets a message that explains why.
    EXPECT_FALSE(recorder.record(QKeySequence(Qt::Key_T)));
    EXPECT_EQ(defaults.string("GlobalShortcut"), QStringLiteral("Ctrl+Alt+T"));
    EXPECT_FALSE(recorder.message().isEmpty());
    EXPECT_EQ(recorder.editor()->keySequence(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));

    // Clearing removes the key altogether rather than storing an empty value, and drops any
    // message.
    recorder.clear();
    EXPECT_FALSE(defaults.contains("GlobalShortcut"));
    EXPECT_TRUE(recorder.message().isEmpty());
}

TEST(ShortcutRecorderTest, TypedKeysEndTheRecordingAtTheFirstChord) {
    TempHome home;
    brax::UserDefaults defaults(home.configHome() + "/settings.ini");
    ShortcutRecorder recorder(QStringLiteral("QuickTaskShortcut"), defaults);
    recorder.show();
    recorder.editor()->setFocus();
    QTest::keyClick(recorder.editor(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(defaults.string("QuickTaskShortcut"), QStringLiteral("Ctrl+Shift+Q"));
    // A second, bare key after the first chord must leave the stored chord as it was.
    QTest::keyClick(recorder.editor(), Qt::Key_W);
    EXPECT_EQ(defaults.string("QuickTaskShortcut"), QStringLiteral("Ctrl+Shift+Q"));
}

class TasksPaneTest : public TaskListFixture {
protected:
    QString selectedTitle(TasksPreferencesViewController& pane) {
        return pane.defaultListPopup()->currentText();
    }
};

// Two lists make the pop-up's order and its selection both meaningful.
TEST_F(TasksPaneTest, SelectsTheStoredListOrWhatTheEngineChooses) {
    makeList("Home");
    tarvo::List* work = makeList("Work");
    refresh();

    {
        // Nothing stored: the engine's own default list.
        TasksPreferencesViewController pane(*calendarIO, *defaults);
        QStringList titles;
        for (int i = 0; i < pane.defaultListPopup()->count(); ++i)
            titles << pane.defaultListPopup()->itemText(i);
        EXPECT_EQ(titles, QStringList({"Home", "Work"}));
        const tarvo::List* chosen = calendarIO->defaultList();
        EXPECT_EQ(selectedTitle(pane), chosen ? chosen->title() : QString());
        EXPECT_FALSE(pane.defaultListPopup()->itemIcon(0).isNull());
    }
    {
        // An identifier whose list has gone: the stored title decides.
        defaults->set("DefaultListId", "gone-calendar");
        defaults->set("DefaultListTitle", "Work");
        TasksPreferencesViewController pane(*calendarIO, *defaults);
        EXPECT_EQ(selectedTitle(pane), QStringLiteral("Work"));
        EXPECT_EQ(calendarIO->defaultList(), work);
    }
}

TEST_F(TasksPaneTest, ChoosingAListStoresItsIdentifierAndTitle) {
    makeList("Home");
    tarvo::List* work = makeList("Work");
    refresh();
    TasksPreferencesViewController pane(*calendarIO, *defaults);
    pane.defaultListPopup()->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt emits only for user choices. The
    // signal is emitted here to stand for the user's pick.
    emit pane.defaultListPopup()->activated(1);
    EXPECT_EQ(defaults->string("DefaultListId"), work->calendarId());
    EXPECT_FALSE(work->calendarId().isEmpty());
    EXPECT_EQ(defaults->string("DefaultListTitle"), QStringLiteral("Work"));
    EXPECT_EQ(calendarIO->defaultList(), work);

    // A list without a calendar identifier is stored as "".
    work->setCalendarId(QString());
    TasksPreferencesViewController::selectDefaultList(work, *calendarIO, *defaults);
    EXPECT_TRUE(defaults->contains("DefaultListId"));
    EXPECT_EQ(defaults->string("DefaultListId"), QString());
}

// The real window over a real store, as a keyboard and a screen reader use it.
class PreferencesKeyboardTest : public TaskListFixture {
protected:
    void open(bool desktopBindsShortcuts) {
        makeList("Home");
        refresh();
        // The flag says whether the desktop can bind global shortcuts; the recorders' behaviour
        // depends on it.
        controller = makePreferencesWindow(*calendarIO, *defaults, desktopBindsShortcuts);
        controller->show(QStringLiteral("general"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window()));
    }
    // Sends the key to whatever has focus, falling back to the window, then waits for any pane
    // animation to finish so the next step sees a settled pane.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : controller->window(), Qt::Key(key), modifiers);
        ASSERT_WAIT_UNTIL(!controller->isAnimating());
    }
    // Destroys the window before the fixture's own members go away.
    void TearDown() override { controller.reset(); }

    std::unique_ptr<PreferencesWindowController> controller;
};

TEST_F(PreferencesKeyboardTest, EveryPaneIsReachedByKeysNamedAndClosedByEscape) {
    open(true);
    auto* tasks = controller->window()->findChild<TasksPreferencesViewController*>();
    ASSERT_NE(tasks, nullptr);
    // The panes are in the order general, tasks, about. Ctrl+Tab and Ctrl+PageDown go forward and
    // wrap, so from about they go to general. Ctrl+PageUp and Ctrl+Shift+Backtab go back. Alt+A
    // picks a pane by its letter and Alt+2 by its place, tasks being second.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* pane;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "tasks"},
        {Qt::Key_PageDown, Qt::ControlModifier, "about"},
        {Qt::Key_PageDown, Qt::ControlModifier, "general"},
        {Qt::Key_PageUp, Qt::ControlModifier, "about"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "tasks"},
        {Qt::Key_A, Qt::AltModifier, "about"},
        {Qt::Key_2, Qt::AltModifier, "tasks"},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(controller->activePaneIdentifier(), QString::fromLatin1(step.pane)) << step.pane;
        // After every switch the window must have no controls without an accessible name.
        EXPECT_EQ(unnamedControls(controller->window()), QStringList()) << step.pane;
    }
    // The focus is on the pane's entry in the toolbar; Tab goes on into the pane: the shortcut,
    // then (past the clear button, off while there is no shortcut) the list for new tasks.
    auto* entry = qobject_cast<QToolButton*>(QApplication::focusWidget());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "Tasks");
    press(Qt::Key_Tab);
    EXPECT_TRUE(tasks->shortcutView()->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tasks->defaultListPopup());
    // Tab moves the focus out of the recorder; it must not be stored as a shortcut.
    EXPECT_EQ(defaults->string("QuickTaskShortcut"), QString()) << "Tab is not recorded";

    // Tab also stops on the toolbar's entries.
    QStringList stops;
    // Twelve presses, keeping the text of each tool button that gains focus along the way; About
    // must be among them.
    for (int i = 0; i < 12; ++i) {
        press(Qt::Key_Tab);
        if (auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget()))
            stops << button->text();
    }
    EXPECT_TRUE(stops.contains("About")) << stops.join(", ").toStdString();

    // Escape hides the window rather than only leaving the current field.
    press(Qt::Key_Escape);
    EXPECT_FALSE(controller->window()->isVisible());
}

TEST_F(PreferencesKeyboardTest, WithoutGlobalShortcutsTheRecordersShowTheCommandsToBind) {
    open(false);
    const auto recorders = controller->window()->findChildren<ShortcutRecorder*>();
    ASSERT_EQ(recorders.size(), 2);
    for (ShortcutRecorder* recorder : recorders) {
        // Each recorder's desktop command must end with the argument that toggles its own feature.
        const QString argument = recorder->settingsKey() == "GlobalShortcut"
                                     ? QStringLiteral(" --toggle-panel")
                                     : QStringLiteral(" --toggle-quick-entry");
        EXPECT_TRUE(recorder->desktopCommand().endsWith(argument))
            << recorder->desktopCommand().toStdString();
        // The editor is disabled, since the desktop cannot bind the key, and the copy button puts
        // the exact command on the clipboard.
        EXPECT_FALSE(recorder->editor()->isEnabled());
        recorder->copyButton()->click();
        EXPECT_EQ(QApplication::clipboard()->text(), recorder->desktopCommand());
    }
}

TEST(GeneralPaneTest, ControlsWriteTheirSettings) {
    TempHome home;
    brax::UserDefaults defaults(home.configHome() + "/settings.ini");
    // Stored as "eds" first, so SharedStore starts checked and checking LocalStore is a real
    // change, which must store "local".
    defaults.set("EventStoreBackend", "eds");
    GeneralPreferencesViewController pane(defaults, home.dataHome() + "/Reminders");
    auto* local = pane.findChild<QRadioButton*>("LocalStore");
    ASSERT_TRUE(local);
    EXPECT_TRUE(pane.findChild<QRadioButton*>("SharedStore")->isChecked());
    local->setChecked(true);
    EXPECT_EQ(defaults.string("EventStoreBackend"), QStringLiteral("local"));
    pane.launchAtLoginBox()->setChecked(true);
    EXPECT_TRUE(defaults.boolValue("LaunchAtLogin"));
    pane.showCountsBox()->setChecked(true);
    EXPECT_TRUE(defaults.boolValue("ShowTaskCountStatusItem"));
    auto* appearance = pane.findChild<QComboBox*>("Appearance");
    ASSERT_TRUE(appearance);
    EXPECT_EQ(appearance->currentText(), "System");
    // Shown names map to stored numbers: Dark is 1, Light is 2, System is 0. System comes last, so
    // the combo box ends on its starting choice.
    const std::pair<const char*, int> choices[] = {{"Dark", 1}, {"Light", 2}, {"System", 0}};
    for (const auto& [shown, stored] : choices) {
        const int index = appearance->findText(shown);
        appearance->setCurrentIndex(index);
        emit appearance->activated(index);
        EXPECT_EQ(defaults.integer("DefaultTheme"), stored) << shown;
    }
    EXPECT_EQ(pane.shortcutView()->settingsKey(), QStringLiteral("GlobalShortcut"));
}

TEST(AboutPaneTest, ShowsUnknownForWhatTheBuildDoesNotSay) {
    AboutInfo info;
    info.name = QStringLiteral("Tarvo");
    info.shortVersion = QStringLiteral("1.2.0");
    AboutPreferencesViewController pane(info);
    EXPECT_EQ(pane.appNameTextField()->text(), QStringLiteral("Tarvo"));
    EXPECT_EQ(pane.versionTextField()->text(), QStringLiteral("Version 1.2.0 (Unknown)"));
    EXPECT_EQ(pane.copyrightTextField()->text(), QString());

    // A name that was never set reads "Unknown".
    EXPECT_EQ(AboutInfo().nameText(), QStringLiteral("Unknown"));
    info.build = QStringLiteral("412");
    // versionText puts the short version in %1 and the build in %2.
    EXPECT_EQ(info.versionText("%1 (%2)"), QStringLiteral("1.2.0 (412)"));
}

TEST(AboutPaneTest, NamesTheLicenceAndShowsItsTextOnce) {
    AboutPreferencesViewController pane;
    EXPECT_TRUE(pane.licenseTextField()->text().contains(
        QStringLiteral("GNU General Public License, version 3 or later")));
    // The link and then a direct call both ask for the licence. Exactly one dialog named
    // "licenseWindow" must exist afterwards, so the second request reuses the first.
    emit pane.licenseTextField()->linkActivated(QStringLiteral("#license"));
    pane.showLicense();
    const auto windows = pane.findChildren<QDialog*>(QStringLiteral("licenseWindow"));
    ASSERT_EQ(windows.size(), 1);
    const auto* text = windows[0]->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Version 3, 29 June 2007")));
}

// A pane of a fixed size.
class SizedPane : public QWidget, public PreferencePane {
public:
    // Reports a fixed sizeHint, its identifier upper-cased as its title, no icon, and itself as
    // its view. The window's size then follows known numbers.
    SizedPane(QString id, QSize size)
        : m_id(std::move(id))
        , m_size(size) {}
    QString preferencePaneIdentifier() const override { return m_id; }
    QString preferencePaneTitle() const override { return m_id.toUpper(); }
    QIcon toolbarItemIcon() const override { return {}; }
    QWidget* paneView() override { return this; }
    QSize sizeHint() const override { return m_size; }

private:
    QString m_id;
    QSize m_size;
};

class PreferencesWindowTest : public ::testing::Test {
protected:
    // The panes are "tall", "short" and "wide", with "tall" first as the pane shown when nothing
    // else is chosen.
    std::unique_ptr<PreferencesWindowController> make(bool animated) {
        return std::make_unique<PreferencesWindowController>(
            std::vector<PreferencePane*>{new SizedPane("tall", {500, 420}),
                                         new SizedPane("short", {500, 160}),
                                         new SizedPane("wide", {640, 200})},
            PreferencesWindowController::Style::toolbarItems, animated, true, defaults);
    }
    // Triggers the toolbar action whose objectName equals the pane identifier; an unknown
    // identifier triggers nothing.
    void choose(PreferencesWindowController& controller, const QString& id) {
        for (QAction* action : controller.toolbar()->actions()) {
            if (action->objectName() == id)
                action->trigger();
        }
    }

    TempHome home;
    brax::UserDefaults defaults{home.configHome() + "/settings.ini"};
};

TEST_F(PreferencesWindowTest, SwitchingPanesKeepsTheTopEdgeAndFollowsThePaneSize) {
    // Both the animated and the direct switch must end in the same geometry.
    for (const bool animated : {false, true}) {
        auto controller = make(animated);
        controller->show();
        auto* window = controller->window();
        EXPECT_EQ(controller->activePaneIdentifier(), QStringLiteral("tall"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("TALL"));
        const QRect tall = window->geometry();

        choose(*controller, "short");
        EXPECT_TRUE(waitUntil([&] { return !controller->isAnimating(); }, 3000));
        const QRect shortFrame = window->geometry();
        EXPECT_EQ(shortFrame.top(), tall.top()) << "animated " << animated;
        EXPECT_EQ(shortFrame.left(), tall.left());
        // The window shrinks by exactly the panes' difference, 420 − 160 = 260, with the top and
        // left edges fixed, so only the bottom edge moves.
        EXPECT_EQ(tall.height() - shortFrame.height(), 420 - 160);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("SHORT"));
        // User interaction must be enabled again once the switch is over.
        EXPECT_TRUE(window->isUserInteractionEnabled());

        choose(*controller, "wide");
        EXPECT_TRUE(waitUntil([&] { return !controller->isAnimating(); }, 3000));
        EXPECT_EQ(window->geometry().top(), tall.top());
        // The width follows the new pane's width of 640 while the top edge stays put.
        EXPECT_EQ(window->width(), 640);
    }
}

TEST_F(PreferencesWindowTest, ShowKeepsThePaneOrOpensTheOneAskedFor) {
    auto controller = make(false);
    controller->show(QStringLiteral("short"));
    EXPECT_EQ(controller->activePaneIdentifier(), QStringLiteral("short"));
    // Showing with no identifier keeps the current pane, "short", rather than going back to the
    // first.
    controller->show();
    EXPECT_EQ(controller->activePaneIdentifier(), QStringLiteral("short"));
    // An unknown identifier falls back to the first pane, "tall".
    controller->show(QStringLiteral("no-such-pane"));
    EXPECT_EQ(controller->activePaneIdentifier(), QStringLiteral("tall"));
    EXPECT_FALSE(controller->toolbar()->isHidden());
}

TEST_F(PreferencesWindowTest, RemembersWhereTheWindowWas) {
    {
        auto controller = make(false);
        controller->show();
        controller->window()->move(40, 60);
        // Lets the move be handled before the first controller is destroyed at the end of this
        // block. The second controller must then find the position that was left.
        QCoreApplication::processEvents();
    }
    auto controller = make(false);
    controller->show();
    EXPECT_EQ(controller->window()->pos(), QPoint(40, 60));
}

TEST_F(PreferencesWindowTest, ASinglePaneHidesTheToolbarAndNamesTheApplication) {
    // With a single pane, the toolbar is hidden and the title ends with the localized word for
    // preferences in the default language.
    PreferencesWindowController controller({new SizedPane("only", {400, 300})},
                                           PreferencesWindowController::Style::toolbarItems, false,
                                           true, defaults);
    controller.show();
    EXPECT_TRUE(controller.toolbar()->isHidden());
    EXPECT_TRUE(controller.window()->windowTitle().endsWith(
        Localization::text(Localization::Text::preferences)));
}

} // namespace
