#pragma once

#include <Qt>

class QWidget;

namespace tessarin {

// Makes a top-level widget a screen owned by its parent window, as the desktop sees it: the
// window system keeps it in front of its owner and minimises and restores it with the owner, and
// task bars show no entry of its own. Call before every showing (a hidden window loses its states); the widget
// must have been created with its owner as parent and ownedWindowFlags().
void markOwnedWindow(QWidget& window);

// Keeps a top-level widget out of task bars and pagers (_NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER under X). Call before each showing: a window manager forgets the
// states of a window that is hidden.
void markSkipTaskbar(QWidget& window);

// Puts a top-level window directly below another in the stacking order: a restacking request
// (which a window manager takes as a request) and, under a window manager, the same asked the way
// pagers ask (_NET_RESTACK_WINDOW), which some managers honour when they ignore a program's own.
void stackDirectlyBelow(QWidget& window, QWidget& above);

// The window flags of an owned screen: a borderless dialog of its owner.
inline Qt::WindowFlags ownedWindowFlags() { return Qt::Dialog | Qt::FramelessWindowHint; }

}  // namespace tessarin
