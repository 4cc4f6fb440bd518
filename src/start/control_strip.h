#pragma once

#include <cstdint>
#include <functional>

#include "design/template_regions.h"
#include "platform/left_click.h"
#include "platform/picture_area.h"

namespace tessarin {

// PFormKontrol: the four small buttons in the start window's top-right corner, painted from
// the template: background on/off, minimise, an inert maximise and close. The strip follows the
// pointer itself, holding the mouse capture while one of its buttons is lit.
class ControlStrip : public PictureArea {
  Q_OBJECT
 public:
  enum Area : std::uint8_t { None = 0, Background = 1, Minimise = 2, Maximise = 3, Close = 4 };
  static constexpr int kWidth = 68;
  static constexpr int kHeight = 15;

  explicit ControlStrip(QWidget* parent);

  // The resting look of all four glyphs as the strip's persistent image.
  void paintResting();

  // The area lit in its hover or pressed look, 0 when none.
  std::uint8_t hoverArea() const { return hoverArea_; }

  // The area under a horizontal position; the inert maximise and anything outside count as none.
  static std::uint8_t areaAt(int x);

  // What a click on each area does; set by the start window.
  std::function<void()> onToggleBackground;
  std::function<void()> onMinimise;
  std::function<void()> onClose;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum Row { Resting = regions::glyphRestingRow, Hover = regions::glyphHoverRow, Pressed = regions::glyphPressedRow };
  void paintArea(std::uint8_t area, Row row);
  void click();
  bool holdsCapture() const;
  void releaseCapture();

  std::uint8_t hoverArea_ = None;
  LeftClick leftClick_;
};

}  // namespace tessarin
