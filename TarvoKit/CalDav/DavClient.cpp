// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavClient.h"

#include "HttpAuthentication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

#include <optional>

namespace tarvo::caldav {
namespace {

// Redirect hops allowed for one request. The counter is raised before it is compared, so hops 1 to
// 5 are followed and a sixth ends the request with a protocol error.
constexpr int kMaximumRedirects = 5;

int defaultPort(const QUrl& url) {
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

} // namespace

// Scheme and host are compared without case. `sendAll` follows a redirect only when this holds
// between the old and the new address.
bool isSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

// State of one request across its redirects and authentication retries. It lives in `sendAll`'s
// vector until `sendAll` returns, which keeps the references held by the reply callbacks valid.
struct DavClient::Pending {
    explicit Pending(const DavRequest& sent)
        : request(sent) {}

    DavRequest request;
    QUrl url;
    int redirects = 0;
    // Sent with credentials made for a challenge this request was given: a 401 to them (other
    // than a stale nonce) means they are wrong.
    bool freshCredentials = false;
    // Retries after a 401 for this request; `challengeAgain` gives up once this passes 3.
    int challenges = 0;
    // Filled by the `sslErrors` signal. A non-empty list makes `finish` report a certificate error
    // whatever status the reply carries.
    QStringList sslErrors;
    QNetworkReply* reply = nullptr;
    bool finished = false;
    DavResponse response;
    std::optional<DavError> error;
};

DavClient::DavClient(QString user, QString password)
    : m_authentication(std::make_unique<HttpAuthentication>(std::move(user), std::move(password)))
    , m_network(std::make_unique<QNetworkAccessManager>()) {
    // Manual policy hands every 3xx to `finish`, which can check the origin and count hops before
    // following it.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::~DavClient() = default;

// Builds and sends one attempt for `pending.url`. It runs for the first send, for each followed
// redirect and for each retry after a 401, and each run replaces `pending.reply` with a new reply.
void DavClient::start(Pending& pending) {
    QNetworkRequest request(pending.url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("User-Agent", "Tarvo");
    // These headers are set after User-Agent, and `setRawHeader` replaces a header of the same
    // name, so a request may override it.
    for (const auto& [name, value] : pending.request.headers)
        request.setRawHeader(name, value);
    if (!pending.request.depth.isEmpty())
        request.setRawHeader("Depth", pending.request.depth);
    // The request's target as the network layer writes it, which Digest signs.
    QUrl::FormattingOptions target =
        QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment;
    // An empty path is signed as "/", which is what goes on the request line. Other paths are
    // normalized, so "/a/./b" is signed as "/a/b".
    QUrl signedUrl = pending.url;
    if (signedUrl.path().isEmpty())
        signedUrl.setPath(QStringLiteral("/"));
    else
        target |= QUrl::NormalizePathSegments;
    const QByteArray authorization =
        m_authentication->authorizationFor(pending.request.method, signedUrl.toEncoded(target));
    // An empty authorization sends no Authorization header at all.
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    pending.reply =
        m_network->sendCustomRequest(request, pending.request.method, pending.request.body);
    pending.reply->setProperty("tarvoPending", QVariant::fromValue<void*>(&pending));
    QObject::connect(pending.reply, &QNetworkReply::sslErrors,
                     [&pending](const QList<QSslError>& errors) {
                         for (const QSslError& error : errors)
                             pending.sslErrors << error.errorString();
                     });
}

// Every request is started before the loop runs, and the loop quits once `open` reaches zero. An
// empty input returns an empty vector without entering the loop.
std::vector<DavResponse> DavClient::sendAll(const std::vector<DavRequest>& requests) {
    std::vector<std::unique_ptr<Pending>> pending;
    pending.reserve(requests.size());
    QEventLoop loop;
    std::size_t open = requests.size();
    // Returns true when the item is done, with either a response or an error. Returns false when
    // it restarted the item; the caller then watches the new reply.
    const auto finish = [&](Pending& item) {
        QNetworkReply* reply = item.reply;
        // `deleteLater` frees the reply only after control returns to the event loop, so it can
        // still be read below.
        reply->deleteLater();
        const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // 0 when the reply has no HTTP status, as after a transport failure.
        const int status = statusValue.isValid() ? statusValue.toInt() : 0;
        const QString host = item.url.host();
        if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
            const QUrl target = item.url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            if (!isSameOrigin(target, item.url)) {
                item.error = DavError(
                    DavError::Kind::redirect,
                    QCoreApplication::translate(
                        "tarvo::caldav::DavClient",
                        "The server %1 sent Tarvo to another site (%2); Tarvo follows "
                        "redirects only on the same site. Give the other address if you trust it.")
                        .arg(host, target.toString(QUrl::RemoveUserInfo)));
            } else if (++item.redirects > kMaximumRedirects) {
                item.error =
                    DavError(DavError::Kind::protocol,
                             QCoreApplication::translate("tarvo::caldav::DavClient",
                                                         "The server %1 redirected too often.")
                                 .arg(host));
            } else {
                // The same Pending is reused, so its counters of redirects and challenges carry
                // over to the new address.
                item.url = target;
                start(item);
                return false;
            }
        } else if (reply->error() == QNetworkReply::SslHandshakeFailedError ||
                   !item.sslErrors.isEmpty()) {
            item.error =
                DavError(DavError::Kind::certificate,
                         QCoreApplication::translate(
                             "tarvo::caldav::DavClient",
                             "The certificate of %1 cannot be verified (%2). Tarvo does not "
                             "connect to a server it cannot verify; install the server's "
                             "certificate authority on this computer if you trust it.")
                             .arg(host, item.sslErrors.isEmpty() ? reply->errorString()
                                                                 : item.sslErrors.join(u"; ")));
        } else if (status == 0) {
            item.error = DavError(
                DavError::Kind::offline,
                QCoreApplication::translate("tarvo::caldav::DavClient", "Could not reach %1: %2")
                    .arg(host, reply->errorString()));
        } else if (status == 401 && challengeAgain(item, *reply)) {
            start(item);
            return false;
        } else if (status == 401) {
            item.error = DavError(
                DavError::Kind::unauthorized,
                QCoreApplication::translate("tarvo::caldav::DavClient",
                                            "The server %1 refused the user name or password.")
                    .arg(host));
        } else if (status >= 500) {
            item.error = DavError(
                DavError::Kind::offline,
                QCoreApplication::translate("tarvo::caldav::DavClient",
                                            "The server %1 answered with an error (%2 %3).")
                    .arg(host, QString::number(status),
                         reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        } else {
            item.response.status = status;
            item.response.body = reply->readAll();
            item.response.etag = reply->rawHeader("ETag");
            item.response.contentType = reply->rawHeader("Content-Type");
            item.response.url = item.url;
        }
        return true;
    };
    for (const DavRequest& request : requests) {
        auto item = std::make_unique<Pending>(request);
        // User info is removed from the address; the client authenticates only with its own
        // credentials.
        item->url = request.url.adjusted(QUrl::RemoveUserInfo);
        pending.push_back(std::move(item));
    }
    // Each finished reply either ends its request or starts the redirected one, which is watched
    // the same way.
    std::function<void(Pending&)> watch = [&](Pending& item) {
        // `&loop` is the context object, so the connection ends with the loop.
        QObject::connect(item.reply, &QNetworkReply::finished, &loop, [&, ptr = &item] {
            if (finish(*ptr)) {
                ptr->finished = true;
                if (--open == 0)
                    loop.quit();
            } else {
                watch(*ptr);
            }
        });
    };
    for (auto& item : pending) {
        start(*item);
        watch(*item);
    }
    if (open > 0)
        loop.exec();
    std::vector<DavResponse> responses;
    responses.reserve(pending.size());
    // All replies have finished by now. Errors are thrown in request order, so the one thrown
    // belongs to the first failing request in the list, not to the first that failed in time.
    for (auto& item : pending) {
        if (item->error)
            throw *item->error;
        responses.push_back(std::move(item->response));
    }
    return responses;
}

bool DavClient::challengeAgain(Pending& pending, const QNetworkReply& reply) {
    QList<QByteArray> challenges;
    // Collects the value of every WWW-Authenticate header and splits each at newlines, so
    // challenges joined into one value are passed one by one.
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        if (name.compare("WWW-Authenticate", Qt::CaseInsensitive) == 0)
            challenges += value.split('\n');
    }
    bool stale = false;
    // No retry when the challenges are not taken, after a fourth challenge, or when credentials
    // made for an earlier challenge were refused without a stale nonce.
    if (!m_authentication->takeChallenges(challenges, &stale) || ++pending.challenges > 3 ||
        (pending.freshCredentials && !stale))
        return false;
    pending.freshCredentials = true;
    return true;
}

DavResponse DavClient::send(const DavRequest& request) {
    // Throws as `sendAll` does, so a returned vector always holds one element here.
    return sendAll({request}).front();
}

} // namespace tarvo::caldav
