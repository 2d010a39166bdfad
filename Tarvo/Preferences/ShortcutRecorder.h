// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <QWidget>

class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace brax {
class UserDefaults;
}

namespace tarvo::app::preferences {

// Records one global shortcut into a settings key (as its portable QKeySequence text), with a
// button that clears it. Chords a global shortcut cannot use are refused with a message and the
// stored shortcut stays.
class ShortcutRecorder : public QWidget {
    Q_OBJECT
public:
    ShortcutRecorder(QString settingsKey, brax::UserDefaults& defaults, QWidget* parent = nullptr);

    // Why `chord` cannot be a global shortcut, or an empty text when it can: it must have a key
    // besides the modifiers, and a key that types something needs Ctrl, Alt or Super with it.
    static QString problemWith(const QKeySequence& chord);

    QString settingsKey() const { return m_key; }
    QKeySequence shortcut() const;
    QKeySequenceEdit* editor() const { return m_editor; }
    // What a screen reader calls the recorder ("Quick entry shortcut").
    void setShortcutName(const QString& name);

    // For desktops that let no application set global shortcuts: recording is off, and the
    // recorder says so and shows `command` (to bind in the desktop's keyboard settings) with a
    // button that copies it.
    void showDesktopBinding(const QString& command);
    QString desktopCommand() const { return m_command; }
    QPushButton* copyButton() const { return m_copyButton; }

    // The command that runs `tarvo` with `arguments` ("tarvo --toggle-panel"): the bare name
    // where the search path finds this installation's program, else its full path.
    static QString tarvoCommand(const QString& arguments);
    QString message() const;

    // Records `chord` as if it had been typed; answers whether it was accepted.
    bool record(const QKeySequence& chord);
    // Forgets the shortcut (the clear button).
    void clear();

private:
    void showStored();

    QString m_key;
    brax::UserDefaults& m_defaults;
    QKeySequenceEdit* m_editor = nullptr;
    QToolButton* m_clearButton = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_copyButton = nullptr;
    QString m_command;
};

} // namespace tarvo::app::preferences
