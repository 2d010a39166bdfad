// SPDX-License-Identifier: GPL-3.0-or-later
// Repeating tasks in the panel: completing one completes its occurrence and keeps the task with
// its next one, undo puts the file back, and another task tool reads the result.
#include "TaskListFixture.h"

#include <RunProcess.h>

#include <Tarvo/TaskList/PanelUndo.h>
#include <Tarvo/TaskList/TaskListActions.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file without the lines every save rewrites.
QByteArray withoutStamps(const QByteArray& text) {
    QByteArrayList kept;
    // Splitting on '\n' leaves each '\r' on its line, so joining the kept lines rebuilds the
    // original bytes minus the dropped lines.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("SEQUENCE:") && !line.startsWith("DTSTAMP:") &&
            !line.startsWith("LAST-MODIFIED:"))
            kept << line;
    }
    return kept.join('\n');
}

// The lines that say which occurrence the task is at and whether it is done.
QByteArray occurrenceOf(const QByteArray& text) {
    QByteArrayList lines;
    for (const QByteArray& line : text.split('\n')) {
        for (const char* name : {"DTSTART", "DUE", "RRULE", "STATUS"}) {
            // Matching is by prefix, so "DUE" also catches "DUE;VALUE=DATE:…". `trimmed()` drops
            // the '\r', and the lines keep their order in the file.
            if (line.startsWith(name))
                lines << line.trimmed();
        }
    }
    return lines.join('|');
}

class RepeatingTaskTest : public TaskListFixture {
protected:
    tarvo::app::TaskListActions actions{*model};

    // todoman's view of the task: its JSON object in `todoman list --porcelain`.
    QJsonObject todomanTask(const QString& summary) {
        const QString todoman = QStandardPaths::findExecutable("todoman");
        if (todoman.isEmpty())
            return {};
        const QString config = home.path() + "/todoman.py";
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\n"
                                  "time_format = \"%H:%M\"\ncache_path = \"%2/todoman.sqlite3\"\n")
                       .arg(store->rootPath(), home.path())
                       .toUtf8());
        file.close();
        const ProcessResult listed =
            runProcess(todoman, {"--config", config, "--porcelain", "list", "--status", "ANY"},
                       RunOptions().timeoutMs(30000));
        EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
        for (const QJsonValue task : QJsonDocument::fromJson(listed.outputBytes).array()) {
            if (task["summary"].toString() == summary)
                return task.toObject();
        }
        ADD_FAILURE() << "todoman does not list " << summary.toStdString();
        return {};
    }
};

} // namespace

TEST_F(RepeatingTaskTest, CompletingMovesTheTaskOnUndoPutsItBackAndTheLastOccurrenceEndsIt) {
    tarvo::List* chores = makeList("Chores");
    const QString path = store->rootPath() + "/" + chores->calendarId() + "/plants.ics";
    // A weekly task, four Mondays, as Thunderbird writes it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four weekly Monday occurrences from 14 December 2026, with an alarm 15 minutes before the
    // end, plus a vendor line the panel does not know.
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mozilla.org/NONSGML Mozilla Calendar "
               "V1.1//EN\r\nBEGIN:VTODO\r\nUID:plants\r\nSUMMARY:Water the plants\r\n"
               "DTSTART;VALUE=DATE:20261214\r\nDUE;VALUE=DATE:20261214\r\n"
               "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=4\r\nX-MOZ-GENERATION:3\r\n"
               "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT15M\r\n"
               "DESCRIPTION:Water\r\nEND:VALARM\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    file.close();
    refresh();
    model->updateFilter();
    ASSERT_EQ(rows(), QStringList({"[Chores]", "Water the plants"}));
    tarvo::Task* task = model->tasks.front();
    EXPECT_TRUE(task->isRepeating());

    // Each completion goes through the panel's row action, checks that no error was shown, and
    // returns the file as it is now on disk.
    const auto complete = [&] {
        actions.markCompleted(model->rowOf(task));
        EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
        return readFile(path);
    };
    const QByteArray first = complete();
    // Completing one occurrence moves both dates a week ahead and lowers COUNT to the occurrences
    // left: 4 becomes 3.
    EXPECT_EQ(occurrenceOf(first), "DTSTART;VALUE=DATE:20261221|DUE;VALUE=DATE:20261221|"
                                   "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=3");
    EXPECT_FALSE(task->isCompleted());
    EXPECT_EQ(rows(), QStringList({"[Chores]", "Water the plants"}));
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Complete Task");
    const QByteArray second = complete();
    EXPECT_EQ(occurrenceOf(second), "DTSTART;VALUE=DATE:20261228|DUE;VALUE=DATE:20261228|"
                                    "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2");
    const QByteArray third = complete();
    EXPECT_EQ(occurrenceOf(third), "DTSTART;VALUE=DATE:20270104|DUE;VALUE=DATE:20270104|"
                                   "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=1");
    // The rewrites keep lines the panel does not use, the alarm and the UID.
    for (const char* kept :
         {"X-MOZ-GENERATION:3\r\n", "TRIGGER;RELATED=END:-PT15M\r\n", "UID:plants\r\n"})
        EXPECT_TRUE(third.contains(kept)) << kept;

    // Undo puts back the file of the second completion, byte for byte but for the stamps.
    model->undoStack().undo();
    // After undo the file matches the second completion, with the dates of 28 December and
    // COUNT=2.
    EXPECT_EQ(withoutStamps(readFile(path)), withoutStamps(second));
    EXPECT_EQ(rows(), QStringList({"[Chores]", "Water the plants"}));
    const QJsonObject undone = todomanTask("Water the plants");
    if (!undone.isEmpty()) {
        EXPECT_FALSE(undone["completed"].toBool());
        EXPECT_EQ(undone["due"].toInteger(),
                  QDateTime(QDate(2026, 12, 28), QTime(0, 0)).toSecsSinceEpoch());
    }

    // The fourth Monday is the last: completing it completes the task.
    complete();
    const QByteArray last = complete();
    EXPECT_TRUE(task->isCompleted());
    // The last completion keeps the dates and COUNT and adds STATUS:COMPLETED.
    EXPECT_EQ(occurrenceOf(last), "DTSTART;VALUE=DATE:20270104|DUE;VALUE=DATE:20270104|"
                                  "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=1|STATUS:COMPLETED");
    // The completed task leaves the panel, and only the list's header row remains.
    EXPECT_EQ(rows(), QStringList({"[Chores]"}));
    const QJsonObject done = todomanTask("Water the plants");
    EXPECT_TRUE(done.isEmpty() || done["completed"].toBool());
}
