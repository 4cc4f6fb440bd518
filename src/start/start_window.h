#pragma once

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>

#include "platform/picture_area.h"

class QLabel;

namespace tessarin {

class BackgroundWindow;
class ControlStrip;
class SettingsPanel;

// frmMain: the first and main window. It owns the settings document and the stage document,
// shows the settings panel in its start look, and while a stage (or its results) is open shows
// only its top 25 pixels, in its stage look, with the control strip.
class StartWindow : public PictureArea {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "Quorvel Tessarin - Mental Division Drill";
  static constexpr const char* kWebAddress = "www.quorvel-tessarin.example";
  static constexpr const char* kScreenTooSmall = "Minimum secreen resolution must be 1024x768";

  // folder is where settings.xml lives (the program's own folder).
  explicit StartWindow(std::filesystem::path folder);
  ~StartWindow() override;

  // Start-up: settings, stage document, lists, screen check, size, strip, panel. Returns false
  // when the screen is too small: the message has been shown and the program must end.
  bool load();

  // The public painting routine: the start look while no stage is open, the stage look while
  // one is.
  void temelYarismaEkraniCiz();

  // Shows or hides the background window (the first showing loads it) and re-centres the program.
  void toggleBackground();
  // Centres the start window in the work area and keeps an open stage or results screen under it.
  void centerInWorkArea();
  // Unloads every loaded window; the program then ends.
  void unloadAllForms();

  // What the stage and results screens do to hand control back: the start look, the focus.
  void returnToStart();

  // Opens the stage screen over the start window, 25 pixels lower; set by the program.
  std::function<void(StartWindow&, const QRect& geometry)> openStageScreen;

  pugi::xml_document& settingsDoc() { return settingsDoc_; }
  pugi::xml_document& stageDoc() { return stageDoc_; }
  const std::filesystem::path& folder() const { return folder_; }
  std::int16_t stageActive() const { return stageActive_; }
  void setStageActive(std::int16_t value) { stageActive_ = value; }
  bool backgroundShown() const { return backgroundShown_; }
  // True when the last attempt to write settings.xml failed; the choices live on in memory.
  bool settingsSaveFailed() const { return settingsSaveFailed_; }

  SettingsPanel* settingsPanel() const { return picAyarlar_; }
  ControlStrip* controlStrip() const { return pFormKontrol_; }
  QLabel* webAddressLabel() const { return lbKucukURL_; }
  QLabel* webAddressShadow() const { return lbKucukURLGolge_; }
  BackgroundWindow* backgroundWindow() const;

 signals:
  // The close button was used: every window is unloaded.
  void programEnded();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void onStart();
  void minimiseFromStrip();
  void placeSettingsPanel();
  void paintStartLook();
  void placeWebAddress();

  std::filesystem::path folder_;
  pugi::xml_document settingsDoc_;
  pugi::xml_document stageDoc_;
  std::int16_t stageActive_ = 0;
  bool backgroundShown_ = false;
  bool settingsSaveFailed_ = false;
  bool unloading_ = false;

  SettingsPanel* picAyarlar_ = nullptr;
  ControlStrip* pFormKontrol_ = nullptr;
  QLabel* lbKucukURL_ = nullptr;
  QLabel* lbKucukURLGolge_ = nullptr;
  QPointer<BackgroundWindow> frmZFon_;
};

}  // namespace tessarin
