// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortcutRecorder.h"

#include <BraxCore/UserDefaults.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace tarvo::app::preferences {
namespace {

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

// A key sequence editor that reports each key as it is pressed, so that the first chord ends the
// recording at once instead of after the editor's pause for a further chord.
class ChordEdit : public QKeySequenceEdit {
public:
    using QKeySequenceEdit::QKeySequenceEdit;
    std::function<void(const QKeySequence&)> keyPressed;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QKeySequenceEdit::keyPressEvent(event);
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
        const QKeySequence chord(sequence[0]);
        if (isModifierKey(chord[0].key()))
            return; // still holding modifiers; wait for the key
        record(chord);
        m_editor->clearFocus();
    };
    connect(m_clearButton, &QToolButton::clicked, this, &ShortcutRecorder::clear);
}

QString ShortcutRecorder::problemWith(const QKeySequence& chord) {
    if (chord.isEmpty())
        return {};
    if (chord.count() > 1)
        return tr("A shortcut is one key with its modifiers.", "Shortcut refused");
    const QKeyCombination combination = chord[0];
    const int key = combination.key();
    if (isModifierKey(key))
        return tr("A shortcut needs a key besides Shift, Ctrl, Alt or Super.", "Shortcut refused");
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Function keys are free for global use; every other key is needed for typing.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return {};
    return tr("Add Ctrl, Alt or Super to this key: on its own it is needed for typing.",
              "Shortcut refused");
}

QKeySequence ShortcutRecorder::shortcut() const {
    return QKeySequence::fromString(m_defaults.string(m_key), QKeySequence::PortableText);
}

QString ShortcutRecorder::message() const {
    return m_message->isHidden() ? QString() : m_message->text();
}

bool ShortcutRecorder::record(const QKeySequence& chord) {
    const QString problem = problemWith(chord);
    if (!problem.isEmpty()) {
        m_message->setText(problem);
        m_message->show();
        showStored();
        return false;
    }
    m_message->hide();
    m_message->clear();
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
    const QSignalBlocker blocker(m_editor);
    m_editor->setKeySequence(shortcut());
    m_clearButton->setEnabled(!shortcut().isEmpty());
}

} // namespace tarvo::app::preferences
