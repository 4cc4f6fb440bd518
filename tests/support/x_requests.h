#pragma once
// Requests that reach our windows from outside, sent through the X server as a window manager, a
// task bar or a pager sends them: closing a window (WM_DELETE_WINDOW, or _NET_CLOSE_WINDOW to the
// window manager) and showing the desktop (_NET_SHOWING_DESKTOP).

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

#include "support/x_window_facts.h"

namespace tessarin::testing {

inline xcb_connection_t* xConnection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t xAtom(const char* name) {
  xcb_connection_t* c = xConnection();
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

inline xcb_window_t xRoot() { return xcb_setup_roots_iterator(xcb_get_setup(xConnection())).data->root; }

// Sends a 32-bit client message about `window` to `destination` (the root: to the window manager).
inline void xClientMessage(xcb_window_t destination, xcb_window_t window, xcb_atom_t type,
                           std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  int i = 0;
  for (std::uint32_t d : data) event.data.data32[i++] = d;
  const std::uint32_t mask = destination == xRoot()
                                 ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                                 : XCB_EVENT_MASK_NO_EVENT;
  xcb_send_event(xConnection(), 0, destination, mask, reinterpret_cast<const char*>(&event));
  xcb_flush(xConnection());
}

// A close request as Alt+F4 or a task bar's "Close" makes it: under a window manager through the
// window manager (_NET_CLOSE_WINDOW, source: a pager or task bar), in a bare server straight to
// the window (WM_DELETE_WINDOW), which is what the window manager sends it in turn.
inline void xCloseRequest(const QWidget& w) {
  const auto id = static_cast<xcb_window_t>(w.winId());
  if (underWindowManager()) {
    xClientMessage(xRoot(), id, xAtom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2});
    return;
  }
  xClientMessage(id, id, xAtom("WM_PROTOCOLS"), {xAtom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
}

// The window that has the X server's keyboard focus.
inline quint64 xInputFocus() {
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(xConnection(), xcb_get_input_focus(xConnection()), nullptr);
  if (!reply) return 0;
  const quint64 focus = reply->focus;
  std::free(reply);
  return focus;
}

// True once both the X server and the toolkit give the keyboard to the window (within 5 s).
inline bool hasKeyboard(const QWidget& w) {
  return QTest::qWaitFor(
      [&] { return xInputFocus() == quint64(w.winId()) && QGuiApplication::focusWindow() == w.windowHandle(); }, 5000);
}

// The window manager's "show desktop" (on) and its end (off).
inline void xShowDesktop(bool on) { xClientMessage(xRoot(), xRoot(), xAtom("_NET_SHOWING_DESKTOP"), {on ? 1u : 0u}); }

}  // namespace tessarin::testing
