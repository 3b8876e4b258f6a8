#pragma once
// The coin store, on "GUI": registers the three coin packs with the platform's purchase service
// at start-up, starts a purchase when a pack's button is pressed, and credits the coins of each
// completed payment through GUI_Manager. Every outcome goes to the log; a store that could not
// start says so under its rows, which then take no tap.
//
// A payment is credited exactly once: its transaction id is recorded in the same save as the
// coins, and the payment is acknowledged (reported complete) only after that save, so a payment
// the store delivers again, after a crash or otherwise, finds its id and credits nothing.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/services/purchase_service.h"
#include "platform/ui/text.h"

namespace game {

class GUI_Manager;

class in_app_p : public eng::ComponentOf<in_app_p>, public eng::StoreListener {
 public:
  // The controller and extensions of the purchase service, set once it is initialised. They live
  // as long as the launch's services; the scene, and so this component, goes first.
  eng::StoreController* m_StoreController = nullptr;
  eng::StoreExtensionProvider* m_StoreExtensionProvider = nullptr;
  static constexpr const char* p_1000_coins = "p_1000_coins";
  static constexpr const char* p_5000_coins = "p_5000_coins";
  static constexpr const char* p_10000_coins = "p_10000_coins";

  eng::Ref<game::GUI_Manager> GUI_Manager;  // this object's GUI_Manager, taken at start-up
  /// The price text of each pack's row, in pack order (scene); filled with the store's prices
  /// once the store has initialised.
  std::vector<eng::Ref<eng::Text>> pack_prices;
  std::vector<eng::ObjectId> pack_rows;  // each pack's row, a button (scene)
  eng::Ref<eng::Text> store_note;        // the line under the rows (scene)
  std::string unavailable_text;          // shown there when the store could not start (scene)

  /// Bound to the store's pack buttons: the click cue, then the purchase of one pack.
  void BuyConsumable1();
  void BuyConsumable2();
  void BuyConsumable3();
  /// Asks the service to restore earlier purchases (Apple platforms only).
  void RestorePurchases();
  void InitializePurchasing();

  // Listener of the purchase service.
  void OnInitialized(eng::StoreController& controller, eng::StoreExtensionProvider& extensions) override;
  void OnInitializeFailed(eng::InitializationFailureReason error) override;
  eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason failureReason) override;

  void start() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// The click cue, then the purchase.
  void buy_pack(const char* productId);
  void BuyProductID(const std::string& productId);
  bool IsInitialized() const;
  /// Each pack's row shows the price the store gives for it.
  void show_prices();
  /// Says in the store that it is unavailable and lets no row take a tap.
  void show_unavailable();
  game::GUI_Manager* gui() const;
};

}  // namespace game
