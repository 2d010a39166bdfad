// SPDX-License-Identifier: GPL-3.0-or-later
// A task row edited in place on the offscreen platform, over a real local store: each field
// reaching the task's file, Escape dropping the changes, a refused save putting the row back,
// and the due-date control with its calendar panel.
#include "TaskListFixture.h"

#include <Tarvo/TaskList/CustomExpandingDatePicker.h>
#include <Tarvo/TaskList/ExpandingDatePicker.h>
#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/MainViewModel.h>
#include <Tarvo/TaskList/MinimalistSegmentedControl.h>
#include <Tarvo/TaskList/PanelUndo.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>
#include <Tarvo/TaskList/TaskRowEditor.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using tarvo::app::CustomExpandingDatePicker;
using tarvo::app::ExpandingDatePicker;
using tarvo::app::ExpandingDatePickerPanel;
using tarvo::app::MainViewController;
using tarvo::app::TaskRowDelegate;
using tarvo::app::TaskRowEditor;

namespace {

QString fileOf(const tarvo::Task* task) {
    QFile file(task->reminder().storage().location);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Unfolded, so that long lines can be searched.
    return QString::fromUtf8(file.readAll()).replace("\r\n ", "").replace("\r\n", "\n");
}

class TaskRowTest : public TaskListFixture {
protected:
    void SetUp() override {
        task = makeTask("Buy milk", makeList("Home"));
        view = std::make_unique<MainViewController>(*calendarIO, *defaults);
        view->resize(380, 500);
        view->show();
        QApplication::setActiveWindow(view.get());
        // The rows may show from the engine's cache before the panel's own fetch has answered.
        ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 2 &&
                          !view->progressIndicator()->isVisible());
    }
    void TearDown() override { view.reset(); }

    TaskRowEditor* openEditor(bool dueDate = false) {
        auto* delegate = static_cast<TaskRowDelegate*>(view->tableView()->itemDelegate());
        view->tableView()->setFocus();
        delegate->setEditsDueDate(dueDate);
        view->tableView()->edit(view->tableModel()->index(1));
        delegate->setEditsDueDate(false);
        TaskRowEditor* editor = openedEditor();
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    // The editor on screen; closed ones linger until the event loop deletes them.
    TaskRowEditor* openedEditor() const {
        for (TaskRowEditor* editor : view->tableView()->findChildren<TaskRowEditor*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }
    void waitForEditorClosed() {
        ASSERT_WAIT_UNTIL(openedEditor() == nullptr);
        QCoreApplication::processEvents();
    }

    tarvo::Task* task = nullptr;
    std::unique_ptr<MainViewController> view;
};

TEST_F(TaskRowTest, TitleNotesAndDueDateReachTheFile) {
    TaskRowEditor* editor = openEditor();
    ASSERT_TRUE(editor->titleField()->hasFocus());
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Buy oat milk");
    QTest::keyClick(editor->titleField(), Qt::Key_Tab);
    ASSERT_TRUE(editor->notesField()->hasFocus());
    // In the notes Return and Shift+Return start new lines; Ctrl+Return keeps them.
    QTest::keyClicks(editor->notesField(), "two litres");
    QTest::keyClick(editor->notesField(), Qt::Key_Return);
    QTest::keyClicks(editor->notesField(), "oat");
    QTest::keyClick(editor->notesField(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor->notesField(), "cold");
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->notesField(), Qt::Key_Tab);
    ASSERT_TRUE(editor->tagsField()->hasFocus());
    QTest::keyClicks(editor->tagsField(), "Shop, home , shop");
    QTest::keyClick(editor->tagsField(), Qt::Key_Return, Qt::ControlModifier);
    waitForEditorClosed();
    EXPECT_TRUE(view->tableView()->hasFocus()) << "the keys move through the rows again";
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Buy oat milk\n"));
    EXPECT_TRUE(fileOf(task).contains("DESCRIPTION:two litres\\noat\\ncold\n"))
        << fileOf(task).toStdString();
    EXPECT_TRUE(fileOf(task).contains("CATEGORIES:Shop,home\n"));
    // One step back and forth on the disk.
    view->undo();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Buy milk\n"));
    EXPECT_FALSE(fileOf(task).contains("DESCRIPTION"));
    EXPECT_FALSE(fileOf(task).contains("CATEGORIES"));
    view->redo();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Buy oat milk\n"));
    EXPECT_TRUE(fileOf(task).contains("DESCRIPTION:two litres\\noat\\ncold\n"));

    // A due date typed as a time of today, no seconds, with its alarm.
    editor = openEditor(true);
    ASSERT_FALSE(editor->dueField()->isHidden());
    QLineEdit* time = editor->dueField()->textualTimePicker();
    time->selectAll();
    QTest::keyClicks(time, "17:30");
    QTest::keyClick(time, Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("DUE;TZID=Europe/Berlin:20261212T173000\n"))
        << fileOf(task).toStdString();
    EXPECT_TRUE(fileOf(task).contains("BEGIN:VALARM"));

    // No time: a whole day, written as a date, without an alarm.
    editor = openEditor(true);
    time = editor->dueField()->textualTimePicker();
    time->clear();
    QTest::keyClicks(time, " ");
    QTest::keyClick(time, Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("DUE;VALUE=DATE:20261212\n")) << fileOf(task).toStdString();
    EXPECT_FALSE(fileOf(task).contains("BEGIN:VALARM"));

    // Cleared: the add-date button comes back and the file has no due date.
    editor = openEditor(true);
    QTest::mouseClick(editor->dueField()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(editor->dueField()->isHidden());
    EXPECT_FALSE(editor->addReminderButton()->isHidden());
    EXPECT_TRUE(editor->addReminderButton()->hasFocus());
    QTest::keyClick(editor->addReminderButton(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_FALSE(fileOf(task).contains("DUE"));
}

// The title field holds at most 32,767 characters: a longer title (written by another program)
// stays whole when the user edits the notes.
TEST_F(TaskRowTest, ALongTitleStaysWholeWhenTheNotesAreEdited) {
    const QString title = QString("Step by step ").repeated(4000) + "done";
    task->setTitle(title);
    calendarIO->save(task, true);
    TaskRowEditor* editor = openEditor();
    editor->notesField()->setFocus();
    QTest::keyClicks(editor->notesField(), "two litres");
    QTest::keyClick(editor->notesField(), Qt::Key_Return, Qt::ControlModifier);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("DESCRIPTION:two litres\n"));
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:" + title + "\n")) << fileOf(task).size();
}

TEST_F(TaskRowTest, EscapeDropsTheChanges) {
    const QString before = fileOf(task);
    TaskRowEditor* editor = openEditor();
    QTest::keyClicks(editor->titleField(), " and bread");
    QTest::keyClick(editor->titleField(), Qt::Key_Tab);
    QTest::keyClicks(editor->notesField(), "note");
    QTest::keyClick(editor->notesField(), Qt::Key_Escape);
    waitForEditorClosed();
    EXPECT_EQ(fileOf(task), before);
    EXPECT_EQ(task->title(), "Buy milk");
}

TEST_F(TaskRowTest, ARefusedSaveShowsTheErrorAndPutsTheRowBack) {
    // Another program rewrites the file after Tarvo read it: the next save is refused.
    const QString path = task->reminder().storage().location;
    QString changed = fileOf(task);
    changed.replace("SUMMARY:Buy milk", "SUMMARY:Buy milk elsewhere");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed.replace("\n", "\r\n").toUtf8());
    }
    TaskRowEditor* editor = openEditor();
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Mine");
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();

    // The task is read again: the row shows what the other program wrote, and the message
    // names the task the user knew.
    QMessageBox* error = nullptr;
    ASSERT_WAIT_UNTIL((error = view->window()->findChild<QMessageBox*>()) != nullptr);
    EXPECT_TRUE(error->text().startsWith("\"Buy milk\" was changed by another program"))
        << error->text().toStdString();
    EXPECT_EQ(task->title(), "Buy milk elsewhere");
    EXPECT_EQ(view->tableModel()->index(1).data().toString(), "Buy milk elsewhere");
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Buy milk elsewhere"));
}

TEST_F(TaskRowTest, AHeaderIsRenamedInPlaceAndTheRenameUndone) {
    // The names the store keeps for its lists.
    const auto storedNames = [&] {
        QStringList names;
        QDirIterator found(home.dataHome() + "/Reminders", {"displayname"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            QFile file(found.next());
            if (file.open(QIODevice::ReadOnly))
                names << QString::fromUtf8(file.readAll()).trimmed();
        }
        return names;
    };
    ASSERT_EQ(storedNames(), QStringList({"Home"}));
    // F2 on the header, as the keyboard starts editing.
    view->tableView()->setFocus();
    view->tableView()->setCurrentIndex(view->tableModel()->index(0));
    QTest::keyClick(view->tableView(), Qt::Key_F2);
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Home");
    name->selectAll();
    QTest::keyClicks(name, "House");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_WAIT_UNTIL(storedNames() == QStringList({"House"}));
    EXPECT_EQ(view->tableModel()->index(0).data().toString(), "House");

    view->undo();
    EXPECT_EQ(storedNames(), QStringList({"Home"}));
    EXPECT_EQ(view->tableModel()->index(0).data().toString(), "Home");
    view->redo();
    EXPECT_EQ(storedNames(), QStringList({"House"}));
}

TEST_F(TaskRowTest, ADateInTheTitleIsOfferedAndTakenWithCtrlReturn) {
    TaskRowEditor* editor = openEditor();
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Call the plumber");
    EXPECT_EQ(editor->kairosParseItem(), std::nullopt);
    // Ctrl+Return without a suggestion is not the editor's: editing goes on.
    QTest::keyClick(editor->titleField(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(openedEditor(), editor);

    QTest::keyClicks(editor->titleField(), " tomorrow at 5pm");
    ASSERT_NE(editor->kairosParseItem(), std::nullopt);
    EXPECT_TRUE(editor->kairosParsePanel()->isVisible());
    QTest::keyClick(editor->titleField(), Qt::Key_Return, Qt::ControlModifier);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Call the plumber\n")) << fileOf(task).toStdString();
    EXPECT_TRUE(fileOf(task).contains("DUE;TZID=Europe/Berlin:20261213T170000\n"));

    // Now that it has a due date, its title offers none.
    editor = openEditor();
    editor->titleField()->end(false);
    QTest::keyClicks(editor->titleField(), " on friday");
    EXPECT_EQ(editor->kairosParseItem(), std::nullopt);
    // Plain Return ends editing as ever.
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Call the plumber on friday\n"));
}

TEST_F(TaskRowTest, DownSelectsTheTitlesDateSuggestionAndReturnTakesIt) {
    // Down, then Up takes the selection back: Return keeps the title as typed.
    TaskRowEditor* editor = openEditor();
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Pay rent tomorrow");
    ASSERT_NE(editor->kairosParseItem(), std::nullopt);
    QTest::keyClick(editor->titleField(), Qt::Key_Down);
    QTest::keyClick(editor->titleField(), Qt::Key_Up);
    ASSERT_EQ(openedEditor(), editor);
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Pay rent tomorrow\n"));
    EXPECT_FALSE(fileOf(task).contains("DUE"));

    editor = openEditor();
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Call plumber tomorrow 5pm");
    ASSERT_NE(editor->kairosParseItem(), std::nullopt);
    QTest::keyClick(editor->titleField(), Qt::Key_Down);
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("SUMMARY:Call plumber\n")) << fileOf(task).toStdString();
    EXPECT_TRUE(fileOf(task).contains("DUE;TZID=Europe/Berlin:20261213T170000\n"));
}

// The names a screen reader reads for the controls that take the focus inside `top` (its own
// window only), skipping the text part of date fields.
QStringList accessibleNames(QWidget* top) {
    QStringList names;
    for (QWidget* control : top->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(top) ||
            control->window() != top->window() ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        names << (accessible ? accessible->text(QAccessible::Name) : QString());
    }
    return names;
}

TEST_F(TaskRowTest, EveryControlOfTheEditorAndTheCalendarIsNamed) {
    TaskRowEditor* editor = openEditor(true);
    // Asked for the due date, the editor opens its calendar.
    ExpandingDatePicker* picker = editor->dueField()->textualDatePicker();
    ASSERT_WAIT_UNTIL(picker->panel() != nullptr);
    EXPECT_EQ(accessibleNames(picker->panel()), QStringList({"Due date", "Calendar", "Days"}));
    picker->closePanel(false);

    EXPECT_EQ(accessibleNames(editor),
              QStringList({"Title", "Notes", "Tags", "Due date", "Due time", "Remove due date",
                           "Repeat", "Add Start Date"}));
}

TEST_F(TaskRowTest, EveryPaintedControlOfARowIsNamedAndActs) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->tableView());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface* header = list->child(0);
    EXPECT_EQ(header->text(QAccessible::Name), "Home");
    EXPECT_EQ(header->role(), QAccessible::Heading);
    ASSERT_EQ(header->childCount(), 1);
    EXPECT_EQ(header->child(0)->text(QAccessible::Name), "Add task");

    const auto row = [&] { return list->child(1); };
    EXPECT_EQ(row()->text(QAccessible::Name), "Buy milk");
    EXPECT_EQ(row()->role(), QAccessible::ListItem);
    QStringList names;
    for (int i = 0; i < row()->childCount(); ++i) {
        QAccessibleInterface* control = row()->child(i);
        names << control->text(QAccessible::Name);
        EXPECT_NE(control->actionInterface(), nullptr) << names.back().toStdString();
        EXPECT_TRUE(row()->rect().contains(control->rect())) << names.back().toStdString();
    }
    EXPECT_EQ(names, QStringList({"Completed", "Colour: None", "Flagged", "Priority: None",
                                  "Add due date", "Delete"}));

    // A screen reader's actions do what clicks do, and the states follow.
    const auto act = [&](int control) {
        QAccessibleActionInterface* action = row()->child(control)->actionInterface();
        action->doAction(action->actionNames().front());
    };
    act(2);
    EXPECT_TRUE(row()->child(2)->state().checked);
    EXPECT_TRUE(view->model().taskAt(1)->flagged());
    act(3);
    EXPECT_EQ(row()->child(3)->text(QAccessible::Name), "Priority: Low");
    EXPECT_TRUE(fileOf(task).contains("PRIORITY:")) << fileOf(task).toStdString();
    EXPECT_FALSE(row()->child(0)->state().checked);
    act(0);
    EXPECT_TRUE(fileOf(task).contains("STATUS:COMPLETED")) << fileOf(task).toStdString();
}

TEST_F(TaskRowTest, ARowTellsItsStateAndOffersItsCommands) {
    task->setPriority(1);
    task->setDueDate(brax::Clock::now().addDays(-2));
    calendarIO->save(task, true);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view->tableView());
    const auto row = [&] { return list->child(1); };
    const QString description = row()->text(QAccessible::Description);
    EXPECT_TRUE(description.contains("Due ")) << description.toStdString();
    EXPECT_TRUE(description.contains("Overdue")) << description.toStdString();
    EXPECT_TRUE(description.contains("Priority: Low")) << description.toStdString();
    EXPECT_FALSE(description.contains("Flagged")) << description.toStdString();

    QAccessibleActionInterface* actions = row()->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList({"Complete", "Flag", "Edit", "Delete"}));
    EXPECT_EQ(
        actions->keyBindingsForAction("Complete"),
        QStringList({QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)}));
    actions->doAction("Flag");
    EXPECT_TRUE(task->flagged());
    EXPECT_TRUE(row()->text(QAccessible::Description).contains("Flagged"));
    EXPECT_EQ(row()->actionInterface()->actionNames().at(1), "Unflag");
    row()->actionInterface()->doAction("Complete");
    ASSERT_WAIT_UNTIL(fileOf(task).contains("STATUS:COMPLETED"));
    EXPECT_TRUE(fileOf(task).contains("STATUS:COMPLETED")) << fileOf(task).toStdString();

    // Rows of a hidden panel are not showing.
    makeTask("Call mum", listNamed("Home"));
    view->hide();
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_TRUE(list->child(i)->state().invisible) << i;
}

// A one-line row shows its due date only where the list is sorted by it, beside its title.
TEST_F(TaskRowTest, ACompactRowShowsItsDueDateWhenSortedByDueDate) {
    task->setDueDate(now.addDays(3));
    calendarIO->save(task, true);
    auto* delegate = static_cast<TaskRowDelegate*>(view->tableView()->itemDelegate());
    emit view->viewModeControl()->segmentClicked(0);
    const auto controlRect = [&](TaskRowDelegate::Control control) {
        const QRect row = view->tableView()->visualRect(view->tableModel()->index(1));
        return delegate->controlRect(task, row, control);
    };
    for (const auto& [mode, shown] : {std::pair{0, false}, {3, true}, {2, true}, {4, false}}) {
        SCOPED_TRACE(mode);
        for (QAction* item : view->sortModePopupButton()->menu()->actions()) {
            if (item->actionGroup() && item->property("tarvoTag").toInt() == mode)
                item->trigger();
        }
        ASSERT_EQ(view->model().sortMode(), mode);
        ASSERT_TRUE(delegate->isCompact());
        const QRect due = controlRect(TaskRowDelegate::Control::due);
        EXPECT_EQ(due.width() > 20, shown);
        if (shown) {
            EXPECT_LT(due.right(), controlRect(TaskRowDelegate::Control::flag).left());
        }
    }
}

// The row keeps laid-out texts and its due label between paints: after each change it must
// still paint what a row painted for the first time paints.
TEST_F(TaskRowTest, ARowPaintsWhatChangedSinceItsLastPaint) {
    auto* delegate = static_cast<TaskRowDelegate*>(view->tableView()->itemDelegate());
    const auto paint = [&](const TaskRowDelegate& painter) {
        QStyleOptionViewItem option;
        option.initFrom(view->tableView()->viewport());
        option.widget = view->tableView();
        option.font = view->tableView()->font();
        option.fontMetrics = QFontMetrics(option.font);
        const QModelIndex index = view->tableModel()->index(1);
        option.rect = QRect(QPoint(0, 0), painter.sizeHint(option, index));
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter imagePainter(&image);
        painter.paint(&imagePainter, option, index);
        return image;
    };
    const QDateTime start = brax::Clock::now();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"renamed", [&] { task->setTitle("Buy oat milk"); }},
        {"given a due date", [&] { task->setDueDate(start.addSecs(2 * 3600)); }},
        {"due date moved", [&] { task->setDueDate(start.addDays(3)); }},
        {"due tomorrow", [&] { brax::Clock::setNow(start.addDays(2)); }},
        {"overdue", [&] { brax::Clock::setNow(start.addDays(4)); }},
        {"completed", [&] { task->setIsCompleted(true); }},
    };
    QImage before = paint(*delegate);
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        apply();
        const QImage painted = paint(*delegate);
        const TaskRowDelegate fresh(view->tableModel());
        EXPECT_EQ(painted, paint(fresh));
        EXPECT_NE(painted, before);
        before = painted;
    }
}

// The due-date control on its own, in a scrolling window.
class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        auto* area = new QScrollArea(&window);
        area->resize(300, 200);
        auto* content = new QWidget;
        content->setMinimumSize(280, 800);
        auto* layout = new QVBoxLayout(content);
        before = new QLineEdit(content);
        picker = new CustomExpandingDatePicker(content);
        after = new QLineEdit(content);
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        layout->addStretch(1);
        area->setWidget(content);
        scrollArea = area;
        picker->setDate(tarvo::app::DueDate{QDate(2026, 12, 12), QTime(9, 0)});
        QObject::connect(picker, &CustomExpandingDatePicker::dateChanged, [this] { ++changes; });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ExpandingDatePicker* dateText() const { return picker->textualDatePicker(); }
    void open() {
        dateText()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(dateText()->panel() != nullptr);
    }

    QWidget window;
    QScrollArea* scrollArea = nullptr;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    CustomExpandingDatePicker* picker = nullptr;
    int changes = 0;
};

TEST_F(DatePickerTest, PickingADayChangesTheDateAtOnce) {
    open();
    QCalendarWidget* calendar = dateText()->panel()->datePickerGraphical();
    emit calendar->clicked(QDate(2026, 12, 24));
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 12, 24), QTime(9, 0)}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dateText()->panel()->datePickerTextual()->date(), QDate(2026, 12, 24));
}

TEST_F(DatePickerTest, ThePanelClosesAsAUserExpects) {
    // Escape: the focus returns to the date text, which does not open again.
    open();
    QTest::keyClick(dateText()->panel()->datePickerTextual(), Qt::Key_Escape);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_TRUE(dateText()->hasFocus());

    // Return closes it the same way.
    dateText()->openPanel();
    QTest::keyClick(dateText()->panel()->datePickerTextual(), Qt::Key_Return);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_TRUE(dateText()->hasFocus());

    // Tab goes on to the control after the date text: the time.
    dateText()->openPanel();
    QTest::keyClick(dateText()->panel()->datePickerTextual(), Qt::Key_Tab);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_TRUE(picker->textualTimePicker()->hasFocus());

    // Scrolling what it lies in.
    dateText()->openPanel();
    scrollArea->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_EQ(changes, 0);
}

// Near the bottom of the screen the calendar hangs above the date text; the date text stays
// over the control's and the panel stays on the screen.
TEST_F(DatePickerTest, TheCalendarStaysOnTheScreen) {
    const QRect room = window.screen()->availableGeometry();
    for (const bool nearBottom : {false, true}) {
        SCOPED_TRACE(nearBottom);
        window.move(room.left(), nearBottom ? room.bottom() + 1 - window.height() : room.top());
        QCoreApplication::processEvents();
        dateText()->openPanel();
        const ExpandingDatePickerPanel* panel = dateText()->panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isCalendarAbove(), nearBottom);
        EXPECT_TRUE(room.contains(panel->geometry()));
        EXPECT_EQ(panel->datePickerTextual()->mapToGlobal(QPoint(0, 0)),
                  dateText()->mapToGlobal(QPoint(0, 0)));
        const QRect calendar = panel->datePickerGraphical()->geometry();
        const QRect text = panel->datePickerTextual()->geometry();
        EXPECT_EQ(calendar.bottom() < text.top(), nearBottom);
        dateText()->closePanel(false);
    }
}

// The open calendar takes every click, as a popup does: one on the clear button beside its
// date text closes it and clears the date.
TEST_F(DatePickerTest, TheClearButtonTakesAClickWhileTheCalendarIsOpen) {
    open();
    ExpandingDatePickerPanel* panel = dateText()->panel();
    const QPoint onClear = panel->mapFromGlobal(
        picker->clearButton()->mapToGlobal(picker->clearButton()->rect().center()));
    ASSERT_FALSE(panel->mask().contains(onClear));
    QTest::mouseClick(panel, Qt::LeftButton, {}, onClear);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_EQ(picker->date(), std::nullopt);
    EXPECT_EQ(changes, 1);
}

// A day chosen with the keys in the calendar: the first Return closes it and keeps the day.
TEST_F(DatePickerTest, ReturnInTheCalendarKeepsTheChosenDay) {
    open();
    QCalendarWidget* calendar = dateText()->panel()->datePickerGraphical();
    auto* days = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(dateText()->panel(), nullptr);
    EXPECT_TRUE(dateText()->hasFocus());
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 12, 13), QTime(9, 0)}));
}

TEST_F(DatePickerTest, TimesAreTypedAndClearedAndChecked) {
    QLineEdit* time = picker->textualTimePicker();
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, "18:45");
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 12, 12), QTime(18, 45)}));

    // Text that is no time keeps the date and marks the field.
    QTest::keyClicks(time, "x");
    EXPECT_TRUE(picker->hasTimeError());
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 12, 12), QTime(18, 45)}));

    time->clear();
    QTest::keyClicks(time, " ");
    EXPECT_FALSE(picker->hasTimeError());
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 12, 12), std::nullopt}));

    QTest::mouseClick(picker->clearButton(), Qt::LeftButton);
    EXPECT_EQ(picker->date(), std::nullopt);
}

// A control given less room than it asks for (a style with wide text margins makes the date
// text ask for more) shortens the date text, never the time.
TEST_F(DatePickerTest, ANarrowControlKeepsTheTimeWhole) {
    QLineEdit* time = picker->textualTimePicker();
    const int needed = time->fontMetrics().horizontalAdvance(time->text());
    for (const int less : {0, 30, 60}) {
        SCOPED_TRACE(less);
        picker->setFixedWidth(picker->sizeHint().width() - less);
        QCoreApplication::processEvents();
        EXPECT_GT(time->width(), needed);
        EXPECT_LE(dateText()->geometry().right(), time->geometry().left());
    }
}

TEST_F(DatePickerTest, ASkippedTimeMovesToTheNextOne) {
    picker->setDate(tarvo::app::DueDate{QDate(2026, 3, 29), QTime(9, 0)});
    QLineEdit* time = picker->textualTimePicker();
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, "2:30");
    EXPECT_EQ(picker->date(), (tarvo::app::DueDate{QDate(2026, 3, 29), QTime(3, 0)}));
}

} // namespace

// Presses the menu entry named `name` of the editor's repeat control through the
// accessibility interface, as a screen reader would.
static bool chooseRepeat(TaskRowEditor* editor, const QString& name) {
    QMenu* menu = editor->repeatButton()->menu();
    emit menu->aboutToShow();
    QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; menuInterface && i < menuInterface->childCount(); ++i) {
        QAccessibleInterface* entry = menuInterface->child(i);
        if (entry->text(QAccessible::Name) != name)
            continue;
        QAccessibleActionInterface* actions = entry->actionInterface();
        if (!actions)
            return false;
        actions->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }
    return false;
}

TEST_F(TaskRowTest, TheRepeatControlWritesARuleKeepsOneItCannotShowAndUndoesEachChange) {
    TaskRowEditor* editor = openEditor(true);
    ASSERT_FALSE(editor->repeatButton()->isHidden());
    EXPECT_EQ(editor->repeatButton()->text(), "Repeat");
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(editor->repeatButton());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), "Repeat");
    ASSERT_TRUE(chooseRepeat(editor, "Weekly on Saturday"));
    EXPECT_EQ(editor->repeatButton()->toolTip(), "Every week on Saturday");
    // In the panel's width the due date stays whole and the rule gives way.
    editor->layout()->activate();
    EXPECT_GE(editor->dueField()->width(), editor->dueField()->sizeHint().width());
    EXPECT_LE(editor->repeatButton()->geometry().right(), editor->width());
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    // The series starts at the due date.
    EXPECT_TRUE(fileOf(task).contains("RRULE:FREQ=WEEKLY;BYDAY=SA\n"))
        << fileOf(task).toStdString();
    EXPECT_TRUE(fileOf(task).contains("DTSTART;TZID=Europe/Berlin:20261212T"))
        << fileOf(task).toStdString();

    editor = openEditor();
    ASSERT_TRUE(chooseRepeat(editor, "Every 2 weeks on Saturday"));
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=SA\n"));
    EXPECT_EQ(view->model().undoStack().undoMenuTitle(), "Undo Change Repeat");
    view->undo();
    EXPECT_TRUE(fileOf(task).contains("RRULE:FREQ=WEEKLY;BYDAY=SA\n"));

    // Another program's rule that no choice says is shown and kept through an edit.
    tarvo::Reminder reminder = task->reminder();
    reminder.setRecurrenceRule("FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1");
    calendarIO->save(task, false);
    editor = openEditor();
    EXPECT_EQ(editor->repeatButton()->toolTip(), "Custom: FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1");
    editor->titleField()->selectAll();
    QTest::keyClicks(editor->titleField(), "Buy oat milk");
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    EXPECT_TRUE(fileOf(task).contains("RRULE:FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1\n"))
        << fileOf(task).toStdString();

    editor = openEditor();
    ASSERT_TRUE(chooseRepeat(editor, "Never"));
    QTest::keyClick(editor->titleField(), Qt::Key_Return);
    waitForEditorClosed();
    // (The zone's definition has rules of its own.)
    EXPECT_FALSE(fileOf(task).contains("RRULE:FREQ=MONTHLY")) << fileOf(task).toStdString();
    EXPECT_FALSE(task->isRepeating());
}
