#pragma once

#include <QObject>
#include <QPointer>
#include <pugixml.hpp>

#include "drill/stage_model.h"
#include "stage/stage_window.h"

class QRect;
class QWidget;

namespace tessarin {

struct SettingsChoices;
class TimeSource;

// The stage screen as the program knows it: one object for the whole run, whose window is made
// afresh for every stage while its model carries over. It passes on what its windows report.
class StageScreen : public QObject {
  Q_OBJECT
 public:
  // The stage windows stand over `owner` (the start window), generate their questions into
  // stageDoc and read every time from `time`.
  StageScreen(QWidget& owner, pugi::xml_document& stageDoc, TimeSource& time);

  StageModel& model() { return model_; }
  // The open stage window, null when none is open.
  StageWindow* window() const { return window_.data(); }

  // Loads the stage window (its set-up with the four stored choices), places it and shows it
  // owned by the start window: a fresh stage of the chosen type.
  void open(const QRect& geometry, const SettingsChoices& choices);
  // The same for the stage a plan names (a code, given questions).
  void open(const QRect& geometry, const SettingsChoices& choices, const StagePlan& plan);

 signals:
  // The stage was left without results; its window has unloaded.
  void backToStart();
  // The stage was finished and its used time recorded; its window is unloading.
  void finished();

 private:
  QWidget& owner_;
  pugi::xml_document& stageDoc_;
  TimeSource& time_;
  StageModel model_;
  QPointer<StageWindow> window_;
};

}  // namespace tessarin
