#include "Popover.h"

namespace tarvo::app {

Popover::Popover(QWidget* parent)
    : FloatingPanel(parent) {
    setObjectName(QStringLiteral("Popover"));
}

} // namespace tarvo::app
