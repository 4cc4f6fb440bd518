#include "skin/skinned_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "design/colours.h"
#include "platform/fonts.h"
#include "platform/owned_window.h"
#include "skin/screen_frame.h"

namespace tessarin {

SkinnedScreen::SkinnedScreen(QWidget* owner)
    : PictureArea(owner, owner ? ownedWindowFlags() : Qt::Window | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The stage and results screens belong to the start window: they stay in front of it, are
  // minimised with it and have no task-bar entry of their own.
  if (owner) markOwnedWindow(*this);
  setWindowTitle(titleText());
  setBackgroundColor(QColor(colours::screen));
  setFont(makeFont(Face::Tahoma, 8.25));
}

QString SkinnedScreen::titleText() { return QCoreApplication::translate("tessarin::SkinnedScreen", kTitle); }

void SkinnedScreen::unload() {
  loaded_ = false;
  hide();
  deleteLater();
}

void SkinnedScreen::paintFrameAndHeader(const QString& subtitle) {
  setPersistentDrawing(true);
  clear();
  paintFrame(*this, FrameLook::Screen);
  paintScreenHeader(*this, subtitle);
}

void SkinnedScreen::showEvent(QShowEvent* event) {
  // Before the window is mapped again: its states went when it was hidden.
  if (parentWidget() != nullptr && !event->spontaneous()) markOwnedWindow(*this);
  PictureArea::showEvent(event);
}

void SkinnedScreen::closeEvent(QCloseEvent* event) {
  // Only the window system's requests arrive as spontaneous events; unloading every window at
  // the end of the program closes the screens from inside.
  if (!event->spontaneous() || parentWidget() == nullptr) {
    PictureArea::closeEvent(event);
    return;
  }
  event->ignore();
  QTimer::singleShot(0, this, [this] {
    if (isLoaded()) closeRequested();
  });
}

void SkinnedScreen::resizeEvent(QResizeEvent* event) {
  PictureArea::resizeEvent(event);
  if (!isMinimized()) paintScreen();
}

}  // namespace tessarin
