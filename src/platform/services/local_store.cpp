/*
 * Runs a purchase from the game's request to its acknowledgement, with payments held in
 * unacknowledged_ and mirrored to a JSON record. The constructor or keep_in loads that record,
 * Initialize starts a countdown that pump steps, and the end of the countdown delivers what was
 * loaded. A purchase opens the sheet, and sheet_buy saves the payment before deliver hands it to
 * the listener; a Complete result or a later ConfirmPendingPurchase removes it and saves again.
 * sheet_product_ doubles as the mark that a purchase is open. The listener can call back into the
 * store while a payment is being delivered, so deliver must not be given a reference into
 * unacknowledged_.
 */
#include "platform/services/local_store.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/prefs/file_layer.h"
#include "platform/prefs/file_prefs.h"
#include "platform/prefs/file_replace.h"
#include "platform/prefs/storage_prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"

namespace eng {

namespace {
// Limits the read of the folder's file to 1,048,576 bytes; the local storage path does not use it.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// Joins two 32-bit draws into 64 bits and prints them as 16 hex digits, zero-padded, so the tag
// has a fixed length; the buffer's 17th byte holds the terminator.
std::string session_tag() {
  std::random_device rd;
  const uint64_t v = (static_cast<uint64_t>(rd()) << 32) ^ rd();
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}
}  // namespace

LocalStore::LocalStore(std::string folder, std::vector<CatalogueEntry> catalogue, Log& log, FileLayer& files)
    : folder_(std::move(folder)), files_(files), catalogue_(std::move(catalogue)), log_(log), session_(session_tag()) {
  load_file();
}

void LocalStore::attach(Scene* scene) { scene_ = scene; }

// A call while Starting or Ready is logged and ignored, so the first listener stays bound; from
// Idle or Failed the product list is rebuilt and the countdown starts afresh.
void LocalStore::Initialize(StoreListener& listener, ConfigurationBuilder builder) {
  if (state_ == State::Starting || state_ == State::Ready) {
    log_.line("local store: already initialising");
    return;
  }
  listener_ = &listener;
  products_.clear();
  for (const ProductDefinition& d : builder.products) {
    const CatalogueEntry* e = catalogue_entry(d.id);
    // An identifier missing from the catalogue is still registered, with an empty price and
    // availableToPurchase false, so buying it ends in ProductUnavailable rather than a failed
    // look-up.
    products_.push_back({d, {e ? e->price : std::string()}, e != nullptr, {}});
  }
  state_ = State::Starting;
  frames_left_ = kInitFrames;
}

// With kInitFrames at 30, the first 29 calls after Initialize return true and the 30th finishes
// initialisation and returns false.
bool LocalStore::pump() {
  if (state_ != State::Starting) return false;
  if (--frames_left_ > 0) return true;
  finish_initialization();
  return false;
}

void LocalStore::finish_initialization() {
  if (fail_reason_) {
    state_ = State::Failed;
    listener_->OnInitializeFailed(*fail_reason_);
    return;
  }
  // Ready is set before the call-back so that the listener can already start a purchase from
  // inside OnInitialized.
  state_ = State::Ready;
  listener_->OnInitialized(*this, *this);
  // Payments the game never acknowledged (it stopped while handling them) come again.
  const std::vector<Payment> again = unacknowledged_;
  // Walks a copy, because a Complete result makes deliver erase the payment from unacknowledged_,
  // which would invalidate iterators into it.
  for (const Payment& p : again) {
    log_.line("local store: delivering the unacknowledged payment " + p.transaction + " again");
    deliver(p);
  }
}

const Product* LocalStore::product(std::string_view id) const {
  for (const Product& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

void LocalStore::InitiatePurchase(const Product& product) {
  ENG_CHECK(listener_);  // products come from an initialised store
  if (state_ != State::Ready) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  // One purchase at a time: a second request is refused while the sheet is open, and the open one
  // is left as it was.
  if (sheet_product_) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  if (!product.availableToPurchase) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  show_sheet(product.definition.id);
}

void LocalStore::sheet_buy() {
  if (!sheet_product_) return;
  // The product is copied out first, since hide_sheet clears sheet_product_. The session tag keeps
  // ids apart when the counter starts at 1 again without a record: the seventh payment of such a
  // launch ends in "-7".
  Payment p{*sheet_product_, "local-" + session_ + "-" + std::to_string(next_transaction_++)};
  hide_sheet();
  // The payment is on file before the game hears of it, so a crash from here on loses nothing.
  // A payment the store cannot record is not taken, as a real store's is not when its server
  // cannot be reached.
  unacknowledged_.push_back(p);
  // On failure both the list entry and the counter step are undone, so memory matches the record
  // again and the number is used by the next payment.
  if (!save_file()) {
    unacknowledged_.pop_back();
    --next_transaction_;
    log_.line("local store: the payment for " + p.product + " could not be recorded; nothing was charged");
    if (const Product* known = product(p.product)) listener_->OnPurchaseFailed(*known, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  deliver(p);
}

void LocalStore::sheet_cancel() {
  if (!sheet_product_) return;
  // A copy, not a reference: hide_sheet resets the optional that holds the string.
  const std::string id = *sheet_product_;
  hide_sheet();
  if (const Product* p = product(id)) listener_->OnPurchaseFailed(*p, PurchaseFailureReason::UserCancelled);
}

// Hands one payment to the listener and acknowledges it only on Complete; a Pending one stays in
// the list and on file until ConfirmPendingPurchase.
void LocalStore::deliver(const Payment& p) {
  Product bought;
  // A payment from an earlier launch may name a product that is not registered now; it is still
  // delivered, under a definition made from its identifier alone.
  if (const Product* known = product(p.product)) bought = *known;
  else bought.definition = {p.product, p.product, ProductType::Consumable};
  bought.transactionID = p.transaction;
  const PurchaseProcessingResult result = listener_->ProcessPurchase({bought});
  // Recorded whatever the listener answered, so redeliver can repeat a Pending payment as well as
  // a Complete one.
  last_completed_ = p;
  if (stop_before_ack_) {
    stop_before_ack_ = false;
    log_.line("local store: stopped before acknowledging " + p.transaction);
    return;
  }
  if (result == PurchaseProcessingResult::Complete) acknowledge(p.transaction);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) { acknowledge(product.transactionID); }

// An unknown transaction changes nothing, which is what happens when redeliver repeats a payment
// already acknowledged. If the save fails, the payment stays on file and comes again at the next
// launch, so a listener can see one transaction twice.
void LocalStore::acknowledge(const std::string& transaction) {
  for (auto it = unacknowledged_.begin(); it != unacknowledged_.end(); ++it) {
    if (it->transaction != transaction) continue;
    unacknowledged_.erase(it);
    save_file();
    return;
  }
}

// Accepted before Initialize and during the countdown, because finish_initialization looks at the
// reason only when the countdown ends.
bool LocalStore::fail_initialization(InitializationFailureReason reason, std::string& error) {
  if (state_ == State::Ready || state_ == State::Failed) {
    error = "the store has already initialised";
    return false;
  }
  fail_reason_ = reason;
  return true;
}

bool LocalStore::redeliver(std::string& error) {
  if (!last_completed_ || !listener_) {
    error = "no payment has completed yet";
    return false;
  }
  // Copied because deliver assigns last_completed_ while it still uses its argument.
  const Payment p = *last_completed_;
  deliver(p);
  return true;
}

const LocalStore::CatalogueEntry* LocalStore::catalogue_entry(std::string_view id) const {
  for (const CatalogueEntry& e : catalogue_)
    if (e.id == id) return &e;
  return nullptr;
}

// The sheet.

bool LocalStore::sheet_shown() const {
  if (!scene_) return false;
  const GameObject* o = scene_->get(scene_->find_any(kSheet));
  return o && o->active_in_hierarchy();
}

void LocalStore::show_sheet(const std::string& product_id) {
  sheet_product_ = product_id;
  ENG_CHECK(scene_);
  GameObject* sheet = scene_->get(scene_->find_any(kSheet));
  ENG_CHECK(sheet);
  if (const auto* screen = sheet->get<ServiceScreen>()) {
    const CatalogueEntry* e = catalogue_entry(product_id);
    if (Text* t = scene_->component<Text>(screen->message)) t->set_text("Buy " + (e ? e->title : product_id) + "?");
    if (Text* t = scene_->component<Text>(screen->price)) t->set_text(e ? e->price : std::string());
  }
  sheet->set_active(true);
}

// The open purchase is cleared even with no scene attached, so a detached store does not go on
// refusing purchases as pending.
void LocalStore::hide_sheet() {
  sheet_product_.reset();
  if (!scene_) return;
  if (GameObject* sheet = scene_->get(scene_->find_any(kSheet))) sheet->set_active(false);
}

// The file of unacknowledged payments: {"next": N, "unacknowledged": [{"product", "transaction"}]}.

void LocalStore::keep_in(StorageArea& area, std::string key) {
  // The area is set before loading because load_file and save_file choose their medium by it; the
  // list is cleared so payments from the folder's file do not mix with the area's.
  area_ = &area;
  area_key_ = std::move(key);
  unacknowledged_.clear();
  load_file();
}

namespace {

// The record's payments, or false when the bytes are not such a record at all. An entry that is
// no payment goes to `bad`, so the payments beside it still count. Never throws: the page is
// built without exception handling, so a throw there would stop the game.
bool parse_record(const std::string& bytes, uint64_t& next, std::vector<LocalStore::Payment>& out,
                  nlohmann::json& bad, std::string& problem) {
  // The false argument turns exceptions off: malformed text yields a discarded value, tested next.
  const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  const auto n = j.find("next");
  const auto list = j.find("unacknowledged");
  // A negative or fractional "next" fails this test and rejects the whole record, not just one
  // entry.
  if (n == j.end() || !n->is_number_unsigned() || list == j.end() || !list->is_array()) {
    problem = "no \"next\" number or \"unacknowledged\" list";
    return false;
  }
  bad = nlohmann::json::array();
  for (const auto& p : *list) {
    const auto product = p.is_object() ? p.find("product") : p.end();
    const auto transaction = p.is_object() ? p.find("transaction") : p.end();
    // The object test comes first so that the iterators are dereferenced only when they came from
    // find. A list of one good payment and the number 7 gives one payment in `out` and [7] in
    // `bad`.
    if (!p.is_object() || product == p.end() || !product->is_string() || transaction == p.end() ||
        !transaction->is_string()) {
      bad.push_back(p);
      continue;
    }
    out.push_back({product->get<std::string>(), transaction->get<std::string>()});
  }
  next = n->get<uint64_t>();
  return true;
}

}  // namespace

void LocalStore::load_file() {
  std::string bytes, where, problem;
  if (area_) {
    where = "local storage " + area_key_;
    std::string error;
    // Storage that is unavailable or has no such key counts as no record yet, not as a damaged
    // one, so nothing is set aside.
    if (!area_->available(error) || !area_->get(area_key_, bytes)) return;
  } else {
    if (folder_.empty()) return;
    where = folder_ + "/" + kFile;
    FileLayer& files = files_;
    files.remove(temp_name(where));  // a save that stopped half-way; the record itself is whole
    FileStatus s = files.read(where, bytes, kMaxFileBytes);
    // No file is the normal first launch; any other read error goes on to the set-aside path
    // below.
    if (s.error == ENOENT) return;
    if (!s.ok()) problem = s.text();
  }
  if (problem.empty()) {
    // Parsed into locals, so a rejected record leaves no half-read payments or counter in the
    // store.
    std::vector<Payment> payments;
    uint64_t next = 1;
    nlohmann::json bad;
    if (parse_record(bytes, next, payments, bad, problem)) {
      next_transaction_ = next;
      // Must precede set_aside_entries, which rewrites the record from the members.
      unacknowledged_ = std::move(payments);
      if (!bad.empty()) set_aside_entries(where, bad);
      return;
    }
  }
  // Kept aside under a name not yet taken, never overwritten: it may hold a payment.
  unacknowledged_.clear();
  std::string error = "every name is taken", aside;
  if (area_) {
    aside = FilePrefs::aside_name(area_key_ + ".bad", [this](const std::string& n) { return area_->contains(n); });
    // The original key is removed only after the copy succeeded, so the bytes exist under at least
    // one key throughout.
    if (!aside.empty() && area_->copy(area_key_, aside, error))
      area_->remove(area_key_);
    else
      aside.clear();
  } else {
    FileLayer& files = files_;
    aside = FilePrefs::aside_name(where + ".bad", [&files](const std::string& n) { return files.exists(n); });
    FileStatus moved = aside.empty() ? FileStatus{ENAMETOOLONG} : files.rename(where, aside);
    if (!moved.ok()) {
      error = moved.text();
      aside.clear();
    }
  }
  if (aside.empty()) {
    log_.line("local store: cannot read " + where + " (" + problem + ") and cannot keep it aside (" + error +
              "); it is left untouched");
    return;
  }
  log_.line("local store: cannot read " + where + " (" + problem + "); kept aside as " + aside);
}

// The entries that are no payment go to a record of their own under a new name, and the record
// is written again without them; where that copy cannot be made they stay in the record.
void LocalStore::set_aside_entries(const std::string& where, const nlohmann::json& bad) {
  // Uses the record's own layout, so the set-aside entries can be read by the same parser.
  const std::string bytes = nlohmann::json{{"next", next_transaction_}, {"unacknowledged", bad}}.dump();
  std::string error = "every name is taken", aside;
  if (area_) {
    aside = FilePrefs::aside_name(area_key_ + ".bad", [this](const std::string& n) { return area_->contains(n); });
    if (aside.empty() || !area_->set(aside, bytes, error)) aside.clear();
  } else {
    FileLayer& files = files_;
    aside = FilePrefs::aside_name(where + ".bad", [&files](const std::string& n) { return files.exists(n); });
    const Replaced r = aside.empty() ? Replaced{} : replace_file(files, folder_, aside, bytes);
    // A failed folder flush still counts as set aside, because the new file is already in place by
    // then.
    if (aside.empty() || (!r.ok() && std::string_view(r.failed_step) != "flushing the folder")) {
      if (!aside.empty()) error = r.status.text();
      aside.clear();
    }
  }
  const std::string count = std::to_string(bad.size()) + (bad.size() == 1 ? " entry" : " entries");
  if (aside.empty()) {
    // Held in memory so that each later save_file writes them back beside the payments.
    kept_entries_ = bad;
    log_.line("local store: " + count + " of " + where + " are no payment and cannot be set aside (" + error +
              "); they stay in the record");
    return;
  }
  log_.line("local store: " + count + " of " + where + " are no payment; set them aside as " + aside + " and kept the " +
            std::to_string(unacknowledged_.size()) + " payments beside them");
  // Saved only once the copy exists; stopping between the two leaves the entries in both places
  // rather than in neither.
  save_file();
}

bool LocalStore::save_file() {
  // A store kept in memory has nothing to write and reports success, so sheet_buy goes on to
  // deliver.
  if (!area_ && folder_.empty()) return true;
  // kept_entries_ is a JSON null until entries had to stay, hence the array test before it is used
  // as the start of the list.
  nlohmann::json list = kept_entries_.is_array() ? kept_entries_ : nlohmann::json::array();
  for (const Payment& p : unacknowledged_) list.push_back({{"product", p.product}, {"transaction", p.transaction}});
  const std::string bytes = nlohmann::json{{"next", next_transaction_}, {"unacknowledged", list}}.dump();
  if (area_) {
    // One write of the whole record, as the preference store does.
    std::string error;
    if (area_->set(area_key_, bytes, error)) return true;
    log_.line("local store: cannot save local storage " + area_key_ + " (" + error + ")");
    return false;
  }
  const std::string path = folder_ + "/" + kFile;
  // The new record replaces the old one through replace_file, whose temporary file load_file
  // clears away if a save was cut short.
  const Replaced r = replace_file(files_, folder_, path, bytes);
  if (r.ok()) return true;
  log_.line("local store: cannot save " + path + " (" + r.failed_step + " failed: " + r.status.text() + ")");
  // After a failed folder flush the new record is in place and the next launch reads it.
  return std::string_view(r.failed_step) == "flushing the folder";
}

}  // namespace eng
