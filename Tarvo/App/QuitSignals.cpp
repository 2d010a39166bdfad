// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvo::app {
namespace {

// Written only from the signal handler and read only through the notifier; the descriptor pair is
// shared with the handler because a handler gets no object to work on. Both hold -1 until the
// constructor succeeds and again after the destructor.
int g_pipe[2] = {-1, -1};

void handleSignal(int signalNumber) {
    // The signal number travels as a single byte; SIGTERM and SIGINT both fit.
    const char byte = static_cast<char>(signalNumber);
    // Only async-signal-safe calls here; a full pipe just drops a repeated request.
    [[maybe_unused]] const auto written = ::write(g_pipe[0], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent) {
    // Non-blocking, so the handler's write never stalls and the read loop ends at EAGAIN. If this
    // fails, no handler is installed and both signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(g_pipe[1], &byte, 1) == 1)
            emit quitRequested(byte);
    });
    // SA_RESTART lets slow system calls interrupted by these signals elsewhere resume instead of
    // failing with EINTR.
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // Default actions come back before the descriptors close, so no handler can run and write to a
    // closed descriptor.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

} // namespace tarvo::app
