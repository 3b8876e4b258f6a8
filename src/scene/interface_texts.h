#pragma once
// The interface texts in the player's language. Every text the scene shows the player has one
// entry in the game's text table (text_table.cpp) with its form in every language; the
// English form is the one the game holds and its logic, log and state read. InterfaceTexts is
// the scene's TextLocale: it tells each interface text what to draw in the chosen language.
//
// An entry's English may hold "{}" for a part the game fills in (a number, a pack's title): the
// text "LEVEL: 7" matches "LEVEL: {}" and draws, say, the Turkish form with "7" in its "{}"; a
// filled-in part that is itself an entry is drawn in the language too. In every language the two
// characters "/n" (with the blanks around them) draw as a line break.
#include <array>
#include <cstdint>
#include <type_traits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/language_table.h"
#include "platform/ui/text.h"

namespace eng {
class Scene;
}

namespace game {

/// The languages, as the language table (board/language_table.h) has them.
using Language = board::Language;

// Called only when a row has an empty form: not constexpr, so such a row does not compile.
void interface_text_form_is_empty();

/// One interface text: a short id that names it and its form in every language, in the
/// language table's order (English first). A row is written {"id", "English", "Türkçe", ...};
/// a row with a form too few or too many, or an empty one, does not compile.
struct InterfaceText {
  const char* id;
  const char* en;  // forms[0], the English the game holds
  std::array<const char*, board::kLanguageCount> forms;

  template <class... Forms>
    requires(sizeof...(Forms) == board::kLanguageCount && (std::is_convertible_v<Forms, const char*> && ...))
  consteval InterfaceText(const char* id_, Forms... forms_) : id(id_), en(nullptr), forms{forms_...} {
    for (const char* f : forms)
      if (f == nullptr || *f == '\0') interface_text_form_is_empty();
    en = forms[0];
  }

  const char* form(Language lang) const { return forms[static_cast<std::size_t>(lang)]; }
};

/// Every interface text of the game scene (text_table.cpp).
std::span<const InterfaceText> interface_text_table();

/// The English of the table's row `id`, for a builder that puts a long text in by its id (empty
/// when the table has no such row, which the text-table test catches).
std::string_view english_of(std::string_view id);

/// The language of the stored "lang" value; 0 (not chosen yet) and a value no row has are
/// English.
Language language_of_stored(int32_t lang);

class InterfaceTexts : public eng::TextLocale {
 public:
  explicit InterfaceTexts(std::span<const InterfaceText> table = interface_text_table());

  Language language() const { return language_; }
  /// Switches the language; every interface text under `scene`'s roots draws in it at once.
  void set_language(Language language, eng::Scene& scene);

  bool drawn(std::string_view held, std::string& out) const override;
  /// The entry of a text the game holds (exactly, or by a "{}" pattern), or null.
  const InterfaceText* entry_for(std::string_view held) const;
  /// The id's entry, or null.
  const InterfaceText* entry(std::string_view id) const;

 private:
  struct Pattern {
    const InterfaceText* text;
    std::string_view before, after;  // the English around "{}"
  };
  std::string_view form(const InterfaceText& t) const;
  /// `held` in the language (`out` untouched and false when it has no entry).
  bool translate(std::string_view held, std::string& out) const;

  std::unordered_map<std::string_view, const InterfaceText*> by_english_;
  std::unordered_map<std::string_view, const InterfaceText*> by_id_;
  std::vector<Pattern> patterns_;
  Language language_ = Language::English;
};

}  // namespace game
