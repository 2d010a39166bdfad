// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskRowValues.h"

#include <Tarvo/QuickEntry/KairosParsePanel.h>
#include <Tarvo/QuickEntry/KairosParseViewController.h>

#include <TarvoKit/QuickEntry/KairosParseItem.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QCompleter;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tarvo {
class KairosParseHelper;
}

namespace tarvo::app {

class CustomExpandingDatePicker;

// The editor of a task row while it is edited in place: the title, the notes (several lines),
// the tags (comma-separated, completed from the tags in use), the due date (its date control and
// the repeat control beside it, or an add-date button while there is none) and the start (the
// same control, or an add-start button), one above the other. Tab and Shift+Tab move between
// them; Return ends editing and keeps the changes (in the notes Return and Shift+Return start a
// new line and Ctrl+Return keeps the changes), Escape drops them, and so does nothing else: the
// focus leaving the editor (Tab past its last control, a click elsewhere) keeps them too.
//
// While the task has no due date, a date named in the title ("call Ana friday 5pm") is offered
// under the title field, with the key that takes it; Ctrl+Return, Down then Return, or a click
// takes it: the date becomes the due date, its words leave the title, and editing ends.
class TaskRowEditor : public QWidget {
    Q_OBJECT
public:
    using Values = TaskRowValues;
    enum class Field { title, notes, due, tags, start };

    explicit TaskRowEditor(QWidget* parent = nullptr);
    ~TaskRowEditor() override;

    Values values() const;
    void setValues(const Values& values);
    // Puts the focus into a field; the due field first gets a date (defaultDueDate) when it
    // has none, and opens its calendar.
    void focusField(Field field);
    // A new due date starts at midnight rather than at the next full hour.
    void setNewDatesAtMidnight(bool midnight) { m_newDatesAtMidnight = midnight; }

    // The tags offered while typing in the tags field.
    void setTagSuggestions(const QStringList& tags);

    QLineEdit* titleField() const { return m_titleField; }
    QPlainTextEdit* notesField() const { return m_notesField; }
    QLineEdit* tagsField() const { return m_tagsField; }
    CustomExpandingDatePicker* dueField() const { return m_dueField; }
    CustomExpandingDatePicker* startField() const { return m_startField; }
    QToolButton* addStartButton() const { return m_addStartButton; }
    QToolButton* addReminderButton() const { return m_addReminderButton; }
    // How the task repeats: a menu of ready rules for its due date, "Custom…", and a rule of
    // another program's it cannot show ("Custom: FREQ=…"), which stays as it is unless changed.
    // Shown while the task has a due date.
    QToolButton* repeatButton() const { return m_repeatButton; }
    // The date suggestion shown under the title, if any.
    std::optional<KairosParseItem> kairosParseItem() const;
    KairosParsePanel* kairosParsePanel() const { return m_kairosParsePanel; }

    // The height the editor needs.
    static int preferredHeight();

signals:
    // Editing ended with the changes kept (Return, the focus left) or dropped (Escape).
    void editingFinished();
    void editingCancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void revealDueField();
    void showStartField(bool shown);
    // The tag being typed (after the last comma) and the completion offered for it.
    void completeTag();
    void insertTag(const QString& tag);
    void fillRepeatMenu();
    void setRepeat(const QString& rule);
    // The repeat control's text, cut to the room the due date leaves it.
    void showRepeatText();
    void chooseCustomRepeat();
    void showDueField(bool shown);
    void focusChanged(QWidget* now);
    bool owns(const QWidget* widget) const;
    void finish(bool keep);
    void tintAddReminderIcon();
    void titleEdited(const QString& text);
    void showKairosSuggestions(const KairosParseItem& item);
    void closeKairosSuggestions();
    void applyKairosSuggestion(const KairosParseItem& item);

    QLineEdit* m_titleField = nullptr;
    QPlainTextEdit* m_notesField = nullptr;
    QLineEdit* m_tagsField = nullptr;
    QCompleter* m_tagCompleter = nullptr;
    CustomExpandingDatePicker* m_dueField = nullptr;
    QLabel* m_startLabel = nullptr;
    CustomExpandingDatePicker* m_startField = nullptr;
    QToolButton* m_addStartButton = nullptr;
    QToolButton* m_addReminderButton = nullptr;
    QToolButton* m_repeatButton = nullptr;
    QString m_repeat;
    // The repeat control's whole text, before it is cut to fit.
    QString m_repeatLabel;
    // The title as given: the field holds at most its maximum length.
    QString m_givenTitle;
    bool m_newDatesAtMidnight = false;
    bool m_finished = false;
    bool m_hadDueDate = false;
    std::unique_ptr<KairosParseHelper> m_kairos;
    QPointer<KairosParsePanel> m_kairosParsePanel;
    QPointer<KairosParseViewController> m_kairosParseController;
};

} // namespace tarvo::app
