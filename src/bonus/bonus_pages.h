#pragma once
// The list of the bonus panel P_bonus, on its card: the level's bonus words a page at a time in
// a grid of word slots (as many words as there are slots, in the order found), with a page count
// and the buttons to the page before and after when there is more than one page. Any number of
// words stays inside the card; a word too long for its slot is drawn smaller (the text layout
// fits it). With no word it shows its "none yet" text alone. A slot with a button passes its
// word to the button's operation (the meaning card's show_meaning).
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class bonus_pages : public eng::ComponentOf<bonus_pages> {
 public:
  std::vector<eng::Ref<eng::Text>> slots;  // the word slots, in reading order (scene)
  eng::Ref<eng::Text> none_text;           // shown while there is no word (scene)
  eng::Ref<eng::Text> page_label;          // "page/pages" (scene)
  eng::ObjectId btn_prev, btn_next;        // the page buttons (scene)

  /// Shows `words` from their first page.
  void show(std::vector<std::string> words);
  /// The next page, or the one before (no change at either end).
  void next_page();
  void prev_page();

  int page() const { return page_; }
  int pages() const;
  const std::vector<std::string>& words() const { return words_; }

  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  void draw_page();
  std::vector<std::string> words_;
  int page_ = 0;
};

}  // namespace game
