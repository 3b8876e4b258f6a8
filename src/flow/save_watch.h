#pragma once
// Watches the preference store's saves, on "GUI". While they fail (a full or read-only disk, the
// browser's storage over its quota) the notice "save_notice" ("Progress cannot be saved") stays
// on the screen and a save is tried again every few seconds; the first save that works hides it.
// The coin store asks refuses_sale() before it opens its payment sheet, so nothing is sold that
// could not be kept.
#include "platform/scene/component.h"

namespace game {

class save_watch : public eng::ComponentOf<save_watch> {
 public:
  eng::ObjectId notice;  // "save_notice"
  eng::ObjectId gui;     // carries Audio_Manager (the cue of a refused sale)

  /// Seconds between two tries of a save that failed.
  static constexpr float kRetrySeconds = 3.0f;

  /// True while saves fail: then the notice is shown again with its cue, and nothing is sold.
  bool refuses_sale();
  /// Op "retry_save": saves again when saves fail, then shows or hides the notice.
  void retry_save();

  bool wants_update() const override { return true; }
  void update() override { refresh(); }
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// The notice as the store's saves stand; a retry scheduled while they fail.
  void refresh();
  bool retry_pending_ = false;  // a "retry_save" call is on its way (calls are never cancelled)
};

}  // namespace game
