#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

#include "journal/journal.h"

class QWidget;

namespace tessarin {

// The program's training journal on the user-interface side. It opens the journal on a thread of
// its own shortly after the start window has painted for the first time (or at the first stage kept,
// whichever comes first), so that neither start-up nor a window waits for the file. After that
// the journal belongs to the user-interface thread: every call here runs there, and none makes a
// window wait longer than the journal's busy timeout for an open still under way (journal()
// excepted, which the history screen calls and which waits for it).
//
// A journal that cannot be opened, is locked, read-only or full never stops anything: keep()
// reports why the stage was not kept, and the journal holds the stage in memory for the next try.
class JournalKeeper : public QObject {
  Q_OBJECT
 public:
  explicit JournalKeeper(std::filesystem::path file, JournalOptions options = {});
  // Stops an open under way (its whole-file check ends at once), then tries once more, bounded
  // by the busy timeout, to write the stages still waiting; those it cannot write stay in their
  // pending files for the next start.
  ~JournalKeeper() override;
  JournalKeeper(const JournalKeeper&) = delete;
  JournalKeeper& operator=(const JournalKeeper&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // Opens the journal in the background a tenth of a second after `window`'s first paint.
  void openAfterFirstPaint(QWidget& window);
  // Starts opening the journal on a thread of its own unless it was opened or asked for already.
  void openInBackground();
  // True once an open was asked for (in the background or by keep()).
  bool openRequested() const { return openRequested_; }
  // What the open in the background found; empty (ok) until it is over.
  const JournalStatus& backgroundOpenStatus() const { return backgroundStatus_; }

  // What became of a stage, and whether it is a personal best for its question type: kept, a
  // first play, and better than every first play of that type recorded before it (the first one
  // of its type is).
  struct Kept {
    RecordResult record;
    bool personalBest = false;
  };
  // Records a stage that reached the results screen.
  Kept keep(const StageRecord& stage);

  // The journal itself, for the history screen; waits for an open under way.
  Journal& journal();
  // What became of the last stage handed to keep() (or of the stages waiting, after the last
  // writeWaiting()).
  const RecordResult& lastRecord() const;
  // Tries once more to write the stages that wait (before the history screen opens); waits for an
  // open under way. Returns lastRecord().
  const RecordResult& writeWaiting();
  // The results and history screens' line about the journal (Journal::noticeLine), "" when all is
  // well; a stage waiting for the open under way says so.
  std::string noticeLine();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Waits up to `limit` for the open under way; true when none is under way any more.
  bool settle(std::chrono::milliseconds limit);
  void keepWaiting();

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  PendingStages pendingFiles_;
  Journal journal_;
  bool openRequested_ = false;
  std::future<JournalStatus> opening_;
  JournalStatus backgroundStatus_;
  QPointer<QWidget> watched_;
  // Stages handed over while the open was still under way past the busy timeout; each waits in
  // its pending file too.
  std::vector<PendingStage> waiting_;
  RecordResult stillOpening_;
};

}  // namespace tessarin
