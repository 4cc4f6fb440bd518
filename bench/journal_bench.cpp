// Timings of the training journal: recording one stage (WAL, synchronous NORMAL), loading all the
// history screen needs for one question type from a journal of 10,000 stages of mixed types, and
// that journal's size on disk. Each run works in a fresh temporary folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "generated_journal.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal/journal_history.h"

namespace {

using namespace tessarin;
using namespace tessarin::bench;

constexpr int kJournalStages = 10000;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-journal-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

BenchFolder& benchFolder() {
  static BenchFolder folder;
  return folder;
}

void recordOneStage(benchmark::State& state) {
  const std::filesystem::path file = benchFolder().path() / "record.sqlite";
  std::filesystem::remove(file);
  Journal journal(file);
  journal.open();
  std::mt19937 random(7);
  std::vector<double> milliseconds;
  LocalDateTime when = localDateTime({2026, 1, 1}, 8, 0, 0, 3600);
  for (auto _ : state) {
    state.PauseTiming();
    const StageRecord stage = generatedStage(random, kCommonType, when);
    when.utcSeconds += 600;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const RecordResult result = journal.record(stage);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!result.kept) state.SkipWithError(result.status.detail.c_str());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(recordOneStage)->Iterations(2000)->Unit(benchmark::kMicrosecond);

const std::filesystem::path& tenThousandStages() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path path = benchFolder().path() / "ten-thousand.sqlite";
    writeMixedJournal(path, kJournalStages);
    return path;
  }();
  return file;
}

double journalMegabytes() {
  std::uintmax_t bytes = 0;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path part = tenThousandStages();
    part += suffix;
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(part, missing);
    if (!missing) bytes += size;
  }
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The history of one type on a journal that is already open (the program opens it lazily, before
// the history screen is asked for).
void loadHistoryOfOneType(benchmark::State& state) {
  const std::filesystem::path& file = tenThousandStages();
  Journal journal(file);
  journal.open();
  std::size_t stages = 0;
  for (auto _ : state) {
    const HistoryView view = loadHistory(journal, static_cast<int>(state.range(0)), {2027, 6, 30});
    stages = view.stages.size();
    benchmark::DoNotOptimize(view.figures);
  }
  state.counters["stages"] = static_cast<double>(stages);
}
BENCHMARK(loadHistoryOfOneType)->Arg(kCommonType)->Arg(0)->Unit(benchmark::kMillisecond);

// The same from a closed journal: opening includes the file's quick check.
void openAndLoadHistory(benchmark::State& state) {
  const std::filesystem::path& file = tenThousandStages();
  for (auto _ : state) {
    Journal journal(file);
    const HistoryView view = loadHistory(journal, kCommonType, {2027, 6, 30});
    benchmark::DoNotOptimize(view.figures);
  }
  state.counters["journal_MB"] = journalMegabytes();
}
BENCHMARK(openAndLoadHistory)->Unit(benchmark::kMillisecond);

void exportEverything(benchmark::State& state) {
  Journal journal(tenThousandStages());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = journalCsv(journal.allStages());
    bytes = csv.size();
  }
  state.counters["csv_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(exportEverything)->Unit(benchmark::kMillisecond);

}  // namespace
