// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesWindowController.h"

#include "Localization.h"
#include "UserInteractionPausableWindow.h"

#include <BraxCore/UserDefaults.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvo::app::preferences {
namespace {

// Prefers the display name, then the plain application name, skipping empty ones; the placeholder
// answers only when both are empty.
QString applicationName() {
    for (const QString& name :
         {QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName()}) {
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("<Unknown App Name>");
}

} // namespace

PreferencesWindowController::PreferencesWindowController(
    std::vector<PreferencePane*> preferencePanes, Style style, bool animated,
    bool hidesToolbarForSingleItem, brax::UserDefaults& defaults)
    : m_panes(std::move(preferencePanes))
    , m_style(style)
    , m_animated(animated)
    , m_defaults(defaults)
    , m_window(new UserInteractionPausableWindow) {
    // Closing, Escape included, then only hides the window, so the window, its panes and their
    // views outlive a close and show() can bring them back.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->setObjectName(QStringLiteral("PreferencesWindow"));

    m_toolbar = new QToolBar(m_window);
    m_toolbar->setObjectName(QStringLiteral("PreferencesToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    // The toolbar cannot be hidden from its context menu; only the single-pane rule below decides
    // whether it is visible.
    m_toolbar->toggleViewAction()->setEnabled(false);
    m_toolbar->setToolButtonStyle(style == Style::toolbarItems ? Qt::ToolButtonTextUnderIcon
                                                               : Qt::ToolButtonTextOnly);
    m_toolbar->setIconSize(QSize(32, 32));
    m_window->addToolBar(Qt::TopToolBarArea, m_toolbar);
    // With hidesToolbarForSingleItem and exactly one pane the toolbar is hidden, and
    // windowSizeFor() then leaves its height out.
    m_toolbar->setVisible(!(hidesToolbarForSingleItem && m_panes.size() == 1));

    m_actions = new QActionGroup(m_window);
    m_actions->setExclusive(true);
    m_content = new QWidget(m_window);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Panes, toolbar actions and the group's actions share one index, since activate() and the key
    // bindings look actions up by pane index; actions must be added in pane order.
    for (int i = 0; i < int(m_panes.size()); ++i) {
        PreferencePane* pane = m_panes[std::size_t(i)];
        QAction* action =
            m_toolbar->addAction(pane->toolbarItemIcon(), pane->preferencePaneTitle());
        action->setCheckable(true);
        action->setObjectName(pane->preferencePaneIdentifier());
        m_actions->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { activate(i, m_animated); });
        // Each view is reparented into the content widget, so the window owns it from here, and
        // stays hidden until activate() picks its pane.
        QWidget* view = pane->paneView();
        view->setParent(m_content);
        view->hide();
        layout->addWidget(view);
    }
    m_window->setCentralWidget(m_content);
    m_window->installEventFilter(this);
    buildKeys();
}

void PreferencesWindowController::activateFromKeyboard(int index) {
    activate(index, m_animated);
    // The focus goes to the pane's toolbar entry (a screen reader says which pane is shown),
    // from which Tab enters the pane. Not to the pane's first control: a shortcut recorder would
    // take the next keys as a shortcut.
    if (QWidget* button = m_toolbar->widgetForAction(m_actions->actions().at(index)))
        button->setFocus(Qt::TabFocusReason);
}

void PreferencesWindowController::buildKeys() {
    const auto addKeys = [this](const QList<QKeySequence>& keys, std::function<void()> command) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, m_window);
            connect(shortcut, &QShortcut::activated, this, command);
        }
    };
    // Wraps both ways: with 3 panes and pane 0 active, step(-1) gives ((0 - 1) % 3 + 3) % 3 = 2,
    // the last pane. Before any pane is active, m_active is -1 and is taken as 0, so Ctrl+Tab
    // opens pane 1.
    const int count = int(m_panes.size());
    const auto step = [this, count](int by) {
        if (count > 0)
            activateFromKeyboard(((std::max(m_active, 0) + by) % count + count) % count);
    };
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
            [step] { step(1); });
    addKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            [step] { step(-1); });
    addKeys({QKeySequence(Qt::Key_Escape)}, [this] { m_window->close(); });
    QList<QChar> letters;
    for (int i = 0; i < count; ++i) {
        QList<QKeySequence> keys;
        if (i < 9)
            keys << QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i));
        // The first letter of the title, unless an earlier pane took it.
        const QString title = m_panes[std::size_t(i)]->preferencePaneTitle();
        const QChar letter = title.isEmpty() ? QChar() : title.front().toUpper();
        // With General, Tasks, Accounts and About, the A is taken by Accounts, so About is reached
        // by Alt+4 only; a title starting with a symbol gets no letter key.
        if (letter.isLetterOrNumber() && !letters.contains(letter)) {
            letters << letter;
            keys << QKeySequence(QStringLiteral("Alt+") + letter);
        }
        addKeys(keys, [this, i] { activateFromKeyboard(i); });
        // The toolbar's entries are stops of Tab, so that Space or Return can choose a pane.
        if (QWidget* button = m_toolbar->widgetForAction(m_actions->actions().at(i))) {
            button->setFocusPolicy(Qt::TabFocus);
            button->setAccessibleName(m_panes[std::size_t(i)]->preferencePaneTitle());
        }
    }
}

PreferencesWindowController::~PreferencesWindowController() {
    // The filter is detached first, so that events the window sends while it is being deleted no
    // longer reach eventFilter() and the settings.
    m_window->removeEventFilter(this);
    delete m_window;
}

QString PreferencesWindowController::activePaneIdentifier() const {
    return m_active < 0 ? QString() : m_panes[std::size_t(m_active)]->preferencePaneIdentifier();
}

bool PreferencesWindowController::isAnimating() const {
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

QRect PreferencesWindowController::frameKeepingTopEdge(const QRect& frame, const QSize& size) {
    // Screen coordinates grow downwards: keeping the top edge keeps y.
    return QRect(frame.topLeft(), size);
}

void PreferencesWindowController::show(const std::optional<QString>& preferencePane) {
    if (m_panes.empty())
        return;
    // Without a requested identifier the active pane stays, or pane 0 before any was shown; an
    // identifier no pane has gives pane 0, and when several panes have it the last of them wins.
    int index = m_active < 0 ? 0 : m_active;
    if (preferencePane) {
        index = 0;
        for (int i = 0; i < int(m_panes.size()); ++i) {
            if (m_panes[std::size_t(i)]->preferencePaneIdentifier() == *preferencePane)
                index = i;
        }
    }
    // While m_positioned is false, activate() runs even for the active pane and never animates;
    // restorePosition() then places the window once it has its size.
    const bool firstShow = !m_positioned;
    activate(index, m_animated && !firstShow && m_window->isVisible());
    m_window->show();
    if (firstShow)
        restorePosition();
    m_window->raise();
    m_window->activateWindow();
}

QSize PreferencesWindowController::windowSizeFor(int index) {
    PreferencePane* pane = m_panes[std::size_t(index)];
    const QString title = pane->preferencePaneTitle();
    auto it = m_paneSizes.constFind(title);
    // Sizes are measured once per pane title and cached, so panes sharing a title share a size,
    // and later changes to a view's size hints do not resize the window.
    if (it == m_paneSizes.cend()) {
        QWidget* view = pane->paneView();
        // The widest of the view's hint, its minimum width and the toolbar's hint, so that every
        // toolbar entry fits.
        const int width = std::max(
            {view->sizeHint().width(), view->minimumWidth(), m_toolbar->sizeHint().width()});
        // Wrapped texts need the width to tell their height.
        int height = view->hasHeightForWidth() ? view->heightForWidth(width) : -1;
        height = std::max({height, view->sizeHint().height(), view->minimumHeight()});
        if (m_toolbar->isVisibleTo(m_window))
            height += m_toolbar->sizeHint().height();
        it = m_paneSizes.insert(title, QSize(width, height));
    }
    return *it;
}

void PreferencesWindowController::activate(int index, bool animated) {
    // Choosing the shown pane again does nothing once the window has been positioned.
    if (index == m_active && m_positioned)
        return;
    // A running transition stops where it is, and the next one starts from that geometry.
    if (m_animation)
        m_animation->stop();
    for (int i = 0; i < int(m_panes.size()); ++i)
        m_panes[std::size_t(i)]->paneView()->setVisible(i == index);
    m_active = index;
    m_actions->actions().at(index)->setChecked(true);
    updateTitle();

    const QSize size = windowSizeFor(index);
    const QRect target = frameKeepingTopEdge(m_window->geometry(), size);
    // The previous pane's fixed size would clamp setGeometry() and the animation, so the limits
    // are lifted first and set again to the new size when the resize ends.
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!animated) {
        m_window->setGeometry(target);
        m_window->setFixedSize(size);
        return;
    }
    // Made once and reused; its finished handler fixes the size to the last end value and gives
    // input back to the window.
    if (!m_animation) {
        m_animation = new QPropertyAnimation(m_window, "geometry", this);
        m_animation->setDuration(transitionMilliseconds);
        m_animation->setEasingCurve(QEasingCurve::InOutQuad);
        connect(m_animation, &QPropertyAnimation::finished, this, [this] {
            m_window->setFixedSize(m_animation->endValue().toRect().size());
            m_window->setUserInteractionEnabled(true);
        });
    }
    // The window takes no input during the transition, until the finished handler above turns it
    // back on.
    m_window->setUserInteractionEnabled(false);
    m_animation->setStartValue(m_window->geometry());
    m_animation->setEndValue(target);
    m_animation->start();
}

void PreferencesWindowController::updateTitle() {
    // A single pane or the segmented style gives a title such as the application name followed by
    // the localized word for preferences; otherwise the title is the active pane's title.
    if (m_panes.size() < 2 || m_style == Style::segmentedControl) {
        m_window->setWindowTitle(applicationName() + u' ' +
                                 Localization::text(Localization::Text::preferences));
    } else {
        m_window->setWindowTitle(m_panes[std::size_t(m_active)]->preferencePaneTitle());
    }
}

void PreferencesWindowController::restorePosition() {
    const QVariant stored = m_defaults.value(QString::fromLatin1(frameAutosaveName));
    // The window is first centred on its screen's available area, and a stored position that is
    // still reachable then overrides that.
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(available.center());
        m_window->move(frame.topLeft());
    }
    // A position on a screen that has gone would put the window out of reach.
    if (stored.canConvert<QPoint>() && QGuiApplication::screenAt(stored.toPoint() + QPoint(20, 20)))
        m_window->move(stored.toPoint());
    m_positioned = true;
}

bool PreferencesWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Moves before the first positioning and during an animated resize are not stored, so the
    // centring move in restorePosition() cannot overwrite the saved position.
    if (watched == m_window && m_positioned && event->type() == QEvent::Move && !isAnimating())
        m_defaults.set(QString::fromLatin1(frameAutosaveName), m_window->pos());
    return QObject::eventFilter(watched, event);
}

} // namespace tarvo::app::preferences
