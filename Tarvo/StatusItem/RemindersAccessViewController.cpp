// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemindersAccessViewController.h"

#include "Tarvo/App/Defaults.h"
#include "Tarvo/StatusItem/StoreChoice.h"
#include "Tarvo/StatusItem/SyncEngine.h"

#include <BraxCore/UserDefaults.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxUI/Log.h>
#include <BraxUI/StackViewExtensions.h>
#include <Helvane/Helvane.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

QLabel* makeText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

RemindersAccessViewController::RemindersAccessViewController(SyncEngine& engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_layout(new QVBoxLayout(this))
    , m_progressIndicator(new QProgressBar(this))
    , m_actionButton(new QPushButton(tr("Allow Access", "Button title"), this))
    , m_errorView(new QWidget(this)) {
    setObjectName(QStringLiteral("RemindersAccessViewController"));
    // The fixed width gives the word-wrapped labels a width to wrap at. That fixes their height,
    // which the popover's adjustSize then takes up.
    setFixedWidth(340);
    m_layout->setContentsMargins(18, 16, 18, 16);
    m_layout->setSpacing(10);

    auto* title = makeText(tr("Tarvo needs access to your reminders"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title->setFont(titleFont);
    m_layout->addWidget(title);
    m_layout->addWidget(makeText(
        tr("Tarvo keeps your tasks as reminders in a folder of calendar files that other task "
           "tools, such as todoman, khal and vdirsyncer, can read and write too."),
        this));
    m_layout->addWidget(makeText(
        tr("Allow access to create that folder, or to use it if it is already there."), this));
    // The folder line and the "Use Another Folder…" button appear only for the local backend.
    if (StoreChoice::backend() == QLatin1String(StoreChoice::local)) {
        auto* location = makeText(tr("The folder: %1").arg(StoreChoice::localFolder()), this);
        // The path can be selected, so it can be copied.
        location->setTextInteractionFlags(Qt::TextSelectableByMouse);
        location->setObjectName(QStringLiteral("folderLocation"));
        m_layout->addWidget(location);
        auto* another = new QPushButton(tr("Use Another Folder…", "Button title"), this);
        another->setObjectName(QStringLiteral("useAnotherFolder"));
        connect(another, &QPushButton::clicked, this,
                &RemindersAccessViewController::useAnotherFolder);
        m_layout->addWidget(another, 0, Qt::AlignLeft);
    }

    auto* errorLayout = new QVBoxLayout(m_errorView);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto* errorText = makeText(tr("Tarvo cannot use the reminders folder. Make sure that you can "
                                  "read and write it, then start Tarvo again."),
                               m_errorView);
    QFont errorFont = errorText->font();
    errorFont.setBold(true);
    errorText->setFont(errorFont);
    errorLayout->addWidget(errorText);
    auto* troubleshooting = new QPushButton(tr("Troubleshooting", "Button title"), m_errorView);
    troubleshooting->setFlat(true);
    troubleshooting->setCursor(Qt::PointingHandCursor);
    connect(troubleshooting, &QPushButton::clicked, this,
            &RemindersAccessViewController::openTroubleshooting);
    errorLayout->addWidget(troubleshooting, 0, Qt::AlignLeft);
    // The error explanation stays hidden until showDenied.
    m_errorView->hide();
    m_layout->addWidget(m_errorView);

    auto* buttonRow = new QHBoxLayout;
    // A range of 0 to 0 makes the progress bar a busy indicator with no value.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->setTextVisible(false);
    m_progressIndicator->setMaximumWidth(90);
    m_progressIndicator->hide();
    buttonRow->addWidget(m_progressIndicator);
    buttonRow->addStretch(1);
    // As the default button, it is pressed by Enter.
    m_actionButton->setDefault(true);
    connect(m_actionButton, &QPushButton::clicked, this,
            &RemindersAccessViewController::requestAccess);
    buttonRow->addWidget(m_actionButton);
    m_layout->addLayout(buttonRow);

    // When the status is already restricted or denied, the popup opens straight in the denied
    // state.
    const AuthorizationStatus status = m_engine.authorizationStatus();
    if (status == AuthorizationStatus::restricted || status == AuthorizationStatus::denied)
        showDenied();
}

void RemindersAccessViewController::requestAccess() {
    startSpinner();
    m_actionButton->setEnabled(false);
    // The callback may come after this widget is gone. The QPointer is checked on the main thread
    // before any member is touched.
    QPointer<RemindersAccessViewController> self(this);
    m_engine.requestAccess([self](bool granted, std::exception_ptr error) {
        brax::dispatchMain([self, granted, error] {
            if (!self)
                return;
            // Either a refusal or an error leads to the denied state.
            if (!granted || error) {
                self->stopSpinner();
                self->showDenied();
                return;
            }
            // The popup closes and accessGranted is emitted only once the forced refresh has
            // called back. The pointer is checked again because the widget may be gone by then.
            self->m_engine.refresh(true, [self] {
                if (!self)
                    return;
                self->stopSpinner();
                // The window is closed before the signal, whose handler in StatusItemController
                // closes the popover and opens the main panel.
                self->window()->close();
                emit self->accessGranted();
            });
        });
    });
}

void RemindersAccessViewController::showDenied() {
    BRAX_LOG_INFO(brax::ui::log()) << "Access to the reminders was refused";
    m_actionButton->setEnabled(true);
    m_actionButton->setText(tr("Quit Tarvo", "Button title"));
    // This drops the button's connections to this object, among them requestAccess, so from now on
    // a click only quits.
    m_actionButton->disconnect(this);
    // The queued connection makes quit() run after the click has been handled.
    connect(m_actionButton, &QPushButton::clicked, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    brax::ui::setSubviewVisibility(m_layout, m_errorView, true, true);
}

void RemindersAccessViewController::openTroubleshooting() {
    helvane::Helvane::shared().openTopic(QStringLiteral("Troubleshooting"));
}

void RemindersAccessViewController::useAnotherFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        window(), tr("Choose the Folder of Your Task Lists", "Dialog title"),
        StoreChoice::localFolder());
    // A cancelled dialog returns an empty string, and nothing changes.
    if (folder.isEmpty())
        return;
    // The folder is saved before the restart, so the new copy reads it at start-up.
    brax::UserDefaults::standard().set(kReminderFolder, folder);
    BRAX_LOG_INFO(brax::ui::log()) << "Using the task folder" << folder << "from now on";
    // The store is chosen at start-up: a new copy starts on the folder once this one has gone.
    QProcess::startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("while kill -0 \"$0\" 2>/dev/null; do sleep 0.1; done; exec \"$1\""),
         QString::number(QCoreApplication::applicationPid()),
         QCoreApplication::applicationFilePath()});
    // The detached shell gets this process's pid as $0 and the executable's path as $1. It polls
    // with kill -0 every tenth of a second while that pid exists, then execs the executable.
    // Quitting here is what ends its wait.
    QCoreApplication::quit();
}

void RemindersAccessViewController::startSpinner() {
    // The spinner is the busy progress bar, just shown or hidden.
    m_progressIndicator->show();
}

void RemindersAccessViewController::stopSpinner() {
    m_progressIndicator->hide();
}

} // namespace tarvo::app
