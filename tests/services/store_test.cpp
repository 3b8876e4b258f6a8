// The coin store through the real scene and the local store: purchases before and after the
// store initialises, unknown products, cancel, initialisation failure, and payments delivered
// again (on demand, and after the game stopped before acknowledging one).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fake_storage_area.h"
#include "platform/services/local_store.h"
#include "scene/game_fixture.h"
#include "services/in_app_p.h"

namespace {

using scene_test::Game;

// Looks the component up on the scene's GUI root at each call. Tests relaunch the game, so take
// the reference afresh after a launch instead of keeping one across it.
game::in_app_p& store(Game& g) { return *g.scene().component<game::in_app_p>(g.host->roots().gui); }

bool logged(Game& g, const std::string& line) { return g.host->log().contains(line); }
// Opens the store panel (closing the first-start language panel).
void open_store(Game& g) {
  // The language panel shows only at a first start, so closing it is conditional and the helper
  // also works on a game started before. A failed ASSERT leaves this helper alone; the calling
  // test runs on.
  if (g.active("P_lang")) {
    ASSERT_EQ(g.run("tap btn_lang_close"), "ok");
  }
  ASSERT_EQ(g.run("tap btn_store"), "ok");
}

// Needs the store panel open and the store initialised, because before that a tap on a pack brings
// up no sheet. The credit is already in the preferences when this returns, so callers check the
// balance without stepping frames.
void buy(Game& g, const std::string& pack) {
  ASSERT_EQ(g.run("tap " + pack), "ok");
  ASSERT_TRUE(g.active("store_sheet"));
  ASSERT_EQ(g.run("tap btn_sheet_buy"), "ok");
}

TEST(CoinStore, APackBoughtBeforeTheStoreIsReadyOnlyClicks) {
  Game g;
  open_store(g);
  // Guards the test's premise: the taps in open_store must not have used up the frames the store
  // needs to initialise, or the refusal below would not be the one under test.
  ASSERT_LT(g.scene().frame(), eng::LocalStore::kInitFrames);
  ASSERT_EQ(g.run("tap pack_1000"), "ok");
  // The click sound shows that the tap did reach the row, so the missing sheet comes from the
  // refusal and not from a missed tap.
  EXPECT_EQ(g.state()["sound"], "btn_clicked");
  EXPECT_TRUE(logged(g, "BuyProductID FAIL. Not initialized."));
  EXPECT_FALSE(g.active("store_sheet"));
  EXPECT_EQ(g.prefs().get("coins"), 200);
}

TEST(CoinStore, APaidPackIsCreditedOnceCountingUpInHundreds) {
  Game g;
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_TRUE(logged(g, "OnInitialized: PASS"));
  ASSERT_EQ(g.run("tap pack_5000"), "ok");
  EXPECT_TRUE(logged(g, "Purchasing product asychronously: 'p_5000_coins'"));
  EXPECT_EQ(g.text("sheet_text"), "Buy 5000 coins?");
  EXPECT_EQ(g.prefs().get("coins"), 200);  // nothing before the payment
  ASSERT_EQ(g.run("tap btn_sheet_buy"), "ok");
  EXPECT_FALSE(g.active("store_sheet"));
  EXPECT_EQ(g.prefs().get("coins"), 5200);
  // The label shows the full balance straight after the payment; the count-up starts from a low
  // value only with the next frame.
  EXPECT_EQ(g.text("Coins_Display"), "5200");
  std::vector<std::string> shown;
  // One reading per frame: from 400 to 5200 in hundreds is (5200 - 400) / 100 + 1 = 49 values,
  // hence 49 frames. The first frame already shows 400, two steps above the old balance of 200.
  for (int i = 0; i < 49; ++i) {
    g.frames(1);
    shown.push_back(g.text("Coins_Display"));
  }
  std::vector<std::string> hundreds;
  for (int v = 400; v <= 5200; v += 100) hundreds.push_back(std::to_string(v));
  EXPECT_EQ(shown, hundreds);
  // Runs on well past the end of the count, so a late second credit or a label that overshoots
  // would show in the checks that follow.
  g.frames(60);
  EXPECT_EQ(g.prefs().get("coins"), 5200);
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
  // The payment's id was recorded with the credit.
  int txn_keys = 0;
  // Adds one for each key that begins with txn_ and holds 1; rfind with position 0 matches only at
  // the start of the key.
  for (const auto& [k, v] : g.prefs().entries()) txn_keys += k.rfind("txn_", 0) == 0 && v == 1;
  EXPECT_EQ(txn_keys, 1);
}

TEST(CoinStore, EachPackCreditsItsOwnCoins) {
  Game g;
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  buy(g, "pack_1000");
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  buy(g, "pack_10000");
  EXPECT_EQ(g.prefs().get("coins"), 11200);
  // The same product credits a second time only because this is a new payment: credits are
  // recorded by transaction, not by product. 11200 + 1000 = 12200.
  buy(g, "pack_1000");  // consumable: again and again
  EXPECT_EQ(g.prefs().get("coins"), 12200);
}

TEST(CoinStore, EachRowAndTheSheetShowThePriceTheStoreGives) {
  Game g;
  open_store(g);
  EXPECT_EQ(g.state()["store"]["prices"], (nlohmann::json{"", "", ""}));  // nothing before the store answers
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.state()["store"]["prices"], (nlohmann::json{"$0.99", "$3.99", "$6.99"}));
  // Only the first element spells out std::pair: the list's element type is deduced from it, and
  // the bare braces after it are converted to that type.
  for (auto [row, price] : {std::pair{"pack_1000", "$0.99"}, {"pack_5000", "$3.99"}, {"pack_10000", "$6.99"}}) {
    const eng::GameObject* o = g.find(row);
    ASSERT_TRUE(o);
    // The price is found by its position among the row's children, so the name is checked too; a
    // child added before it fails here instead of comparing the wrong text.
    const eng::GameObject* shown = o->child_object(2);
    ASSERT_TRUE(shown && shown->name() == "pack_price");
    EXPECT_EQ(shown->get<eng::Text>()->text(), price);
  }
  ASSERT_EQ(g.run("tap pack_5000"), "ok");
  EXPECT_EQ(g.text("sheet_price"), "$3.99");
}

TEST(CoinStore, ThePricesAreTheStoresOwn) {
  // Another store's catalogue: its own prices, and no 10000 pack.
  Game g([](game::GameOptions& o) {
    // Each entry is identifier, title and price text. The price is an opaque string, shown as
    // given, so a decimal comma and a trailing currency must come through unchanged. The missing
    // third product leaves an empty price in its row's place and does not shift the others.
    o.services.store_catalogue = {{"p_1000_coins", "1000 coins", "1,99 TL"}, {"p_5000_coins", "5000 coins", "7,99 TL"}};
  });
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.state()["store"]["prices"], (nlohmann::json{"1,99 TL", "7,99 TL", ""}));
  ASSERT_EQ(g.run("tap pack_1000"), "ok");
  EXPECT_EQ(g.text("sheet_price"), "1,99 TL");
}

TEST(CoinStore, AProductTheStoreDoesNotSellIsNotBought) {
  // Relies on the 10000 pack being the last entry of the default catalogue; a product appended
  // after it would make this test remove the wrong one.
  Game g([](game::GameOptions& o) { o.services.store_catalogue.pop_back(); });  // no 10000 pack
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  // The store is initialised here, so the refusal has to come from the product lookup, which logs
  // a different line from the one for a store that is not ready.
  ASSERT_EQ(g.run("tap pack_10000"), "ok");
  EXPECT_TRUE(logged(g, "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                        "purchase"));
  EXPECT_FALSE(g.active("store_sheet"));
}

TEST(CoinStore, PaymentsForUnrecognisedIdentifiersCreditNothingAndComplete) {
  Game g;
  g.frames(eng::LocalStore::kInitFrames);
  // Two identifiers that differ from a real one only in letter case, one that no pack has, and an
  // empty one: matching must be exact. No row sells these, so the handler is called directly.
  for (const char* id : {"P_5000_COINS", "p_5000_Coins", "p_500_coins", ""}) {
    eng::PurchaseEventArgs args;
    args.purchasedProduct.definition = {id, id, eng::ProductType::Consumable};
    args.purchasedProduct.transactionID = std::string("t-") + id;
    // Complete, although nothing is credited: a payment left unacknowledged would be delivered
    // again at later launches, with the same result.
    EXPECT_EQ(store(g).ProcessPurchase(args), eng::PurchaseProcessingResult::Complete) << id;
    EXPECT_TRUE(logged(g, "ProcessPurchase: FAIL. Unrecognized product: '" + std::string(id) + "'")) << id;
  }
  EXPECT_EQ(g.prefs().get("coins"), 200);
}

TEST(CoinStore, CancellingThePaymentSheetCreditsNothing) {
  Game g;
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  ASSERT_EQ(g.run("tap pack_1000"), "ok");
  ASSERT_EQ(g.run("tap btn_sheet_cancel"), "ok");
  EXPECT_FALSE(g.active("store_sheet"));
  EXPECT_TRUE(logged(g, "OnPurchaseFailed: FAIL. Product: 'p_1000_coins', PurchaseFailureReason: UserCancelled"));
  EXPECT_EQ(g.prefs().get("coins"), 200);
  // A cancelled sheet must leave no record behind, or the next launch would deliver a payment that
  // was never made.
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
}

TEST(CoinStore, AFailedInitialisationLeavesTheStoreUnusable) {
  Game g;
  // Neither of the two malformed commands may change anything; the reason takes effect only with
  // the valid command after them, which has to come before the initialisation frames have run.
  EXPECT_EQ(g.run("service store-init-fail Sideways"), "error: no initialisation failure reason named Sideways");
  EXPECT_EQ(g.run("service store-init-fail"), "error: service store-init-fail takes a reason name");
  ASSERT_EQ(g.run("service store-init-fail AppNotKnown"), "ok");
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_TRUE(logged(g, "OnInitializeFailed InitializationFailureReason:AppNotKnown"));
  EXPECT_FALSE(logged(g, "OnInitialized: PASS"));
  // The store says so, and its rows take no tap.
  EXPECT_EQ(g.state()["store"]["note"], "Store unavailable, try later");
  EXPECT_EQ(g.state()["store"]["prices"], (nlohmann::json{"", "", ""}));
  ASSERT_EQ(g.run("tap pack_5000"), "ok");
  EXPECT_FALSE(g.active("store_sheet"));
  EXPECT_FALSE(logged(g, "BuyProductID"));
  store(g).BuyConsumable2();  // a call past the row is refused as before
  EXPECT_TRUE(logged(g, "BuyProductID FAIL. Not initialized."));
  // A failed initialisation counts as one that has happened, so a reason given now is refused even
  // though the store never became usable.
  EXPECT_EQ(g.run("service store-init-fail NoProductsAvailable"), "error: the store has already initialised");
  store(g).RestorePurchases();
  EXPECT_TRUE(logged(g, "RestorePurchases FAIL. Not initialized."));
}

TEST(CoinStore, RestoringOffTheApplePlatformsIsNotSupported) {
  Game g;
  // Without these frames the call would stop at the earlier check and log "Not initialized."
  // instead of reaching the one for the platform.
  g.frames(eng::LocalStore::kInitFrames);
  store(g).RestorePurchases();
  EXPECT_TRUE(logged(g, "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
}

TEST(CoinStore, APaymentDeliveredAgainCreditsNothing) {
  Game g;
  EXPECT_EQ(g.run("service redeliver"), "error: no payment has completed yet");
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  buy(g, "pack_5000");
  ASSERT_EQ(g.prefs().get("coins"), 5200);
  ASSERT_EQ(g.run("service redeliver"), "ok");
  ASSERT_EQ(g.run("service redeliver"), "ok");
  // Long enough for the 49-frame count-up of the 5000 pack to finish, so the label has settled at
  // 5200, and for any extra credit from the two repeats to appear.
  g.frames(60);
  EXPECT_EQ(g.prefs().get("coins"), 5200);
  EXPECT_EQ(g.text("Coins_Display"), "5200");
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
}

// The game stops after the credit's save and before the store heard "complete": the store
// delivers the payment again at the next launch, and the balance stays credited once.
TEST(CoinStore, AStopBeforeTheAcknowledgementCreditsOnceAfterTheNextLaunch) {
  Game g;
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  // Has to be set before the purchase, since the payment is credited and acknowledged within the
  // tap that buys it.
  ASSERT_EQ(g.run("service stop-before-ack"), "ok");
  buy(g, "pack_1000");
  ASSERT_EQ(g.prefs().get("coins"), 1200);
  ASSERT_EQ(g.state()["store"]["unacknowledged"], 1);
  g.launch(false);
  // Read before any frame has run: the payment is loaded at launch but delivered only once the
  // store initialises, so it is still waiting here.
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 1);  // on the store's own file
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_TRUE(logged(g, "OnInitialized: PASS"));
  // The transaction recorded with the first credit is what keeps this at 1200 and not 2200; the
  // repeated payment is acknowledged without being paid out.
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
  // A further launch shows that the acknowledgement itself was stored, and that nothing is left to
  // deliver.
  g.launch(false);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.prefs().get("coins"), 1200);
}

// In the browser there is no data folder: the store keeps its unacknowledged payments in local
// storage beside the preferences, so a stop before the acknowledgement still credits once after
// the page is loaded again.
TEST(CoinStore, InTheBrowserAStopBeforeTheAcknowledgementCreditsOnceAfterAReload) {
  // Declared before the game so that it is destroyed after it: the options hold references to this
  // area, and it must also outlast every relaunch, as the browser's storage would.
  eng::FakeArea area;
  Game g;
  // The game above has already started with the default options; the tweak applies from the next
  // launch, which is why one follows before anything is bought.
  g.tweak = [&area](game::GameOptions& o) {
    o.data_dir.clear();
    o.open_prefs = [&area](eng::Log& log) { return eng::StoragePrefs::open(area, "wordgame.prefs", log); };
    o.store_area = &area;
  };
  g.launch(false);
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  ASSERT_EQ(g.run("service stop-before-ack"), "ok");
  buy(g, "pack_1000");
  ASSERT_EQ(g.prefs().get("coins"), 1200);
  EXPECT_TRUE(area.contains(game::GameHost::kStorePaymentsKey));
  g.launch(false);
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 1);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
  g.launch(false);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  EXPECT_FALSE(std::ifstream(g.dir.path + "/" + eng::LocalStore::kFile).good()) << "nothing in a folder";
}

// The game stops after the payment and before crediting it: the next launch credits it once.
TEST(CoinStore, APaymentNeverHandledIsCreditedAtTheNextLaunch) {
  Game g;
  g.frames(eng::LocalStore::kInitFrames);
  {
    // The inner block closes the stream, so the record is fully on disk before the relaunch reads
    // it. No txn_ key exists for this payment, which sets it apart from one that was credited but
    // not acknowledged.
    std::ofstream f(g.dir.path + "/" + eng::LocalStore::kFile);
    f << R"({"next": 8, "unacknowledged": [{"product": "p_1000_coins", "transaction": "local-x-7"}]})";
  }
  g.launch(false);
  g.frames(eng::LocalStore::kInitFrames);
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  EXPECT_EQ(g.prefs().get("txn_local-x-7"), 1);
  EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
}

// Records that do not load are kept aside, each under a name not yet taken, and the store starts.
TEST(CoinStore, RecordsOfPaymentsThatDoNotLoadAreKeptAsideUnderNamesNotYetTaken) {
  // Three ways to fail: text that is not JSON, valid JSON whose fields have the wrong types, and
  // 100000 open brackets, a nesting deep enough to exhaust the stack of a reader that recurses.
  const std::string bad[] = {"{{{", R"({"next":"x","unacknowledged":5})", std::string(100000, '[')};
  Game g;
  const std::string path = g.dir.path + "/" + eng::LocalStore::kFile;
  // All rounds share one folder, so from the second on the plain name is taken: round 0 goes to
  // ".bad", round 1 to ".bad-1" and round 2 to ".bad-2".
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    { std::ofstream(path, std::ios::binary) << bad[i]; }
    g.launch(false);
    g.frames(eng::LocalStore::kInitFrames);
    EXPECT_TRUE(logged(g, "OnInitialized: PASS"));
  }
  std::ifstream first(path + ".bad");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), bad[0]);
  for (std::size_t i = 1; i < std::size(bad); ++i) {
    std::ifstream kept(path + ".bad-" + std::to_string(i));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bad[i]) << i;
  }
}

// A payment beside entries that are no payment is delivered; only those entries are set aside,
// once, with a log line, in the folder and in the browser alike.
TEST(CoinStore, OneBadEntryIsSetAsideAndThePaymentsBesideItAreDelivered) {
  // A product of the wrong type, a bare number, an entry without a product, and null: the loader
  // has to cope with entries that are not objects as well as with incomplete ones.
  const std::string bad_entries[] = {R"({"product":7})", "5", R"({"transaction":"local-x-3"})", "null"};
  for (bool browser : {false, true}) {
    for (const std::string& entry : bad_entries) {
      SCOPED_TRACE(std::string(browser ? "browser, " : "folder, ") + entry);
      eng::FakeArea area;
      const std::string key = game::GameHost::kStorePaymentsKey;
      Game g;
      if (browser)
        g.tweak = [&area](game::GameOptions& o) {
          o.data_dir.clear();
          o.open_prefs = [&area](eng::Log& log) { return eng::StoragePrefs::open(area, "wordgame.prefs", log); };
          o.store_area = &area;
        };
      const std::string path = g.dir.path + "/" + eng::LocalStore::kFile;
      // The bad entry stands first, so the good payment is reached only if loading goes on past
      // it.
      const std::string record = R"({"next": 8, "unacknowledged": [)" + entry +
                                 R"(, {"product": "p_1000_coins", "transaction": "local-x-7"}]})";
      if (browser)
        area.values[key] = record;
      else
        std::ofstream(path, std::ios::binary) << record;
      g.launch(false);
      g.frames(eng::LocalStore::kInitFrames);
      EXPECT_EQ(g.prefs().get("coins"), 1200);
      EXPECT_EQ(g.state()["store"]["unacknowledged"], 0);
      EXPECT_TRUE(g.logged_part("1 entry of")) << "one line for the entry set aside";
      std::string aside = browser ? area.values[key + ".bad"] : std::string();
      if (!browser) {
        std::ifstream kept(path + ".bad");
        aside.assign(std::istreambuf_iterator<char>(kept), {});
      }
      // With exceptions turned off, text that does not parse gives a discarded value, which is not
      // an object; the assertion then fails and prints the text instead of the test ending in a
      // throw.
      const nlohmann::json j = nlohmann::json::parse(aside, nullptr, false);
      ASSERT_TRUE(j.is_object()) << aside;
      // The record set aside keeps the usual shape but lists the bad entry alone; the good payment
      // must not be in it, since it was delivered.
      EXPECT_EQ(j["unacknowledged"], nlohmann::json::array({nlohmann::json::parse(entry)}));
      // Set aside once: the next launch finds a record without it.
      g.launch(false);
      g.frames(eng::LocalStore::kInitFrames);
      EXPECT_EQ(g.prefs().get("coins"), 1200);
      // Holds only because each launch begins with an empty log; the line from the launch before
      // would otherwise still be found.
      EXPECT_FALSE(g.logged_part("1 entry of"));
    }
  }
}

TEST(CoinStore, InTheBrowserAStoredRecordThatDoesNotLoadIsKeptAsideAndTheGameStarts) {
  eng::FakeArea area;
  const std::string key = game::GameHost::kStorePaymentsKey;
  Game g;
  g.tweak = [&area](game::GameOptions& o) {
    o.data_dir.clear();
    o.open_prefs = [&area](eng::Log& log) { return eng::StoragePrefs::open(area, "wordgame.prefs", log); };
    o.store_area = &area;
  };
  const std::string bad[] = {"{{{", R"({"next":"x","unacknowledged":5})", std::string(100000, '[')};
  // Each value overwrites the same key, and the copies set aside earlier stay in the area, so
  // every round has to find a name that is still free.
  for (const std::string& value : bad) {
    area.values[key] = value;
    g.launch(false);
    g.frames(eng::LocalStore::kInitFrames);
    EXPECT_TRUE(logged(g, "OnInitialized: PASS"));
  }
  EXPECT_EQ(area.values[key + ".bad"], bad[0]);
  EXPECT_EQ(area.values[key + ".bad-1"], bad[1]);
  EXPECT_EQ(area.values[key + ".bad-2"], bad[2]);
}

// A link planted under the temporary name is never written through; a leftover temporary file
// goes at start-up.
TEST(CoinStore, TheRecordIsNeverWrittenThroughAPlantedLink) {
  Game g;
  const std::string path = g.dir.path + "/" + eng::LocalStore::kFile;
  const std::string victim = g.dir.path + "/victim";
  { std::ofstream(victim) << "keep me"; }
  { std::ofstream(path + ".tmp") << "half a save"; }
  g.launch(false);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  open_store(g);
  g.frames(eng::LocalStore::kInitFrames);
  // Planted only after start-up, because the launch removes whatever lies under the temporary
  // name. The purchase that follows makes the store save its record while the link is in place.
  std::filesystem::create_symlink(victim, path + ".tmp");
  buy(g, "pack_1000");
  EXPECT_EQ(g.prefs().get("coins"), 1200);
  std::ifstream v(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "keep me");
  // This check follows links, and the victim still exists, so a link left in place would count as
  // existing.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Uses symlink_status, which does not follow links: the record must itself be a regular file. A
  // plain status check would also pass if the planted link had been renamed onto the record's
  // path.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
}

}  // namespace
