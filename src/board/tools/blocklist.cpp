/*
 * Turns deny files into a set of upper-case words that are looked up by exact match. load_folder
 * picks a language's files by the ending of their names, reads the tier on each first line and
 * hands those of the wanted tier to load_file, which puts each word into the wheel's spelling and
 * stores it through add. Loads add to the words already held, except that loading the "never" tier
 * ends by taking out the "not an answer" words.
 */
#include "board/tools/blocklist.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "board/tools/line_text.h"

namespace levels {

namespace {

constexpr std::string_view kTierPrefix = "# tier:";

}  // namespace

std::optional<DenyTier> deny_tier_of_header(std::string_view line) {
  if (line.substr(0, kTierPrefix.size()) != kTierPrefix) return std::nullopt;
  std::string_view name = trim_blanks(line.substr(kTierPrefix.size()));
  if (name == "never") return DenyTier::Never;
  if (name == "not an answer") return DenyTier::NotAnswer;
  return std::nullopt;
}

bool Blocklist::load_folder(const std::filesystem::path& folder, DenyTier tier, std::string* error) {
  const std::string suffix = "-" + std::string(language_code(lang_)) + ".txt";
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The length test comes first because the subtraction is unsigned and would wrap on a shorter
    // name.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      files.push_back(entry.path());
    }
  }
  // A folder that cannot be opened gives an empty loop, so the error has to be told apart here
  // from a folder without matching files.
  if (ec) {
    if (error) *error = "cannot read deny folder " + folder.string() + ": " + ec.message();
    return false;
  }
  std::sort(files.begin(), files.end());  // the same messages in the same order on every run
  bool never_found = false;
  Blocklist moved(lang_);  // the "not an answer" words, which leave the "never" tier
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string first;
    if (!in || !std::getline(in, first)) {
      if (error) *error = "cannot read deny list " + file.string();
      return false;
    }
    auto file_tier = deny_tier_of_header(first);
    if (!file_tier) {
      if (error) {
        *error = "deny list " + file.string() + " names no tier (its first line must be \"" +
                 std::string(kTierPrefix) + " never\" or \"" + std::string(kTierPrefix) + " not an answer\")";
      }
      return false;
    }
    // Counted whichever tier is asked for, so loading "not an answer" also fails in a folder
    // without a "never" file.
    never_found = never_found || *file_tier == DenyTier::Never;
    if (*file_tier == tier && !load_file(file, error)) return false;
    if (tier == DenyTier::Never && *file_tier == DenyTier::NotAnswer && !moved.load_file(file, error)) return false;
  }
  // Erased only after the last file: a "never" file sorted after the "not an answer" one would
  // otherwise put a shared word back.
  for (const auto& w : moved.words_) words_.erase(w);
  if (!never_found) {
    if (error) *error = "no deny list of the tier \"never\" for " + std::string(language_code(lang_)) + " in " + folder.string();
    return false;
  }
  return true;
}

bool Blocklist::load_file(const std::filesystem::path& p, std::string* error) {
  std::ifstream in(p);
  if (!in) {
    if (error) *error = "cannot read deny list " + p.string();
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::size_t start = 0;
    while (start < line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      if (end > start) {
        // As the wheel writes it (French BATARD for bâtard, German SCHEISSE for scheiße); a final
        // '+' names the word's regular forms too.
        std::string word = line.substr(start, end - start);
        // A lone "+" stays a word of its own, since removing the sign would leave nothing; "kıç+"
        // is stored without it in both sets.
        const bool with_forms = word.size() > 1 && word.back() == '+';
        if (with_forms) word.pop_back();
        auto cps = board::wheel_form(std::string_view(word), lang_);
        if (!cps) cps = text::to_upper(word, text_lang(lang_));
        if (auto decoded = text::decode(*cps)) {
          add(*decoded);
          if (with_forms) with_forms_.insert(*decoded);
        }
      }
      // Two spaces in a row make the next piece empty, and the length test above skips it.
      start = end + 1;
    }
  }
  return true;
}

void Blocklist::add(std::u32string_view upper_word) { words_.emplace(upper_word); }

bool Blocklist::blocks(std::u32string_view w) const { return words_.count(std::u32string(w)) > 0; }

bool Blocklist::blocks_forms_of(std::u32string_view root) const {
  return with_forms_.count(std::u32string(root)) > 0;
}

}  // namespace levels
