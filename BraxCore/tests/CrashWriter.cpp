// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: saves batches of notes into the store at argv[1] for ever, printing the number of
// each batch once its save has returned. The crash test kills it at a random moment.
#include "TestModel.h"

#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    brax::PersistentContainer container("Notes", makeTestModel());
    container.setStoreFilePath(QString::fromLocal8Bit(argv[1]));
    container.loadPersistentStores();
    brax::ManagedObjectContext& context = container.viewContext();

    // The counter folder's name is the last batch saved; every batch has the same size.
    auto folders = brax::fetchAll<Folder>(context);
    Folder* counter = folders.empty() ? brax::createObject<Folder>(context) : folders.front();
    qint64 batch = counter->value("name").toLongLong();
    for (;;) {
        ++batch;
        for (int i = 0; i < 200; ++i) {
            brax::createObject<Note>(context, [&](Note& note) {
                note.setTitle(QStringLiteral("%1-%2").arg(batch).arg(i));
                note.setValue("batch", batch);
            });
        }
        // Changing older rows in the same transaction too.
        for (Note* old : context.fetch<Note>(
                 brax::FetchRequest("Note", brax::Predicate::equal("batch", batch - 1))))
            old->setRank(old->rank() + 1);
        counter->setValue("name", QString::number(batch));
        context.save();
        std::printf("%lld\n", static_cast<long long>(batch));
        std::fflush(stdout);
    }
}
