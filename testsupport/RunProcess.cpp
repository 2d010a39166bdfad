// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunProcess.h"

#include "WaitUntil.h"

// Runs with a process local to the call.
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const RunOptions& options) {
    QProcess process;
    return runProcess(process, program, arguments, options);
}

ProcessResult runProcess(QProcess& process, const QString& program, const QStringList& arguments,
                         const RunOptions& options) {
    // The environment is set only when one is given; otherwise the child gets the default
    // environment. A program that fails to start gives a default ProcessResult.
    if (!options.environment.isEmpty())
        process.setProcessEnvironment(options.environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // The input is written and the write channel closed, so the program sees the end of its input.
    if (options.standardInput) {
        process.write(*options.standardInput);
        process.closeWriteChannel();
    }
    const bool finished =
        options.servesEvents
            ? waitUntil([&] { return process.state() == QProcess::NotRunning; }, options.timeout)
            : process.waitForFinished(options.timeout);
    ProcessResult result;
    // On timeout the process is killed and marked timedOut. The exit code is kept only after a
    // normal exit, and the output read so far is still returned.
    if (!finished) {
        process.kill();
        process.waitForFinished();
        result.timedOut = true;
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    result.outputBytes = process.readAllStandardOutput();
    result.output = QString::fromUtf8(result.outputBytes);
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}
