#pragma once

#include <QString>
#include <cstdint>

#include "platform/left_click.h"
#include "platform/picture_area.h"

namespace tessarin {

// A push button that paints itself from the template picture in its normal, hover or pressed
// look, with its caption centred on top (BACK, CANCEL and FINISH of the stage and results screens).
//
// The button follows the pointer itself: when the pointer comes over it, it shows the hover look
// (the pressed look when exactly the left mouse button is held), takes the mouse capture and sets
// its hover flag to 1; the first move outside paints the normal look, lets the capture go and
// clears the flag. A click counts only while the flag is 1: the button makes the normal look its
// persistent image again, clears the flag and then emits clicked().
//
// The normal look is the persistent image (painted on every resize), so any repaint by the window
// system shows it; the hover and pressed looks are passing drawings.
//
// By default the button never takes the keyboard focus by clicking or tabbing; when it is given
// the focus anyway it emits gotFocus(), which a form connects to pass the focus on. A button made
// keyboard-reachable takes the focus with Tab, shows it with a dotted frame inside its bar, and
// Space or Enter press it.
//
// Screen readers see it as a push button named by its caption (SkinButtonAccessible).
class SkinButton : public PictureArea {
  Q_OBJECT
 public:
  // The caption's font at first: Tahoma, bold, at this size in points.
  static constexpr double kInitialFontPoints = 12.75;

  explicit SkinButton(const QString& caption = {}, QWidget* parent = nullptr);

  // The text painted on the button; used from the next painting on.
  QString caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }

  // The caption font's size in points; painting shrinks it when the caption does not fit.
  double fontPoints() const { return fontPoints_; }
  void setFontPoints(double points);

  // 1 while the pointer is tracked over the button, 0 otherwise.
  std::uint8_t hoverFlag() const { return hoverFlag_; }
  // Sets the hover flag to 0 (a form does so for each of its buttons when it loads).
  void clearHoverFlag();

  // Makes the normal look the persistent image and shows it.
  void paintNormalLook();

  // Lets Tab reach the button and Space or Enter press it.
  void setKeyboardReachable(bool reachable);
  bool keyboardReachable() const { return keyboardReachable_; }

  // The button's action without the pointer (a screen reader's press): the normal look, the
  // hover flag 0, then clicked().
  void press();

 signals:
  // A click while the button was tracked; the normal look is back when this is emitted.
  void clicked();
  // The button received the keyboard focus.
  void gotFocus();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool holdsCapture() const;
  void click();
  void showPointer();

  QString caption_;
  double fontPoints_ = kInitialFontPoints;
  std::uint8_t hoverFlag_ = 0;
  LeftClick leftClick_;
  bool keyboardReachable_ = false;
};

// The three looks of a button, each a bar of its own in the template.
enum class ButtonLook { Normal, Hover, Pressed };

// Paints the button in a look: the bar is tiled from the template row of the look, its two caps
// laid over the ends, and the caption drawn centred on one line. While the caption is wider than
// the button less 20 pixels, the button's font shrinks by 1 point at a time, and keeps that size.
// Drawing goes into the persistent image or the passing layer, whichever is active.
void paintButton(SkinButton& button, ButtonLook look, const QString& caption);

}  // namespace tessarin
