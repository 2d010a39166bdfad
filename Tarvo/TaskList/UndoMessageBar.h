// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tarvo::app {

// The short message under the task list after a change ("Task deleted") with its Undo button.
// It goes by itself after a while, but never while the pointer is over it, so that a user on
// the way to the button does not see it vanish under the pointer.
class UndoMessageBar : public QWidget {
    Q_OBJECT

public:
    // How long the message stays once the pointer is not over it.
    static constexpr int displayMilliseconds = 10000;

    explicit UndoMessageBar(QWidget* parent = nullptr);

    // `undoTitle` names the step on the button ("Undo Delete Task"); plain "Undo" when empty.
    void showMessage(const QString& message, const QString& undoTitle = {});
    // A message with nothing to undo: why a command did nothing.
    void showNotice(const QString& message);
    void dismiss();
    QString message() const;
    QString undoTitle() const;
    // Whether it is on its way out (the pointer is not over it).
    bool isCountingDown() const { return m_timer.isActive(); }

signals:
    void undoRequested();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_label = nullptr;
    QPushButton* m_undoButton = nullptr;
    QTimer m_timer;
    bool m_pointerOver = false;
};

} // namespace tarvo::app
