#pragma once

#include "platform/picture_area.h"

namespace tessarin {

// A borderless top-level screen that paints itself from the template: the start window, the
// stage screen and the results screen. Each carries the program's title, the screen colour and
// the screen font, paints itself whole on every resize (not while minimised), and unloads by
// hiding and letting go of itself.
class SkinnedScreen : public PictureArea {
  Q_OBJECT
 public:
  static constexpr const char* kTitle =
      QT_TRANSLATE_NOOP("tessarin::SkinnedScreen", "Quorvel Tessarin - Mental Division Drill");
  // The title in the user's language.
  static QString titleText();

  // owner is the window this screen stands over and belongs to; none for the start window.
  explicit SkinnedScreen(QWidget* owner);

  // Paints the whole screen into its persistent image.
  virtual void paintScreen() = 0;

  // True until the screen unloads.
  bool isLoaded() const { return loaded_; }
  // Hides the screen and lets it go; it is deleted once control is back in the event loop.
  virtual void unload();

 protected:
  // The window manager asks an owned screen to close (Alt+F4, a task bar's or a window menu's
  // "Close"): the screen takes its own way out instead, from the event loop. The default does
  // nothing, so the screen stays open.
  virtual void closeRequested() {}

  void resizeEvent(QResizeEvent* event) override;
  // An owned screen marks itself out of task bars and pagers before every showing.
  void showEvent(QShowEvent* event) override;
  // A close request from outside is refused and handed to closeRequested(); the program's own
  // close() goes through.
  void closeEvent(QCloseEvent* event) override;
  // The start of a stage or results screen's painting: persistent drawing on, the image cleared,
  // the frame in its screen look and the header with this subtitle. The layout finishes it.
  void paintFrameAndHeader(const QString& subtitle);

 private:
  bool loaded_ = true;
};

}  // namespace tessarin
