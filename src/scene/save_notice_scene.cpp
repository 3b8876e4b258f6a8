// The notice of saves that fail: a pill under the top bar, over every screen and panel, that
// takes no input (save_watch shows it while saves fail).
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

eng::ObjectId build_save_notice(const BuildContext& c) {
  eng::Scene& s = c.scene;
  eng::GameObject& notice = ui::image(s, c.canvas, "save_notice", {0, theme::kSaveNoticeY}, theme::kInfoPill,
                                      theme::kSaveNoticeBack, ui::rounded(theme::kInfoPill.y * 0.5f));
  ui::text(s, notice.id(), "save_notice_text", {0, 0}, theme::kInfoPill, "Progress cannot be saved", theme::kInfoFont,
           theme::kInfoText);
  ui::add_pop_in(notice);
  notice.set_active(false);
  return notice.id();
}

}  // namespace game
