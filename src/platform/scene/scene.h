#pragma once
// The scene: owns every object (in slots, by unique_ptr), the name and tag indexes, the game
// clock, the scheduler of routines and delayed calls, the pointer and the camera.
//
// Frame order (one call of step_frame(), a fixed 60 Hz game frame whatever the display rate):
//   1. pointer events queued since the last frame (pressed, entered, left, released, clicked),
//      and the key presses queued since then become this frame's;
//   2. start() of components made since the last frame (and of those made by these start()s);
//   3. update() of enabled components on objects active in the hierarchy, in attach order;
//   4. routines whose wait has ended and delayed calls that are due, in the order they became due;
//   5. after_draw() calls (the frame is drawn between 4 and 5 by a window front end);
//   6. removals requested during the frame, children with their parents.
// Game time is frame / 60 s and advances only here; game code never reads the system clock.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/input/camera.h"
#include "platform/input/key_input.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/immediate_lines.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scheduler.h"

namespace eng {

class AudioDevice;
class Services;
class TextLocale;

/// A window front end's drawing, called from inside the frame: draw_scene() after step 4, then
/// the after_draw() calls add their immediate lines, then finish_frame() draws those and presents.
/// A drawer skips frames in which nothing changed.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  virtual void draw_scene(Scene& scene) = 0;
  virtual void finish_frame(Scene& scene) = 0;
};

class Scene {
 public:
  Scene(Log& log, PrefStore& prefs, Random& random);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Objects.
  /// A new active object under `parent` (null: a root), placed at the parent's origin.
  ObjectId create(std::string name, ObjectId parent = {});
  /// A template root: never updated, drawn, hit or found; copied with instantiate().
  ObjectId create_template(std::string name);
  /// The live object of a handle, or null when it was removed. A const scene hands out const
  /// objects only.
  GameObject* get(ObjectId id);
  const GameObject* get(ObjectId id) const;
  template <typename T>
  T* component(ObjectId id) {
    GameObject* o = get(id);
    return o ? o->get<T>() : nullptr;
  }
  template <typename T>
  const T* component(ObjectId id) const {
    const GameObject* o = get(id);
    return o ? o->get<T>() : nullptr;
  }
  /// Deep copy of a template (or of any object) under `parent` at a world position and rotation.
  /// Handles inside the copied tree are remapped to the copy. The copy is woken at once and
  /// started before its first update.
  ObjectId instantiate(ObjectId source, ObjectId parent, Vec3 world_position, Quat world_rotation);
  /// The same, keeping the source's local transform.
  ObjectId instantiate(ObjectId source, ObjectId parent);
  /// Removes the object and its children at the end of the frame. Finds skip it at once.
  void remove(ObjectId id);

  /// The first object with this name that is active in the hierarchy and not being removed.
  ObjectId find(std::string_view name) const;
  /// The same, including inactive objects (never templates).
  ObjectId find_any(std::string_view name) const;
  /// Every active object with this tag, in creation order (the default tag is not indexed).
  std::vector<ObjectId> find_all_with_tag(std::string_view tag) const;
  ObjectId find_with_tag(std::string_view tag) const;
  /// Root objects, in draw order.
  const std::vector<ObjectId>& roots() const { return roots_; }
  std::size_t object_count() const { return live_objects_; }

  // Lifecycle and time.
  /// Wakes every component attached so far; from then on new components wake when attached.
  void launch();
  bool launched() const { return launched_; }
  /// Runs one game frame (see the frame order above).
  void step_frame();
  void step_frames(int64_t n);
  int64_t frame() const { return frame_; }
  double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  Scheduler& scheduler() { return scheduler_; }

  // Collaborators (owned by the host, which outlives the scene).
  Log& log() const { return log_; }
  PrefStore& prefs() const { return prefs_; }
  /// Calls operation `op` (with the new value, an int) on the first component of `target` that
  /// has it, each time the stored value of `key` changes, whoever changes it. The watch ends
  /// with the target object (or with the scene), or by prefs().watchers().unwatch().
  PrefWatchId watch_pref(std::string_view key, ObjectId target, std::string op);
  Random& random() const { return random_; }
  PointerInput& input() { return input_; }
  const PointerInput& input() const { return input_; }
  KeyInput& keys() { return keys_; }
  const KeyInput& keys() const { return keys_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  AudioDevice* audio() const { return audio_; }
  void set_audio(AudioDevice* device) { audio_ = device; }
  /// The outside services (purchase, adverts, web, opener); null when the host gave none.
  Services* services() const { return services_; }
  void set_services(Services* services) { services_ = services; }
  /// What interface texts draw in the player's language (null: each draws the text it holds).
  /// Owned by the scene's builder; set before the texts are made, or re-apply it to each text.
  const TextLocale* text_locale() const { return text_locale_; }
  void set_text_locale(const TextLocale* locale) { text_locale_ = locale; }
  /// The drawer called inside each frame (null: headless).
  void set_drawer(FrameDrawer* drawer) { drawer_ = drawer; }
  /// Lines added by after_draw() calls this frame; cleared when a frame begins.
  ImmediateLines& immediate_lines() { return lines_; }

  /// Bumped by every change that alters what is drawn; a front end redraws when it moves.
  uint64_t change_count() const { return changes_; }
  void mark_changed() { ++changes_; }
  /// Components that animate call this from update(); the frame then counts as busy.
  void request_frame() { busy_ = true; }
  /// Whether the last frame moved anything, or anything is scheduled to happen.
  bool busy() const { return busy_last_; }

 private:
  // GameObject reports its changes here, so the indexes and the frame lists follow them.
  friend class GameObject;
  void on_attach(GameObject& o, Component& c);
  void reindex_name(GameObject& o, const std::string& old_name);
  void reindex_tag(GameObject& o, const std::string& old_tag);
  void on_hierarchy_changed(GameObject& o, ObjectId old_parent);

  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct Tracked {
    GameObject* object;
    Component* component;
  };
  using Index = std::map<std::string, std::vector<ObjectId>, std::less<>>;

  ObjectId alloc(std::string name, ObjectId parent, bool is_template);
  ObjectId copy_tree(const GameObject& src, ObjectId parent, std::vector<std::pair<ObjectId, ObjectId>>& pairs);
  void run_starts();
  void flush_removals();
  void destroy_now(GameObject& o);
  void index_add(Index& idx, const std::string& key, ObjectId id);
  void index_remove(Index& idx, const std::string& key, ObjectId id);
  ObjectId first_match(const Index& idx, std::string_view key, bool active_only) const;

  Log& log_;
  PrefStore& prefs_;
  std::vector<PrefWatchId> pref_watches_;  // ended in ~Scene: the store outlives the scene
  Random& random_;
  AudioDevice* audio_ = nullptr;
  Services* services_ = nullptr;
  const TextLocale* text_locale_ = nullptr;
  FrameDrawer* drawer_ = nullptr;
  ImmediateLines lines_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<ObjectId> roots_;
  Index names_;
  Index tags_;
  std::vector<Tracked> updates_;
  std::vector<Tracked> after_draws_;
  std::vector<Tracked> to_start_;
  std::vector<Tracked> starting_;
  std::vector<Tracked> waiting_;  // components of inactive objects, still to start
  std::vector<ObjectId> removals_;
  Scheduler scheduler_;
  PointerInput input_;
  KeyInput keys_;
  Camera camera_;
  int64_t frame_ = 0;
  uint64_t next_serial_ = 1;
  uint64_t changes_ = 1;
  std::size_t live_objects_ = 0;
  bool launched_ = false;
  bool busy_ = false;
  bool busy_last_ = true;
  bool has_dead_tracked_ = false;
};

}  // namespace eng
