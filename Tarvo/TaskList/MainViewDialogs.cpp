// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewController.h"

#include <BraxCore/Clock.h>

#include "ColorPaletteMenu.h"
#include "MainViewModel.h"
#include "RowColors.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"

#include "Tarvo/StatusItem/MainViewPanel.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace tarvo::app {

// Returns without doing anything when the row has no item. The row is selected first because the
// colour callbacks below pass no row to selectSpecificColor; the change goes to whatever the
// actions take as the current row.
void MainViewController::selectColor(int row) {
    if (!m_model->itemAt(row))
        return;
    selectRow(row);
    Task* task = m_model->taskAt(row);
    List* list = m_model->listAt(row);
    // A list's colour is resolved against the table's palette and turned into hex, so the menu is
    // given the current colour in the same form as a task's colour.
    const QString current =
        task ? task->hexColor() : hexFromColor(listColor(*list, m_tableView->palette()));
    // Only one colour choice is open at a time. m_colorMenu is a QPointer, so it reads null once
    // the earlier menu has been destroyed.
    if (m_colorMenu)
        m_colorMenu->close();
    // A task can go without a colour; a list always shows one.
    auto* menu = new ColorPaletteMenu(current, task != nullptr, this);
    menu->setPalette(window()->palette());
    m_colorMenu = menu;
    connect(menu, &ColorPaletteMenu::colorChosen, this, [this](const QString& hex) {
        m_actions->selectSpecificColor(hex, false);
        m_tableView->viewport()->update();
    });
    connect(menu, &ColorPaletteMenu::customColorRequested, this,
            [this, row] { showColorPanel(row); });
    // Under the row's swatch.
    const QRect rect = m_tableView->visualRect(m_tableModel->index(row));
    // Four pixels right of the row rectangle's bottom-left corner, mapped from viewport to screen
    // coordinates.
    menu->popup(m_tableView->viewport()->mapToGlobal(rect.bottomLeft() + QPoint(4, 0)));
}

void MainViewController::showColorPanel(int row) {
    if (!m_model->itemAt(row))
        return;
    selectRow(row);
    // The dialog is created on first use and reused afterwards. Being a QPointer, it is created
    // again if the dialog has been destroyed.
    if (!m_colorPanel) {
        m_colorPanel = new QColorDialog(window());
        m_colorPanel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_colorPanel->setWindowTitle(tr("Colours", "Colour panel title"));
        connect(m_colorPanel, &QColorDialog::currentColorChanged, this,
                &MainViewController::colorPanelColorChanged);
    }
    {
        // Signals are blocked while the dialog is preset. Otherwise currentColorChanged would
        // reach colorPanelColorChanged and write the item's own colour back to it as a change.
        const QSignalBlocker blocker(m_colorPanel);
        if (Task* task = m_model->taskAt(row))
            m_colorPanel->setCurrentColor(colorFromHex(task->hexColor()));
        else if (List* list = m_model->listAt(row))
            m_colorPanel->setCurrentColor(listColor(*list, palette()));
    }
    m_colorPanel->adjustSize();
    const QRect frame = window()->frameGeometry();
    const QSize size = m_colorPanel->frameGeometry().size();
    // Puts the dialog 10 px left of the window and centres it vertically. With a window frame at
    // left 800, top 100, height 600 and a 400×500 dialog: x = 800 − 400 − 10 = 390, y = 100 + (600
    // − 500) / 2 = 150.
    m_colorPanel->move(frame.left() - size.width() - 10,
                       frame.top() + (frame.height() - size.height()) / 2);
    m_colorPanel->show();
    m_colorPanel->raise();
}

// Every colour the dialog moves through is applied at once. Unlike the palette menu's choice, no
// second argument is passed, so selectSpecificColor's default applies.
void MainViewController::colorPanelColorChanged(const QColor& color) {
    m_actions->selectSpecificColor(hexFromColor(color));
    m_tableView->viewport()->update();
}

// The box is window-modal and deletes itself on close. While it is open, the panel's
// closeOnResignKey is off, and it is set back on when the box finishes. The QPointer skips that
// reset if the panel has gone away first.
void MainViewController::presentError(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Error window title"), message,
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPointer<MainViewPanel> panel = qobject_cast<MainViewPanel*>(window());
    if (panel) {
        panel->closeOnResignKey = false;
        connect(box, &QMessageBox::finished, this, [panel] {
            if (panel)
                panel->closeOnResignKey = true;
        });
    }
    box->open();
}

// Returns false and shows nothing when the window is not a MainViewPanel. Otherwise the first
// button is the default and the second answers Escape. Only a click on the first button counts as
// confirmed; any other way of closing reports false. done runs after closeOnResignKey is restored.
bool MainViewController::runSheet(const Alert& alert, std::function<void(bool confirmed)> done) {
    QPointer<MainViewPanel> panel = qobject_cast<MainViewPanel*>(window());
    if (!panel)
        return false;
    panel->closeOnResignKey = false;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Alert window title"),
                                alert.messageText, QMessageBox::NoButton, panel);
    box->setInformativeText(alert.informativeText);
    QPushButton* confirm = box->addButton(alert.firstButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(alert.secondButton, QMessageBox::RejectRole);
    box->setDefaultButton(confirm);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [box, confirm, panel, done = std::move(done)] {
        const bool confirmed = box->clickedButton() == confirm;
        if (panel)
            panel->closeOnResignKey = true;
        done(confirmed);
    });
    box->open();
    return true;
}

// Records the text together with the undo count at this moment, so offerRecentUndo can tell
// whether the step now on top is still the one this text describes.
void MainViewController::showUndoMessage(const QString& message) {
    const PanelUndo& steps = m_model->undoStack();
    m_undoMessageText = message;
    m_undoMessageDepth = steps.undoCount();
    m_undoMessage->showMessage(message, steps.undoMenuTitle());
}

void MainViewController::showNotice(const QString& message) {
    m_undoMessage->showNotice(message);
}

// Hidden when nothing can be undone, the time is unknown, or the step is more than 300 s old. If
// the text was recorded at undoCount 3 and one step has since been undone, the count is 2: the bar
// then shows the current step's undo title with an empty message.
void MainViewController::offerRecentUndo() {
    const PanelUndo& steps = m_model->undoStack();
    const QDateTime done = steps.lastStepTime();
    if (!steps.canUndo() || !done.isValid() ||
        done.secsTo(brax::Clock::now()) > undoOfferedSeconds) {
        hideUndoMessage();
        return;
    }
    const bool sameStep = steps.undoCount() == m_undoMessageDepth;
    m_undoMessage->showMessage(sameStep ? m_undoMessageText : QString(), steps.undoMenuTitle());
}

void MainViewController::hideUndoMessage() {
    m_undoMessage->dismiss();
}

} // namespace tarvo::app
