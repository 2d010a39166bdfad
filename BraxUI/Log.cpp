// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log.h"

#include <BraxCore/Log.h>

namespace brax::ui {

const QLoggingCategory& log() {
    return brax::logCategory("UI");
}

} // namespace brax::ui
