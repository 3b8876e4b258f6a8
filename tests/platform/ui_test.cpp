// UI elements: the animation controller's states, flags and events; polyline simplify; audio
// source timing.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/polyline.h"
#include "test_scene.h"

using namespace eng;

namespace {
// The tests drive a scene by hand: they add components to objects, launch, step frames and check
// between steps, with no real time passing. Frame counts stand for time at 60 frames a second, so
// 15 frames make 0.25 s and 30 make 0.5 s. Animator events reach a component through its operation
// table, and Panel counts those calls. The audio tests need no sound device until the last one,
// where a recording device joins while sources are already playing.
struct Panel : ComponentOf<Panel> {
  int offs = 0;
  void animation_off() { ++offs; }
  OpTable ops() const override {
    static const OpEntry t[] = {op<&Panel::animation_off>("animation_off")};
    return t;
  }
};

// Two fades of 0.25 s, chosen by one flag. The callbacks get the seconds spent in the state, so t
// / 0.25 runs from 0 to 1: at 0.125 s both states give an alpha of 0.5.
Animator& hide_show(GameObject& o) {
  auto& a = o.add<Animator>();
  a.add_bool("hide", false);
  a.add_state({"show", 0.25f, false, [](GameObject& g, float t) { g.set_group_alpha(t / 0.25f); }, {}, ""});
  // The event time equals the state's length, so the event is due on the very last frame of the
  // fade. Its name must match an entry in the object's operation table.
  a.add_state({"hide", 0.25f, false, [](GameObject& g, float t) { g.set_group_alpha(1 - t / 0.25f); },
               {{0.25f, "animation_off"}}, ""});
  // The first "hide" is the flag and the last one the state to enter: they are separate names that
  // happen to be equal.
  a.add_transition({"hide", true, "hide"});
  a.add_transition({"hide", false, "show"});
  a.set_default_state("show");
  return a;
}
}  // namespace

TEST(Animator, HideFlagPlaysTheHideStateAndItsEventActivationReplaysTheDefault) {
  TestScene t;
  GameObject& o = *t.scene.get(t.scene.create("txt_display"));
  auto& panel = o.add<Panel>();
  Animator& a = hide_show(o);
  t.scene.launch();
  t.scene.step_frames(15);
  EXPECT_EQ(a.current_state(), "show");
  EXPECT_NEAR(o.group_alpha(), 1.0f, 1e-5);
  // No frame is stepped before the next check: the new state must show as soon as the flag is set.
  a.set_bool("hide", true);
  EXPECT_EQ(a.current_state(), "hide");
  // 14 frames are 0.233 s, just short of the event at 0.25 s; the fifteenth reaches it.
  t.scene.step_frames(14);
  EXPECT_EQ(panel.offs, 0);
  t.scene.step_frame();
  EXPECT_EQ(panel.offs, 1) << "the event at the end of the state";
  EXPECT_NEAR(o.group_alpha(), 0.0f, 1e-5);
  t.scene.step_frames(5);
  EXPECT_EQ(panel.offs, 1) << "events fire once";

  // The flag is still true here, so reading false after the object comes back shows a reset and
  // not a value that was never changed.
  o.set_active(false);
  t.scene.step_frame();
  o.set_active(true);
  t.scene.step_frame();
  EXPECT_EQ(a.current_state(), "show");
  EXPECT_FALSE(a.get_bool("hide")) << "parameters return to their defaults";
  a.play("missing");
  EXPECT_TRUE(t.log.contains("Animator: no state named missing on txt_display"));
}

TEST(Animator, APlayOnSwitchOnWinsOverTheDefaultState) {
  TestScene t;
  GameObject& o = *t.scene.get(t.scene.create("cell"));
  auto& a = o.add<Animator>();
  a.add_state({"idle", 0, false, nullptr, {}, ""});
  a.add_state({"false1", 0.5f, false, nullptr, {}, ""});
  a.set_default_state("idle");
  // Disabled before launch, so the three frames pass with the animator off and its default state
  // still to be entered when it is enabled.
  a.set_enabled(false);
  t.scene.launch();
  t.scene.step_frames(3);
  a.set_enabled(true);
  // Called before any frame follows the enabling: entering the default state late, on the next
  // frame, must not replace this choice.
  a.play("false1");
  t.scene.step_frames(2);
  EXPECT_EQ(a.current_state(), "false1");
}

TEST(Polyline, SimplifyKeepsEndsAndCorners) {
  TestScene t;
  auto& line = t.scene.get(t.scene.create("line"))->add<Polyline>();
  // The second point lies 0.001 off the straight line between its neighbours, under the tolerance
  // of 0.01, and goes. The point (2, 0) is a corner and stays; (2, 1) is exactly on the last
  // stretch and goes.
  line.set_points({{0, 0, 0}, {1, 0.001f, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}});
  line.simplify(0.01f);
  std::vector<Vec3> want{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  EXPECT_EQ(line.points(), want);
  // Index 7 is past the three points left: the call must change nothing, not grow the line.
  line.set_point(7, {});
  EXPECT_EQ(line.point_count(), 3);
}

TEST(AudioSource, PlaysForTheClipLengthOrUntilStopped) {
  TestScene t;
  auto& src = t.scene.get(t.scene.create("music"))->add<AudioSource>();
  auto clip = std::make_shared<AudioClip>("tap", 1000, std::vector<int16_t>(500, 0));  // half a second
  src.set_clip(clip);
  t.scene.launch();
  EXPECT_FALSE(src.is_playing());
  src.play();
  EXPECT_EQ(src.last_started(), "tap");
  // 29 frames are 0.483 s of a 0.5 s clip; the thirtieth ends it.
  t.scene.step_frames(29);
  EXPECT_TRUE(src.is_playing());
  t.scene.step_frame();
  EXPECT_FALSE(src.is_playing());
  src.set_loop(true);
  src.play();
  // 100 frames are 1.67 s, more than three lengths of the clip, so only looping can keep it
  // playing.
  t.scene.step_frames(100);
  EXPECT_TRUE(src.is_playing());
  src.stop();
  EXPECT_FALSE(src.is_playing());
}

TEST(AudioClip, AClipMadeByARecipeKeepsTimeBeforeItsSamplesAreMadeAndMakesThemOnce) {
  TestScene t;
  auto& src = t.scene.get(t.scene.create("box"))->add<AudioSource>();
  int made = 0;
  // The recipe falls one sample short: the clip keeps the length it was timed by.
  auto clip = std::make_shared<AudioClip>("chime", 1000, 500, [&made] {
    ++made;
    return std::vector<int16_t>(499, 7);
  });
  src.set_clip(clip);
  t.scene.launch();
  src.play();
  t.scene.step_frames(29);
  EXPECT_TRUE(src.is_playing());
  t.scene.step_frame();
  EXPECT_FALSE(src.is_playing());
  EXPECT_EQ(made, 0) << "nothing heard it: no samples made";
  // The first samples() call runs the recipe and fills its 499 samples up to the declared 500;
  // later calls reuse the result, so made stays at 1.
  EXPECT_EQ(clip->samples().size(), 500u);
  EXPECT_EQ(clip->samples().front(), 7);
  EXPECT_EQ(made, 1);
}


TEST(AudioClip, AClipMadeAheadAPartAtATimeHasTheSamplesOfOneMadeWhenFirstHeard) {
  // Three parts, each adding its own tone into a shared mix; the last hands the samples over.
  auto recipe = [] {
    // The mix and the part counter are shared pointers, so a copy of the returned callable goes on
    // from the same part. Each call of recipe() makes a fresh pair, which keeps the two clips
    // independent.
    auto mix = std::make_shared<std::vector<int16_t>>(400, 0);
    auto part = std::make_shared<int>(0);
    return AudioClip::PartRecipe([mix, part](std::vector<int16_t>& out) {
      if (*part < 3) {
        // The steps are 2, 3 and 4 for the three parts. Sample 0 is raised by all three and ends
        // at 3; sample 4 is raised by the first and third and ends at 2.
        for (std::size_t i = 0; i < mix->size(); i += static_cast<std::size_t>(*part + 2)) (*mix)[i] += 1;
        ++*part;
        return false;
      }
      out = *mix;
      return true;
    });
  };
  auto ahead = std::make_shared<AudioClip>("ahead", 1000, 400, recipe());
  auto heard = std::make_shared<AudioClip>("heard", 1000, 400, recipe());
  // Starts at 1 because the call that returns true ends the loop without being counted: three
  // unfinished calls and a last one make 4.
  int calls = 1;
  while (!ahead->make_part()) ++calls;
  EXPECT_EQ(calls, 4) << "one part a call, and a last one that finishes";
  EXPECT_TRUE(ahead->make_part()) << "made: nothing more to do";
  EXPECT_EQ(ahead->samples(), heard->samples());
  EXPECT_EQ(heard->samples()[0], 3);
  EXPECT_TRUE(heard->make_part());
}
// A sound device that records what it was asked to play.
struct PlayedOn : AudioDevice {
  std::vector<std::string> played;
  void play(uint64_t, const ClipPtr& clip, bool loop, float) override {
    played.push_back(clip->name + (loop ? " loop" : ""));
  }
  void stop(uint64_t) override {}
};

TEST(AudioSource, ADeviceGivenLateTakesOverTheLoopStillSoundingButNoOneShot) {
  TestScene t;
  auto& music = t.scene.get(t.scene.create("MBG"))->add<AudioSource>();
  auto& box = t.scene.get(t.scene.create("box"))->add<AudioSource>();
  auto& quiet = t.scene.get(t.scene.create("quiet"))->add<AudioSource>();
  music.set_clip(std::make_shared<AudioClip>("home", 1000, std::vector<int16_t>(500, 0)));
  music.set_loop(true);
  // 5 s long, so it is still sounding after the ten frames: it is left out because it does not
  // loop, not because it has ended.
  box.set_clip(std::make_shared<AudioClip>("tap", 1000, std::vector<int16_t>(5000, 0)));
  quiet.set_clip(std::make_shared<AudioClip>("stopped", 1000, std::vector<int16_t>(500, 0)));
  quiet.set_loop(true);
  t.scene.launch();
  music.play();
  box.play();
  quiet.play();
  quiet.stop();
  t.scene.step_frames(10);
  PlayedOn device;
  t.scene.set_audio(&device);
  for (AudioSource* s : {&music, &box, &quiet}) s->continue_on_new_device();
  EXPECT_EQ(device.played, std::vector<std::string>{"home loop"});
}
