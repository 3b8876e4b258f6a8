#pragma once
// A scene with its collaborators, for engine tests.
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene.h"

struct TestScene {
  eng::Log log;
  eng::MemoryPrefs prefs;
  eng::Random random{1};
  eng::Scene scene{log, prefs, random};
};

/// Records what happened, in order, as short strings.
struct Trace {
  std::vector<std::string> events;
  void add(std::string e) { events.push_back(std::move(e)); }
};
