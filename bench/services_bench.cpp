// No frame waits for a service: the game's frame on the play screen, with the online probe off
// and with its request held open by a loopback server that never answers.
//   BM_FrameProbeOff: one game frame (level 1 in play), no dictionary host set.
//   BM_FrameProbeHeld: the same, while the probe's request is in flight on libcurl's worker (the
//     routine polls it once a frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/backends/desktop/curl_web_client.h"
#include "bench_assets.h"
#include "scene/game_host.h"
#include "services/loopback_server.h"

namespace {

using bench::assets_dir;

std::unique_ptr<game::GameHost> playing(const std::string& dict_host) {
  game::GameOptions o;
  o.assets_dir = assets_dir();
  o.services.dict_host = dict_host;
  auto h = std::make_unique<game::GameHost>(o, game::GameHost::SceneSetup{}, [](eng::Services& s, eng::Log&) {
    s.web = std::make_unique<eng::CurlWebClient>(3600 * 1000L);  // held for the whole run
  });
  eng::Console console(*h);
  console.execute("tap btn_lang_close");
  console.execute("tap btn_play");
  h->scene().step_frames(120);  // past the start-up's loads and animations
  return h;
}

void run_frames(benchmark::State& state, game::GameHost& h) {
  eng::Scene& s = h.scene();
  for (auto _ : state) s.step_frame();
  state.SetLabel("frame " + std::to_string(s.frame()));
}

void BM_FrameProbeOff(benchmark::State& state) {
  auto h = playing("");
  run_frames(state, *h);
}

void BM_FrameProbeHeld(benchmark::State& state) {
  services_test::LoopbackServer server({200, "", /*hold=*/true}, 1, 600000);
  auto h = playing(server.host());
  // The request is on the wire before timing starts.
  for (int i = 0; i < 5000 && server.requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (server.requests().empty()) state.SkipWithError("the probe's request never reached the server");
  run_frames(state, *h);
  h.reset();
}

BENCHMARK(BM_FrameProbeOff);
BENCHMARK(BM_FrameProbeHeld);

}  // namespace

BENCHMARK_MAIN();
