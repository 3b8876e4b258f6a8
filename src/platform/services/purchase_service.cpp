/*
 * Turns the purchase enums into their names, finds an initialisation reason from its name, and
 * reports the platform the build targets. The lookup compares against reason_name itself, so the
 * two directions share one set of strings. The returned views point at string literals and stay
 * valid for the whole run.
 */
#include "platform/services/purchase_service.h"

namespace eng {

std::string_view reason_name(PurchaseFailureReason r) {
  switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    // Leaves the switch for the return below, which also catches a value outside the enumerators.
    case PurchaseFailureReason::Unknown: break;
  }
  return "Unknown";
}

namespace {
// The reasons init_failure_from_name can find; a new enumerator has to be added here as well as to
// reason_name.
constexpr InitializationFailureReason kInitReasons[] = {InitializationFailureReason::PurchasingUnavailable,
                                                        InitializationFailureReason::NoProductsAvailable,
                                                        InitializationFailureReason::AppNotKnown};
}  // namespace

std::string_view reason_name(InitializationFailureReason r) {
  switch (r) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: break;
  }
  return "AppNotKnown";
}

// The match is exact, case included: "AppNotKnown" gives the third reason, while "appnotknown" or
// an empty name gives nullopt.
std::optional<InitializationFailureReason> init_failure_from_name(std::string_view name) {
  for (InitializationFailureReason r : kInitReasons)
    if (reason_name(r) == name) return r;
  return std::nullopt;
}

// Decided at compile time by the target's macros, so one build gives the same answer on each call.
// A target that none of the tests names counts as LinuxPlayer.
RuntimePlatform current_platform() {
#if defined(__EMSCRIPTEN__)
  return RuntimePlatform::WebGLPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

std::string_view platform_name(RuntimePlatform p) {
  switch (p) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: break;
  }
  return "Android";
}

}  // namespace eng
