// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace tarvo::app::preferences {

// One pane of the preferences window: what its toolbar entry shows and the view it brings.
class PreferencePane {
public:
    virtual ~PreferencePane() = default;

    virtual QString preferencePaneIdentifier() const = 0;
    virtual QString preferencePaneTitle() const = 0;
    virtual QIcon toolbarItemIcon() const = 0;
    // The pane's view; the window takes it over.
    virtual QWidget* paneView() = 0;
};

} // namespace tarvo::app::preferences
