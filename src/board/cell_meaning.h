#pragma once
// What a tap on a board cell offers outside a fire flight: the cell hands its name to the meaning
// card, which shows the meaning of a found word through that cell (and nothing for a cell of
// words not found yet). The card's component implements it.
#include <string>

#include "platform/scene/component.h"

namespace game {

class cell_meaning : public eng::Component {
 public:
  /// Board cell `cell` ("column_row") was tapped while no fire flight waits.
  virtual void cell_tapped(const std::string& cell) = 0;
};

}  // namespace game
