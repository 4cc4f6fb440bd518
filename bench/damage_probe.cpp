// Counts what is drawn on an X screen: the area of every damaged rectangle of the root window
// (which covers every window on it) over a span of time, as the X server reports it to a client
// of the damage extension.
// Usage: damage_probe SECONDS
// Prints "damage: N rectangles, P pixels in S s, P/S pixels per second".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: damage_probe SECONDS\n");
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "damage_probe: cannot open the display\n");
    return 1;
  }
  int eventBase = 0;
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
    std::fprintf(stderr, "damage_probe: the X server has no damage extension\n");
    return 1;
  }
  const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, False);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  long long rectangles = 0;
  long long pixels = 0;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != eventBase + XDamageNotify) continue;
      const auto* notify = reinterpret_cast<const XDamageNotifyEvent*>(&event);
      ++rectangles;
      pixels += static_cast<long long>(notify->area.width) * notify->area.height;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left > 0) poll(&fd, 1, static_cast<int>(left));
  }
  const double span = std::chrono::duration<double>(Clock::now() - start).count();
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  std::printf("damage: %lld rectangles, %lld pixels in %.1f s, %.0f pixels per second\n", rectangles, pixels, span,
              static_cast<double>(pixels) / span);
  return 0;
}
