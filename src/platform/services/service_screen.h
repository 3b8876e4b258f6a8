#pragma once
// The screens of the local service backends, drawn in the scene: the sandbox store's payment
// sheet and the sandbox advert network's banner, interstitial and rewarded video. The scene
// builds them (their look is the scene's); this component names their parts and takes their
// buttons' clicks to the backend.
#include "platform/scene/component.h"

namespace eng {

class ServiceScreen : public ComponentOf<ServiceScreen> {
 public:
  enum class Kind { StoreSheet, Banner, Interstitial, Rewarded };
  Kind kind = Kind::StoreSheet;
  ObjectId message;  // text: the sheet's question, the video's countdown
  ObjectId price;    // text: the sheet's price
  ObjectId close;    // the sheet's buy button, or the advert's close button
  ObjectId skip;     // the sheet's cancel button, or the video's early close

  // Bound to the screens' buttons.
  void sheet_buy();
  void sheet_cancel();
  void ad_close();
  void ad_skip();

  OpTable ops() const override;
  void remap_refs(const RefRemap& remap) override;
};

}  // namespace eng
