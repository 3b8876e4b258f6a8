#pragma once
// The outside services of one launch: purchase, adverts, web client and address opener, with the
// queue that brings their events to the main thread. The host makes one per launch (a restart
// makes a new one, as a new process would), hands it to the scene, and destroys it after the
// scene; nothing in the scene outlives it.
#include <memory>

#include "platform/services/ad_service.h"
#include "platform/services/address_opener.h"
#include "platform/services/main_thread.h"
#include "platform/services/purchase_service.h"
#include "platform/services/web_client.h"

namespace eng {

class Scene;
class LocalStore;
class LocalAdNetwork;

class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  std::unique_ptr<PurchaseService> purchase;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<WebClient> web;  // null: no web client in this build
  std::unique_ptr<AddressOpener> opener;
  /// The same objects as `purchase` and `ads` when those are the local backends (their screens,
  /// the console's test drives); null otherwise.
  LocalStore* local_store = nullptr;
  LocalAdNetwork* local_ads = nullptr;
  MainThreadQueue main_thread;

  /// Binds the services to the scene whose frames run them (the local backends' screens live in
  /// it); `scene` null unbinds, before the scene goes.
  void attach(Scene* scene);
  /// Once a frame, on the main thread: the local backends' timed work, then every event posted
  /// from other threads. Keeps the frames coming while either has work pending.
  void pump();

 private:
  Scene* scene_ = nullptr;  // the scene that owns the pump; unbound before it goes
};

}  // namespace eng
