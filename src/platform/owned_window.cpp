#include "platform/owned_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace tessarin {

namespace {
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}
}  // namespace

void markSkipTaskbar(QWidget& window) {
  window.winId();
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;  // another window system: the dialog type does it all
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t property = internAtom(connection, "_NET_WM_STATE");
  // Not mapped, so the states go straight into the property; the toolkit keeps the states it
  // finds there when it maps the window. A window manager empties the property whenever the
  // window is withdrawn (hidden), so this is done again before every showing.
  std::vector<xcb_atom_t> states;
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, property, XCB_ATOM_ATOM, 0, 64);
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    states.assign(atoms, atoms + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    std::free(reply);
  }
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t atom = internAtom(connection, name);
    if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(connection);
}

void stackDirectlyBelow(QWidget& window, QWidget& above) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const auto sibling = static_cast<xcb_window_t>(above.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // A window manager announces itself on the root window.
  bool managed = false;
  const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
    managed = xcb_get_property_value_length(reply) > 0;
    std::free(reply);
  }
  const std::array<std::uint32_t, 2> values = {sibling, XCB_STACK_MODE_BELOW};
  xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values.data());
  xcb_flush(connection);
  if (!managed) return;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = id;
  event.type = internAtom(connection, "_NET_RESTACK_WINDOW");
  event.data.data32[0] = 2;  // from a pager: honoured whoever has the focus
  event.data.data32[1] = sibling;
  event.data.data32[2] = XCB_STACK_MODE_BELOW;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}

void markOwnedWindow(QWidget& window) {
  // Owned screens are dialogs of their owner: the window system records the owner
  // (WM_TRANSIENT_FOR under X) and keeps them together.
  markSkipTaskbar(window);
}

}  // namespace tessarin
