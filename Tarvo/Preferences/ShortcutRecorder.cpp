// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortcutRecorder.h"

#include "Tarvo/App/ProgramFiles.h"

#include <BraxCore/UserDefaults.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace tarvo::app::preferences {
namespace {

// Keys that cannot end a shortcut on their own: the modifiers, the lock keys and Key_unknown. The
// recorder waits past them, and problemWith() refuses a chord whose key is one of them.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// Tab and Shift+Tab (to the next control), Ctrl with them or with Page Up and Page Down (to
// another pane).
bool isNavigation(const QKeyEvent& event) {
    // Shift is masked out, so Shift+Tab and Ctrl+Shift+Tab count too; with Alt or Meta held the
    // key is no navigation and can be recorded.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

// What a screen reader sees of the recorder: a field whose value is the shortcut.
class ChordEditAccessible : public QAccessibleWidget {
public:
    explicit ChordEditAccessible(QKeySequenceEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}
    QString text(QAccessible::Text kind) const override {
        // The value read out is the editor's sequence in the platform's native key names.
        if (kind == QAccessible::Value)
            return static_cast<QKeySequenceEdit*>(widget())->keySequence().toString(
                QKeySequence::NativeText);
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* chordEditAccessibleFactory(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QKeySequenceEdit*>(object);
    // Installed for the whole application, so any QKeySequenceEdit that reaches this factory gets
    // the interface; other objects get nullptr and Qt's own handling.
    return edit && className == u"QKeySequenceEdit" ? new ChordEditAccessible(edit) : nullptr;
}

// A key sequence editor that reports each key as it is pressed, so that the first chord ends the
// recording at once instead of after the editor's pause for a further chord.
class ChordEdit : public QKeySequenceEdit {
public:
    using QKeySequenceEdit::QKeySequenceEdit;
    std::function<void(const QKeySequence&)> keyPressed;
    std::function<void()> cancelled;

protected:
    bool event(QEvent* event) override {
        // Keys that move between controls and panes keep doing so: the recorder is no trap for
        // the keyboard, and never records them.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            // They go to QWidget::event, past QKeySequenceEdit::event, so the editor does not take
            // them into its sequence.
            if (isNavigation(*static_cast<QKeyEvent*>(event)))
                return QWidget::event(event);
        }
        return QKeySequenceEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Escape leaves the recorder (a second one closes the window) instead of being recorded.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelled) {
            cancelled();
            return;
        }
        QKeySequenceEdit::keyPressEvent(event);
        // The callback fires only once the base editor holds a non-empty sequence, passing all of
        // it so far.
        if (keyPressed && !keySequence().isEmpty())
            keyPressed(keySequence());
    }
};

} // namespace

ShortcutRecorder::ShortcutRecorder(QString settingsKey, brax::UserDefaults& defaults,
                                   QWidget* parent)
    : QWidget(parent)
    , m_key(std::move(settingsKey))
    , m_defaults(defaults) {
    // The static initializer runs on the first recorder built, so the factory is installed once
    // per process.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(chordEditAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* editor = new ChordEdit(this);
    m_editor = editor;
    m_editor->setObjectName(m_key + QStringLiteral("Editor"));
    m_editor->setToolTip(tr("Click, then press the keys of the shortcut", "Shortcut recorder tip"));
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(m_key + QStringLiteral("Clear"));
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearButton->setToolTip(tr("Remove the shortcut", "Shortcut recorder clear button tip"));
    m_clearButton->setAccessibleName(
        tr("Remove the shortcut", "Shortcut recorder clear button tip"));
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_message->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_editor, 1);
    row->addWidget(m_clearButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_message);

    showStored();
    // One chord: the first key pressed ends the recording.
    editor->keyPressed = [this](const QKeySequence& sequence) {
        // Only the first chord counts: holding Ctrl and pressing K records Ctrl+K and ends the
        // recording; a chord whose key is a modifier is skipped, and the editor keeps listening.
        const QKeySequence chord(sequence[0]);
        if (isModifierKey(chord[0].key()))
            return; // still holding modifiers; wait for the key
        record(chord);
        // Losing the focus ends the recording, so the next keys go elsewhere.
        m_editor->clearFocus();
    };
    editor->cancelled = [this] {
        // Escape discards what was typed and shows the stored shortcut again.
        showStored();
        m_editor->clearFocus();
    };
    connect(m_clearButton, &QToolButton::clicked, this, &ShortcutRecorder::clear);
}

void ShortcutRecorder::setShortcutName(const QString& name) {
    m_editor->setAccessibleName(name);
    // The editor's line takes the focus, and a screen reader reads its name.
    for (QLineEdit* line : m_editor->findChildren<QLineEdit*>()) {
        line->setAccessibleName(name);
        line->setAccessibleDescription(m_editor->toolTip());
    }
}

QString ShortcutRecorder::tarvoCommand(const QString& arguments) {
    // When the tarvo on the search path resolves to the same file as the command folder's, the
    // answer is "tarvo --toggle-panel"; otherwise it is the full path, in single quotes when it
    // contains a space, as in "'/opt/My Apps/bin/tarvo' --toggle-panel".
    const QString program = QDir(ProgramFiles::commandFolder()).filePath(QStringLiteral("tarvo"));
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tarvo"));
    QString command = QStringLiteral("tarvo");
    if (found.isEmpty() ||
        QFileInfo(found).canonicalFilePath() != QFileInfo(program).canonicalFilePath()) {
        command = program.contains(u' ') ? u'\'' + program + u'\'' : program;
    }
    return command + u' ' + arguments;
}

void ShortcutRecorder::showDesktopBinding(const QString& command) {
    m_command = command;
    // Recording stays off from now on; because m_command is no longer empty, showStored() never
    // enables the clear button again.
    m_editor->setEnabled(false);
    m_clearButton->setEnabled(false);
    auto* note = new QLabel(tr("This desktop does not let applications set global shortcuts; "
                               "bind this command in your desktop's keyboard settings:",
                               "Global shortcuts unavailable"),
                            this);
    note->setObjectName(m_key + QStringLiteral("DesktopNote"));
    note->setWordWrap(true);
    auto* commandField = new QLineEdit(command, this);
    commandField->setObjectName(m_key + QStringLiteral("Command"));
    commandField->setReadOnly(true);
    commandField->setAccessibleName(tr("Command to bind", "Accessible name"));
    m_copyButton = new QPushButton(tr("Copy", "Copy the command"), this);
    m_copyButton->setObjectName(m_key + QStringLiteral("Copy"));
    m_copyButton->setAccessibleName(tr("Copy the command", "Accessible name"));
    connect(m_copyButton, &QPushButton::clicked, this,
            [command] { QApplication::clipboard()->setText(command); });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(commandField, 1);
    row->addWidget(m_copyButton);
    // The note and the command row go below the editor row and the message, in the column built by
    // the constructor.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(note);
    column->addLayout(row);
}

QString ShortcutRecorder::problemWith(const QKeySequence& chord) {
    // An empty chord has no problem: record() takes it as removing the shortcut.
    if (chord.isEmpty())
        return {};
    // Two or more chords, such as Ctrl+K followed by Ctrl+L, are refused.
    if (chord.count() > 1)
        return tr("A shortcut is one key with its modifiers.", "Shortcut refused");
    const QKeyCombination combination = chord[0];
    const int key = combination.key();
    if (isModifierKey(key))
        return tr("A shortcut needs a key besides Shift, Ctrl, Alt or Super.", "Shortcut refused");
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Any of Ctrl, Alt or Meta makes the key acceptable; Shift alone does not, so Shift+A is
    // refused, while Shift+F5 passes the function-key test below.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Function keys are free for global use; every other key is needed for typing.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return {};
    return tr("Add Ctrl, Alt or Super to this key: on its own it is needed for typing.",
              "Shortcut refused");
}

QKeySequence ShortcutRecorder::shortcut() const {
    // Read from the settings on each call, in the same portable text form that record() writes.
    return QKeySequence::fromString(m_defaults.string(m_key), QKeySequence::PortableText);
}

QString ShortcutRecorder::message() const {
    return m_message->isHidden() ? QString() : m_message->text();
}

bool ShortcutRecorder::record(const QKeySequence& chord) {
    const QString problem = problemWith(chord);
    // On refusal the setting is left untouched, and the editor shows the stored shortcut again,
    // with the reason shown below it.
    if (!problem.isEmpty()) {
        m_message->setText(problem);
        m_message->show();
        showStored();
        return false;
    }
    m_message->hide();
    m_message->clear();
    // An accepted empty chord removes the key instead of storing an empty text.
    if (chord.isEmpty())
        m_defaults.remove(m_key);
    else
        m_defaults.set(m_key, chord.toString(QKeySequence::PortableText));
    showStored();
    return true;
}

void ShortcutRecorder::clear() {
    record(QKeySequence());
}

void ShortcutRecorder::showStored() {
    // Blocked so that putting the stored sequence into the editor emits no change signals.
    const QSignalBlocker blocker(m_editor);
    m_editor->setKeySequence(shortcut());
    // Clearing is offered only while recording is possible and a shortcut is stored.
    m_clearButton->setEnabled(m_command.isEmpty() && !shortcut().isEmpty());
}

} // namespace tarvo::app::preferences
