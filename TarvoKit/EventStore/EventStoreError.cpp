// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventStoreError.h"

namespace tarvo {

// toStdString encodes the message as UTF-8, which message() decodes back from what().
EventStoreError::EventStoreError(Code code, const QString& message, const QString& path)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_path(path) {}

} // namespace tarvo
