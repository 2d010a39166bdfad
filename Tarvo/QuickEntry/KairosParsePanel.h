// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tarvo::app {

// A small popup that hangs under a view (a text field): one pixel below it, exactly as wide,
// as tall as its content asks. It is a child window of the view's window, never takes the
// keyboard from the view, and deletes itself when closed.
class KairosParsePanel : public QWidget {
    Q_OBJECT
public:
    explicit KairosParsePanel(QWidget* associatedView);

    QWidget* associatedView() const { return m_associatedView; }
    void setAssociatedView(QWidget* view) { m_associatedView = view; }

    QWidget* contentViewController() const { return m_content; }
    // Shows `content` (the panel owns it; the former content is deleted), sized to the panel.
    void setContentViewController(QWidget* content);

    // Places the panel under the associated view with the given height and shows it. Without a
    // view, or with a height of 0, the panel is hidden; with a view that is not on screen nothing
    // moves.
    void placeBelowAssociatedView(int height);

private:
    QPointer<QWidget> m_associatedView;
    QPointer<QWidget> m_content;
    QVBoxLayout* m_layout;
};

} // namespace tarvo::app
