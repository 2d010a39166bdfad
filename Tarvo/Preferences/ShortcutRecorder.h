// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <QWidget>

class QKeySequenceEdit;
class QLabel;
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
};

} // namespace tarvo::app::preferences
