#pragma once
// The platform's in-app purchase service, as the coin store uses it: products registered by
// identifier as consumables, initialisation with a listener, purchases started from the
// controller and reported back to the listener (on the main thread), and the Apple platforms'
// restore of earlier transactions.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ProductType { Consumable };

struct ProductDefinition {
  std::string id;               // the identifier the game registers
  std::string storeSpecificId;  // the identifier in the store (the same unless the store maps it)
  ProductType type = ProductType::Consumable;
};

/// What the store tells of a product for the player to see.
struct ProductMetadata {
  std::string localizedPriceString;  // the price as the store shows it ("$0.99"); empty if unknown
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;  // of the payment being delivered; empty otherwise
};

struct PurchaseEventArgs {
  Product purchasedProduct;
};

/// What the listener tells the store about a delivered payment: complete acknowledges it (the
/// store forgets it); pending keeps it, to be delivered again at the next initialisation.
enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

std::string_view reason_name(PurchaseFailureReason r);
std::string_view reason_name(InitializationFailureReason r);
/// The reason of that name, or nothing.
std::optional<InitializationFailureReason> init_failure_from_name(std::string_view name);

class StoreController {
 public:
  virtual ~StoreController() = default;
  /// The registered product with exactly this identifier, or null.
  virtual const Product* product(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  /// Acknowledges a payment the listener left pending.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class AppleExtensions {
 public:
  virtual ~AppleExtensions() = default;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreExtensionProvider {
 public:
  virtual ~StoreExtensionProvider() = default;
  /// The Apple platforms' extension; null on the others.
  virtual AppleExtensions* apple() = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) = 0;
};

/// The products to register, made from the service's standard store module.
struct ConfigurationBuilder {
  std::vector<ProductDefinition> products;
  static ConfigurationBuilder Instance() { return {}; }
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products.push_back({id, id, type});
    return *this;
  }
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  /// Starts initialisation; exactly one of the listener's OnInitialized or OnInitializeFailed
  /// follows later. The listener must outlive the service's use of it (the scene that owns it
  /// goes before the service).
  virtual void Initialize(StoreListener& listener, ConfigurationBuilder builder) = 0;
};

/// The platform the game runs on, to tell the Apple ones from the others.
enum class RuntimePlatform { LinuxPlayer, WebGLPlayer, WindowsPlayer, OSXPlayer, IPhonePlayer, Android };
RuntimePlatform current_platform();
std::string_view platform_name(RuntimePlatform p);

}  // namespace eng
