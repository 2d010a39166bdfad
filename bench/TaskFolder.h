// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A local reminders folder of `count` open tasks spread over `lists` lists, written directly as
// other tools write them: priorities, due dates (past, today, later, none), flags are the
// mirror's and start off. Used by the task list's benchmarks.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

inline void writeTaskFolder(const QString& root, int count, int lists) {
    for (int list = 0; list < lists; ++list) {
        const QString folder = root + QStringLiteral("/list-%1").arg(list, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile name(folder + QStringLiteral("/displayname"));
        if (name.open(QIODevice::WriteOnly))
            name.write("List " + QByteArray::number(list));
        QFile color(folder + QStringLiteral("/color"));
        if (color.open(QIODevice::WriteOnly))
            color.write(QByteArray("#") +
                        QByteArray::number(0x204080 + list * 0x060a03, 16).rightJustified(6, '0'));
    }
    const QDateTime base = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n"
                          "BEGIN:VTODO\r\nUID:task-" +
                          n + "\r\nDTSTAMP:20261201T080000Z\r\nCREATED:" +
                          base.addSecs(-i * 60).toString("yyyyMMddThhmmssZ").toLatin1() +
                          "\r\nSUMMARY:Task number " + n +
                          " of an ordinary length\r\nPRIORITY:" + QByteArray::number(i % 10) +
                          "\r\nSTATUS:NEEDS-ACTION\r\n";
        if (i % 3 != 0) {
            // From ten days ago to about three weeks ahead.
            const QDateTime due = base.addSecs(qint64(i % 31 - 10) * 86400 + (i % 24) * 3600);
            text += "DUE:" + due.toString("yyyyMMddThhmmssZ").toLatin1() + "\r\n";
        }
        text += "END:VTODO\r\nEND:VCALENDAR\r\n";
        QFile file(
            root +
            QStringLiteral("/list-%1/task-%2.ics").arg(i % lists, 2, 10, QLatin1Char('0')).arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
}
