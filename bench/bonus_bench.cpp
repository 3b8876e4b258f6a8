// The bonus-word check of one release over the shipped dictionaries: its time per check and its
// allocations (none expected), and the heap both dictionaries hold once loaded.
//
// usage: build/bench/bonus_bench [--benchmark_repetitions=10 --benchmark_report_aggregates_only=true]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/counting_alloc.h"
#include "bench_assets.h"
#include "board/auto_levels.h"
#include "board/level_check.h"
#include "bonus/bonus_rule.h"
#include "bonus/word_dictionary.h"
#include "platform/core/data_folder.h"
#include "platform/text/utf8.h"

namespace {

std::shared_ptr<const game::WordDictionary> load_dictionary(const char* name) {
  eng::DataFolder assets(bench::assets_dir());
  auto text = assets.read_text(std::string("/levels/") + name);
  return text ? game::WordDictionary::parse(*text).dictionary : nullptr;
}

// The texts a player releases on one level: its words, the dictionary words its wheel makes
// (bonus words), and as many shuffles of its letters that are no word at all.
struct Releases {
  std::vector<std::string> level_words, wheel, texts;
};

Releases releases_of_a_seven_letter_level(const game::WordDictionary& dict, const std::string& lang) {
  eng::DataFolder assets(bench::assets_dir());
  auto text = assets.read_text("/levels/" + lang + ".txt");
  Releases r;
  if (!text) return r;
  game::CheckedLevel l;
  for (const std::string& record : game::Auto_levels::split_records(*text)) {
    if (!game::check_level_record(record, l).ok || text::letters(l.o_fields[2]).size() != 7) continue;
    r.wheel = text::letters(l.o_fields[2]);
    for (const auto* entries : {&l.across, &l.down})
      for (const auto& e : *entries) r.level_words.push_back(e.fields[0]);
    break;
  }
  r.texts = r.level_words;
  std::size_t bonus = 0;
  for (int32_t i = 0; i < dict.size(); ++i) {
    const std::string w(dict.word(i));
    if (game::wheel_makes(w, r.wheel) && std::find(r.level_words.begin(), r.level_words.end(), w) == r.level_words.end()) {
      r.texts.push_back(w);
      ++bonus;
    }
  }
  std::string letters;
  for (const auto& c : r.wheel) letters += c;
  for (std::size_t k = 0; k < bonus + r.level_words.size(); ++k) {
    std::next_permutation(letters.begin(), letters.end());
    if (!dict.contains(letters)) r.texts.push_back(letters.substr(0, 3 + k % 5));
  }
  return r;
}

void BM_BonusCheck(benchmark::State& state, std::string lang) {
  const auto dict = load_dictionary(("dict-" + lang + ".txt").c_str());
  if (!dict || dict->empty()) {
    state.SkipWithError("the dictionary is missing from assets/levels");
    return;
  }
  const Releases r = releases_of_a_seven_letter_level(*dict, lang);
  if (r.texts.empty()) {
    state.SkipWithError("no 7-letter level in the level list");
    return;
  }
  // Half of the bonus words already found: the found list is as long as it gets in play.
  std::vector<int32_t> found;
  for (std::size_t i = r.level_words.size(); i < r.texts.size(); i += 2)
    if (int32_t k = dict->index_of(r.texts[i]); k >= 0) found.push_back(k);
  std::size_t i = 0;
  int bonus = 0;
  const long allocs_before = counting_alloc::allocations();
  for (auto _ : state) {
    const game::BonusJudgement j = game::judge_bonus(*dict, r.texts[i], r.level_words, r.wheel, found);
    bonus += j.verdict == game::BonusVerdict::kBonus;
    benchmark::DoNotOptimize(j);
    if (++i == r.texts.size()) i = 0;
  }
  state.counters["allocs_per_check"] =
      benchmark::Counter(static_cast<double>(counting_alloc::allocations() - allocs_before), benchmark::Counter::kAvgIterations);
  state.counters["texts"] = static_cast<double>(r.texts.size());
  state.counters["dictionary_words"] = dict->size();
  benchmark::DoNotOptimize(bonus);
}
BENCHMARK_CAPTURE(BM_BonusCheck, en, std::string("en"))->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_BonusCheck, tr, std::string("tr"))->Unit(benchmark::kNanosecond);

void BM_DictionariesLoaded(benchmark::State& state) {
  std::size_t bytes = 0, words = 0;
  for (auto _ : state) {
    const auto en = load_dictionary("dict-en.txt");
    const auto tr = load_dictionary("dict-tr.txt");
    bytes = (en ? en->heap_bytes() : 0) + (tr ? tr->heap_bytes() : 0);
    words = static_cast<std::size_t>((en ? en->size() : 0) + (tr ? tr->size() : 0));
  }
  state.counters["heap_bytes_both"] = static_cast<double>(bytes);
  state.counters["words_both"] = static_cast<double>(words);
}
BENCHMARK(BM_DictionariesLoaded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
