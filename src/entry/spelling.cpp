/*
 * Matches the word letter by letter against the buttons in read_Data's list and returns their ids
 * in word order. A failure drops the partial path; success leaves error untouched.
 */
#include "entry/spelling.h"

#include "board/read_data.h"
#include "economy/live_object.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"

namespace game {

std::vector<eng::ObjectId> find_spelling_buttons(const eng::Scene& scene, std::string_view word, std::string& error) {
  const read_Data* data = scene.component<read_Data>(scene.find("Main Camera"));
  if (!data) {
    error = "no letter wheel";
    return {};
  }
  std::vector<std::string> wanted = text::letters(word);
  // An empty result has two causes, told apart by whether the word itself was empty.
  if (wanted.empty()) {
    error = word.empty() ? "spell takes a word" : "the word is not valid UTF-8";
    return {};
  }
  const std::vector<eng::ObjectId>& buttons = data->_list_letters;
  std::vector<bool> used(buttons.size(), false);
  std::vector<eng::ObjectId> path;
  path.reserve(wanted.size());
  for (const std::string& letter : wanted) {
    bool found = false;
    for (std::size_t i = 0; i < buttons.size() && !found; ++i) {
      // Lets repeated letters take different buttons: with A, B, A on the wheel, "ABA" gives
      // buttons 0, 1, 2, while "AAA" fails at its third letter.
      if (used[i]) continue;
      const eng::GameObject* b = live_object(scene, buttons[i]);
      const eng::GameObject* label = b ? b->child_object(0) : nullptr;
      const eng::Text* t = label ? label->get<eng::Text>() : nullptr;
      if (!t || t->text() != letter || !b->active_in_hierarchy()) continue;
      used[i] = true;
      path.push_back(buttons[i]);
      found = true;
    }
    if (!found) {
      error = "the wheel cannot spell " + std::string(word) + ": no letter " + letter + " left";
      return {};
    }
  }
  return path;
}

}  // namespace game
