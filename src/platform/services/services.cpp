/*
 * Binds the local backends to a scene and drives them once a frame, then runs the jobs other
 * threads posted.
 */
#include "platform/services/services.h"

#include "platform/scene/scene.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_store.h"

namespace eng {

Services::Services() = default;
Services::~Services() = default;

void Services::attach(Scene* scene) {
  scene_ = scene;
  if (local_store) local_store->attach(scene);
  if (local_ads) local_ads->attach(scene);
}

void Services::pump() {
  bool pending = false;
  // The |= does not short-circuit, so the adverts are pumped even when the store is already
  // waiting.
  if (local_store) pending |= local_store->pump();
  if (local_ads) pending |= local_ads->pump();
  main_thread.run_posted();
  if (pending && scene_) scene_->request_frame();
}

}  // namespace eng
