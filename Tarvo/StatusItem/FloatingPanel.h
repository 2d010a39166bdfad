// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace tarvo::app {

// A frameless tool window that floats above other windows and hosts one content widget: the
// common ground of the tray item's panels and its access popup. Escape runs cancelOperation(),
// losing activation runs windowDidResignKey(), gaining it windowDidBecomeKey().
//
// In window mode (for desktops without a tray) it is an ordinary decorated window instead, which
// the window manager moves and which is not closed by losing activation.
//
// Each kind of panel has a class of its own ("org.tarvo.Tarvo.Panel"), which window managers
// see as the X11 window class and role and as the Wayland app id, so that a user's rule can tell
// the panels apart. Assistive technology sees the panel as a window named after its title.
class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    explicit FloatingPanel(QWidget* parent = nullptr);

    // The class every panel shares unless it has one of its own.
    static constexpr const char* defaultWindowClass = "org.tarvo.Tarvo";
    QString windowClass() const { return m_windowClass; }
    void setWindowClass(const QString& windowClass);
    void setVisible(bool visible) override;

    QWidget* content() const { return m_content; }
    // Shows `content` in the panel (the panel owns it); the former content is deleted.
    void setContent(QWidget* content);

    bool isWindowMode() const { return m_windowMode; }
    void setWindowMode(bool windowMode);

protected:
    // Escape. Closes the panel.
    virtual void cancelOperation();
    virtual void windowDidResignKey() {}
    virtual void windowDidBecomeKey() {}

    // The vertical layout that holds the content (or an empty space while there is none);
    // subclasses may add rows around it.
    QVBoxLayout* panelLayout() const { return m_layout; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static Qt::WindowFlags floatingFlags();

    QVBoxLayout* m_layout;
    QWidget* m_emptyContent;
    QWidget* m_content = nullptr;
    QString m_windowClass = QString::fromLatin1(defaultWindowClass);
    bool m_windowMode = false;
};

} // namespace tarvo::app
