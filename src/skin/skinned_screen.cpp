#include "skin/skinned_screen.h"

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
  setWindowTitle(QString::fromLatin1(kTitle));
  setBackgroundColor(QColor(colours::screen));
  setFont(makeFont(Face::Tahoma, 8.25));
}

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

void SkinnedScreen::resizeEvent(QResizeEvent* event) {
  PictureArea::resizeEvent(event);
  if (!isMinimized()) paintScreen();
}

}  // namespace tessarin
