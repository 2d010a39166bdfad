// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>
#include <stdexcept>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvo::caldav {

class HttpAuthentication;

// Why a request got no usable answer. `offline` covers what passes by itself (no network, server
// down or answering 5xx, time-outs): the changes wait for the next sync. The others need the
// user: wrong credentials, a certificate that cannot be verified, a redirect to another site.
class DavError : public std::runtime_error {
public:
    enum class Kind { offline, unauthorized, certificate, redirect, protocol };
    DavError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind) {}
    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
};

struct DavRequest {
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    DavRequest(QByteArray verb, QUrl target, QByteArray content = {}, Headers extraHeaders = {},
               QByteArray depthHeader = {})
        : method(std::move(verb))
        , url(std::move(target))
        , body(std::move(content))
        , headers(std::move(extraHeaders))
        , depth(std::move(depthHeader)) {}
    void addHeader(const QByteArray& name, const QByteArray& value) {
        headers.append(qMakePair(name, value));
    }

    QByteArray method;
    QUrl url;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // "0", "1" or empty (no Depth header).
    QByteArray depth;
};

// The server's answer: its status and body, and the address it came from after redirects.
struct DavResponse {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QByteArray contentType;
    QUrl url;
    bool isSuccess() const { return status >= 200 && status < 300; }
};

// HTTP with the WebDAV verbs for one account, over QNetworkAccessManager: Basic and Digest
// authentication with the account's credentials (HttpAuthentication: sent once the server asked,
// and again within a request only when the server's nonce went stale or it had been sent for an
// older challenge, so that wrong credentials end in 401 instead of a loop), redirects followed
// only on the same origin, TLS with the system's certificates and no exception for a
// certificate that fails.
// Calls block the calling thread in a local event loop until the answers are in; one client
// belongs to one thread.
class DavClient {
public:
    DavClient(QString user, QString password);
    ~DavClient();
    DavClient(const DavClient&) = delete;
    DavClient& operator=(const DavClient&) = delete;

    // One request. Throws DavError for a failure of the transport, 401, 5xx and redirects that
    // leave the origin; any other HTTP status is answered.
    DavResponse send(const DavRequest& request);
    // Several requests at once (the network layer runs a few in parallel per host); the answers
    // in the order of the requests. Throws the first DavError.
    std::vector<DavResponse> sendAll(const std::vector<DavRequest>& requests);

    // Milliseconds without progress after which a request counts as failed.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    struct Pending;
    void start(Pending& pending);
    // Takes the challenges of a 401 to `pending`; whether to send it again with them.
    bool challengeAgain(Pending& pending, const QNetworkReply& reply);

    std::unique_ptr<HttpAuthentication> m_authentication;
    int m_timeoutMs = 90000;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// Whether `a` and `b` have the same scheme, host and port.
bool isSameOrigin(const QUrl& a, const QUrl& b);

} // namespace tarvo::caldav
