// SPDX-License-Identifier: GPL-3.0-or-later
#include "Source.h"

namespace tarvo {

// Stores the values as given; an empty identifier gives a source that isValid() reports as no
// account.
Source::Source(SourceType type, const QString& identifier, const QString& title)
    : m_type(type)
    , m_identifier(identifier)
    , m_title(title) {}

} // namespace tarvo
