#pragma once

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "engine/stage_code.h"
#include "settings/settings_choices.h"
#include "skin/skinned_screen.h"

class QLabel;

namespace tessarin {

class BackgroundWindow;
class ControlStrip;
class SettingsPanel;

// frmMain: the first and main window. It owns the settings document, shows the settings panel in
// its start look, and while a stage (or its results) is open shows only its top 25 pixels, in its
// stage look, with the control strip. The stage and results screens stand over it and belong to it.
class StartWindow : public SkinnedScreen {
  Q_OBJECT
 public:
  static constexpr const char* kWebAddress = "www.quorvel-tessarin.example";
  static constexpr const char* kScreenTooSmall =
      QT_TRANSLATE_NOOP("tessarin::StartWindow", "Minimum secreen resolution must be 1024x768");

  // folder is where settings.xml lives (the program's own folder).
  explicit StartWindow(std::filesystem::path folder);
  ~StartWindow() override;

  // Start-up: settings, lists, screen check, size, strip, panel. Returns false
  // when the screen is too small: the message has been shown and the program must end.
  bool load();

  // The public painting routine: the start look while no stage is open, the stage look while
  // one is.
  void temelYarismaEkraniCiz();
  // Places the control strip and paints (a resize does this).
  void paintScreen() override;

  // Shows or hides the background window (the first showing loads it) and re-centres the program.
  void toggleBackground();
  // Centres the start window in the work area and keeps an open stage or results screen under it.
  void centerInWorkArea();
  // Unloads every loaded window; the program then ends.
  void unloadAllForms();

  // Shows one line under the settings panel (that the choices or the journal cannot be saved);
  // an empty line shows nothing.
  void showNotice(const QString& line);
  QLabel* noticeLabel() const { return lbNotice_; }

  // Going back to the start screen from the stage or results screen: the start look, the focus.
  void returnToStart();

  // Where a stage or results screen stands: over this window, 25 pixels lower.
  QRect screenGeometry() const;
  // The stage and results screens loaded over this window, oldest first.
  std::vector<SkinnedScreen*> screensOver() const;

  pugi::xml_document& settingsDoc() { return settingsDoc_; }
  const std::filesystem::path& folder() const { return folder_; }
  std::int16_t stageActive() const { return stageActive_; }
  void setStageActive(std::int16_t value) { stageActive_ = value; }
  bool backgroundShown() const { return backgroundShown_; }

  SettingsPanel* settingsPanel() const { return picAyarlar_; }
  ControlStrip* controlStrip() const { return pFormKontrol_; }
  QLabel* webAddressLabel() const { return lbKucukURL_; }
  QLabel* webAddressShadow() const { return lbKucukURLGolge_; }
  BackgroundWindow* backgroundWindow() const;

 signals:
  // The close button was used: every window is unloaded.
  void programEnded();
  // "START": the choices are stored; the stage screen is to open at this geometry with them.
  void stageRequested(const QRect& geometry, const SettingsChoices& choices);
  // A typed code to be played (its question type is the code's): the choices are stored as for
  // "START".
  void codeStageRequested(const QRect& geometry, const SettingsChoices& choices, StageCode code);
  // "TODAY'S STAGE": the day's stage of the chosen question type; the choices are stored as for
  // "START".
  void dailyStageRequested(const QRect& geometry, const SettingsChoices& choices);
  // "HISTORY": the history screen is to open at this geometry, showing the chosen question type.
  void historyRequested(const QRect& geometry, int questionType);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void onStart();
  void onPlayCode();
  void onToday();
  // What "START", "PLAY" and "TODAY'S STAGE" share: nothing while a stage is open; otherwise the
  // choices are stored, `request` asks for the stage with them as stored, and the stage look is
  // painted.
  void beginStage(const std::function<void(const SettingsChoices&)>& request);
  void onHistory();
  void minimiseFromStrip();
  // Gives the keyboard to the screen over this window, if one is shown.
  void activateScreenOver();
  // Restores the screens over this window with it and gives the keyboard to the one in front.
  void restoreScreensOver();
  void placeSettingsPanel();
  void paintStartLook();
  // The banner's words in the user's language, over the English ones of the template.
  void paintBannerWords(const QImage& sheet, QPoint at);
  void placeWebAddress();

  std::filesystem::path folder_;
  pugi::xml_document settingsDoc_;
  std::int16_t stageActive_ = 0;
  bool backgroundShown_ = false;
  bool unloading_ = false;
  bool iconRequested_ = false;

  SettingsPanel* picAyarlar_ = nullptr;
  ControlStrip* pFormKontrol_ = nullptr;
  QLabel* lbKucukURL_ = nullptr;
  QLabel* lbKucukURLGolge_ = nullptr;
  QLabel* lbNotice_ = nullptr;
  QPointer<BackgroundWindow> frmZFon_;
};

}  // namespace tessarin
