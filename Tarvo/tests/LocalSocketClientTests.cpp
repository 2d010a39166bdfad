// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's client of the running application's local socket, against a plain
// listening socket whose other end the test plays.
#include "Tarvo/App/LocalSocketClient.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using tarvo::app::LocalSocketClient;

// Before each test, a Unix stream socket is bound at a path inside a temporary folder and set
// listening. A thread started by answer plays the application's end.
class LocalSocketClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        // sun_path must hold the name plus a terminating zero. The zeroed address supplies that
        // zero, so the name has to be strictly shorter than the field.
        ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // With a backlog of 4, a connection can complete without accept ever being called, which
        // the deadline test relies on.
        ASSERT_EQ(::listen(listener, 4), 0);
    }
    void TearDown() override {
        // Joined before the fixture is destroyed, because destroying a joinable std::thread
        // terminates the program.
        if (peer.joinable())
            peer.join();
        if (listener >= 0)
            ::close(listener);
    }

    // The application's side: takes the connection, reads the request line, then answers
    // `reply` in pieces of `piece` bytes and closes.
    void answer(QByteArray reply, qsizetype piece) {
        // The thread owns its copy of the reply, and it writes `request`, which is safe to read
        // only after join.
        peer = std::thread([this, reply = std::move(reply), piece] {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0)
                return;
            char byte = 0;
            // Reads one byte at a time so nothing past the newline is consumed. The newline itself
            // is not stored.
            while (::read(connection, &byte, 1) == 1 && byte != '\n')
                request += byte;
            // The last piece is whatever is left. For example, 10 bytes in pieces of 4 go out as
            // 4, 4 and 2.
            for (qsizetype at = 0; at < reply.size(); at += piece) {
                const qsizetype length = std::min(piece, reply.size() - at);
                // A short or failed write stops the sending, so the client sees a truncated
                // answer.
                if (::write(connection, reply.constData() + at, std::size_t(length)) != length)
                    break;
            }
            ::close(connection);
        });
    }

    QTemporaryDir folder;
    QString path = folder.path() + QStringLiteral("/app.socket");
    int listener = -1;
    std::thread peer;
    QByteArray request;
};

TEST_F(LocalSocketClientTest, ReadsALongAnswerSentInPiecesAndKeepsWhatFollowsTheLine) {
    // The line is 3145745 bytes. At 4093 bytes per piece, 768 pieces hold 3143424 bytes, so the
    // newline falls at offset 2321 of piece 769, in the middle of a piece.
    const QByteArray longLine(3 * 1024 * 1024 + 17, 'x');
    answer(longLine + "\nsecond\nrest", 4093);
    LocalSocketClient client;
    ASSERT_TRUE(client.connectTo(path, QDeadlineTimer(5000))) << client.errorString().toStdString();
    ASSERT_TRUE(client.write("command [\"list\"]\n", QDeadlineTimer(5000)));
    // A generous deadline for several megabytes.
    EXPECT_EQ(client.readLine(QDeadlineTimer(30000)), longLine);
    EXPECT_EQ(client.readLine(QDeadlineTimer(30000)), QByteArray("second"));
    // The peer closed without ending its last line: no line, and a reason.
    EXPECT_EQ(client.readLine(QDeadlineTimer(30000)), std::nullopt);
    EXPECT_FALSE(client.errorString().isEmpty());
    // The request is read only once the thread has finished writing it.
    peer.join();
    EXPECT_EQ(request, "command [\"list\"]");
}

TEST_F(LocalSocketClientTest, AnAnswerThatDoesNotComeEndsAtTheDeadline) {
    LocalSocketClient client;
    // Taken into the listener's queue, never accepted: nothing ever answers.
    ASSERT_TRUE(client.connectTo(path, QDeadlineTimer(5000)));
    ASSERT_TRUE(client.write("activate\n", QDeadlineTimer(5000)));
    // No one accepts, so nothing is ever written, and the 50 ms deadline ends the wait.
    EXPECT_EQ(client.readLine(QDeadlineTimer(50)), std::nullopt);
    EXPECT_EQ(client.errorString(), "no answer in time");
}

TEST(LocalSocketClient, FindsNoListenerWhereThereIsNone) {
    QTemporaryDir folder;
    LocalSocketClient client;
    EXPECT_FALSE(client.connectTo(folder.path() + "/none.socket", QDeadlineTimer(500)));
    // A 200-character name is longer than a Unix socket address can hold.
    EXPECT_FALSE(client.connectTo(QString(200, u'a'), QDeadlineTimer(500)));
    EXPECT_FALSE(client.errorString().isEmpty());
}

} // namespace
