// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/FloatingPanel.h"

namespace tarvo::app {

// The popup under the tray icon that hosts the access request. Its closing is left to the
// application: it closes when its content or the tray item closes it, not on Escape and not on
// losing activation.
class Popover : public FloatingPanel {
    Q_OBJECT
public:
    explicit Popover(QWidget* parent = nullptr);

protected:
    void cancelOperation() override {}
};

} // namespace tarvo::app
