/*
 * Keeps game objects in reusable slots and runs their life from creation through waking, starting
 * and updating to removal. Handles pair a slot index with a generation, so one kept after its
 * object is freed resolves to null. Creation and copying both go through one allocator, which
 * links the parent and fills the name index, while attaching a component enters it in the
 * per-frame lists. Those lists hold raw pointers, so removal only marks and queues an object, and
 * the freeing waits until the end of the frame, after the lists are purged. Each frame runs input,
 * starts, updates, scheduled work, drawing and removals in that order.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

Scene::Scene(Log& log, PrefStore& prefs, Random& random) : log_(log), prefs_(prefs), random_(random) {}

PrefWatchId Scene::watch_pref(std::string_view key, ObjectId target, std::string op) {
  // Returning false when the target is gone ends the watch. A missing operation is logged but
  // returns true, so the watch stays and logs again at the next change.
  PrefWatchId id = prefs_.watchers().watch(key, [this, target, op = std::move(op)](std::string_view, int32_t value) {
    GameObject* o = get(target);
    if (!o) return false;
    for (auto& c : o->components())
      if (c->call(op, OpArg{value})) return true;
    log_.line("watch of a stored value: no operation named " + op + " on " + o->name());
    return true;
  });
  // Watches of removed objects are dropped as their keys next change; the list keeps only live ones.
  std::erase_if(pref_watches_, [this](PrefWatchId w) { return !prefs_.watchers().live(w); });
  pref_watches_.push_back(id);
  return id;
}

Scene::~Scene() {
  // The callbacks capture this scene and the store outlives it, so a watch left behind would call
  // into a destroyed scene.
  for (PrefWatchId id : pref_watches_) prefs_.watchers().unwatch(id);
  scheduler_.clear();
  // Components may look at other objects while they go; clear the tracking first.
  updates_.clear();
  after_draws_.clear();
  to_start_.clear();
  slots_.clear();
}

ObjectId Scene::alloc(std::string name, ObjectId parent, bool is_template) {
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Taken only after the slot vector may have grown, since growth would invalidate the reference.
  Slot& s = slots_[index];
  ObjectId id{index, s.generation};
  s.object = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& o = *s.object;
  o.template_ = is_template;
  ++live_objects_;
  GameObject* p = get(parent);
  // A parent handle that doesn't resolve, null or stale, makes the new object a root.
  if (p) {
    o.parent_ = parent;
    p->children_.push_back(id);
    // Anything made under a template becomes a template too. This must be settled before the
    // indexing below, which leaves templates out.
    o.template_ = o.template_ || p->template_;
    o.active_hier_ = p->active_hier_;
  } else {
    roots_.push_back(id);
  }
  if (!o.template_) {
    index_add(names_, o.name_, id);
    index_add(tags_, o.tag_, id);
  }
  mark_changed();
  return id;
}

ObjectId Scene::create(std::string name, ObjectId parent) { return alloc(std::move(name), parent, false); }

ObjectId Scene::create_template(std::string name) { return alloc(std::move(name), {}, true); }

const GameObject* Scene::get(ObjectId id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  // Rejects a handle whose slot was freed or reused: after slot 5 is freed at generation 1 it
  // moves to 2, so {5, 1} no longer matches.
  if (s.generation != id.generation || !s.object) return nullptr;
  return s.object.get();
}

GameObject* Scene::get(ObjectId id) { return const_cast<GameObject*>(std::as_const(*this).get(id)); }

namespace {
// Almost every object carries the default tag; nobody looks objects up by it, so it is not indexed
// (its bucket would make every tag change and removal scan the whole scene).
bool indexed_key(const std::string& key) { return key != kUntagged; }
}  // namespace

void Scene::index_add(Index& idx, const std::string& key, ObjectId id) {
  // The index is told apart by address, so an object whose name happens to equal the default tag
  // is still indexed by name.
  if (&idx == &tags_ && !indexed_key(key)) return;
  idx[key].push_back(id);
}

void Scene::index_remove(Index& idx, const std::string& key, ObjectId id) {
  auto it = idx.find(key);
  if (it == idx.end()) return;
  auto& v = it->second;
  // An id stands once in its bucket; the newest objects go first, so search from the back.
  auto at = std::find(v.rbegin(), v.rend(), id);
  // A reverse iterator's base() points one element further on, hence the step. In [a, b, c], a
  // match on b has base() at c, and after next() it is at b.
  if (at != v.rend()) v.erase(std::next(at).base());
  // Dropping empty buckets keeps the map from growing with every name or tag ever used.
  if (v.empty()) idx.erase(it);
}

// Expects the object to hold its new name already, with the old one passed in to find the bucket
// to leave. The object joins the back of the new bucket, so a find prefers objects that had the
// name earlier.
void Scene::reindex_name(GameObject& o, const std::string& old_name) {
  if (o.template_) return;
  index_remove(names_, old_name, o.id_);
  index_add(names_, o.name_, o.id_);
}

void Scene::reindex_tag(GameObject& o, const std::string& old_tag) {
  if (o.template_) return;
  index_remove(tags_, old_tag, o.id_);
  index_add(tags_, o.tag_, o.id_);
}

// The object's parent field must already hold the new parent. A null parent on either side stands
// for the root list, and the object becomes the last of its new siblings.
void Scene::on_hierarchy_changed(GameObject& o, ObjectId old_parent) {
  if (GameObject* op = get(old_parent))
    op->children_.erase(std::remove(op->children_.begin(), op->children_.end(), o.id_), op->children_.end());
  else
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o.id_), roots_.end());
  if (GameObject* np = get(o.parent_))
    np->children_.push_back(o.id_);
  else
    roots_.push_back(o.id_);
}

ObjectId Scene::first_match(const Index& idx, std::string_view key, bool active_only) const {
  auto it = idx.find(key);
  if (it == idx.end()) return {};
  for (ObjectId id : it->second) {
    const GameObject* o = get(id);
    // Objects awaiting removal stay in the index until the end of the frame, so they have to be
    // skipped here.
    if (!o || o->pending_removal_) continue;
    if (active_only && !o->active_hier_) continue;
    return id;
  }
  return {};
}

ObjectId Scene::find(std::string_view name) const { return first_match(names_, name, true); }
ObjectId Scene::find_any(std::string_view name) const { return first_match(names_, name, false); }
ObjectId Scene::find_with_tag(std::string_view tag) const { return first_match(tags_, tag, true); }

std::vector<ObjectId> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<ObjectId> out;
  auto it = tags_.find(tag);
  if (it == tags_.end()) return out;
  for (ObjectId id : it->second) {
    const GameObject* o = get(id);
    if (o && !o->pending_removal_ && o->active_hier_) out.push_back(id);
  }
  return out;
}

void Scene::on_attach(GameObject& o, Component& c) {
  c.serial_ = next_serial_++;
  if (o.template_) return;  // a template's components only ever serve as sources of copies
  Tracked t{&o, &c};
  if (c.wants_update()) updates_.push_back(t);
  if (c.wants_after_draw()) after_draws_.push_back(t);
  to_start_.push_back(t);
  if (launched_) {
    // Set before the call, so that launch(), which may be walking its own list at this moment,
    // doesn't wake the component twice.
    c.awake_ = true;
    c.awake();
  }
}

namespace {
// Handles to objects outside the copied tree aren't in the map and pass through unchanged, so a
// copy still refers to the same outside objects as its source. The map is held by reference and
// must outlive this object.
class PairRemap : public RefRemap {
 public:
  explicit PairRemap(const std::unordered_map<ObjectId, ObjectId>& m) : map_(m) {}
  ObjectId operator()(ObjectId id) const override {
    auto it = map_.find(id);
    return it == map_.end() ? id : it->second;
  }

 private:
  const std::unordered_map<ObjectId, ObjectId>& map_;
};
}  // namespace

ObjectId Scene::copy_tree(const GameObject& src, ObjectId parent, std::vector<std::pair<ObjectId, ObjectId>>& pairs) {
  ObjectId id = alloc(src.name_, parent, false);
  GameObject& o = *get(id);
  o.tag_ = src.tag_;
  if (o.tag_ != kUntagged) index_add(tags_, o.tag_, id);
  o.active_self_ = src.active_self_;
  GameObject* p = get(parent);
  // The allocator took only the parent's state, so the source's own flag is combined here: an
  // inactive source under an active parent gives an inactive copy.
  o.active_hier_ = src.active_self_ && (p ? p->active_hier_ : true);
  o.local_pos_ = src.local_pos_;
  o.local_rot_ = src.local_rot_;
  o.local_scale_ = src.local_scale_;
  o.size_ = src.size_;
  o.min_hit_ = src.min_hit_;
  o.group_alpha_ = src.group_alpha_;
  o.blocks_input_ = src.blocks_input_;
  // Parents are recorded before their children, so A with children B and C gives pairs for A, B,
  // C. Components are later cloned and woken in that order.
  pairs.emplace_back(src.id_, id);
  // Components are attached after the whole tree exists, so copy children first.
  std::vector<ObjectId> kids = src.children_;
  for (ObjectId c : kids)
    if (GameObject* co = get(c)) copy_tree(*co, id, pairs);
  return id;
}

ObjectId Scene::instantiate(ObjectId source, ObjectId parent) {
  GameObject* src = get(source);
  ENG_CHECK_RET(src != nullptr, ObjectId{});
  std::vector<std::pair<ObjectId, ObjectId>> pairs;
  ObjectId root = copy_tree(*src, parent, pairs);
  std::unordered_map<ObjectId, ObjectId> map(pairs.begin(), pairs.end());
  PairRemap remap(map);
  // Clone every component without waking it, remap, then wake them all.
  bool was_launched = launched_;
  // With the flag off, attaching registers a clone without waking it. No awake() can then see a
  // half-built tree or handles that still point into the source.
  launched_ = false;
  std::vector<Component*> made;
  for (auto& [from, to] : pairs) {
    GameObject* s = get(from);
    GameObject* d = get(to);
    for (auto& c : s->components_) {
      auto copy = c->clone();
      Component* raw = copy.get();
      d->attach(std::move(copy));
      made.push_back(raw);
    }
  }
  for (Component* c : made) c->remap_refs(remap);
  launched_ = was_launched;
  // Before launch nothing is woken here; the clones are already in the start list, from which
  // launch() wakes them.
  if (launched_)
    for (Component* c : made) {
      c->awake_ = true;
      c->awake();
    }
  return root;
}

ObjectId Scene::instantiate(ObjectId source, ObjectId parent, Vec3 world_position, Quat world_rotation) {
  ObjectId id = instantiate(source, parent);
  if (GameObject* o = get(id)) {
    // In a launched scene awake() has already run and saw the source's local transform; start()
    // comes later and sees this placement.
    o->set_position(world_position);
    o->set_rotation(world_rotation);
  }
  return id;
}

void Scene::remove(ObjectId id) {
  GameObject* o = get(id);
  // A repeated request, or one for a child of an object already being removed, ends here because
  // the whole subtree was marked.
  if (!o || o->pending_removal_) return;
  // Mark the subtree so finds skip it from now on.
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->pending_removal_ = true;
    for (ObjectId c : g->children_)
      if (GameObject* co = get(c)) stack.push_back(co);
  }
  removals_.push_back(id);
  mark_changed();
}

void Scene::launch() {
  if (launched_) return;
  launched_ = true;
  // Works on a copy because awake() may attach components and grow the list. Those wake on
  // attachment, as the launched flag is already set.
  std::vector<Tracked> pending = to_start_;
  for (auto& t : pending)
    if (!t.component->awake_) {
      t.component->awake_ = true;
      t.component->awake();
    }
}

void Scene::run_starts() {
  // Starts may create objects whose components must start too, in the same frame. Components of
  // inactive objects wait until their object first becomes active.
  // The three lists trade buffers, so a steady frame allocates nothing.
  waiting_.clear();
  while (!to_start_.empty()) {
    starting_.clear();
    // Leaves the start list empty to collect what start() calls attach; the outer loop then takes
    // those in another round.
    starting_.swap(to_start_);
    for (auto& t : starting_) {
      Component* c = t.component;
      if (c->dead_ || c->started_) continue;
      if (!c->is_live()) {
        waiting_.push_back(t);
        continue;
      }
      c->started_ = true;
      c->start();
    }
  }
  // Components of inactive objects go back on the start list and are tried again next frame.
  to_start_.swap(waiting_);
}

void Scene::step_frame() {
  ++frame_;
  busy_ = false;
  lines_.clear();
  // Read before input is dispatched, so changes made by handlers count towards whether the frame
  // was busy.
  uint64_t changes_before = changes_;
  if (input_.has_queued() || keys_.has_queued()) busy_ = true;
  input_.dispatch(*this);
  keys_.begin_frame();
  run_starts();
  // Components attached during this loop are appended and updated this frame only if they have
  // already started; otherwise their start comes first, next frame.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    // Copied, and the loop goes by index, because an update may attach components and reallocate
    // the vector.
    Tracked t = updates_[i];
    Component* c = t.component;
    if (!c->started_ || !c->is_live()) continue;
    c->update();
  }
  scheduler_.run_due(*this, frame_);
  if (drawer_) drawer_->draw_scene(*this);
  for (std::size_t i = 0; i < after_draws_.size(); ++i) {
    Component* c = after_draws_[i].component;
    if (c->started_ && c->is_live()) c->after_draw();
  }
  if (drawer_) drawer_->finish_frame(*this);
  flush_removals();
  busy_last_ = busy_ || changes_ != changes_before || input_.held();
}

void Scene::step_frames(int64_t n) {
  for (int64_t i = 0; i < n; ++i) step_frame();
}

// Frees nothing; it only marks components dead and calls their removal hook while the objects
// still resolve. The dead flag prevents a second call when a child and its ancestor were both
// queued.
void Scene::destroy_now(GameObject& o) {
  // Children first, each with its components' removal call.
  std::vector<ObjectId> kids = o.children_;
  for (ObjectId c : kids)
    if (GameObject* co = get(c)) destroy_now(*co);
  for (auto& c : o.components_) {
    if (!c->dead_) {
      c->dead_ = true;
      c->on_removed();
    }
  }
  has_dead_tracked_ = true;
}

void Scene::flush_removals() {
  if (removals_.empty()) return;
  std::vector<ObjectId> batch;
  std::vector<ObjectId> freed;
  // Removal hooks may request further removals, so batches are taken until none are left.
  while (!removals_.empty()) {
    batch.clear();
    batch.swap(removals_);
    for (ObjectId id : batch) {
      GameObject* o = get(id);
      if (!o) continue;
      destroy_now(*o);
      freed.push_back(id);
    }
  }
  // The purge reads each component's flag, so it must come before the objects are freed.
  auto dead = [](const Tracked& t) { return t.component->dead_; };
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), dead), updates_.end());
  after_draws_.erase(std::remove_if(after_draws_.begin(), after_draws_.end(), dead), after_draws_.end());
  to_start_.erase(std::remove_if(to_start_.begin(), to_start_.end(), dead), to_start_.end());
  has_dead_tracked_ = false;
  for (ObjectId id : freed) {
    GameObject* o = get(id);
    if (!o) continue;
    // Detach from the parent, then free the subtree's slots.
    if (GameObject* p = get(o->parent_))
      p->children_.erase(std::remove(p->children_.begin(), p->children_.end(), id), p->children_.end());
    else
      roots_.erase(std::remove(roots_.begin(), roots_.end(), id), roots_.end());
    std::vector<ObjectId> stack{id};
    while (!stack.empty()) {
      ObjectId cur = stack.back();
      stack.pop_back();
      GameObject* g = get(cur);
      if (!g) continue;
      // Children are queued and the index entries removed before the reset below, which destroys
      // the data both steps read.
      for (ObjectId c : g->children_) stack.push_back(c);
      if (!g->template_) {
        index_remove(names_, g->name_, cur);
        index_remove(tags_, g->tag_, cur);
      }
      Slot& s = slots_[cur.index];
      s.object.reset();
      // Makes outstanding handles to this slot stale before it is offered for reuse.
      ++s.generation;
      free_slots_.push_back(cur.index);
      --live_objects_;
    }
  }
  mark_changed();
}

}  // namespace eng
