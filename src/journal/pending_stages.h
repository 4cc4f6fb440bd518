#pragma once
// Stages the journal could not take yet, each in a small file of its own, so that a stage shown on
// the results screen survives a journal that is locked, read-only, full or of a newer version, and
// the program ending (or being killed) before the journal can take it.
//
// A stage's file is "<journal stem>.pending-<key>.stage" in the journal's folder, or in a spare
// folder (the user's data folder) when the journal's folder takes no file. It is written to a
// temporary name, synced and renamed into place, so it is either whole or absent. Its key is the
// stage's own ("<recorded UTC seconds>-<16 hex digits>"), kept with the stage in the journal, so a
// stage written twice (a crash between the journal's commit and the file's removal) is kept once.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "journal/stage_record.h"

namespace tessarin {

// A stage waiting to be written, with its key and the file that holds it (empty when no folder
// took the file and it waits in memory only).
struct PendingStage {
  std::string key;
  StageRecord stage;
  std::filesystem::path file;
};

class PendingStages {
 public:
  PendingStages(const std::filesystem::path& journalFile, std::filesystem::path spareFolder);

  // A new key for a stage recorded at `stage.figures.recordedAt`.
  static std::string newKey(const StageRecord& stage);

  // Writes the stage's file; returns it, or an empty path when no folder took it.
  std::filesystem::path save(const std::string& key, const StageRecord& stage) const;
  // Every stage waiting in a file, oldest recorded first. A file that cannot be read back as a
  // whole, valid stage is left where it is and not listed.
  std::vector<PendingStage> load() const;
  // Whether any file by a waiting stage's name is there: the folders' names only, no file read
  // (the start-up's question whether the journal has anything to take in).
  bool anyWaiting() const;
  // Removes a stage's file (in every folder) once the journal holds it.
  void remove(const PendingStage& pending) const;

  // The text of a stage's file, and the stage read back from one (nothing when it is not whole).
  static std::string encode(const std::string& key, const StageRecord& stage);
  static std::optional<PendingStage> decode(const std::string& text);

 private:
  bool isStageFileName(const std::string& name) const;

  std::vector<std::filesystem::path> folders_;
  std::string prefix_;  // "<journal stem>.pending-"
};

}  // namespace tessarin
