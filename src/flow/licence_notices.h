#pragma once
// The licences panel P_notices, opened from the settings card: who made the font, the word data
// and the libraries the game ships, under which licences, and where the full notices are
// (THIRD_PARTY_NOTICES.md in the repository, THIRD_PARTY_NOTICES.txt beside the page). The
// attribution the deny lists' CC-BY licence asks for is shown here too.
#include "platform/scene/component.h"

namespace game {

class licence_notices : public eng::ComponentOf<licence_notices> {
 public:
  eng::ObjectId gui;        // carries Audio_Manager (the box cue)
  eng::ObjectId P_notices;  // the panel

  /// Opens (true) or closes (false) the panel, with the box cue.
  void Show_P_notices(bool b);

  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;
};

}  // namespace game
