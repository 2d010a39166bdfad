// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandOutput.h"

namespace tarvo::app {

// Marks the output as UTF-8, so toUtf8 returns these bytes without converting them and m_text
// stays empty.
CommandOutput CommandOutput::fromUtf8(QByteArray bytes) {
    CommandOutput output;
    output.m_utf8 = std::move(bytes);
    output.m_isUtf8 = true;
    return output;
}

QByteArray CommandOutput::toUtf8() const {
    // Only one member is filled, chosen by m_isUtf8, and the other form is converted on each call.
    return m_isUtf8 ? m_utf8 : m_text.toUtf8();
}

QString CommandOutput::toString() const {
    return m_isUtf8 ? QString::fromUtf8(m_utf8) : m_text;
}

} // namespace tarvo::app
