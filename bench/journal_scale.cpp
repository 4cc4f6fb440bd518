// A lifetime of stages side by side with an empty journal: for each size given on the command line
// (default 0 and 100000), the history's first open on the user-interface side (open without the
// whole-file check, then one type's history), keeping one more stage as the program keeps it, the
// resident memory the history adds, the export a stage at a time (time and the memory it adds), the
// whole-file check on the opening thread and how long a close waits when it comes while that check
// runs. Prints one row per size; bench/journal_scale.md holds the figures.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "generated_journal.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal/journal_history.h"
#include "keeping/journal_keeper.h"
#include "process_memory.h"

namespace {

using namespace tessarin;
using namespace tessarin::bench;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void measure(const std::filesystem::path& folder, int stages, bool keepJournals) {
  const std::filesystem::path file = folder / ("journal-" + std::to_string(stages) + ".sqlite");
  const auto made = Clock::now();
  std::error_code missing;
  if (!keepJournals || !std::filesystem::exists(file, missing)) {
    std::filesystem::remove(file);
    writeMixedJournal(file, stages);
  }
  const double making = millisecondsSince(made);

  // The history as the user-interface thread opens it: no whole-file check there.
  const double before = residentMegabytes();
  double historyMs = 0.0;
  double historyAgainMs = 0.0;
  double historyMb = 0.0;
  {
    Journal journal(file, {.checkWholeFile = false});
    const auto start = Clock::now();
    (void)journal.open();
    HistoryView view = loadHistory(journal, kCommonType, {2027, 6, 30});
    historyMs = millisecondsSince(start);
    historyMb = residentMegabytes() - before;
    const auto again = Clock::now();
    view = loadHistory(journal, kCommonType, {2027, 6, 30});
    historyAgainMs = millisecondsSince(again);
  }

  // Keeping one more stage as the program does (the record and the personal best's query), after
  // the journal's last stage (a generated million runs to 2309), as a new stage is.
  double keepMs = 0.0;
  {
    JournalKeeper keeper(file, {.checkWholeFile = false});
    std::mt19937 random(99);
    LocalDateTime when = localDateTime({2400, 1, 1}, 8, 0, 0, 3600);
    (void)keeper.keep(generatedStage(random, kCommonType, when));  // opens the journal
    double total = 0.0;
    constexpr int kKeeps = 20;
    for (int n = 0; n < kKeeps; ++n) {
      when.utcSeconds += 600;
      const StageRecord stage = generatedStage(random, kCommonType, when);
      const auto start = Clock::now();
      (void)keeper.keep(stage);
      total += millisecondsSince(start);
    }
    keepMs = total / kKeeps;
  }
  // The record alone, and the personal best's query alone.
  double recordMs = 0.0;
  double bestMs = 0.0;
  {
    Journal journal(file, {.checkWholeFile = false});
    std::mt19937 random(98);
    LocalDateTime when = localDateTime({2401, 1, 1}, 8, 0, 0, 3600);
    (void)journal.open();
    constexpr int kKeeps = 20;
    for (int n = 0; n < kKeeps; ++n) {
      when.utcSeconds += 600;
      const StageRecord stage = generatedStage(random, kCommonType, when);
      auto start = Clock::now();
      const RecordResult result = journal.record(stage);
      recordMs += millisecondsSince(start) / kKeeps;
      start = Clock::now();
      (void)journal.bestScoreBefore(kCommonType, result.stageId);
      bestMs += millisecondsSince(start) / kKeeps;
    }
  }

  // The export, a stage at a time into a file.
  resetPeak();
  const double exportBase = residentMegabytes();
  const auto exportStart = Clock::now();
  std::size_t exported = 0;
  {
    Journal journal(file, {.checkWholeFile = false});
    std::ofstream out(folder / "export.csv", std::ios::binary);
    out << journalCsvHeader();
    exported = journal.forEachStage([&](const StageRecord& stage, const QuestionsPresent& present) {
      out << journalCsvRows(exported + 1, stage, present);
      return static_cast<bool>(out);
    });
  }
  const double exportMs = millisecondsSince(exportStart);
  const double exportMb = peakMegabytes() - exportBase;

  // The whole-file check on the opening thread, and a close that comes 100 ms into it.
  double checkMs = 0.0;
  {
    Journal journal(file);
    const auto start = Clock::now();
    (void)journal.open();
    checkMs = millisecondsSince(start);
  }
  double closeMs = 0.0;
  {
    auto keeper = std::make_unique<JournalKeeper>(file);
    keeper->openInBackground();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = Clock::now();
    keeper.reset();
    closeMs = millisecondsSince(start);
  }
  std::error_code size;
  const double megabytes = static_cast<double>(std::filesystem::file_size(file, size)) / (1024.0 * 1024.0);
  std::printf(
      "%8d stages  %7.1f MB  made in %6.0f s | history %7.1f ms (again %6.1f ms, +%5.1f MB RSS) | keep %6.2f ms |"
      " (record %5.2f, best %5.2f) export %8.1f ms (%zu stages, +%5.1f MB peak) | whole-file check %7.1f ms | close "
      "during it %5.1f ms\n",
      stages, megabytes, making / 1000.0, historyMs, historyAgainMs, historyMb, keepMs, recordMs, bestMs, exportMs,
      exported, exportMb, checkMs, closeMs);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // TESSARIN_SCALE_FOLDER keeps the generated journals there and takes them again in the next run
  // (a million stages take long to write); otherwise they are made afresh in a scratch folder.
  const char* kept = std::getenv("TESSARIN_SCALE_FOLDER");
  std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-journal-scale-XXXXXX").string();
  if (kept == nullptr && ::mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = kept != nullptr ? std::filesystem::path(kept) : std::filesystem::path(pattern);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (argc < 2) {
    measure(folder, 0, kept != nullptr);
    measure(folder, 100000, kept != nullptr);
  }
  for (int i = 1; i < argc; ++i) measure(folder, std::atoi(argv[i]), kept != nullptr);
  if (kept == nullptr) std::filesystem::remove_all(folder, ignored);
  return 0;
}
