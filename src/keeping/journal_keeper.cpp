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
      journal_(std::move(file), std::move(options)),
      worker_(journal_) {
  // When the journal's thread has nothing left to do, the journal comes back to this thread, which
  // takes in what the open found and writes what waits.
  worker_.setIdleCallback([this] {
    QMetaObject::invokeMethod(
        this, [this] { (void)settle(std::chrono::milliseconds(0)); }, Qt::QueuedConnection);
  });
}

JournalKeeper::~JournalKeeper() {
  if (watched_) watched_->removeEventFilter(this);
  // An open under way stops at once (its whole-file check too); the journal is then this thread's.
  worker_.cancelAll();
  if (openUntold_) {
    openUntold_ = false;
    backgroundStatus_ = openResult_;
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
  // The journal's thread is for the open's work alone while it runs; after it, the journal is this
  // thread's again.
  if (openUntold_ || !worker_.idle()) return;
  if (!openRequested_) {
    openRequested_ = true;
    runInBackground(false);
  } else if (journal_.wholeFileCheckLeft()) {
    runInBackground(true);
  }
}

void JournalKeeper::openForHistory() {
  if (openRequested_) {
    // An open or a check under way stops its whole-file check and leaves it for the next "START".
    if (openUntold_) journal_.skipCheckUnderWay();
    return;
  }
  openRequested_ = true;
  journal_.skipWholeFileCheck();
  runInBackground(false);
}

void JournalKeeper::runInBackground(bool check) {
  openUntold_ = true;
  worker_.post([this, check](Journal& journal) { openResult_ = check ? journal.checkWholeFile() : journal.open(); },
               this);
}

bool JournalKeeper::settle(std::chrono::milliseconds limit) {
  if (!worker_.waitUntilIdle(limit)) return false;
  if (openUntold_) {
    openUntold_ = false;
    backgroundStatus_ = openResult_;
    journal_.skipCheckUnderWay(false);  // a request that came after the check is forgotten
    keepWaiting();
  }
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
  const bool settled = settle(std::chrono::milliseconds(0));
  if (!waiting_.empty()) return lastStageLine(stillOpening_.status);
  if (!settled) return {};
  return journal_.noticeLine();
}

Journal& JournalKeeper::journal() {
  while (!settle(std::chrono::hours(1))) {
  }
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
