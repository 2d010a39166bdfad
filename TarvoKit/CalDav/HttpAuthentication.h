// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::caldav {

// One challenge of a WWW-Authenticate header: its scheme (lower case) and parameters (names in
// lower case, values unquoted).
struct AuthChallenge {
    QByteArray scheme;
    QHash<QByteArray, QByteArray> parameters;
};

// The challenges of the WWW-Authenticate header values `values` (several per value, as a server
// may send them in one header or as a network layer may join them).
QList<AuthChallenge> parseChallenges(const QList<QByteArray>& values);

// The Authorization header of HTTP Digest (RFC 7616; RFC 2617 servers without qop too) for one
// request, with the nonce count `nc` and client nonce `cnonce`. Nothing when the challenge's
// algorithm or quality of protection cannot be answered (only MD5 and SHA-256, with or without
// -sess, and qop "auth" are).
std::optional<QByteArray> digestAuthorization(const AuthChallenge& challenge, const QString& user,
                                              const QString& password, const QByteArray& method,
                                              const QByteArray& uri, quint32 nc,
                                              const QByteArray& cnonce);

// The credentials of one account as the server asks for them: Digest with the strongest
// algorithm it offers that is known here (SHA-256 before MD5), else Basic. The last challenge
// is kept, so that later requests carry their credentials from the start instead of each
// waiting for a 401; shared by the requests under way at once (each takes its own nonce count).
class HttpAuthentication {
public:
    HttpAuthentication(QString user, QString password);

    // The Authorization header for a request before the server asked: empty until it asked.
    QByteArray authorizationFor(const QByteArray& method, const QByteArray& uri);
    // Takes the challenges of a 401; false when none of them can be answered. `stale` tells
    // whether the server only found the nonce too old (the credentials were right).
    bool takeChallenges(const QList<QByteArray>& values, bool* stale);

private:
    QString m_user;
    QString m_password;
    std::optional<AuthChallenge> m_challenge;
    quint32 m_nonceCount = 0;
};

} // namespace tarvo::caldav
