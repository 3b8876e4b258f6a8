/*
 * Fetches the level, daily and dictionary files of the indexed languages and keeps what they hold.
 * The constructor makes one Held for each index entry; want() then lets next_due() choose a file
 * and start() request it. The fetch callback records the outcome, gives good bytes to arrived(),
 * calls on_change and repeats want(), so one call keeps the chain going until nothing is due. A
 * packed dictionary can instead be parked in reading_ and taken in by read_slice(). index_ and
 * held_ share their positions and keep their size after construction, which running fetches rely
 * on.
 */
#include "shipped/shipped_data.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "board/language_table.h"
#include "board/packed_lists.h"
#include "platform/core/log.h"
#include "platform/services/file_fetcher.h"

namespace game {

namespace {

// Negative, so neither can be mistaken for a level part, which counts from 0.
constexpr int kDictionary = -1;  // part numbers of the files that are not level parts
constexpr int kDaily = -2;

// Takes a word only if all of it is a number from 0 up that fits: "12x", "-1" and an overflowing
// value fail. `out` is meaningful only when the result is true.
bool read_int(std::string_view word, int32_t& out) {
  const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
  return r.ec == std::errc() && r.ptr == word.data() + word.size() && out >= 0;
}

// The words are views into `line`, whose text must outlive them. Only spaces separate, so a
// carriage return stays on the last word and read_int then refuses it.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

std::optional<std::vector<ShippedData::Language>> ShippedData::parse_index(std::string_view text, std::string* error) {
  std::vector<Language> out;
  std::size_t start = 0;
  // Skipped lines are counted too, so the number in an error is the line's place in the text.
  for (int line_no = 1; start < text.size(); ++line_no) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const auto w = words_of(line);
    Language l;
    int32_t dict = 0;
    const bool code_ok = w.size() == 5 && !w[0].empty() && w[0].size() <= 8 &&
                         w[0].find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
    // Records with a part size of 0 are refused because the constructor and next_due() divide by
    // it: "en 950 300 1 30" passes, "en 950 0 1 30" does not.
    if (!code_ok || !read_int(w[1], l.records) || !read_int(w[2], l.part) || !read_int(w[3], dict) || dict > 1 ||
        !read_int(w[4], l.daily) || (l.records > 0 && l.part == 0)) {
      if (error) *error = "line " + std::to_string(line_no) + " is not \"CODE RECORDS PART DICTIONARY DAILY\"";
      return std::nullopt;
    }
    l.code = std::string(w[0]);
    l.dictionary = dict == 1;
    out.push_back(std::move(l));
  }
  return out;
}

std::string_view ShippedData::code_of_stored(int32_t stored) {
  const auto lang = board::language_from_stored(stored);
  return board::language_row(lang ? *lang : board::Language::English).code;
}

std::string ShippedData::part_file(std::string_view code, int32_t k) {
  return "data/" + std::string(code) + "-" + std::to_string(k) + ".txt";
}

ShippedData::ShippedData(std::vector<Language> index, eng::FileFetcher& fetcher, eng::Log& log)
    : index_(std::move(index)), fetcher_(fetcher), log_(log) {
  for (const Language& l : index_) {
    Held h;
    h.levels = LevelList::awaiting(static_cast<std::size_t>(l.records));
    h.daily = LevelList::awaiting(static_cast<std::size_t>(l.daily));
    // Rounded up: 950 records in parts of 300 give 1249 / 300 = 4 parts, the last holding 50.
    const int32_t parts = l.part > 0 ? (l.records + l.part - 1) / l.part : 0;
    h.parts.resize(static_cast<std::size_t>(parts));
    // A file the language does not have counts as here, so it is never due and status() does not
    // wait for it.
    if (!l.dictionary) h.dictionary_file.state = Fetch::kHere;
    if (l.daily == 0) h.daily_file.state = Fetch::kHere;
    held_.push_back(std::move(h));
  }
}

ShippedData::Held* ShippedData::held(std::string_view code) {
  for (std::size_t i = 0; i < index_.size(); ++i)
    if (index_[i].code == code) return &held_[i];
  return nullptr;
}

const ShippedData::Held* ShippedData::held(std::string_view code) const {
  // The cast only reuses the lookup above, which changes nothing, and the result is const again.
  return const_cast<ShippedData*>(this)->held(code);
}

LevelList ShippedData::levels(std::string_view code) const {
  const Held* h = held(code);
  return h ? h->levels : LevelList();
}

LevelList ShippedData::daily(std::string_view code) const {
  const Held* h = held(code);
  return h ? h->daily : LevelList();
}

std::shared_ptr<const WordDictionary> ShippedData::dictionary(std::string_view code) const {
  const Held* h = held(code);
  return h ? h->dictionary : nullptr;
}

// Still true after a failed fetch, which will be retried, and while slices are being read. A file
// that came but could not be read makes it false, so nobody waits for it.
bool ShippedData::dictionary_coming(std::string_view code) const {
  const Held* h = held(code);
  return h && !h->dictionary && (h->dictionary_file.state != Fetch::kHere || reading(*h));
}

bool ShippedData::reading(const Held& h) const {
  // Compares addresses, which works because the elements of held_ never move.
  return reading_ && &held_[reading_->lang] == &h;
}

ShippedData::Status ShippedData::status(std::string_view code) const {
  Status s;
  const Held* h = held(code);
  if (!h) return s;
  s.parts = static_cast<int32_t>(h->parts.size());
  // kHere says that the file came, not that its contents could be read.
  for (const File& f : h->parts) s.parts_here += f.state == Fetch::kHere ? 1 : 0;
  s.dictionary = h->dictionary_file.state == Fetch::kHere && !reading(*h);
  s.daily = h->daily_file.state == Fetch::kHere;
  s.failures = h->failures;
  return s;
}

void ShippedData::want(std::string_view code, int32_t record, double now) {
  // Kept so that the fetch callback can repeat this call with the same arguments.
  want_code_ = std::string(code);
  want_record_ = record;
  now_ = now;
  std::size_t lang = 0;
  while (lang < index_.size() && index_[lang].code != code) ++lang;
  if (lang == index_.size()) return;
  // in_flight_ counts the fetches of all languages, so after a change of language the old ones
  // must finish before their slots are free. start() marks each file as flying, so next_due() does
  // not return it again.
  while (in_flight_ < kInFlight) {
    std::string name;
    int part = 0;
    File* f = next_due(lang, record, name, part);
    if (!f) return;
    start(lang, *f, std::move(name), part);
  }
}

// `name` and `part` are set only when a file is returned.
ShippedData::File* ShippedData::next_due(std::size_t lang, int32_t record, std::string& name, int& part) {
  const Language& l = index_[lang];
  Held& h = held_[lang];
  // A file that failed waits for kRetrySeconds after the last failure; the others go on (the
  // service worker may keep them while the page is offline).
  const bool retry = now_ >= paused_until_;
  auto due = [retry](const File& f) { return f.state == Fetch::kNone || (retry && f.state == Fetch::kFailed); };
  const int32_t parts = static_cast<int32_t>(h.parts.size());
  // With 4 parts of 300, record 700 lies in part 2, and record 1300 wraps from 4 to part 0. The
  // test for parts comes first because l.part may be 0 when there are no records.
  const int32_t mine = parts > 0 && record >= 0 ? (record / l.part) % parts : 0;
  if (parts > 0 && due(h.parts[static_cast<std::size_t>(mine)])) {
    name = part_file(l.code, mine);
    part = mine;
    return &h.parts[static_cast<std::size_t>(mine)];
  }
  if (due(h.dictionary_file)) {
    name = "data/dict-" + l.code + ".txt";
    part = kDictionary;
    return &h.dictionary_file;
  }
  if (due(h.daily_file)) {
    name = "data/daily-" + l.code + ".txt";
    part = kDaily;
    return &h.daily_file;
  }
  // Goes round from the player's part: from part 2 of 4 the order is 3, 0, 1.
  for (int32_t k = 1; k < parts; ++k) {
    const int32_t at = (mine + k) % parts;
    if (!due(h.parts[static_cast<std::size_t>(at)])) continue;
    name = part_file(l.code, at);
    part = at;
    return &h.parts[static_cast<std::size_t>(at)];
  }
  return nullptr;
}

void ShippedData::start(std::size_t lang, File& file, std::string name, int part) {
  file.state = Fetch::kFlying;
  ++in_flight_;
  // The store outlives every fetch it starts (it lives as long as the page), and `file` is an
  // element of vectors sized once at construction.
  fetcher_.fetch(name, [this, lang, part, name, f = &file](eng::FileFetcher::Result r) {
    // Freed first, so that the want() at the end finds the slot open.
    --in_flight_;
    if (r.ok) {
      f->state = Fetch::kHere;
      failing_ = false;
      arrived(lang, part, name, std::move(r.bytes));
    } else {
      f->state = Fetch::kFailed;
      // now_ is the time the last want() was given: after one at 10.0, failed files wait until
      // 13.0. The want() below repeats the same time, so it cannot ask for them at once.
      paused_until_ = now_ + kRetrySeconds;
      ++held_[lang].failures;
      if (!failing_) log_.line("data: " + name + " did not come (" + r.error + "); asked again later");
      failing_ = true;
    }
    if (on_change) on_change();
    // The next file in line (a failed one waits for a want() after kRetrySeconds).
    want(want_code_, want_record_, now_);
  });
}

void ShippedData::arrived(std::size_t lang, int part, const std::string& name, std::string bytes) {
  const Language& l = index_[lang];
  Held& h = held_[lang];
  if (part == kDictionary && read_slice_words_ > 0 && bytes.starts_with(kPackedWordsHeader)) {
    // There is one reading_ for all languages; replacing it unfinished would lose that dictionary.
    if (reading_) read_words(-1);  // one at a time: the one before is finished now
    reading_ = std::make_unique<Reading>();
    reading_->lang = lang;
    reading_->name = name;
    // The bytes move into the Reading before the reader is made over them, since it works on a
    // view of that string.
    reading_->bytes = std::move(bytes);
    reading_->words.emplace(std::string_view(reading_->bytes).substr(kPackedWordsHeader.size()));
    return;
  }
  std::string error;
  auto text = expand_packed_list(bytes, &error);
  if (!text) {
    // The file stays marked as here, so an unreadable one is not fetched again.
    log_.line("data: " + name + " is not a list: " + error);
    return;
  }
  if (part == kDictionary) {
    h.dictionary = WordDictionary::parse(*text).dictionary;
    return;
  }
  std::vector<std::string> records = Auto_levels::split_records(*text);
  // Part 3 of 950 records in parts of 300 starts at 900 and should hold min(300, 50) = 50. A
  // different count is logged, and the records are filled in all the same.
  const std::size_t first = part == kDaily ? 0 : static_cast<std::size_t>(part) * static_cast<std::size_t>(l.part);
  const std::size_t expected =
      part == kDaily ? static_cast<std::size_t>(l.daily)
                     : std::min<std::size_t>(static_cast<std::size_t>(l.part), static_cast<std::size_t>(l.records) - first);
  if (records.size() != expected)
    log_.line("data: " + name + " holds " + std::to_string(records.size()) + " records where the index says " +
              std::to_string(expected));
  (part == kDaily ? h.daily : h.levels).fill(first, std::move(records));
}

void ShippedData::read_slice() {
  if (reading_ && read_words(read_slice_words_) && on_change) on_change();
}

// Needs a reading_. The end shows only when next() gives no word, so 1000 words in slices of 500
// take a third call to finish.
bool ShippedData::read_words(int32_t words) {
  Reading& r = *reading_;
  for (int32_t i = 0; words < 0 || i < words; ++i) {
    const auto word = r.words->next();
    if (!word) {
      // On an error the words read so far are dropped and the language's dictionary is left as it
      // was.
      if (!r.words->error().empty())
        log_.line("data: " + r.name + " is not a list: " + r.words->error());
      else
        held_[r.lang].dictionary = r.builder.finish().dictionary;
      // Comes last, because `r` refers to the object released here.
      reading_.reset();
      return true;
    }
    r.builder.add(*word);
  }
  return false;
}

}  // namespace game
