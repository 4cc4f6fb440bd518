#include "skin/skinned_screen.h"

#include "platform/fonts.h"
#include "skin/colours.h"
#include "skin/screen_frame.h"

namespace tessarin {

SkinnedScreen::SkinnedScreen(QWidget* owner) : PictureArea(owner, Qt::Window | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose, false);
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
