// A small X11 helper for the monkey run: lists the program's windows, checks that the program
// still answers its window system, and asks a window to close, as a window manager would.
//   x_probe windows PID     one line per viewable window of process PID, top-most last:
//                           "ID X Y WIDTH HEIGHT" (position on the screen)
//   x_probe ping ID MS      sends _NET_WM_PING to the window; exit 0 when the program answers
//                           within MS milliseconds, 1 when it does not, 2 when the window is gone
//   x_probe close ID        sends WM_DELETE_WINDOW (the close request of a title bar)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool windowVanished = false;

int noteError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) {
    windowVanished = true;
  }
  return 0;
}

long processOf(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                         &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) {
      pid = *reinterpret_cast<long*>(data);
    }
    XFree(data);
  }
  return pid;
}

// Depth first, children in stacking order (bottom first).
void listWindows(Display* display, Window window, long pid, Atom pidAtom) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
    return;
  }
  const std::vector<Window> below(children, children + count);
  if (children != nullptr) {
    XFree(children);
  }
  for (const Window child : below) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, child, &attributes) == 0) {
      continue;
    }
    if (attributes.map_state == IsViewable && processOf(display, child, pidAtom) == pid) {
      int x = 0;
      int y = 0;
      Window ignored = 0;
      XTranslateCoordinates(display, child, root, 0, 0, &x, &y, &ignored);
      std::printf("%lu %d %d %d %d\n", child, x, y, attributes.width, attributes.height);
    }
    listWindows(display, child, pid, pidAtom);
  }
}

void sendProtocol(Display* display, Window window, Atom protocol, long stamp) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(protocol);
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

// The program answers a ping by sending the message back to the root window (Qt sends it for
// StructureNotify and SubstructureRedirect, others for SubstructureNotify).
int ping(Display* display, Window window, int milliseconds) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
  const long stamp = static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF);
  sendProtocol(display, window, pingAtom, stamp);
  if (windowVanished) {
    return 2;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event{};
      XNextEvent(display, &event);
      if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == pingAtom &&
          event.xclient.data.l[1] == stamp && static_cast<Window>(event.xclient.data.l[2]) == window) {
        return 0;
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
      return 1;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || args.size() < 2) {
    std::fprintf(stderr, "usage: x_probe windows PID | ping ID MS | close ID (with DISPLAY set)\n");
    return 3;
  }
  XSetErrorHandler(noteError);
  const unsigned long id = std::stoul(args[1]);
  int result = 0;
  if (args[0] == "windows") {
    listWindows(display, DefaultRootWindow(display), static_cast<long>(id), XInternAtom(display, "_NET_WM_PID", False));
  } else if (args[0] == "ping" && args.size() == 3) {
    result = ping(display, id, std::stoi(args[2]));
  } else if (args[0] == "close") {
    sendProtocol(display, id, XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime);
    result = windowVanished ? 2 : 0;
  } else {
    result = 3;
  }
  XCloseDisplay(display);
  return result;
}
