#pragma once
// The rate prompt, on "GUI": shows the prompt `btn_rate` at every start-up until the player has
// rated (the key "rate_us"), and when its rate button is pressed opens the game's store page,
// records the rating, hides the prompt for good and pays 500 coins, once.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace game {

class GUI_Manager;

class ratebox : public eng::ComponentOf<ratebox> {
 public:
  eng::Ref<game::GUI_Manager> GUI_Manager;  // this object's GUI_Manager, taken at start-up
  eng::ObjectId btn_rate;                   // the prompt; active means offered
  std::string url;                          // the store page the rate button opens (the scene's)

  /// Creates "rate_us" (0) when absent, then shows the prompt at 0 and hides it at 1.
  void checkis_rate();
  /// Shows the prompt unless the game is rated.
  void show_rate_box();
  /// Bound to the rate button: opens `url`, records the rating, hides the prompt, pays 500.
  void rate();

  void start() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  void set_prompt(bool on) const;
};

}  // namespace game
