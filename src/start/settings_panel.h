#pragma once

#include <array>

#include "platform/picture_area.h"
#include "settings/settings_choices.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tessarin {

// picAyarlar: the start window's panel with the four choices, "START" and "HISTORY". Labels stand
// right-aligned against the centre line of "START", the lists left-aligned on it; "HISTORY", drawn
// like "START", stands 20 pixels right of it.
class SettingsPanel : public PictureArea {
  Q_OBJECT
 public:
  static constexpr int kWidth = 750;
  static constexpr int kHeight = 240;

  explicit SettingsPanel(QWidget* parent);

  void showChoices(const SettingsChoices& choices);
  SettingsChoices currentChoices() const;

  QPushButton* startButton() const { return btnStart_; }
  // "HISTORY", right of "START" on the same line; opens the training history.
  QPushButton* historyButton() const { return btnHistory_; }
  QComboBox* entryDirectionList() const { return cmbGirisYonu_; }
  QComboBox* questionTypeList() const { return cmbSoruTipi_; }
  QComboBox* timerList() const { return cmbTimer_; }
  QComboBox* concentrationTimeList() const { return cmbConTime_; }
  // lbBilgi(0) to lbBilgi(3).
  QLabel* infoLabel(int index) const { return lbBilgi_[static_cast<std::size_t>(index)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOut();

  std::array<QLabel*, 4> lbBilgi_{};
  QComboBox* cmbGirisYonu_ = nullptr;
  QComboBox* cmbSoruTipi_ = nullptr;
  QComboBox* cmbTimer_ = nullptr;
  QComboBox* cmbConTime_ = nullptr;
  QPushButton* btnStart_ = nullptr;
  QPushButton* btnHistory_ = nullptr;
};

}  // namespace tessarin
