#pragma once

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/paint_record.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace tessarin {

// A widget that shows a persistent image, the way every screen and self-painted control of
// Tessarin draws itself.
//
// The persistent picture is kept as the drawing operations since it was last cleared (a
// PaintRecord), played onto the screen at every repaint: a few bytes an operation rather than four
// bytes a pixel. A caller that asks for the pixels themselves (drawingTarget() while drawing
// persistently), or a picture drawn on and on without being cleared, turns it into an image with a
// pixel for every device pixel. Either way the screen shows the same pixels.
//
// While persistent drawing is on, every drawing operation goes into the persistent image, and
// refresh() shows it. While it is off, drawing goes into a passing layer that shows over the
// persistent image until the area is next repainted, for whatever reason (a refresh, an uncover,
// a show); the hover and pressed looks of buttons use this.
//
// Screen readers see the area with the role it is given (a plain pane by default), its accessible
// name, as value the text last drawn into its persistent image (the clock's time), and its parts:
// named rectangles of the picture that act like buttons.
class PictureArea : public QWidget {
  Q_OBJECT
 public:
  // A rectangle of the picture that acts like a button, for screen readers.
  struct AccessiblePart {
    QString name;
    QRect rect;                   // area pixels
    std::function<void()> press;  // what pressing it does
  };

  explicit PictureArea(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  void setPersistentDrawing(bool on);
  bool persistentDrawing() const { return persistent_; }

  // Sets the background colour; a change clears the persistent image to it.
  void setBackgroundColor(const QColor& colour);
  QColor backgroundColor() const { return background_; }
  void setTextColor(const QColor& colour) { textColour_ = colour; }
  QColor textColor() const { return textColour_; }

  // Fills what is being drawn into with the background colour: the persistent image, or
  // (with persistent drawing off) the passing layer.
  void clear();

  // Plain copy of a rectangle of source pixels to dest (clipped at the area's edges).
  void copyFrom(const QImage& source, const QRect& sourceRect, const QPoint& dest);

  // One line of text in a rectangle, in the area's font and text colour, on a transparent
  // background; horizontal is Qt::AlignLeft, AlignHCenter or AlignRight, vertical is AlignTop or
  // AlignVCenter.
  void drawTextLine(const QRect& rect, const QString& text, Qt::Alignment alignment);

  // Fills a rectangle with a colour (used for gradients' backgrounds and plain boxes).
  void fillRect(const QRect& rect, const QColor& colour);

  // The image that drawing goes into now: the persistent image (from now on kept as pixels), or
  // the passing layer. A caller that paints into it directly calls markDrawn() with the rectangle
  // afterwards, and setDrawnText() when what it painted into the persistent image is a text.
  QImage& drawingTarget();
  void markDrawn(const QRect& rect);
  void setDrawnText(const QString& text);

  // Forgets what was drawn with persistent drawing off and shows the persistent image.
  void dropPassingLooks();

  int textWidth(const QString& text) const;
  // The height of one line of text in the current font.
  int lineHeight() const;

  // Shows the persistent image now (and drops any passing drawing).
  void refresh();
  // The same when only `changed` (area pixels) of the persistent image differs from what is shown.
  void refresh(const QRect& changed);

  // The persistent picture as pixels (device pixels, at the area's device pixel ratio).
  const QImage& persistentImage() const;

  // The text drawn last into the persistent image since it was last cleared; empty when none.
  // A refresh that shows a new one tells screen readers the area's value has changed.
  const QString& drawnText() const { return drawnText_; }

  void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
  QAccessible::Role accessibleRole() const { return accessibleRole_; }
  void setAccessibleParts(std::vector<AccessiblePart> parts) { accessibleParts_ = std::move(parts); }
  const std::vector<AccessiblePart>& accessibleParts() const { return accessibleParts_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr std::size_t kMostRecorded = 4096;

  QSize deviceSize() const;
  // True when persistent drawing goes into the record now.
  bool recording();
  QImage recordedImage() const;
  void keepAsPixels();
  void ensureImageSize();
  void ensurePassingLayer();

  PaintRecord record_;
  QImage image_;             // the persistent picture as pixels; null while it is kept in record_
  mutable QImage snapshot_;  // the recorded picture as pixels, made for persistentImage()
  QImage passing_;
  QPointer<QWindow> watchedWindow_;
  bool persistent_ = false;
  QColor background_{Qt::white};
  QColor textColour_{Qt::black};
  QString drawnText_;
  QString announcedText_;  // the drawn text screen readers were last told of
  QAccessible::Role accessibleRole_ = QAccessible::Pane;
  std::vector<AccessiblePart> accessibleParts_;
};

}  // namespace tessarin
