#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <filesystem>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_worker.h"

class QWidget;

namespace tessarin {

// The program's training journal on the user-interface side. Nothing opens the journal at start-up
// unless a stage waits in its pending file from an earlier run: then it opens on a thread of its
// own shortly after the start window has painted for the first time and takes the stage in.
// Otherwise it opens there when the user asks for a stage ("START": the countdown gives it time)
// or for the history, whichever comes first, so that a start that keeps nothing never reads the
// file. The whole-file check runs on that thread only, never on the user-interface thread: an
// open for the history leaves it for the next "START", as does a stage kept before any open.
// That thread (worker()) is the journal's own: the history's reads and the export run there too.
// Between those, the journal belongs to the user-interface thread: every call here runs there, and
// none makes a window wait longer than the journal's busy timeout for work still under way
// (journal() excepted, which waits for it).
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

  // When a stage waits in a pending file (a look at the folders' names only), opens the journal
  // in the background a tenth of a second after `window`'s first paint, which takes it in; true
  // when one waits.
  bool takeWaitingAfterFirstPaint(QWidget& window);
  // For a stage: starts opening the journal on a thread of its own unless it was opened or asked
  // for already; there runs the whole-file check an earlier open left for later.
  void openInBackground();
  // For the history, which never waits for it: opens the journal on a thread of its own without
  // the whole-file check (left for the next openInBackground()) unless it was asked for already;
  // an open or check under way stops its whole-file check and leaves it for later.
  void openForHistory();
  // True once an open was asked for (in the background or by keep()).
  bool openRequested() const { return openRequested_; }
  // What the open in the background found; empty (ok) until it is over.
  const JournalStatus& backgroundOpenStatus() const { return backgroundStatus_; }
  // The thread the journal's long calls run on: work handed to it runs after the open.
  JournalWorker& worker() { return worker_; }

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
  // Waits up to `limit` for the open and other work under way on the journal's thread; true when
  // none is under way any more (the journal is then this thread's).
  bool settle(std::chrono::milliseconds limit);
  // Runs the journal's open, or the whole-file check it left for later, on a thread of its own.
  void runInBackground(bool check);
  void keepWaiting();

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  PendingStages pendingFiles_;
  Journal journal_;
  bool openRequested_ = false;
  bool openUntold_ = false;   // the open in the background ended (or runs) and settle() has not taken it
  JournalStatus openResult_;  // written on the journal's thread, read once it is idle
  JournalStatus backgroundStatus_;
  QPointer<QWidget> watched_;
  // Stages handed over while the open was still under way past the busy timeout; each waits in
  // its pending file too.
  std::vector<PendingStage> waiting_;
  RecordResult stillOpening_;
  JournalWorker worker_;  // last: it stops before the journal goes
};

}  // namespace tessarin
