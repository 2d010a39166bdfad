// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/FetchRequest.h>
#include <BraxCore/ManagedObject.h>

#include <QDateTime>
#include <QString>

#include <vector>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo {

class Task;

// A word attached to tasks. Kept in the model; nothing in the application creates tags yet.
class Tag : public brax::ManagedObject {
public:
    static brax::FetchRequest fetchRequest() { return brax::FetchRequest(QStringLiteral("Tag")); }

    // The first tag whose title matches `title` ignoring case ('*' and '?' in it are wildcards);
    // null when there is none or the fetch fails (logged).
    static Tag* fetchBy(const QString& title, brax::ManagedObjectContext& managedContext);
    // fetchBy(), or a new tag with that title.
    static Tag* fetchOrCreate(const QString& title, brax::ManagedObjectContext& managedContext);

    QDateTime timestamp() const;
    void setTimestamp(const QDateTime& timestamp);
    QString title() const;
    void setTitle(const QString& title);
    std::vector<Task*> tasks() const;

protected:
    void awakeFromInsert() override;
};

} // namespace tarvo
