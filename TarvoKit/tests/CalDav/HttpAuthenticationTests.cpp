// SPDX-License-Identifier: GPL-3.0-or-later
// HTTP Digest against the worked examples of RFC 7616 and RFC 2617, and the choice among the
// challenges a server sends.
#include <TarvoKit/CalDav/HttpAuthentication.h>

#include <gtest/gtest.h>

using namespace tarvo::caldav;

namespace {

// Two Digest challenges (SHA-256 first, then MD5) share realm, nonce and opaque and sit in one
// header value. Commas separate both the parameters and the challenges, so the parser must find
// the second "Digest" to split them.
const QByteArray kRfc7616 =
    "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=SHA-256, "
    "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
    "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\", "
    "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=MD5, "
    "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
    "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";

// Takes the quoted value after `response="` (10 characters) up to the next quote. The header is
// expected to contain that parameter.
QByteArray responseOf(const QByteArray& authorization) {
    const qsizetype start = authorization.indexOf("response=\"") + 10;
    return authorization.mid(start, authorization.indexOf('"', start) - start);
}

} // namespace

TEST(HttpAuthenticationTest, DigestResponsesMatchTheRfcExamples) {
    // Two challenges joined into one header value, as a network layer may pass them.
    const QList<AuthChallenge> joined = parseChallenges({kRfc7616});
    // The split keeps header order: index 0 is the SHA-256 challenge and index 1 the MD5 one.
    ASSERT_EQ(joined.size(), 2);
    EXPECT_EQ(joined[0].parameters.value("algorithm"), "SHA-256");
    // Quotes are stripped, but the comma and space inside the qop list stay as sent.
    EXPECT_EQ(joined[1].parameters.value("qop"), "auth, auth-int");
    const QList<AuthChallenge> rfc2617 =
        parseChallenges({"Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
                         "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", "
                         "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\""});
    ASSERT_EQ(rfc2617.size(), 1);

    // Each case pairs a challenge with the password, client nonce and response that the matching
    // worked example gives.
    const struct {
        AuthChallenge challenge;
        QString password;
        QByteArray cnonce;
        QByteArray response;
    } cases[] = {
        {joined[0], QStringLiteral("Circle of Life"),
         "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ",
         "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"},
        {joined[1], QStringLiteral("Circle of Life"),
         "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ", "8ca523f5e9506fed4657c9700eebdbec"},
        {rfc2617[0], QStringLiteral("Circle Of Life"), "0a4f113b",
         "6629fae49393a05397450978507c4ef1"},
    };
    // Username, method, URI and nonce count 1 are the same for every case. Only the challenge,
    // password and client nonce differ.
    for (const auto& [challenge, password, cnonce, response] : cases) {
        const auto authorization = digestAuthorization(
            challenge, QStringLiteral("Mufasa"), password, "GET", "/dir/index.html", 1, cnonce);
        ASSERT_TRUE(authorization);
        EXPECT_EQ(responseOf(*authorization), response) << authorization->constData();
        // The nonce count is written as eight zero-padded hex digits, so 1 becomes 00000001.
        EXPECT_TRUE(authorization->contains("nc=00000001, cnonce=\"" + cnonce + '"'));
        // The challenge's opaque value must be echoed back unchanged.
        EXPECT_TRUE(authorization->contains("opaque=\"" + challenge.parameters.value("opaque")));
    }

    // What cannot be answered is left to another challenge.
    for (const QByteArray& unanswerable :
         {QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=SHA-512-256, qop=\"auth\""),
          QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"")})
        EXPECT_FALSE(digestAuthorization(parseChallenges({unanswerable}).value(0),
                                         QStringLiteral("u"), QStringLiteral("p"), "GET", "/", 1,
                                         "c"));
}

// Until a challenge has been taken, no Authorization value is produced.
TEST(HttpAuthenticationTest, TheStrongestChallengeKnownHereIsAnswered) {
    HttpAuthentication authentication(QStringLiteral("user"), QStringLiteral("pässword"));
    EXPECT_EQ(authentication.authorizationFor("GET", "/"), QByteArray());
    bool stale = true;
    // Basic, Digest SHA-256 and Digest MD5 are offered together, and SHA-256 is the one answered.
    // A challenge without stale=TRUE leaves the flag false.
    ASSERT_TRUE(authentication.takeChallenges({"Basic realm=\"x\"", kRfc7616}, &stale));
    EXPECT_FALSE(stale);
    const QByteArray first = authentication.authorizationFor("PROPFIND", "/dav/");
    EXPECT_TRUE(first.startsWith("Digest username=\"user\"")) << first.constData();
    EXPECT_TRUE(first.contains("algorithm=SHA-256"));
    // Each authorizationFor call with the same nonce raises the count, so the second request
    // carries 00000002.
    EXPECT_TRUE(authentication.authorizationFor("PROPFIND", "/dav/").contains("nc=00000002"));

    // A stale challenge brings a new nonce, so the count starts again at 00000001.
    ASSERT_TRUE(authentication.takeChallenges(
        {"Digest realm=\"x\", nonce=\"new\", qop=\"auth\", stale=TRUE"}, &stale));
    EXPECT_TRUE(stale);
    EXPECT_TRUE(authentication.authorizationFor("GET", "/").contains("nc=00000001"));

    // A later Basic challenge replaces Digest. With charset UTF-8 the credentials are base64 of
    // the UTF-8 bytes "user:pässword".
    ASSERT_TRUE(authentication.takeChallenges({"Basic realm=\"x\", charset=\"UTF-8\""}, &stale));
    EXPECT_EQ(authentication.authorizationFor("GET", "/"),
              "Basic " + QByteArray("user:pässword").toBase64());
    // A Bearer challenge alone offers no scheme known here, so takeChallenges returns false.
    EXPECT_FALSE(authentication.takeChallenges({"Bearer realm=\"x\""}, &stale));
}
