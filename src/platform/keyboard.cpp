#include "platform/keyboard.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace vek {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

} // namespace

// On xcb a key's native code is its X key code, and the server's key map has a bit for each.
std::optional<bool> xKeyDown(quint32 nativeCode) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_query_keymap_reply_t, FreeReply> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    constexpr quint32 keyCodes = 8 * sizeof keymap->keys;
    if (!keymap || nativeCode >= keyCodes) {
        return std::nullopt;
    }
    return (keymap->keys[nativeCode / 8] >> (nativeCode % 8) & 1) != 0;
}

} // namespace vek
