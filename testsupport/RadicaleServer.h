// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Radicale, the CalDAV server, on 127.0.0.1 at a free port with its collections in a temporary
// folder, for the life of the object. With a user name it asks for credentials (htpasswd, one
// user); without, it lets anyone in.
class RadicaleServer {
public:
    explicit RadicaleServer(QString user = {}, QString password = {});
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    // Whether it answers.
    bool isReady() const { return m_ready; }
    int port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    QString baseUrl() const;
    QString storagePath() const { return m_folder.path(); }

    // Ends the server as a crash would (SIGKILL), and starts it again on the same port and data.
    void kill();
    bool start();

    // Runs curl against the server with the user's credentials (when there are some) and `body`
    // as the request's data; answers the HTTP status (0 when curl failed). The response's body
    // goes to `output` when given.
    int curl(const QStringList& arguments, const QByteArray& body = {},
             QByteArray* output = nullptr) const;
    // MKCALENDAR of a collection for `components` (VTODO, VEVENT...) at `path` ("/user/tasks/").
    bool makeCalendar(const QString& path, const QString& displayName,
                      const QStringList& components = {QStringLiteral("VTODO")}) const;
    // The items (.ics) of the collection at `path`, as stored on disk, one text.
    QByteArray itemsOnDisk(const QString& path) const;

private:
    QTemporaryDir m_folder;
    QString m_user;
    QString m_password;
    int m_port;
    QProcess m_process;
    bool m_ready = false;
};
