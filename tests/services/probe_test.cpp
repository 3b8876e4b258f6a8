// The online dictionary probe through the real scene with libcurl's web client, against a
// loopback server the test starts: a body, an HTTP error's body, a refused connection, a time-out,
// a 1 MB answer and a hostile one; and the log-safe form of outside text.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "loopback_server.h"
#include "platform/backends/desktop/curl_web_client.h"
#include "platform/text/log_text.h"
#include "scene/game_fixture.h"
#include "services/get_data.h"

namespace {

using scene_test::Game;
using services_test::LoopbackServer;

constexpr long kShortTimeoutMs = 300;

std::unique_ptr<Game> probing(const std::string& host) {
  return std::make_unique<Game>([host](game::GameOptions& o) { o.services.dict_host = host; },
                                [](eng::Services& s, eng::Log&) {
                                  s.web = std::make_unique<eng::CurlWebClient>(kShortTimeoutMs);
                                });
}

// Runs `step` until `done` holds or 5 s of real time have passed (the network's own threads
// answer meanwhile).
template <typename Done, typename Step>
void wait_until(Done done, Step step) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < end) {
    step();
    std::this_thread::yield();
  }
}

// Steps frames until the probe has logged its one line (a line no other part writes), or 5 s of
// real time have passed; returns it.
std::string probe_line(Game& g) {
  std::string line;
  wait_until(
      [&] {
        for (const auto& l : g.host->log().recorded())
          if (l != "OnInitialized: PASS" && l.rfind("ad network: ", 0) != 0) {
            line = l;
            return true;
          }
        return false;
      },
      [&] { g.frames(1); });
  return line.empty() ? "(nothing logged)" : line;
}

TEST(OnlineProbe, WithoutAHostTheProbeIsOff) {
  Game g;
  EXPECT_TRUE(g.host->log().contains("get_data: no dictionary host is set; the online lookup is off"));
}

TEST(OnlineProbe, TheAnswersBodyIsLoggedAsItIs) {
  const std::string body = R"({"word":"lamp","senses":[{"gloss":"a device that gives light"}]})";
  LoopbackServer server({200, body});
  auto g = probing(server.host());
  EXPECT_EQ(probe_line(*g), body);
  ASSERT_EQ(server.requests().size(), 1u);
  const std::string head = server.requests()[0];
  EXPECT_EQ(head.rfind("GET /json/lemma/lamp HTTP/1.1\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << head;
}

TEST(OnlineProbe, AnHttpErrorsBodyIsLoggedToo) {
  LoopbackServer server({404, "no such lemma"});
  auto g = probing(server.host());
  EXPECT_EQ(probe_line(*g), "no such lemma");
}

TEST(OnlineProbe, ARefusedConnectionLogsTheErrorText) {
  auto g = probing("127.0.0.1:" + std::to_string(LoopbackServer::closed_port()));
  const std::string line = probe_line(*g);
  EXPECT_EQ(line.rfind("Failed to connect to 127.0.0.1 port", 0), 0u) << line;
}

TEST(OnlineProbe, AnAnswerThatNeverComesEndsAsATimeOut) {
  LoopbackServer server({200, "", /*hold=*/true});
  auto g = probing(server.host());
  const std::string line = probe_line(*g);
  EXPECT_NE(line.find("timed out"), std::string::npos) << line;
}

TEST(OnlineProbe, ALargeAnswerIsCutWithANote) {
  LoopbackServer server({200, std::string(60000, 'a')});
  auto g = probing(server.host());
  EXPECT_EQ(probe_line(*g), std::string(game::get_data::kMaxLoggedBytes, 'a') + " [cut: 60000 bytes in all]");
}

TEST(OnlineProbe, AnAnswerOverTheCapIsRefused) {
  LoopbackServer server({200, std::string(1u << 20, 'a')});
  auto g = probing(server.host());
  EXPECT_EQ(probe_line(*g), eng::WebClient::too_large_error());
}

TEST(OnlineProbe, AHostileAnswerCannotForgeALogLine) {
  LoopbackServer server({200, "x\nOnInitialized: PASS\x1b[2J\r"});
  auto g = probing(server.host());
  EXPECT_EQ(probe_line(*g), "x\\nOnInitialized: PASS\\x1b[2J\\r");
  g->frames(eng::LocalStore::kInitFrames);
  int passes = 0;
  for (const auto& l : g->host->log().recorded()) passes += l == "OnInitialized: PASS";
  EXPECT_EQ(passes, 1);  // the store's own line only
}

TEST(OnlineProbe, ARequestInFlightAtExitIsCancelled) {
  LoopbackServer server({200, "", /*hold=*/true});
  auto g = probing(server.host());
  wait_until([&] { return !server.requests().empty(); }, [&] { g->frames(1); });
  ASSERT_EQ(server.requests().size(), 1u);
  g.reset();  // scene, then services: the worker drops the transfer and joins
  SUCCEED();
}

// The process's peak resident memory, in KB (VmHWM).
long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// A hostile host answers 200 and then streams without end: the transfer is stopped at the body
// cap, long before the time limit, and memory stays bounded; a host that drips bytes too slowly
// to reach the cap is stopped at the time limit.
TEST(CurlWebClient, AnEndlessAnswerStopsAtTheCapOrTheTimeLimit) {
  using Stream = LoopbackServer::Answer::Stream;
  struct Case {
    const char* name;
    Stream stream;
    long timeout_ms;
    bool too_large;  // else the time limit ends it
  };
  const Case cases[] = {{"plain", Stream::Plain, 5000, true},
                        {"chunked", Stream::Chunked, 5000, true},
                        {"trickle", Stream::Trickle, 400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server({200, "", false, c.stream}, 1);
    eng::CurlWebClient client(c.timeout_ms);
    const long peak_before = peak_resident_kb();
    const auto start = std::chrono::steady_clock::now();
    auto request = client.Get("http://" + server.host() + "/json/lemma/lamp");
    request->SendWebRequest();
    wait_until([&] { return request->isDone(); }, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    const long elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_TRUE(request->text().empty());
    if (c.too_large) {
      EXPECT_EQ(request->error(), eng::WebClient::too_large_error());
      EXPECT_LT(elapsed_ms, c.timeout_ms / 2);
      wait_until([&] { return server.hung_up(); }, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
      EXPECT_TRUE(server.hung_up());
      EXPECT_LT(server.streamed(), 16u << 20);  // the cap and what the sockets hold, no more
    } else {
      EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
      EXPECT_GE(elapsed_ms, c.timeout_ms - 50);  // whole milliseconds, on two clocks
      EXPECT_LT(elapsed_ms, c.timeout_ms + 1000);
    }
    EXPECT_LT(peak_resident_kb() - peak_before, 32 * 1024);
  }
}

TEST(CurlWebClient, AReleasedRequestIsCancelledAndTheClientGoesOn) {
  LoopbackServer held({200, "", /*hold=*/true}), answering({200, "ok"});
  eng::CurlWebClient client;
  auto first = client.Get("http://" + held.host() + "/a");
  first->SendWebRequest();
  wait_until([&] { return !held.requests().empty(); }, [] {});
  ASSERT_EQ(held.requests().size(), 1u);
  first.reset();
  auto second = client.Get("http://" + answering.host() + "/b");
  second->SendWebRequest();
  wait_until([&] { return second->isDone(); }, [] {});
  ASSERT_TRUE(second->isDone());
  EXPECT_FALSE(second->isNetworkError());
  EXPECT_EQ(second->responseCode(), 200);
  EXPECT_EQ(second->text(), "ok");
}

TEST(OnlineProbe, HostsThatCouldChangeTheAddressAreRefused) {
  for (const char* ok : {"dict.example", "127.0.0.1:8080", "a-b.c:1", "x:65535"}) EXPECT_TRUE(game::valid_dict_host(ok)) << ok;
  for (const char* bad : {"", ":80", "evil.example/path?", "a@b", "x:0", "x:65536", "x:", "x:8a", "-x", "a b",
                          "user:pw@host", "[::1]:80"})
    EXPECT_FALSE(game::valid_dict_host(bad)) << bad;
  Game g([](game::GameOptions& o) { o.services.dict_host = "evil.example/x#"; });
  EXPECT_TRUE(g.host->log().contains(
      "get_data: the dictionary host evil.example/x# is not HOST[:PORT]; the online lookup is off"));
}

TEST(LogSafe, OutsideTextBecomesOnePrintableLine) {
  struct Case {
    std::string in;
    std::size_t cap;
    std::string out;
  };
  const Case cases[] = {
      {R"({"a":"b\"c"})", 4096, R"({"a":"b\"c"})"},
      {"tab\there\r\nnext", 4096, "tab\\there\\r\\nnext"},
      {std::string("nul\0bell\x07", 9), 4096, "nul\\x00bell\\x07"},
      {"caf\xc3\xa9 \xe2\x82\xac", 4096, "caf\xc3\xa9 \xe2\x82\xac"},        // UTF-8 passes
      {"bad \xff\xc3 end", 4096, "bad \\xff\\xc3 end"},                       // not UTF-8
      {"c1 \xc2\x9b" "31m", 4096, "c1 \\u009b31m"},                          // C1 control
      {"abcdef", 3, "abc [cut: 6 bytes in all]"},
      {"\xc3\xa9\xc3\xa9", 3, "\xc3\xa9 [cut: 4 bytes in all]"},              // cut between letters
  };
  for (const Case& c : cases) EXPECT_EQ(text::log_safe(c.in, c.cap), c.out) << c.in;
}

}  // namespace
