#pragma once
// A local store that behaves as a real one: it initialises a few frames after it is asked (or
// fails with a reason, when told to), knows the products of its catalogue, shows its own payment
// sheet ("store_sheet") for each purchase, completes a paid purchase with a transaction id, and
// keeps every payment it has not seen acknowledged in its own file in the data folder, delivering
// those again at the next initialisation, as real stores do after a crash.
//
// Everything runs on the main thread: the sheet's buttons, and the frame pump for the delays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/file_layer.h"
#include "platform/services/purchase_service.h"

namespace eng {

class Log;
class Scene;
class StorageArea;

class LocalStore : public PurchaseService, public StoreController, public StoreExtensionProvider {
 public:
  /// A product the store sells, with the title and the price its sheet shows ("1000 coins",
  /// "$0.99"); the price is also the product's metadata.
  struct CatalogueEntry {
    std::string id;
    std::string title;
    std::string price;
  };
  struct Payment {
    std::string product;
    std::string transaction;
  };

  /// `folder`: where the file of unacknowledged payments lives; empty keeps them in memory.
  /// `files` (outliving the store) reaches that folder.
  LocalStore(std::string folder, std::vector<CatalogueEntry> catalogue, Log& log, FileLayer& files = system_files());
  /// Keeps the unacknowledged payments under `key` of `area` (the browser's local storage, where
  /// there is no data folder) in place of the folder's file, and loads them from there; call
  /// before Initialize. `area` outlives the store.
  void keep_in(StorageArea& area, std::string key);

  void Initialize(StoreListener& listener, ConfigurationBuilder builder) override;
  const Product* product(std::string_view id) const override;
  void InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const Product& product) override;
  AppleExtensions* apple() override { return nullptr; }

  /// The scene that shows the sheet (null: none).
  void attach(Scene* scene);
  /// A frame went by; true while the store waits for something timed.
  bool pump();

  // The payment sheet's buttons.
  void sheet_buy();
  void sheet_cancel();

  // Test drives (the console's `service` commands).
  /// The coming initialisation fails with `reason`; false once initialisation has ended.
  bool fail_initialization(InitializationFailureReason reason, std::string& error);
  /// Delivers the last completed payment again.
  bool redeliver(std::string& error);
  /// The next payment is delivered but never acknowledged, as if the game were killed after
  /// handling it.
  void stop_before_acknowledgement() { stop_before_ack_ = true; }

  bool initialized() const { return state_ == State::Ready; }
  bool sheet_shown() const;
  const std::vector<Payment>& unacknowledged() const { return unacknowledged_; }

  static constexpr int kInitFrames = 30;  // half a second, as a store's first round trip
  static constexpr const char* kFile = "store_payments.json";
  static constexpr const char* kSheet = "store_sheet";

 private:
  enum class State { Idle, Starting, Ready, Failed };

  void finish_initialization();
  void deliver(const Payment& p);
  void acknowledge(const std::string& transaction);
  void show_sheet(const std::string& product_id);
  void hide_sheet();
  const CatalogueEntry* catalogue_entry(std::string_view id) const;
  void load_file();
  /// Writes the record of unacknowledged payments; false (and one log line) when it failed.
  bool save_file();
  void set_aside_entries(const std::string& where, const nlohmann::json& bad);

  std::string folder_;
  FileLayer& files_;
  StorageArea* area_ = nullptr;  // when set, the record lives here under area_key_
  std::string area_key_;
  std::vector<CatalogueEntry> catalogue_;
  Log& log_;
  Scene* scene_ = nullptr;        // bound while the scene lives
  StoreListener* listener_ = nullptr;  // the scene's store component; the scene goes first
  State state_ = State::Idle;
  int frames_left_ = 0;
  std::optional<InitializationFailureReason> fail_reason_;
  std::vector<Product> products_;
  std::vector<Payment> unacknowledged_;
  std::optional<Payment> last_completed_;
  std::optional<std::string> sheet_product_;
  std::string session_;  // makes transaction ids unique across launches
  uint64_t next_transaction_ = 1;
  bool stop_before_ack_ = false;
  nlohmann::json kept_entries_;  // entries that are no payment and could not be set aside
};

}  // namespace eng
