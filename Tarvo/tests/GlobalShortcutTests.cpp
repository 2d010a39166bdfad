// SPDX-License-Identifier: GPL-3.0-or-later
#include <Tarvo/Shortcuts/GlobalShortcutBinder.h>
#include <Tarvo/Shortcuts/X11ShortcutBackend.h>

#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>

using tarvo::app::GlobalShortcutBackend;
using tarvo::app::GlobalShortcutBinder;
using tarvo::app::X11ShortcutBackend;

namespace {

// Remembers what it was asked to bind; refuses the combinations in `refused`.
class RecordingBackend : public GlobalShortcutBackend {
public:
    // Each bind call appends the id and its combination in PortableText form, and each unbind
    // appends "unbind " and the id, so a test can compare the whole sequence of calls the binder
    // made.
    QStringList log;
    // Combinations that bind refuses by emitting bindingFailed after logging the call, standing in
    // for a key that another program already holds.
    QList<QKeyCombination> refused;

    QString name() const override { return QStringLiteral("recording"); }
    void bind(const QString& id, const QKeyCombination& combination) override {
        log << id + u' ' + QKeySequence(combination).toString(QKeySequence::PortableText);
        // The refusal is emitted from inside bind. That is why the test can check `reported` as
        // soon as the setting has changed.
        if (refused.contains(combination))
            emit bindingFailed(id, QStringLiteral("held by another program"));
    }
    void unbind(const QString& id) override { log << QStringLiteral("unbind ") + id; }
    // Emits activated as a real key press would, so tests reach the callbacks registered through
    // the binder without any display.
    void press(const QString& id) { emit activated(id); }
};

class BinderTest : public ::testing::Test {
protected:
    // The binder takes ownership of the backend, so the raw pointer is kept before the move for
    // reading its log and pressing keys. reportError is replaced so that messages meant for the
    // user are collected in `reported`.
    BinderTest() {
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        binder = std::make_unique<GlobalShortcutBinder>(std::move(owned), defaults);
        binder->reportError = [this](const QString& message) { reported << message; };
    }

    // Members are built in declaration order, so the temporary home exists before `defaults` takes
    // its settings path from it.
    TempHome home;
    brax::UserDefaults defaults{home.configHome() + "/settings.ini"};
    RecordingBackend* backend = nullptr;
    // Declared after `defaults`, so the binder is destroyed before the settings it reads.
    std::unique_ptr<GlobalShortcutBinder> binder;
    QStringList reported;
};

// Each row gives the platform name, whether the session is Wayland, whether a portal is offered,
// and the expected kind. For example, "xcb" in a Wayland session gives none without a portal and
// portal with one. Only rows outside Wayland give x11.
TEST(GlobalShortcutBackend, anX11DisplayInAWaylandSessionGrabsNothing) {
    using Kind = GlobalShortcutBackend::Kind;
    const struct {
        const char* platform;
        bool wayland;
        bool portal;
        Kind kind;
    } cases[] = {
        {"xcb", false, false, Kind::x11},      {"xcb", false, true, Kind::x11},
        {"xcb", true, false, Kind::none},      {"xcb", true, true, Kind::portal},
        {"wayland", true, true, Kind::portal}, {"wayland", true, false, Kind::none},
    };
    // The streamed fields name the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(GlobalShortcutBackend::kindForSession(c.platform, c.wayland, c.portal), c.kind)
            << c.platform << c.wayland << c.portal;
    // The fallback backend says it binds no keys.
    EXPECT_FALSE(tarvo::app::NoShortcutBackend().bindsKeys());
}

TEST_F(BinderTest, bindsAtStartAndAgainWhenTheSettingChanges) {
    // Stored before binding, so the first bind reads this text from the settings.
    defaults.set("QuickTaskShortcut", "Ctrl+Alt+Space");
    int quick = 0, panel = 0;
    // "GlobalShortcut" has no stored text, and binding it produces an unbind call rather than no
    // call, as the first log entry shows.
    binder->bindShortcutWithDefaultsKey("GlobalShortcut", [&] { ++panel; });
    binder->bindShortcutWithDefaultsKey("QuickTaskShortcut", [&] { ++quick; });
    EXPECT_EQ(backend->log,
              (QStringList{"unbind GlobalShortcut", "QuickTaskShortcut Ctrl+Alt+Space"}))
        << "unset by default";

    // Only the callback registered under the pressed id runs.
    backend->press("QuickTaskShortcut");
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(panel, 0);

    backend->log.clear();
    // Changing a setting rebinds at once, with no further call to the binder. Setting empty text
    // unbinds.
    defaults.set("GlobalShortcut", "Meta+F5");
    defaults.set("QuickTaskShortcut", "");
    EXPECT_EQ(backend->log, (QStringList{"GlobalShortcut Meta+F5", "unbind QuickTaskShortcut"}));
    backend->press("GlobalShortcut");
    EXPECT_EQ(panel, 1);
}

TEST_F(BinderTest, unreadableTextIsLeftUnboundAndARefusalIsReported) {
    binder->bindShortcutWithDefaultsKey("GlobalShortcut", [] {});
    // None of these reads as a single combination: an unknown key name, a two-chord sequence, a
    // dangling plus and a lone modifier. Each one unbinds and never binds.
    for (const QString text : {"Ctrl+Alt+Frobnicate", "Ctrl+K, Ctrl+L", "Ctrl+", "Alt"}) {
        backend->log.clear();
        defaults.set("GlobalShortcut", text);
        EXPECT_EQ(backend->log, QStringList{"unbind GlobalShortcut"}) << text.toStdString();
    }
    EXPECT_TRUE(reported.isEmpty()) << "unreadable settings are logged, not shown";

    // Ctrl+Alt+T is readable but refused. The backend's reason reaches reportError word for word.
    backend->refused << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T);
    defaults.set("GlobalShortcut", "Ctrl+Alt+T");
    EXPECT_EQ(reported, QStringList{"held by another program"});
}

// A virtual X server of the test's own.
class XServer {
public:
    // When Xvfb is missing or reports nothing within ten seconds, the display stays empty and the
    // test skips. With -displayfd 1, Xvfb picks a free display number and writes it to standard
    // output. That first line, prefixed with ":", becomes the display name.
    XServer() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return;
        m_process.setProgram("Xvfb");
        m_process.setArguments(
            {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        m_process.start();
        if (!m_process.waitForReadyRead(10000))
            return;
        m_display = ":" + m_process.readLine().trimmed();
    }
    // Asks the server to stop and waits up to five seconds for it to exit.
    ~XServer() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QByteArray display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};

// A second client of the display: it presses keys through the XTEST extension, as a keyboard
// would, and can grab keys itself.
class XClient {
public:
    // m_connection is declared before m_symbols, so it is connected before the key symbol table is
    // allocated from it.
    explicit XClient(const QByteArray& display)
        : m_connection(xcb_connect(display.constData(), nullptr))
        , m_symbols(xcb_key_symbols_alloc(m_connection)) {
        // Root window of the first screen; grab places its key grab there.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XClient() {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }

    // Returns the first keycode mapped to the keysym, or 0 when none is. xcb allocates the list,
    // so it is freed here; freeing a null pointer does nothing.
    xcb_keycode_t keycode(quint32 keysym) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        const xcb_keycode_t code = codes ? *codes : 0;
        std::free(codes);
        return code;
    }
    // Presses the keys in order and releases them in reverse. A key pressed again within the
    // millisecond of its release looks like auto-repeat, so the keys are pressed a moment apart,
    // and the server is waited for: it stamps events when it handles them, and a server that
    // gets the processor late would stamp two batches alike.
    void type(std::initializer_list<quint32> keysyms) {
        QTest::qWait(20);
        // Every key goes down before any comes up, so the modifiers are held when the last key is
        // pressed.
        for (const quint32 keysym : keysyms)
            xcb_test_fake_input(m_connection, XCB_KEY_PRESS, keycode(keysym), XCB_CURRENT_TIME,
                                XCB_NONE, 0, 0, 0);
        for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it)
            xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, keycode(*it), XCB_CURRENT_TIME,
                                XCB_NONE, 0, 0, 0);
        // A request with a reply is a round trip. Because the server handles requests in order,
        // the fake keys have been processed by the time this returns.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    // Grabs the key on the root window for the given modifiers. The round trip that follows makes
    // sure the grab is in place before the backend tries the same combination.
    void grab(quint16 modifiers, quint32 keysym) {
        xcb_grab_key(m_connection, 1, m_root, modifiers, keycode(keysym), XCB_GRAB_MODE_ASYNC,
                     XCB_GRAB_MODE_ASYNC);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t* m_connection;
    xcb_key_symbols_t* m_symbols;
    xcb_window_t m_root = 0;
};

constexpr quint32 controlL = 0xffe3, altL = 0xffe9, capsLock = 0xffe5, numLock = 0xff7f;

TEST(X11ShortcutBackend, aPressedKeyReachesTheActionWhateverTheLocksAndAHeldKeyIsReported) {
    XServer server;
    if (server.display().isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    // The backend opens its own connection to the test's display.
    X11ShortcutBackend backend(server.display());
    ASSERT_TRUE(backend.isConnected());
    QSignalSpy activated(&backend, &GlobalShortcutBackend::activated);
    QSignalSpy failed(&backend, &GlobalShortcutBackend::bindingFailed);
    backend.bind("QuickTaskShortcut",
                 QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_K));
    // A combination nobody holds binds without a failure.
    EXPECT_TRUE(failed.isEmpty());

    // A separate connection plays the keyboard, so the events come from outside the backend.
    XClient keyboard(server.display());
    keyboard.type({controlL, altL, 'k'});
    ASSERT_TRUE(activated.wait(3000));
    EXPECT_EQ(activated.takeFirst().at(0).toString(), "QuickTaskShortcut");

    // The same combination with CapsLock and NumLock on.
    keyboard.type({capsLock});
    // Each single-key call toggles a lock, so both locks are on when the combination is typed
    // next.
    keyboard.type({numLock});
    keyboard.type({controlL, altL, 'k'});
    ASSERT_TRUE(activated.wait(3000));
    // Cleared so that onlyTheProbeCame sees only the activations that follow.
    activated.clear();
    // A bound key typed after the one under test: the server handles keys in order, so once its
    // action comes, the key before it has had its chance.
    backend.bind("Probe", QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_L));
    // Returns true only when the probe is the sole activation seen. A second entry would mean the
    // key typed just before it also fired.
    const auto onlyTheProbeCame = [&] {
        keyboard.type({controlL, altL, 'l'});
        if (!waitUntil(
                [&] {
                    return !activated.isEmpty() && activated.last().at(0).toString() == "Probe";
                },
                3000))
            return false;
        const bool alone = activated.size() == 1;
        activated.clear();
        return alone;
    };
    // Without Alt it is another combination.
    keyboard.type({controlL, 'k'});
    EXPECT_TRUE(onlyTheProbeCame());

    // Another program holds Ctrl+Alt+J: binding it says so in words.
    XClient other(server.display());
    other.grab(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, 'j');
    // The failure is checked right after bind without waiting, so it arrives while bind runs.
    backend.bind("GlobalShortcut",
                 QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_J));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].at(0).toString(), "GlobalShortcut");
    // The backend's own wording, not the one the recording backend uses.
    EXPECT_TRUE(failed[0].at(1).toString().contains("already used by another program"));

    // Unbound, the key no longer reaches the action.
    backend.unbind("QuickTaskShortcut");
    // Toggling both locks again turns them back off, so the unbound combination is tried in the
    // plain state.
    keyboard.type({capsLock});
    keyboard.type({numLock});
    keyboard.type({controlL, altL, 'k'});
    EXPECT_TRUE(onlyTheProbeCame());
}

} // namespace
