// The coin store: product registration, purchases and the crediting of completed payments.
#include "services/in_app_p.h"

#include <iterator>

#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/save_watch.h"
#include "flow/stored_values.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/scene/game_object.h"
#include "platform/text/log_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
// One product and what it pays. Registration, the price rows and the crediting all read the table
// below, so a pack's place in it is also its index in pack_prices.
struct Pack {
  const char* id;
  int32_t coins;
};
// Compared in this order, exactly (case-sensitive).
constexpr Pack kPacks[] = {{in_app_p::p_1000_coins, 1000}, {in_app_p::p_5000_coins, 5000}, {in_app_p::p_10000_coins, 10000}};
constexpr std::size_t kMaxIdShown = 200;  // bytes of an outside identifier shown in the log
constexpr float kUnavailableAlpha = 0.4f;  // a row that takes no tap is drawn faded
}  // namespace

// The reference names this component's own object, so GUI_Manager is looked up beside it.
void in_app_p::start() {
  GUI_Manager = {object_id()};
  if (!m_StoreController) InitializePurchasing();
}

game::GUI_Manager* in_app_p::gui() const { return GUI_Manager.get(scene()); }

// OnInitialized sets both pointers together; until then, and after a failed start, both are null
// and every purchase or restore is turned away.
bool in_app_p::IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

// Only registers the packs and hands this component over as the listener; the outcome comes
// through OnInitialized or OnInitializeFailed. Once the store is initialised a further call does
// nothing.
void in_app_p::InitializePurchasing() {
  if (IsInitialized()) return;
  eng::Services* services = scene().services();
  ENG_CHECK(services && services->purchase);
  eng::ConfigurationBuilder builder = eng::ConfigurationBuilder::Instance();
  for (const Pack& p : kPacks) builder.AddProduct(p.id, eng::ProductType::Consumable);
  services->purchase->Initialize(*this, std::move(builder));
}

void in_app_p::BuyConsumable1() { buy_pack(p_1000_coins); }
void in_app_p::BuyConsumable2() { buy_pack(p_5000_coins); }
void in_app_p::BuyConsumable3() { buy_pack(p_10000_coins); }

// The cue comes before any check, so a press that is then refused still clicks. A missing
// GUI_Manager or Audio_Manager costs only the sound, not the purchase.
void in_app_p::buy_pack(const char* productId) {
  if (game::GUI_Manager* g = gui())
    if (Audio_Manager* a = g->audio_Manager.get(scene())) a->Play_btn_clicked();
  BuyProductID(productId);
}

// Starts a purchase and credits nothing itself: the coins come in ProcessPurchase, when the store
// reports the payment. The checks run in order, since the product can be looked up only once
// m_StoreController is set.
void in_app_p::BuyProductID(const std::string& productId) {
  // A sale whose coins could not be kept is no sale: refused before the sheet opens.
  if (auto* saves = object().get<save_watch>(); saves && saves->refuses_sale()) return;
  if (!IsInitialized()) {
    log().line("BuyProductID FAIL. Not initialized.");
    return;
  }
  const eng::Product* product = m_StoreController->product(productId);
  if (product && product->availableToPurchase) {
    log().line("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(*product);
    return;
  }
  log().line("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

void in_app_p::RestorePurchases() {
  if (!IsInitialized()) {
    log().line("RestorePurchases FAIL. Not initialized.");
    return;
  }
  const eng::RuntimePlatform p = eng::current_platform();
  // On other platforms the request ends in a log line that names the platform.
  if (p == eng::RuntimePlatform::IPhonePlayer || p == eng::RuntimePlatform::OSXPlayer) {
    log().line("RestorePurchases started ...");
    eng::AppleExtensions* apple = m_StoreExtensionProvider->apple();
    ENG_CHECK(apple);
    // The callback captures the log alone, not this component, so an answer that comes late
    // touches none of its members.
    eng::Log& log = this->log();
    apple->RestoreTransactions([&log](bool result) {
      log.line(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
    });
    return;
  }
  log().line("RestorePurchases FAIL. Not supported on this platform. Current = " +
             std::string(eng::platform_name(p)));
}

void in_app_p::OnInitialized(eng::StoreController& controller, eng::StoreExtensionProvider& extensions) {
  log().line("OnInitialized: PASS");
  // Both pointers must be set before show_prices(), which uses m_StoreController without a check.
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  show_prices();
}

void in_app_p::show_prices() {
  // Bounded by both lists: a scene with two price texts gets the prices of the first two packs. A
  // product the store does not know leaves its text empty.
  for (std::size_t i = 0; i < pack_prices.size() && i < std::size(kPacks); ++i) {
    eng::Text* t = pack_prices[i].get(scene());
    const eng::Product* product = m_StoreController->product(kPacks[i].id);
    if (t) t->set_text(product ? product->metadata.localizedPriceString : std::string());
  }
}

// Covers each scene reference the component holds; a new reference or id member needs its line
// here too, or it would keep the id from before the remapping.
void in_app_p::remap_refs(const eng::RefRemap& remap) {
  GUI_Manager.id = remap(GUI_Manager.id);
  for (auto& price : pack_prices) price.id = remap(price.id);
  for (auto& row : pack_rows) row = remap(row);
  store_note.id = remap(store_note.id);
}

void in_app_p::OnInitializeFailed(eng::InitializationFailureReason error) {
  log().line("OnInitializeFailed InitializationFailureReason:" + std::string(eng::reason_name(error)));
  show_unavailable();
}

// Rows, images and the note that are not in the scene are skipped, so a partly built store page
// still gets what it can show.
void in_app_p::show_unavailable() {
  eng::Scene& s = scene();
  if (eng::Text* t = store_note.get(s)) t->set_text(unavailable_text);
  for (eng::ObjectId row : pack_rows) {
    eng::GameObject* r = s.get(row);
    if (!r) continue;
    if (auto* b = r->get<eng::Button>()) b->set_interactable(false);
    if (auto* img = r->get<eng::Image>()) {
      eng::Color c = img->color();
      // Scales the alpha the image already has: 1.0 becomes 0.4, and 0.5 becomes 0.2.
      img->set_color({c.r, c.g, c.b, c.a * kUnavailableAlpha});
    }
  }
}

// Matches the product to a pack, looks for the transaction id among those credited, then credits
// and saves. The return value decides the payment's fate: Complete acknowledges it, Pending leaves
// it with the store. For "p_5000_coins" the match is the second pack and 5000 coins are added.
eng::PurchaseProcessingResult in_app_p::ProcessPurchase(const eng::PurchaseEventArgs& args) {
  const std::string& id = args.purchasedProduct.definition.id;
  const Pack* pack = nullptr;
  for (const Pack& p : kPacks)
    if (id == p.id) {
      pack = &p;
      break;
    }
  if (!pack) {
    // No pack means no amount to credit, and a later delivery would match no better, so the
    // payment is closed. The id comes from outside and is escaped and cut for the log.
    log().line("ProcessPurchase: FAIL. Unrecognized product: '" + text::log_safe(id, kMaxIdShown) + "'");
    return eng::PurchaseProcessingResult::Complete;
  }
  game::GUI_Manager* g = gui();
  // Checked before anything is written: without a GUI_Manager no id is recorded and the payment
  // stays pending.
  ENG_CHECK_RET(g, eng::PurchaseProcessingResult::Pending);
  eng::PrefStore& prefs = scene().prefs();
  const std::string& txn = args.purchasedProduct.transactionID;
  const std::string key = keys::txn_prefix + txn;
  if (!txn.empty() && read_stored(prefs, key) == 1) {
    log().line("ProcessPurchase: payment " + text::log_safe(txn, kMaxIdShown) + " was credited before");
    return eng::PurchaseProcessingResult::Complete;
  }
  // The id goes into the same save as the coins (add_coins_from_store saves).
  if (!txn.empty()) prefs.set(key, 1);
  g->add_coins_from_store(pack->coins);
  g->Update_Display_coins();
  // This save's result decides the acknowledgement, because add_coins_from_store hands no result
  // back here.
  if (!prefs.save()) {
    // Not on disk: left unacknowledged, so the store delivers it again at the next launch.
    log().line("ProcessPurchase: the credit could not be saved; the payment stays pending");
    g->show_info(GUI_Manager::kInfoPurchaseLater);
    return eng::PurchaseProcessingResult::Pending;
  }
  return eng::PurchaseProcessingResult::Complete;
}

// Nothing was credited for a failed purchase, so there is nothing to take back; the failure is
// only logged.
void in_app_p::OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason failureReason) {
  log().line("OnPurchaseFailed: FAIL. Product: '" + text::log_safe(product.definition.storeSpecificId, kMaxIdShown) +
             "', PurchaseFailureReason: " + std::string(eng::reason_name(failureReason)));
}

// The names by which operations are bound to these methods. The table is static, so it is built
// once and outlives the call.
eng::OpTable in_app_p::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&in_app_p::BuyConsumable1>("BuyConsumable1"),
      eng::op<&in_app_p::BuyConsumable2>("BuyConsumable2"),
      eng::op<&in_app_p::BuyConsumable3>("BuyConsumable3"),
      eng::op<&in_app_p::RestorePurchases>("RestorePurchases"),
      eng::op<&in_app_p::InitializePurchasing>("InitializePurchasing"),
  };
  return table;
}

}  // namespace game
