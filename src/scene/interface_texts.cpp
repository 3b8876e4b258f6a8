/*
 * Finds the table entry for a text the game holds in English and writes its form in the current
 * language. The constructor sorts the table into exact texts and "{}" patterns; drawn() asks
 * entry_for() for a match, lets translate() fill the form and then turns "/n" into line breaks.
 * set_language() changes the language these lookups use and refreshes the texts under the scene's
 * roots.
 */
#include "scene/interface_texts.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace game {

namespace {

constexpr std::string_view kSlot = "{}";
constexpr std::string_view kLineBreak = "/n";

// `text` with each "/n" (and a blank either side of it) turned into a line break.
std::string with_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, from)) {
    std::size_t end = at;
    // At most one blank goes on each side, so "one /n two" becomes two lines without stray blanks.
    // The test against from keeps end from falling before the part still to be copied.
    if (end > from && text[end - 1] == ' ') --end;
    out.append(text.substr(from, end - from));
    out.push_back('\n');
    from = at + kLineBreak.size();
    if (from < text.size() && text[from] == ' ') ++from;
  }
  out.append(text.substr(from));
  return out;
}

void refresh_tree(eng::Scene& scene, eng::ObjectId id) {
  eng::GameObject* o = scene.get(id);
  if (!o) return;
  if (eng::Text* t = o->get<eng::Text>()) t->refresh_drawn();
  for (eng::ObjectId child : o->children()) refresh_tree(scene, child);
}

}  // namespace

std::string_view english_of(std::string_view id) {
  for (const InterfaceText& t : interface_text_table())
    if (id == t.id) return t.en;
  return {};
}

Language language_of_stored(int32_t lang) { return board::language_from_stored(lang).value_or(Language::English); }

InterfaceTexts::InterfaceTexts(std::span<const InterfaceText> table) {
  // The maps and patterns hold pointers and views into the table, so its rows must outlive this
  // object. With a duplicate id or English text, emplace keeps the first row.
  for (const InterfaceText& t : table) {
    by_id_.emplace(t.id, &t);
    const std::string_view en = t.en;
    const std::size_t slot = en.find(kSlot);
    if (slot == std::string_view::npos)
      by_english_.emplace(en, &t);
    else if (en.size() > kSlot.size())  // a bare "{}" would match every text
      patterns_.push_back({&t, en.substr(0, slot), en.substr(slot + kSlot.size())});
  }
}

void InterfaceTexts::set_language(Language language, eng::Scene& scene) {
  if (language == language_) return;
  // Set before the refresh, so that a text asking drawn() again gets the new language.
  language_ = language;
  // A rare event (the player's choice): every text of the scene, active or not, looks again.
  for (eng::ObjectId root : scene.roots()) refresh_tree(scene, root);
}

std::string_view InterfaceTexts::form(const InterfaceText& t) const {
  return t.form(language_);
}

const InterfaceText* InterfaceTexts::entry(std::string_view id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

const InterfaceText* InterfaceTexts::entry_for(std::string_view held) const {
  if (auto it = by_english_.find(held); it != by_english_.end()) return it->second;
  // Patterns are tried in table order after the exact texts, and the first fit wins. The length
  // test stops before and after from sharing characters: "ab{}ba" must not match "aba".
  for (const Pattern& p : patterns_)
    if (held.size() >= p.before.size() + p.after.size() && held.starts_with(p.before) && held.ends_with(p.after))
      return p.text;
  return nullptr;
}

bool InterfaceTexts::translate(std::string_view held, std::string& out) const {
  const InterfaceText* t = entry_for(held);
  if (!t) return false;
  const std::string_view f = form(*t);
  const std::size_t slot = f.find(kSlot);
  if (std::string_view(t->en).find(kSlot) == std::string_view::npos || slot == std::string_view::npos) {
    out.assign(f);
    return true;
  }
  const std::string_view en = t->en;
  // For "LEVEL: {}" before is 7 and after is 0, so "LEVEL: 7" yields the part "7".
  const std::size_t before = en.find(kSlot), after = en.size() - before - kSlot.size();
  const std::string_view part = held.substr(before, held.size() - before - after);
  std::string filled;
  // The recursion ends because a pattern has some text besides its "{}", which makes the part
  // shorter than held.
  if (!translate(part, filled)) filled.assign(part);
  out.assign(f.substr(0, slot));
  out.append(filled);
  out.append(f.substr(slot + kSlot.size()));
  return true;
}

bool InterfaceTexts::drawn(std::string_view held, std::string& out) const {
  // The common case (a number, or English held as it is drawn) allocates nothing.
  std::string translated;
  const InterfaceText* t = entry_for(held);
  const bool as_held = !t || (language_ == Language::English && std::string_view(t->en).find(kSlot) == std::string_view::npos);
  if (!as_held) translate(held, translated);
  const std::string_view text = as_held ? held : std::string_view(translated);
  // Checked for texts without an entry too, so their "/n" also becomes a line break.
  if (text.find(kLineBreak) != std::string_view::npos) {
    out = with_line_breaks(text);
    return true;
  }
  if (as_held) return false;
  // A filled-in text is translated even in English; when the result equals held, out stays
  // untouched and the caller is told false.
  if (text == held) return false;
  out = std::move(translated);
  return true;
}

}  // namespace game
