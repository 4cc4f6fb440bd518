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
      journal_(std::move(file), std::move(options)) {}

JournalKeeper::~JournalKeeper() {
  if (watched_) watched_->removeEventFilter(this);
  if (opening_.valid()) opening_.wait();
}

void JournalKeeper::openAfterFirstPaint(QWidget& window) {
  if (openRequested_) return;
  watched_ = &window;
  window.installEventFilter(this);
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
  if (openRequested_) return;
  openRequested_ = true;
  Journal* journal = &journal_;
  opening_ = std::async(std::launch::async, [this, journal] {
    JournalStatus status = journal->open();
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
  for (const StageRecord& stage : waiting_) (void)journal_.record(stage);
  waiting_.clear();
}

JournalKeeper::Kept JournalKeeper::keep(const StageRecord& stage) {
  openRequested_ = true;
  if (!settle(busyTimeout_)) {
    waiting_.push_back(stage);
    stillOpening_ = {false, {JournalProblem::Locked, "the journal is still being opened", {}}};
    return {stillOpening_, false};
  }
  const int type = stage.figures.questionType;
  const float score = stage.figures.score;
  // The best before this stage; read first, as the stage is not told apart once it is written.
  const std::optional<float> earlierBest = journal_.bestScore(type);
  const bool readable = journal_.readStatus().ok();
  const bool othersWaiting = journal_.pendingStages() > 0;
  Kept kept{journal_.record(stage), false};
  kept.personalBest = kept.record.kept && readable && isPersonalBest(earlierBest, score);
  if (kept.personalBest && othersWaiting) {
    // Stages that waited in memory were written with this one and may have beaten it.
    const std::optional<float> bestNow = journal_.bestScore(type);
    kept.personalBest = bestNow && !(*bestNow > score);
  }
  return kept;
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
