#pragma once
// What the X server and the window manager say about our windows, read from outside with the
// standard X tools (xprop, xdotool), and real pointer clicks that go through the X server, so a
// window manager sees them as it would a person's.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <vector>

namespace tessarin::testing {

// True when the tests run with a real window manager in their X server.
inline bool underWindowManager() { return std::getenv("TESSARIN_TEST_WM") != nullptr; }

inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline QString windowIdText(WId id) { return QStringLiteral("0x%1").arg(quint64(id), 0, 16); }

// The value of one property of a window as xprop prints it after "=" or ":", trimmed.
inline QString xprop(WId id, const char* property) {
  const QString out =
      runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), windowIdText(id), QLatin1String(property)});
  return out.trimmed();
}

// The window ids a property lists ("window id # 0x..., 0x...").
inline std::vector<quint64> windowIds(const QString& xpropOutput) {
  std::vector<quint64> ids;
  static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
  for (auto it = hex.globalMatch(xpropOutput.section(QLatin1Char('#'), 1)); it.hasNext();)
    ids.push_back(it.next().captured(0).toULongLong(nullptr, 16));
  return ids;
}

// The window WM_TRANSIENT_FOR names, 0 when the property is not set.
inline quint64 transientFor(const QWidget& w) {
  const auto ids = windowIds(xprop(w.winId(), "WM_TRANSIENT_FOR"));
  return ids.empty() ? 0 : ids.front();
}

// The window manager's stacking order of its clients, bottom first.
inline std::vector<quint64> stackingOrder() {
  return windowIds(
      runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

// The window manager's list of managed clients.
inline std::vector<quint64> clientList() {
  return windowIds(runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}));
}

// Position of a window in the stacking order, -1 when it is not listed.
inline int stackIndex(const std::vector<quint64>& order, const QWidget& w) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == quint64(w.winId())) return int(i);
  return -1;
}

// True once `upper` stands above `lower` in the window manager's stacking order (within 5 s).
inline bool standsAbove(const QWidget& upper, const QWidget& lower) {
  return QTest::qWaitFor(
      [&] {
        const auto order = stackingOrder();
        const int u = stackIndex(order, upper), l = stackIndex(order, lower);
        return u >= 0 && l >= 0 && u > l;
      },
      5000);
}

inline bool netWmStateHas(const QWidget& w, const char* state) {
  return xprop(w.winId(), "_NET_WM_STATE").contains(QLatin1String(state));
}

// The actions the window manager offers on a window (_NET_WM_ALLOWED_ACTIONS) include maximising.
inline bool offersMaximise(const QWidget& w) {
  return xprop(w.winId(), "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE"));
}

// The window carries an icon for title bars, task bars and switchers (_NET_WM_ICON).
inline bool carriesIcon(const QWidget& w) {
  const QString icon = xprop(w.winId(), "_NET_WM_ICON");
  return !icon.isEmpty() && !icon.contains(QLatin1String("not found"));
}

// Where the X server shows a window's top-left corner on the screen (xwininfo's absolute corner).
inline QPoint xPlace(const QWidget& w) {
  const QString out = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowIdText(w.winId())});
  static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
  static const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
  return QPoint(x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt());
}

// True when the window manager holds the window iconified (ICCCM WM_STATE).
inline bool iconic(const QWidget& w) { return xprop(w.winId(), "WM_STATE").contains(QLatin1String("Iconic")); }

// A real left click at a screen position, through the X server.
inline void xClick(QPoint global) {
  runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                      QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// Asks the window manager to iconify a window, as its own minimise button would.
inline void xMinimise(const QWidget& w) {
  runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(quint64(w.winId()))});
}

// Asks the window manager to activate (and so restore) a window, as a task bar click would.
inline void xActivate(const QWidget& w) {
  runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(quint64(w.winId()))});
}

}  // namespace tessarin::testing
