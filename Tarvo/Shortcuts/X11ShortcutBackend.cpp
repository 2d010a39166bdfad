// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11ShortcutBackend.h"

#include <BraxCore/Log.h>

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("Shortcuts");
}

// Frees replies and key lists with free(), which is how xcb hands out its allocations.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

constexpr quint32 keysymNumLock = 0xff7f;
constexpr quint8 badAccess = 10;

// The modifiers a shortcut may use; the lock modifiers are ignored when matching.
constexpr quint16 shortcutModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// Alt maps to Mod1 and Meta to Mod4, the same bits as shortcutModifiers, so a press's masked state
// can equal a stored grab's modifiers.
quint16 xcbModifiers(Qt::KeyboardModifiers modifiers) {
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

// Owns the xcb connection and the key symbol table, and frees both when destroyed.
struct X11ShortcutBackend::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t* symbols = nullptr;
    // Mod2 stays as the mask when NumLock cannot be found.
    quint16 numLockMask = XCB_MOD_MASK_2;
    // The last key release seen: a press of the same key at the same time is auto-repeat.
    quint8 releasedKeycode = 0;
    // Kept together with releasedKeycode; a press is only treated as a repeat when both match.
    xcb_timestamp_t releasedTime = 0;

    ~Connection() {
        if (symbols)
            xcb_key_symbols_free(symbols);
        if (connection)
            xcb_disconnect(connection);
    }

    // The modifier bit that NumLock sets on this server (Mod2 on nearly every one).
    void findNumLockMask() {
        // The result is a list of keycodes ended by XCB_NO_SYMBOL, freed through FreeDeleter.
        XcbPointer<xcb_keycode_t> numLock(xcb_key_symbols_get_keycode(symbols, keysymNumLock));
        if (!numLock)
            return;
        XcbPointer<xcb_get_modifier_mapping_reply_t> mapping(xcb_get_modifier_mapping_reply(
            connection, xcb_get_modifier_mapping(connection), nullptr));
        if (!mapping)
            return;
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        // The mapping has 8 rows of keycodes_per_modifier codes, and the row index is the modifier
        // bit. NumLock found in row 4 gives 1 << 4 = 0x10, which is Mod2.
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                for (const xcb_keycode_t* code = numLock.get(); *code != XCB_NO_SYMBOL; ++code) {
                    if (codes[modifier * perModifier + i] == *code) {
                        numLockMask = static_cast<quint16>(1u << modifier);
                        return;
                    }
                }
            }
        }
    }
};

X11ShortcutBackend::X11ShortcutBackend(const QByteArray& displayName, QObject* parent)
    : GlobalShortcutBackend(parent)
    , m_connection(std::make_unique<Connection>()) {
    int screenNumber = 0;
    // An empty display name passes nullptr, so xcb_connect reads the DISPLAY variable.
    m_connection->connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, which still has to be disconnected. Setting
    // it to null is what isConnected() checks.
    if (xcb_connection_has_error(m_connection->connection)) {
        BRAX_LOG_ERROR(log()) << "Cannot connect to the X display" << displayName;
        xcb_disconnect(m_connection->connection);
        m_connection->connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens =
        xcb_setup_roots_iterator(xcb_get_setup(m_connection->connection));
    // Steps to the screen the display name chose, stopping early if the list runs out.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_connection->root = screens.data->root;
    m_connection->symbols = xcb_key_symbols_alloc(m_connection->connection);
    m_connection->findNumLockMask();
    // The notifier calls readEvents whenever the xcb socket has data.
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection->connection),
                                     QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ShortcutBackend::readEvents);
}

// The grabs are released and flushed here; the Connection member is destroyed after this body,
// which disconnects.
X11ShortcutBackend::~X11ShortcutBackend() {
    if (isConnected()) {
        for (const Grab& grab : std::as_const(m_grabs))
            ungrab(grab);
        xcb_flush(m_connection->connection);
    }
}

bool X11ShortcutBackend::isConnected() const {
    return m_connection->connection != nullptr;
}

// Letters map to lowercase keysyms (Key_C gives 'c'), and other Latin-1 keys keep their value.
// Keys outside every case give 0, which bind reports as missing.
quint32 X11ShortcutBackend::keysym(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<quint32>(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis)
        return static_cast<quint32>(key);
    // F-keys count up from 0xffbe: Key_F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + static_cast<quint32>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    case Qt::Key_Menu:
        return 0xff67;
    default:
        return 0;
    }
}

void X11ShortcutBackend::bind(const QString& id, const QKeyCombination& combination) {
    // Unbinding first lets a new combination for the same id replace the old grab.
    unbind(id);
    const QString keys = QKeySequence(combination).toString(QKeySequence::NativeText);
    if (!isConnected()) {
        emit bindingFailed(id, tr("The shortcut %1 cannot be set: there is no connection to the "
                                  "X display.",
                                  "Global shortcut error")
                                   .arg(keys));
        return;
    }
    const quint32 symbol = keysym(combination.key());
    XcbPointer<xcb_keycode_t> keycodes(
        symbol ? xcb_key_symbols_get_keycode(m_connection->symbols, symbol) : nullptr);
    // Fails when the keysym is 0 or no keycode on this keyboard produces it; only the first
    // keycode is used.
    if (!keycodes || *keycodes == XCB_NO_SYMBOL) {
        emit bindingFailed(id, tr("The shortcut %1 cannot be set: its key is not on this "
                                  "keyboard.",
                                  "Global shortcut error")
                                   .arg(keys));
        return;
    }
    const Grab grab{*keycodes, xcbModifiers(combination.keyboardModifiers())};
    xcb_connection_t* connection = m_connection->connection;
    const quint16 numLock = m_connection->numLockMask;
    bool refused = false;
    // Each combination is grabbed four times, so it fires with NumLock and CapsLock on or off.
    // Ctrl+Alt with NumLock on Mod2 gives masks 0x0C, 0x1C, 0x0E and 0x1E.
    for (const quint16 locks :
         {quint16(0), numLock, quint16(XCB_MOD_MASK_LOCK), quint16(numLock | XCB_MOD_MASK_LOCK)}) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection, 1, m_connection->root, grab.modifiers | locks,
                                 grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Each grab is checked with a round trip, and the first error stops the loop.
        XcbPointer<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
        if (error) {
            refused = true;
            // BadAccess, a grab held by another client, is expected and only reported to the user
            // below; other error codes are logged as well.
            if (error->error_code != badAccess)
                BRAX_LOG_ERROR(log())
                    << "Grabbing" << keys << "failed with X error" << error->error_code;
            break;
        }
    }
    if (refused) {
        // Releases all four variants, so grabs made before the failing one do not linger.
        ungrab(grab);
        xcb_flush(connection);
        BRAX_LOG_ERROR(log()) << "The shortcut" << keys << "for" << id << "is held elsewhere";
        emit bindingFailed(id, tr("The shortcut %1 is already used by another program. Choose "
                                  "another one in Tarvo's preferences.",
                                  "Global shortcut error")
                                   .arg(keys));
        return;
    }
    // m_combinations is kept beside m_grabs so grabAgain can look up the keys again after a
    // keyboard mapping change.
    m_grabs.insert(id, grab);
    m_combinations.insert(id, combination);
    xcb_flush(connection);
    BRAX_LOG_INFO(log()) << "Bound" << keys << "to" << id;
    // Events read while waiting for the answers are queued already; hand them on.
    readEvents();
}

void X11ShortcutBackend::unbind(const QString& id) {
    // Removed even when there is no grab, so grabAgain never retries a failed id.
    m_combinations.remove(id);
    const auto found = m_grabs.constFind(id);
    if (found == m_grabs.constEnd())
        return;
    const Grab grab = *found;
    m_grabs.erase(found);
    // Another binding with the same combination keeps the grab.
    for (const Grab& other : std::as_const(m_grabs)) {
        if (other.keycode == grab.keycode && other.modifiers == grab.modifiers)
            return;
    }
    if (isConnected()) {
        ungrab(grab);
        xcb_flush(m_connection->connection);
    }
}

void X11ShortcutBackend::grabAgain() {
    // Copied, because bind() changes m_combinations while the loop runs.
    const QHash<QString, QKeyCombination> combinations = m_combinations;
    for (auto it = combinations.constBegin(); it != combinations.constEnd(); ++it) {
        const auto grab = m_grabs.constFind(it.key());
        if (grab == m_grabs.constEnd())
            continue;
        const quint32 symbol = keysym(it.value().key());
        XcbPointer<xcb_keycode_t> keycodes(
            symbol ? xcb_key_symbols_get_keycode(m_connection->symbols, symbol) : nullptr);
        // Ids whose key still maps to the same keycode keep their grab. The rest are bound anew,
        // and a failure there is reported like any bind.
        if (keycodes && *keycodes == grab->keycode)
            continue;
        bind(it.key(), it.value());
    }
}

void X11ShortcutBackend::ungrab(const Grab& grab) {
    const quint16 numLock = m_connection->numLockMask;
    for (const quint16 locks :
         {quint16(0), numLock, quint16(XCB_MOD_MASK_LOCK), quint16(numLock | XCB_MOD_MASK_LOCK)})
        xcb_ungrab_key(m_connection->connection, grab.keycode, m_connection->root,
                       grab.modifiers | locks);
}

void X11ShortcutBackend::readEvents() {
    if (!isConnected())
        return;
    // Drains every queued event on each call, because xcb may already hold events read during
    // other requests.
    while (XcbPointer<xcb_generic_event_t> event{xcb_poll_for_event(m_connection->connection)}) {
        // The high bit marks events sent by other clients and is masked off, so those are handled
        // the same way.
        const int type = event->response_type & ~0x80;
        if (type == XCB_KEY_RELEASE) {
            const auto* release = reinterpret_cast<const xcb_key_release_event_t*>(event.get());
            m_connection->releasedKeycode = release->detail;
            m_connection->releasedTime = release->time;
            continue;
        }
        if (type == XCB_MAPPING_NOTIFY) {
            auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(event.get());
            xcb_refresh_keyboard_mapping(m_connection->symbols, mapping);
            // Another keyboard layout may put the keys elsewhere: grab them anew.
            if (mapping->request == XCB_MAPPING_KEYBOARD && !m_combinations.isEmpty())
                QMetaObject::invokeMethod(this, &X11ShortcutBackend::grabAgain,
                                          Qt::QueuedConnection);
            continue;
        }
        if (type != XCB_KEY_PRESS)
            continue;
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
        const bool repeat = press->detail == m_connection->releasedKeycode &&
                            press->time == m_connection->releasedTime;
        // Reset, so only the first press after a release is compared with it.
        m_connection->releasedKeycode = 0;
        if (repeat)
            continue;
        // Lock bits are masked off and the rest must match exactly: Ctrl+Shift+X does not trigger
        // a grab for Ctrl+X.
        const quint16 modifiers = press->state & shortcutModifiers;
        QStringList pressed;
        for (auto grab = m_grabs.constBegin(); grab != m_grabs.constEnd(); ++grab) {
            if (grab->keycode == press->detail && grab->modifiers == modifiers)
                pressed << grab.key();
        }
        // The actions may bind again: emit once the bindings are no longer walked.
        for (const QString& id : std::as_const(pressed))
            emit activated(id);
    }
    // After the connection breaks, the notifier is disabled so it stops firing on a dead socket;
    // isConnected() still reports true.
    if (xcb_connection_has_error(m_connection->connection)) {
        BRAX_LOG_ERROR(log()) << "The connection to the X display broke; shortcuts stop working";
        m_notifier->setEnabled(false);
    }
}

} // namespace tarvo::app
