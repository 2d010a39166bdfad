// SPDX-License-Identifier: GPL-3.0-or-later
#include <Tarvo/StatusItem/MainViewPanel.h>
#include <Tarvo/StatusItem/PanelSizeGrip.h>
#include <Tarvo/StatusItem/Popover.h>
#include <Tarvo/StatusItem/QuickTaskPanel.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using tarvo::app::FloatingPanel;
using tarvo::app::MainViewPanel;
using tarvo::app::Popover;
using tarvo::app::QuickTaskPanel;

namespace {

// Polls for up to 2000 ms, which is longer than the fade, until the widget is no longer visible.
// It returns false on timeout, so a panel that never hides fails the expectation instead of
// hanging the test.
bool waitHidden(QWidget* widget) {
    return QTest::qWaitFor([widget] { return !widget->isVisible(); }, 2000);
}

// Waits until the window manager reports the widget active. The activation tests need this,
// because a panel can only lose activation after it has gained it. The gtest ASSERT here ends only
// this helper, not the calling test.
void showActive(QWidget* widget) {
    widget->show();
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
}

// Activates another window, so that the panel loses activation.
void activateElsewhere(QWidget& other) {
    // Places the other window well away from every panel's frame used in these tests, so showing
    // it does not overlap them.
    other.setGeometry(900, 600, 100, 100);
    showActive(&other);
}

} // namespace

// Each panel is checked through its FloatingPanel base. The window role must equal the text after
// the last dot of the window class: a class "org.tarvo.Tarvo.Foo" needs the role "Foo".
TEST(Panels, EachPanelHasItsOwnTitleAndClassAndIsAWindowToAScreenReader) {
    MainViewPanel main(new QLineEdit);
    // Only the main panel is given a frame here; the quick panel keeps whatever size it sets up
    // itself.
    main.setFrame(QRect(10, 10, 380, 500));
    QuickTaskPanel quick(new QLineEdit);
    QStringList titles;
    QStringList classes;
    for (FloatingPanel* panel : std::initializer_list<FloatingPanel*>{&main, &quick}) {
        // Tags any failure in this iteration with the panel's objectName, so the report shows
        // which panel broke.
        SCOPED_TRACE(panel->objectName().toStdString());
        panel->show();
        titles << panel->windowTitle();
        classes << panel->windowClass();
        EXPECT_TRUE(panel->windowClass().startsWith("org.tarvo.Tarvo."));
        EXPECT_EQ(panel->windowRole(), panel->windowClass().section('.', -1));
        // Fixed in size, so that a tiling window manager floats it at that size.
        EXPECT_EQ(panel->minimumSize(), panel->maximumSize());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel);
        EXPECT_EQ(accessible->role(), QAccessible::Window);
        EXPECT_EQ(accessible->text(QAccessible::Name), panel->windowTitle());
    }
    // The titles come in loop order, main first, so the list is compared in that order.
    EXPECT_EQ(titles, QStringList({"Tarvo tasks", "Tarvo quick entry"}));
    // The two panels must not share a window class.
    EXPECT_NE(classes.front(), classes.back());
    // The main panel's size grip must read to a screen reader as a grip with a name of its own.
    QAccessibleInterface* grip = QAccessible::queryAccessibleInterface(main.sizeGrip());
    EXPECT_EQ(grip->role(), QAccessible::Grip);
    EXPECT_FALSE(grip->text(QAccessible::Name).isEmpty());
}

TEST(Panels, EscapeClosesTheMainAndQuickPanelsButNotThePopover) {
    MainViewPanel main(new QLineEdit);
    int closed = 0;
    // Only the main panel counts closings. The single expected call at the end shows that onClose
    // runs once per close, not once per key or per fade step.
    main.onClose = [&closed](MainViewPanel*) { ++closed; };
    QuickTaskPanel quick(new QLineEdit);
    Popover popover;

    for (FloatingPanel* panel : std::initializer_list<FloatingPanel*>{&main, &quick, &popover}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        showActive(panel);
        // From the focused field, Escape goes up to the panel.
        QWidget* target = panel->content() ? panel->content() : panel;
        QTest::keyClick(target, Qt::Key_Escape);
        if (panel == &popover) {
            // A panel that stays shows no sign of it but the fade's time passing.
            QTest::qWait(MainViewPanel::fadeDurationMs * 2);
            EXPECT_TRUE(panel->isVisible());
        } else {
            EXPECT_TRUE(waitHidden(panel));
        }
    }
    EXPECT_EQ(closed, 1) << "onClose runs once, after the fade";
}

// A case closes only when closeOnResignKey is on, the callback agrees and the panel is not in
// window mode. For example, "a date picker is open" has the flag on but the callback returns
// false, so the panel stays.
TEST(Panels, MainPanelClosesOnLosingActivationOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool closeOnResignKey;
        bool shouldClose;
        bool windowMode;
        bool closes;
    };
    const Case cases[] = {
        {"allowed", true, true, false, true},
        {"a confirmation is up", false, true, false, false},
        {"a date picker is open", true, false, false, false},
        {"an ordinary window", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh panel so that no flag or callback carries over into the next
        // case.
        MainViewPanel panel;
        panel.setGeometry(100, 100, 300, 300);
        panel.closeOnResignKey = c.closeOnResignKey;
        // The lambda captures c by reference. That is sound because the panel is destroyed at the
        // end of the same iteration.
        panel.shouldClouseOnResignKey = [&c](MainViewPanel*) { return c.shouldClose; };
        panel.setWindowMode(c.windowMode);
        int closed = 0;
        panel.onClose = [&closed](MainViewPanel*) { ++closed; };
        panel.show();
        // The panel must be active before another window takes activation; otherwise there is no
        // activation to lose.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));

        // Declared after the panel, so it is destroyed first at the end of each iteration.
        QWidget other;
        activateElsewhere(other);
        if (c.closes) {
            EXPECT_TRUE(waitHidden(&panel));
            EXPECT_EQ(closed, 1);
        } else {
            // As above: only the fade's time passing shows that it stays.
            QTest::qWait(MainViewPanel::fadeDurationMs * 2);
            EXPECT_TRUE(panel.isVisible());
            EXPECT_EQ(closed, 0);
        }
    }
}

TEST(Panels, QuickPanelAlwaysClosesOnLosingActivationAndPopoverStays) {
    QuickTaskPanel quick;
    quick.resize(480, 80);
    Popover popover;
    popover.resize(200, 100);
    for (FloatingPanel* panel : std::initializer_list<FloatingPanel*>{&quick, &popover}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        showActive(panel);
        QWidget other;
        activateElsewhere(other);
        // There is only one event pass and no wait for a fade, so the quick panel must already be
        // hidden by then.
        QCoreApplication::processEvents();
        // Expects the popover still shown and the quick panel hidden.
        EXPECT_EQ(panel->isVisible(), panel == &popover);
    }
}

TEST(Panels, QuickPanelIsCentredOnItsScreen) {
    QuickTaskPanel quick;
    quick.resize(480, 80);
    // Moved to the corner first, so that only the panel's own placement on show can bring its
    // centre to the screen's centre.
    quick.move(0, 0);
    showActive(&quick);
    const QRect screen = quick.screen()->geometry();
    EXPECT_EQ(quick.frameGeometry().center(), screen.center());
}

TEST(Panels, ShowDuringTheFadeKeepsThePanelOpen) {
    MainViewPanel panel;
    int closed = 0;
    panel.onClose = [&closed](MainViewPanel*) { ++closed; };
    panel.show();
    // Close starts the fade rather than hiding at once.
    panel.close();
    EXPECT_TRUE(panel.isVisible()) << "closing fades out first";
    // A show during the fade must cancel it.
    panel.show();
    // The fade that would end in closing: only its time passing shows it was stopped.
    QTest::qWait(MainViewPanel::fadeDurationMs * 2);
    EXPECT_TRUE(panel.isVisible());
    // Cancelling also brings the opacity back to fully opaque, not to some midpoint of the fade.
    EXPECT_EQ(panel.windowOpacity(), 1.0);
    EXPECT_EQ(closed, 0);
}
