// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// What a finished program answered.
struct ProcessResult {
    // The exit code; -1 when the program did not start, crashed, or was killed at the time limit.
    int status = -1;
    // The standard output as UTF-8 text, and as the bytes it wrote.
    QString output;
    QByteArray outputBytes;
    QString errors;
    bool timedOut = false;
};

// How runProcess runs a program, set field by field or in a chain:
// RunOptions().input(text).timeoutMs(30000).
struct RunOptions {
    // The program's environment; this process's when empty.
    QProcessEnvironment environment;
    // Written to the program's standard input, which then closes; without it the input stays
    // open and empty.
    std::optional<QByteArray> standardInput;
    int timeout = 60000;
    // Runs this process's event loop while waiting, for a program that calls back into it (over
    // the session bus, say); otherwise the wait blocks.
    bool servesEvents = false;

    RunOptions& env(QProcessEnvironment value) {
        environment = std::move(value);
        return *this;
    }
    RunOptions& input(QByteArray value) {
        standardInput = std::move(value);
        return *this;
    }
    RunOptions& timeoutMs(int value) {
        timeout = value;
        return *this;
    }
    RunOptions& serveEvents() {
        servesEvents = true;
        return *this;
    }
};
// Runs `program` to its end and collects its standard output, standard error and exit code. A
// program still running at the time limit is killed.
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const RunOptions& options = {});
// The same with a QProcess the caller set up beforehand (working folder, child set-up...);
// `options.environment`, when not empty, replaces the one set on it.
ProcessResult runProcess(QProcess& process, const QString& program, const QStringList& arguments,
                         const RunOptions& options = {});
