#include "keeping/journal_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "keeping/personal_best.h"

namespace tessarin {

namespace {
// How long after the first paint the journal is opened: long enough for the first frame to reach
// the screen and the window system to settle without a second thread competing for a small
// machine's cores; far shorter than the shortest countdown before a stage can be kept.
constexpr std::chrono::milliseconds kOpenDelay(100);
}  // namespace

JournalKeeper::JournalKeeper(std::filesystem::path file, JournalOptions options)
    : file_(file),
      busyTimeout_(std::chrono::milliseconds(options.busyTimeoutMilliseconds)),
      pendingFiles_(file, options.spareFolder),
      journal_(std::move(file), std::move(options)) {}

JournalKeeper::~JournalKeeper() {
  if (watched_) watched_->removeEventFilter(this);
  if (opening_.valid()) {
    journal_.interrupt();
    opening_.wait();
    journal_.allowAgain();
    backgroundStatus_ = opening_.get();
  }
  if (!waiting_.empty() || journal_.pendingStages() > 0) keepWaiting();
}

bool JournalKeeper::takeWaitingAfterFirstPaint(QWidget& window) {
  if (openRequested_ || !pendingFiles_.anyWaiting()) return false;
  watched_ = &window;
  window.installEventFilter(this);
  return true;
}

bool JournalKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Paint) {
    watched_->removeEventFilter(this);
    watched_ = nullptr;
    // After the paint itself, which this event is about to deliver, and a little more.
    QTimer::singleShot(kOpenDelay, this, &JournalKeeper::openInBackground);
  }
  return QObject::eventFilter(watched, event);
}

void JournalKeeper::openInBackground() {
  if (opening_.valid()) return;
  if (!openRequested_) {
    openRequested_ = true;
    runInBackground(false);
  } else if (journal_.wholeFileCheckLeft()) {
    runInBackground(true);
  }
}

void JournalKeeper::openForHistory() {
  if (openRequested_) return;
  openRequested_ = true;
  journal_.skipWholeFileCheck();
  runInBackground(false);
}

void JournalKeeper::runInBackground(bool check) {
  Journal* journal = &journal_;
  opening_ = std::async(std::launch::async, [this, journal, check] {
    JournalStatus status = check ? journal->checkWholeFile() : journal->open();
    // Back on the user-interface thread: take the journal over and write what waits. This thread
    // may not have handed its result over yet when that runs; it is about to.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (opening_.valid()) opening_.wait();
          (void)settle(std::chrono::milliseconds(0));
        },
        Qt::QueuedConnection);
    return status;
  });
}

bool JournalKeeper::settle(std::chrono::milliseconds limit) {
  if (!opening_.valid()) return true;
  if (opening_.wait_for(limit) != std::future_status::ready) return false;
  backgroundStatus_ = opening_.get();
  keepWaiting();
  return true;
}

void JournalKeeper::keepWaiting() {
  // A stage in its pending file is found there by the journal; one that no folder took is handed
  // over itself.
  bool handed = false;
  for (const PendingStage& waiting : waiting_) {
    if (waiting.file.empty()) (void)journal_.record(waiting.stage);
    handed = handed || waiting.file.empty();
  }
  const bool inFiles = !waiting_.empty() && !handed;
  waiting_.clear();
  if (inFiles || journal_.pendingStages() > 0) (void)journal_.writeWaiting();
}

JournalKeeper::Kept JournalKeeper::keep(const StageRecord& stage) {
  if (!openRequested_) {
    // A stage before any open: the journal opens here, leaving the whole-file check, which never
    // runs on this thread, for later.
    openRequested_ = true;
    journal_.skipWholeFileCheck();
  }
  if (!settle(busyTimeout_)) {
    PendingStage waiting{PendingStages::newKey(stage), stage, {}};
    waiting.file = pendingFiles_.save(waiting.key, stage);
    stillOpening_ = {false, {JournalProblem::Locked, "the journal is still being opened", {}}};
    stillOpening_.status.file = file_;
    stillOpening_.status.pendingFile = waiting.file;
    waiting_.push_back(std::move(waiting));
    return {stillOpening_, false};
  }
  Kept kept{journal_.record(stage), false};
  if (!kept.record.kept) return kept;
  // The chart's rule: a first play better than every first play of its type recorded before it,
  // stages that waited and were written with this one included; a tie is no new best. A stage
  // whose questions were seen before is never a personal best.
  if (!kept.record.firstPlay) return kept;
  const std::optional<float> earlierBest = journal_.bestScoreBefore(stage.figures.questionType, kept.record.stageId);
  kept.personalBest = journal_.readStatus().ok() && isPersonalBest(earlierBest, stage.figures.score);
  return kept;
}

std::string JournalKeeper::noticeLine() {
  (void)settle(std::chrono::milliseconds(0));
  if (!waiting_.empty()) return lastStageLine(stillOpening_.status);
  if (opening_.valid()) return {};
  return journal_.noticeLine();
}

Journal& JournalKeeper::journal() {
  if (opening_.valid()) opening_.wait();
  (void)settle(std::chrono::milliseconds(0));
  return journal_;
}

const RecordResult& JournalKeeper::lastRecord() const {
  return !waiting_.empty() ? stillOpening_ : journal_.lastRecord();
}

const RecordResult& JournalKeeper::writeWaiting() {
  Journal& opened = journal();
  if (opened.pendingStages() > 0) (void)opened.writeWaiting();
  return lastRecord();
}

}  // namespace tessarin
