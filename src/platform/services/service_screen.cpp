/*
 * Carries button clicks from the scene to the local store or advert network, looked up through the
 * scene's Services at each click, so no backend pointer is kept here. The handlers are published
 * by name through ops().
 */
#include "platform/services/service_screen.h"

#include "platform/scene/scene.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_store.h"
#include "platform/services/services.h"

namespace eng {

namespace {
// Null when the scene has no services or the store is not the local one; the handlers check for
// that before using it.
LocalStore* store(const Component& c) {
  Services* s = c.scene().services();
  return s ? s->local_store : nullptr;
}
LocalAdNetwork* ads(const Component& c) {
  Services* s = c.scene().services();
  return s ? s->local_ads : nullptr;
}
}  // namespace

void ServiceScreen::sheet_buy() {
  LocalStore* s = store(*this);
  ENG_CHECK(s);
  s->sheet_buy();
}

void ServiceScreen::sheet_cancel() {
  LocalStore* s = store(*this);
  ENG_CHECK(s);
  s->sheet_cancel();
}

void ServiceScreen::ad_close() {
  LocalAdNetwork* a = ads(*this);
  ENG_CHECK(a);
  // The flag tells the two buttons apart: false for close, true for skip.
  a->close_shown(false);
}

void ServiceScreen::ad_skip() {
  LocalAdNetwork* a = ads(*this);
  ENG_CHECK(a);
  a->close_shown(true);
}

OpTable ServiceScreen::ops() const {
  static const OpEntry table[] = {
      op<&ServiceScreen::sheet_buy>("sheet_buy"),
      op<&ServiceScreen::sheet_cancel>("sheet_cancel"),
      op<&ServiceScreen::ad_close>("ad_close"),
      op<&ServiceScreen::ad_skip>("ad_skip"),
  };
  return table;
}

// Rewrites each ObjectId the component holds; a new reference field must be added here or it keeps
// its old id.
void ServiceScreen::remap_refs(const RefRemap& remap) {
  message = remap(message);
  price = remap(price);
  close = remap(close);
  skip = remap(skip);
}

}  // namespace eng
