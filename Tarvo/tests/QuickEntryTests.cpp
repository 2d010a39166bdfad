// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTree.h"

#include <Tarvo/QuickEntry/KairosParsePanel.h>
#include <Tarvo/QuickEntry/KairosParseViewController.h>
#include <Tarvo/QuickEntry/QuickTaskViewController.h>
#include <Tarvo/StatusItem/QuickTaskPanel.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>
#include <BraxUI/Colors.h>

#include <TempHome.h>

#include <QDir>
#include <QLabel>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using tarvo::KairosParseItem;
using tarvo::app::KairosParsePanel;
using tarvo::app::KairosParseViewController;
using tarvo::app::KairosParseViewControllerDelegate;
using tarvo::app::QuickTaskViewController;
using Highlight = QuickTaskViewController::Highlight;

namespace {

// Keeps every chosen item in call order, so tests can count choices and read each one's title.
struct RecordingDelegate : KairosParseViewControllerDelegate {
    std::vector<KairosParseItem> chosen;
    void didSelectKairosItem(const KairosParseItem& item) override { chosen.push_back(item); }
};

// Item i is titled "Call mum i" and due on 11+i March at 17:00, so the rows can be told apart by
// title; all of them share one date phrase.
std::vector<KairosParseItem> suggestions(int count) {
    std::vector<KairosParseItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("Call mum %1").arg(i),
                           QDateTime(QDate(2027, 3, 11 + i), QTime(17, 0)),
                           QStringLiteral("tomorrow 5pm"));
    return items;
}

// A window with a text field away from its top-left corner.
struct FieldWindow {
    // The field is added to this window's layout, which takes ownership of it, so destroying the
    // window also deletes the field.
    QWidget window;
    QLineEdit* field = new QLineEdit;
    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        // The margins move the field 30 pixels right and 20 down inside the window, so a panel
        // placed from local rather than global coordinates would show up as wrong.
        layout->setContentsMargins(30, 20, 40, 60);
        layout->addWidget(field);
        window.setGeometry(100, 100, 400, 120);
        window.show();
        // The window must be on screen before any test maps the field to global coordinates or
        // sends it input.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(KairosParsePanel, hangsOnePixelBelowTheViewAsWideAsItAndAsTallAsItsRows) {
    FieldWindow host;
    // The field is the panel's associated view. The QPointer tells when the panel has deleted
    // itself, since nothing else in the test owns it.
    auto* panel = new KairosParsePanel(host.field);
    QPointer<KairosParsePanel> guard(panel);
    auto* controller = new KairosParseViewController;
    panel->setContentViewController(controller);

    controller->setItems(suggestions(3));
    ASSERT_TRUE(panel->isVisible());
    // The panel's top-left must sit one pixel below the field's global bottom-left corner,
    // whatever the window's margins.
    const QPoint fieldBottomLeft = host.field->mapToGlobal(QPoint(0, host.field->height()));
    EXPECT_EQ(panel->geometry().topLeft(), fieldBottomLeft + QPoint(0, 1));
    EXPECT_EQ(panel->width(), host.field->width());
    const int rowHeight = controller->tableView()->sizeHintForRow(0);
    EXPECT_GT(rowHeight, 0);
    // The height is the rows alone, with no frame: three rows give three times the first row's
    // size hint, and one row gives one.
    EXPECT_EQ(panel->height(), 3 * rowHeight);

    controller->setItems(suggestions(1));
    EXPECT_EQ(panel->height(), rowHeight);
    controller->setItems({});
    EXPECT_FALSE(panel->isVisible()) << "no suggestions, no popup";

    // A view that is not on screen: the panel stays where it was.
    controller->setItems(suggestions(2));
    // The geometry is saved while the field is still visible. Placing the panel again after the
    // field is hidden must leave it unchanged.
    const QRect before = panel->geometry();
    host.field->hide();
    panel->placeBelowAssociatedView(50);
    EXPECT_EQ(panel->geometry(), before);

    // Without a view the panel goes away.
    panel->setAssociatedView(nullptr);
    panel->placeBelowAssociatedView(50);
    EXPECT_FALSE(panel->isVisible());

    // Closing releases it.
    panel->close();
    // Closing deletes the panel, not just hides it; the deletion may come later, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

TEST(KairosParseViewController, clickOrReturnChoosesTheRowAndEscapeCloses) {
    FieldWindow host;
    auto* panel = new KairosParsePanel(host.field);
    QPointer<KairosParsePanel> guard(panel);
    auto* controller = new KairosParseViewController;
    panel->setContentViewController(controller);
    RecordingDelegate delegate;
    controller->setDelegate(&delegate);
    controller->setItems(suggestions(3));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));

    QListView* table = controller->tableView();
    const QRect second = table->visualRect(table->model()->index(1, 0));
    // The click goes to the centre of row 1 in viewport coordinates. It chooses at once and also
    // leaves that row selected, which the moves below start from.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(delegate.chosen.size(), 1u);
    EXPECT_EQ(delegate.chosen[0].title(), QStringLiteral("Call mum 1"));

    // A text field that keeps the keyboard steers the list.
    EXPECT_TRUE(controller->moveSelection(+1));
    // The selection moves from row 1 to row 2, and choosing it reports "Call mum 2". A further
    // move fails rather than wrapping to the top.
    EXPECT_TRUE(controller->chooseSelectedItem());
    ASSERT_EQ(delegate.chosen.size(), 2u);
    EXPECT_EQ(delegate.chosen[1].title(), QStringLiteral("Call mum 2"));
    EXPECT_FALSE(controller->moveSelection(+1)) << "already on the last row";

    // Escape sent to the controller closes the whole panel, which then deletes itself.
    QTest::keyClick(controller, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

// The quick-entry view over a real local store in a temporary folder, a real mirror and an
// engine over both, shown in its own window. Lists "Groceries" and "Home Stuff" exist.
class QuickTaskViewTest : public ::testing::Test {
protected:
    // wednesday is declared before home, so it exists when the clock is pinned to it. The data
    // folder is made before the store opens it, and the container loads its stores before the
    // engine gets its view context.
    QuickTaskViewTest() {
        QDir().mkpath(home.dataHome() + "/Reminders");
        store = std::make_shared<tarvo::LocalEventStore>(home.dataHome() + "/Reminders");
        container = std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                                tarvo::TarvoModel::shared());
        container->setStoreFilePath(home.dataHome() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        engine = std::make_unique<tarvo::CalendarIO>(store);
        engine->setManagedContext(&container->viewContext());
        defaults = std::make_unique<brax::UserDefaults>(home.configHome() + "/settings.ini");
        brax::Clock::setNow(wednesday);
    }
    // The view holds references to the engine and the defaults, so it is released explicitly
    // before the clock is reset and before any member is destroyed.
    ~QuickTaskViewTest() override {
        view.reset();
        brax::Clock::reset();
    }

    // Lists are made through the engine, so they reach both the store and the mirror.
    void makeLists() {
        engine->createList(QStringLiteral("Groceries"));
        engine->createList(QStringLiteral("Home Stuff"));
    }

    void show() {
        // The save callback, presentError and closePanel only count and collect here, so tests can
        // tell a saved and closed entry from a failed one.
        view = std::make_unique<QuickTaskViewController>(*engine, *defaults, [this] { ++saves; });
        view->presentError = [this](const QString& message) { errors << message; };
        view->closePanel = [this] { ++closes; };
        view->show();
        // Key clicks need the window shown and exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void type(const QString& text) {
        // Clearing first means each call replaces the previous line, with the new text arriving as
        // real key presses.
        view->editField()->clear();
        QTest::keyClicks(view->editField(), text);
    }

    std::vector<tarvo::Task*> tasks() {
        std::vector<tarvo::Task*> found;
        bool done = false;
        // fetch answers through a callback, so the method waits up to 5 seconds for it. On a
        // timeout it returns an empty list after recording the failure.
        engine->fetch(std::nullopt, false, [&](const std::vector<tarvo::Task*>& fetched) {
            found = fetched;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return found;
    }

    // Wednesday 10 March 2027, 09:00.
    const QDateTime wednesday{QDate(2027, 3, 10), QTime(9, 0)};
    TempHome home;
    std::shared_ptr<tarvo::LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<tarvo::CalendarIO> engine;
    std::unique_ptr<brax::UserDefaults> defaults;
    std::unique_ptr<QuickTaskViewController> view;
    // Counters and messages filled only by the callbacks that show() installs.
    int saves = 0;
    int closes = 0;
    QStringList errors;
};

TEST_F(QuickTaskViewTest, colouringFollowsTheTypedLineAndItsPreview) {
    makeLists();
    show();
    const QString line = QStringLiteral("Buy milk tomorrow 5pm #groceries !!");
    type(line);
    using Range = QuickTaskViewController::ColouredRange;
    EXPECT_EQ(view->colouredRanges(),
              (std::vector<Range>{{{9, 12}, Highlight::date}, {{22, 10}, Highlight::list}}));
    EXPECT_EQ(view->editField()->text(), line) << "the typed characters are unchanged";
    const QDateTime tomorrow5pm(QDate(2027, 3, 11), QTime(17, 0));
    EXPECT_EQ(view->dateField()->text(),
              QStringLiteral(" \u2014 ") + QuickTaskViewController::formattedDate(tomorrow5pm));

    // Removing the date empties the preview at once.
    view->editField()->setText(QStringLiteral("Buy milk #groceries"));
    EXPECT_TRUE(view->dateField()->text().isEmpty());
    EXPECT_EQ(view->colouredRanges(), (std::vector<Range>{{{9, 10}, Highlight::list}}));

    // A date phrase typed twice is coloured where the parser took it: the last one.
    type(QStringLiteral("friday: plan friday"));
    // In "friday: plan friday" the parser takes the second "friday", which starts at 13 and runs 6
    // characters, and only that one is coloured.
    EXPECT_EQ(view->colouredRanges(), (std::vector<Range>{{{13, 6}, Highlight::date}}));

    // A repeating date shows its rule in words.
    type(QStringLiteral("Put the bins out every monday"));
    EXPECT_TRUE(view->dateField()->text().endsWith(QStringLiteral("\u21BB every week on Monday")))
        << view->dateField()->text().toStdString();
}

// The list named in the line shows in that list's colour, made readable on the panel in the
// light and the dark appearance alike (a dark blue list on a dark panel is lightened).
TEST_F(QuickTaskViewTest, theNamedListShowsInItsOwnReadableColour) {
    makeLists();
    const QColor darkBlue(0x1f, 0x3a, 0x93);
    for (tarvo::List* list : engine->lists()) {
        if (list->title() == QStringLiteral("Groceries")) {
            // Groceries gets the same dark blue as darkBlue and is saved before show(), since the
            // view reloads lists when it is shown.
            list->setColor(tarvo::Color::fromRgb({0x1f, 0x3a, 0x93}));
            engine->save(list);
        }
    }
    show();
    type(QStringLiteral("Buy milk #groceries"));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The appearance is set on the whole window, and the field's own Window colour is read
        // back as the background the highlight must stand on.
        view->window()->setPalette(brax::ui::appearancePalette(dark));
        const QColor window = view->editField()->palette().color(QPalette::Window);
        const QColor list = view->highlightColour(Highlight::list);
        // 4.5:1 is the WCAG contrast floor for normal text. The hue must stay within 12 degrees of
        // the list's own, so the colour is lightened or darkened but keeps its hue; the date
        // colour is held to the same contrast.
        EXPECT_GE(brax::ui::contrastRatio(list, window), 4.5);
        EXPECT_NEAR(list.hsvHue(), darkBlue.hsvHue(), 12);
        EXPECT_GE(brax::ui::contrastRatio(view->highlightColour(Highlight::date), window), 4.5);
    }
}

TEST_F(QuickTaskViewTest, everyControlOfThePanelHasARoleAndAName) {
    // The panel takes the controller as its content, so the controller is created with new and not
    // deleted here.
    auto* content = new QuickTaskViewController(*engine, *defaults, [] {});
    tarvo::app::QuickTaskPanel panel(content);
    panel.show();
    // Text is typed first, so the field and the preview hold something while the controls are
    // checked.
    QTest::keyClicks(content->editField(), QStringLiteral("Call mum tomorrow"));
    EXPECT_EQ(unnamedControls(&panel), QStringList());
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(content->editField());
    EXPECT_EQ(field->text(QAccessible::Name), "New task");
    EXPECT_FALSE(field->text(QAccessible::Description).isEmpty());
}

TEST_F(QuickTaskViewTest, returnCreatesTheTaskAndClosesTheBlankLineDoesNothing) {
    makeLists();
    show();
    type(QStringLiteral("   "));
    QTest::keyClick(view->editField(), Qt::Key_Return);
    // A line of spaces neither closes the panel nor creates a task.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(tasks().empty());

    type(QStringLiteral("Buy milk tomorrow 5pm #groceries !!"));
    QTest::keyClick(view->editField(), Qt::Key_Return);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(errors.isEmpty());
    // After a save both the field and the date preview are cleared, ready for the next entry.
    EXPECT_TRUE(view->editField()->text().isEmpty());
    EXPECT_TRUE(view->dateField()->text().isEmpty());
    const auto created = tasks();
    ASSERT_EQ(created.size(), 1u);
    tarvo::Task* task = created.front();
    EXPECT_EQ(task->title(), QStringLiteral("Buy milk"));
    EXPECT_EQ(task->reminder().calendar().title(), QStringLiteral("Groceries"));
    EXPECT_TRUE(task->flagged());
    EXPECT_EQ(task->priority(), 0);
    // Passes whether the notes are absent or present but empty.
    EXPECT_FALSE(task->notes().has_value() && !task->notes()->isEmpty());
    EXPECT_EQ(task->dueDate(), QDateTime(QDate(2027, 3, 11), QTime(17, 0)));
}

TEST_F(QuickTaskViewTest, aFailedCreationIsShownAndTheTextKept) {
    // Without any list, creation fails. The error is shown once, nothing is saved or closed, and
    // the typed text stays for another try.
    show(); // no list to add to
    type(QStringLiteral("Call mum friday"));
    QTest::keyClick(view->editField(), Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(view->editField()->text(), QStringLiteral("Call mum friday"));
}

TEST_F(QuickTaskViewTest, listsAreReloadedOnEveryShowing) {
    show();
    EXPECT_TRUE(view->lists().empty());
    view->hide();
    makeLists();
    // Lists made while the view was hidden appear when it is shown again.
    view->show();
    EXPECT_EQ(view->lists().size(), 2u);
    // "{home stuff}" matches "Home Stuff" regardless of case, including the space inside the
    // braces.
    type(QStringLiteral("Paint {home stuff}"));
    ASSERT_TRUE(view->taskDescription());
    ASSERT_NE(view->taskDescription()->list, nullptr);
    EXPECT_EQ(view->taskDescription()->list->title(), QStringLiteral("Home Stuff"));
}

} // namespace
