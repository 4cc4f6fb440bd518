#pragma once

#include <array>

#include "platform/picture_area.h"
#include "settings/settings_choices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessarin {

// picAyarlar: the start window's panel with the four choices, "START" and "HISTORY". Labels stand
// right-aligned against the centre line of "START", the lists left-aligned on it; "HISTORY", drawn
// like "START", stands 20 pixels right of it, "TODAY'S STAGE" 20 pixels left of it. In the free
// column right of the lists, a stage code can be typed and played with "PLAY" (or Enter); a code
// that cannot be played gets its reason in the line under them.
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
  // "TODAY'S STAGE", left of "START": the day's stage of the chosen question type.
  QPushButton* todayButton() const { return btnToday_; }
  // The typed stage code, the button that plays it, and the line that says why a code was refused.
  QLineEdit* codeField() const { return txtCode_; }
  QPushButton* playCodeButton() const { return btnPlayCode_; }
  QLabel* codeMessage() const { return lbCodeMessage_; }
  // Shows why the typed code cannot be played (an empty text hides the line).
  void showCodeMessage(const QString& text);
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
  QPushButton* btnToday_ = nullptr;
  QLabel* lbCode_ = nullptr;
  QLineEdit* txtCode_ = nullptr;
  QPushButton* btnPlayCode_ = nullptr;
  QLabel* lbCodeMessage_ = nullptr;
};

}  // namespace tessarin
