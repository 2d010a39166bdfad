// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestModel.h"

#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/PersistentContainer.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

namespace {

QString integrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result;
    while (sqlite3_step(statement) == SQLITE_ROW)
        result +=
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// A writer process killed (SIGKILL) at random moments while it saves: every reopening finds a
// sound database holding exactly the whole batches saved before the kill, and at least every
// batch whose save had returned.
TEST(CrashSafety, KillDuringSaveLeavesTheDatabaseConsistent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Notes.sqlite");
    // All six rounds use the same file. Each later round starts from whatever the previous kill
    // left, and the writer carries on counting from the stored counter.
    for (int round = 0; round < 6; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(CRASH_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        qint64 reported = 0;
        // Waits until the writer has reported at least 3 + round finished batches before killing
        // it. Round 0 kills after three saves and round 5 after eight or more. When several lines
        // are waiting, the last one read wins.
        while (reported < 3 + round) {
            ASSERT_TRUE(writer.waitForReadyRead(30000))
                << writer.readAllStandardError().toStdString();
            while (writer.canReadLine())
                reported = writer.readLine().trimmed().toLongLong();
        }
        // A random pause of 0 to 39 ms puts the kill at a different point of the save loop in each
        // round.
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        writer.kill();
        writer.waitForFinished();
        // Lines printed before the process died may still be buffered. Reading them raises the
        // lower bound to every save that really returned.
        while (writer.canReadLine())
            reported = writer.readLine().trimmed().toLongLong();

        ASSERT_EQ(integrityCheck(path), "ok") << "round " << round;
        brax::PersistentContainer container("Notes", makeTestModel());
        container.setStoreFilePath(path);
        container.loadPersistentStores();
        auto& context = container.viewContext();
        const qint64 counter = brax::fetchAll<Folder>(context).front()->value("name").toLongLong();
        // The counter may exceed the last report, because a save can commit before its number is
        // printed.
        EXPECT_GE(counter, reported) << "round " << round;
        std::map<qint64, int> batchSizes;
        for (const Note* note : brax::fetchAll<Note>(context))
            ++batchSizes[note->value("batch").toLongLong()];
        // There must be one distinct batch number per saved batch, each holding exactly 200 notes,
        // so a half-written batch breaks one of these counts.
        ASSERT_EQ(static_cast<qint64>(batchSizes.size()), counter) << "round " << round;
        for (const auto& [batch, size] : batchSizes) {
            ASSERT_EQ(size, 200) << "batch " << batch << ", round " << round;
            ASSERT_LE(batch, counter);
        }
        // Every batch but the last was bumped once by the save after it.
        for (const Note* note : context.fetch<Note>(brax::FetchRequest(
                 "Note",
                 brax::Predicate::compare("batch", brax::Predicate::Operator::Less, counter))))
            ASSERT_EQ(note->rank(), 0) << "round " << round;
    }
}

} // namespace
