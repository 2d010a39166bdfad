// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpAuthentication.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace tarvo::caldav {
namespace {

// Marks the bytes that end a scheme, parameter name or token value in a challenge. The callers
// stop at a line feed on their own.
bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '=' || c == '"';
}

void skipSpaces(const QByteArray& text, qsizetype& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
}

// Backslashes are doubled before quotes are escaped, so the backslash added before a quote is not
// doubled again. For example, a"b becomes "a\"b".
QByteArray quoted(const QByteArray& value) {
    QByteArray escaped = value;
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

// The hash function of a Digest algorithm, and whether it is a -sess variant.
std::optional<std::pair<QCryptographicHash::Algorithm, bool>>
digestAlgorithm(const AuthChallenge& challenge) {
    // Without an algorithm parameter the challenge counts as MD5. Upper-casing lets "sha-256-sess"
    // match. Any other name gives nothing, so digestAuthorization declines and takeChallenges
    // ranks the challenge 0.
    const QByteArray name = challenge.parameters.value("algorithm", "MD5").toUpper();
    if (name == "MD5" || name == "MD5-SESS")
        return std::pair(QCryptographicHash::Md5, name.endsWith("-SESS"));
    if (name == "SHA-256" || name == "SHA-256-SESS")
        return std::pair(QCryptographicHash::Sha256, name.endsWith("-SESS"));
    return std::nullopt;
}

} // namespace

// Walks each value with the cursor `at`. A token not followed by '=' starts a new challenge, and a
// token with '=' is a parameter of the last one. For example, `Digest realm="x", nonce=abc, Basic
// realm="y"` gives digest{realm:x, nonce:abc} and basic{realm:y}. A parameter seen before any
// scheme is dropped.
QList<AuthChallenge> parseChallenges(const QList<QByteArray>& values) {
    QList<AuthChallenge> challenges;
    for (const QByteArray& text : values) {
        qsizetype at = 0;
        while (at < text.size()) {
            // Commas and line ends between items are skipped too, so values joined by a network
            // layer split the same way as separate ones.
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ',' ||
                                        text[at] == '\n' || text[at] == '\r'))
                ++at;
            const qsizetype start = at;
            while (at < text.size() && !isSeparator(text[at]) && text[at] != '\n')
                ++at;
            const QByteArray token = text.mid(start, at - start);
            // The cursor sits on '=' or '"' with no name before it. Stepping over one byte keeps
            // the loop moving, so it always ends.
            if (token.isEmpty()) {
                ++at; // a stray '=' or '"'
                continue;
            }
            skipSpaces(text, at);
            // A name without '=' after it, including one at the end of the text, is a scheme.
            if (at >= text.size() || text[at] != '=') {
                challenges.append({token.toLower(), {}});
                continue;
            }
            ++at;
            skipSpaces(text, at);
            QByteArray value;
            if (at < text.size() && text[at] == '"') {
                // Inside a quoted string a backslash takes the next byte literally. The loop stops
                // at the closing quote or at the end of the text, and the ++at after it steps past
                // the quote.
                for (++at; at < text.size() && text[at] != '"'; ++at) {
                    if (text[at] == '\\' && at + 1 < text.size())
                        ++at;
                    value += text[at];
                }
                ++at;
            } else {
                const qsizetype valueStart = at;
                // An unquoted value runs up to a comma, a blank or a line feed.
                while (at < text.size() && text[at] != ',' && text[at] != ' ' && text[at] != '\t' &&
                       text[at] != '\n')
                    ++at;
                value = text.mid(valueStart, at - valueStart);
            }
            // A parameter belongs to the challenge before it (token68 forms carry none).
            if (!challenges.isEmpty())
                challenges.last().parameters.insert(token.toLower(), value);
        }
    }
    return challenges;
}

std::optional<QByteArray> digestAuthorization(const AuthChallenge& challenge, const QString& user,
                                              const QString& password, const QByteArray& method,
                                              const QByteArray& uri, quint32 nc,
                                              const QByteArray& cnonce) {
    const auto algorithm = digestAlgorithm(challenge);
    if (challenge.scheme != "digest" || !algorithm)
        return std::nullopt;
    const auto& [hashing, session] = *algorithm;
    const auto hash = [hashing](const QByteArray& text) {
        return QCryptographicHash::hash(text, hashing).toHex();
    };
    const QByteArray realm = challenge.parameters.value("realm");
    const QByteArray nonce = challenge.parameters.value("nonce");
    // With qop the server must offer "auth"; "auth-int" alone (a hash of the body) is not done.
    const bool hasQop = challenge.parameters.contains("qop");
    // The qop list, such as "auth,auth-int", is split at commas. Any "auth" option in it lets the
    // answer go on.
    if (hasQop) {
        bool auth = false;
        for (const QByteArray& option : challenge.parameters.value("qop").split(','))
            auth = auth || option.trimmed().toLower() == "auth";
        if (!auth)
            return std::nullopt;
    }
    const QByteArray userName = user.toUtf8();
    // The nonce count is written as eight lower-case hex digits, so nc 26 gives "0000001a".
    const QByteArray count = QByteArray::number(nc, 16).rightJustified(8, '0');
    // The secret is H(user:realm:password). The -sess variants hash it again with the nonce and
    // the client nonce, so their secret changes with every cnonce.
    QByteArray secret = hash(userName + ':' + realm + ':' + password.toUtf8());
    if (session)
        secret = hash(secret + ':' + nonce + ':' + cnonce);
    const QByteArray request = hash(method + ':' + uri);
    // With qop the response is H(secret:nonce:nc:cnonce:auth:H(method:uri)). Without qop it is
    // H(secret:nonce:H(method:uri)).
    const QByteArray response =
        hasQop ? hash(secret + ':' + nonce + ':' + count + ':' + cnonce + ":auth:" + request)
               : hash(secret + ':' + nonce + ':' + request);
    // With userhash=true the username is sent as H(user:realm) instead of the plain name.
    const bool userHash = challenge.parameters.value("userhash").toLower() == "true";
    // The algorithm is echoed unquoted in the server's own spelling, not the upper-cased one.
    QByteArray header =
        "Digest username=" + quoted(userHash ? hash(userName + ':' + realm) : userName) +
        ", realm=" + quoted(realm) + ", nonce=" + quoted(nonce) + ", uri=" + quoted(uri) +
        ", algorithm=" + challenge.parameters.value("algorithm", "MD5") +
        ", response=" + quoted(response);
    if (challenge.parameters.contains("opaque"))
        header += ", opaque=" + quoted(challenge.parameters.value("opaque"));
    if (hasQop)
        header += ", qop=auth, nc=" + count + ", cnonce=" + quoted(cnonce);
    if (userHash)
        header += ", userhash=true";
    return header;
}

HttpAuthentication::HttpAuthentication(QString user, QString password)
    : m_user(std::move(user))
    , m_password(std::move(password)) {}

// Basic sends base64 of user:password. Digest draws 16 random bytes as a 32-character hex cnonce
// for each request. The count is pre-incremented, so the first request after a new nonce sends
// 00000001. A challenge that cannot be answered yields an empty header.
QByteArray HttpAuthentication::authorizationFor(const QByteArray& method, const QByteArray& uri) {
    if (!m_challenge)
        return {};
    if (m_challenge->scheme == "basic")
        return "Basic " + (m_user + u':' + m_password).toUtf8().toBase64();
    QByteArray cnonce(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(cnonce.data()), 4);
    return digestAuthorization(*m_challenge, m_user, m_password, method, uri, ++m_nonceCount,
                               cnonce.toHex())
        .value_or(QByteArray());
}

// Ranks each challenge: Basic 1, Digest MD5 2, Digest SHA-256 3. A digest challenge is tried with
// placeholder request values and ranks 0 when no answer comes. Since the comparison is strict, the
// first of equal ranks wins.
bool HttpAuthentication::takeChallenges(const QList<QByteArray>& values, bool* stale) {
    std::optional<AuthChallenge> best;
    int bestRank = 0;
    for (const AuthChallenge& challenge : parseChallenges(values)) {
        int rank = 0;
        if (challenge.scheme == "basic") {
            rank = 1;
        } else if (challenge.scheme == "digest" &&
                   digestAuthorization(challenge, m_user, m_password, "GET", "/", 1, "0")) {
            // digestAlgorithm has a value here, because digestAuthorization only answered when it
            // did.
            rank = digestAlgorithm(challenge)->first == QCryptographicHash::Sha256 ? 3 : 2;
        }
        if (rank > bestRank) {
            best = challenge;
            bestRank = rank;
        }
    }
    // `stale` comes only from the chosen challenge. It is false when nothing can be answered.
    if (stale)
        *stale = best && best->parameters.value("stale").toLower() == "true";
    // When nothing can be answered, the kept challenge and count stay as they were.
    if (!best)
        return false;
    // The count goes on for a nonce the server gives again: it takes no count twice.
    if (!m_challenge || m_challenge->parameters.value("nonce") != best->parameters.value("nonce"))
        m_nonceCount = 0;
    m_challenge = std::move(best);
    return true;
}

} // namespace tarvo::caldav
