// The meaning card's look-up over the shipped meanings files: the time from a found word to its
// card's senses (a form followed to its headword included) and its allocations (none expected),
// the time to read a whole file on the first card, and the heap a loaded book holds.
//
// usage: build/bench/meaning_bench [--benchmark_repetitions=10 --benchmark_report_aggregates_only=true]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_assets.h"
#include "common/counting_alloc.h"
#include "meaning/meaning_book.h"
#include "platform/core/data_folder.h"

namespace {

std::string read_file(const std::string& code) {
  eng::DataFolder assets(bench::assets_dir());
  return assets.read_text("/levels/meanings-" + code + ".txt").value_or("");
}

// Every word of the book, spread over it: headwords and forms alike.
std::vector<std::string> words_of(const game::MeaningBook& book) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < book.size(); i += 7) words.emplace_back(book.word_at(i));
  return words;
}

void BM_MeaningLookup(benchmark::State& state, const char* code) {
  auto book = game::MeaningBook::parse(read_file(code));
  const std::vector<std::string> words = words_of(*book);
  if (words.empty()) {
    state.SkipWithError("no meanings file");
    return;
  }
  std::size_t i = 0, senses = 0;
  const long allocs_before = counting_alloc::allocations();
  for (auto _ : state) {
    auto m = book->find(words[i]);
    senses += m ? m->sense_count : 0;
    benchmark::DoNotOptimize(m);
    if (++i == words.size()) i = 0;
  }
  state.counters["allocs_per_lookup"] =
      benchmark::Counter(static_cast<double>(counting_alloc::allocations() - allocs_before) / state.iterations());
  state.counters["senses_per_lookup"] = static_cast<double>(senses) / state.iterations();
}
BENCHMARK_CAPTURE(BM_MeaningLookup, en, "en");
BENCHMARK_CAPTURE(BM_MeaningLookup, tr, "tr");

void BM_MeaningFileRead(benchmark::State& state, const char* code) {
  const std::string text = read_file(code);
  std::size_t entries = 0;
  for (auto _ : state) {
    auto book = game::MeaningBook::parse(text);
    entries = book->size();
    benchmark::DoNotOptimize(book);
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["index_bytes"] = static_cast<double>(entries * 12);
}
BENCHMARK_CAPTURE(BM_MeaningFileRead, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeaningFileRead, tr, "tr")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
