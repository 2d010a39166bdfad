// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarvo::app {

// Turns SIGTERM and SIGINT into a Qt signal on the main thread (through a self-pipe), so that a
// quit from the session or a terminal takes the same save-before-quit path as the Quit command.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tarvo::app
