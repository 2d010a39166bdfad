// SPDX-License-Identifier: GPL-3.0-or-later
// The tray application's side of the store choice: the alert when the desktop's store cannot be
// reached.
#include "StoreChoice.h"

#include <QMessageBox>
#include <QPushButton>

namespace tarvo::app {

bool StoreChoice::installForApplication(QWidget* parent) {
    // Either installs the chosen store and returns nothing, or returns EDS's reason with nothing
    // installed.
    const std::optional<QString> unreachable = tryInstall();
    if (!unreachable)
        return true;
    // The reason from EDS becomes the alert's main text; the box has no standard buttons, only the
    // two added below.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarvo"), *unreachable,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(
        QObject::tr("You can work with the tasks on this computer for now; the desktop's tasks "
                    "stay where they are, and Tarvo tries them again on its next start.",
                    "Alert text when Evolution Data Server is not reachable"));
    QPushButton* useLocal = box.addButton(
        QObject::tr("Use Tasks on This Computer", "Alert action button"), QMessageBox::AcceptRole);
    box.addButton(QObject::tr("Quit", "Alert action button"), QMessageBox::RejectRole);
    // Pressing Enter picks the store on this computer.
    box.setDefaultButton(useLocal);
    box.exec();
    // Any other outcome, such as Quit, tells the caller to stop.
    if (box.clickedButton() != useLocal)
        return false;
    // Installs the local store and keeps it as this run's override.
    useLocalForThisRun();
    return true;
}

} // namespace tarvo::app
