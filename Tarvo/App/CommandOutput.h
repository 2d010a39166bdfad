// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

namespace tarvo::app {

// What a command prints on the standard output: text, or text written in UTF-8 from the start
// (a listing of many tasks is megabytes, printed or handed to the command line as it is instead
// of being converted on the way).
class CommandOutput {
public:
    CommandOutput() = default;
    // Text, as most commands say it. Implicit: a command's output is given as its text.
    CommandOutput(QString text)
        : m_text(std::move(text)) {}
    static CommandOutput fromUtf8(QByteArray bytes);

    bool isEmpty() const { return m_isUtf8 ? m_utf8.isEmpty() : m_text.isEmpty(); }
    // Which of the two it holds, and each as it is.
    bool isUtf8() const { return m_isUtf8; }
    const QByteArray& utf8() const { return m_utf8; }
    const QString& text() const { return m_text; }
    // The output in UTF-8, as it is printed.
    QByteArray toUtf8() const;
    QString toString() const;

private:
    QString m_text;
    QByteArray m_utf8;
    bool m_isUtf8 = false;
};

} // namespace tarvo::app
