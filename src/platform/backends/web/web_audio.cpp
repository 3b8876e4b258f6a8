#include "platform/backends/web/web_audio.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, wg_slow_audio_queue, (), {
  if (typeof AL === "undefined") return;
  AL.QUEUE_INTERVAL = 1000;
  AL.QUEUE_LOOKAHEAD = 1.5;  // seconds, longer than the interval, should a clip ever be queued
});
// clang-format on

// Emscripten's OpenAL keeps its contexts in AL.contexts, each with its Web Audio context. Chrome
// counts only touchend, pointerup, click and keydown as a gesture that may start sound, so those
// are listened for, once each until the sound runs.
// clang-format off
EM_JS(void, wg_resume_audio_on_gesture, (), {
  var events = ["touchstart", "touchend", "pointerup", "mousedown", "click", "keydown"];
  function contexts() {
    var out = [];
    if (typeof AL === "undefined" || !AL.contexts) return out;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx) out.push(c.audioCtx);
    }
    return out;
  }
  function resume() {
    var waiting = false;
    contexts().forEach(function(ac) {
      if (ac.state !== "running") {
        waiting = true;
        ac.resume();
      }
    });
    if (!waiting) events.forEach(function(e) { document.removeEventListener(e, resume, true); });
  }
  events.forEach(function(e) { document.addEventListener(e, resume, true); });
  // The sound contexts' states for the page's own checks (the glue's names are minified away).
  var page = window["wordgame"] = window["wordgame"] || {};
  page["audioStates"] = function() { return contexts().map(function(ac) { return ac.state; }); };
  // A page put away (another tab, the phone's home screen) falls silent, and sounds again when it
  // is back, if it was sounding before.
  var paused = [];
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") {
      paused = contexts().filter(function(ac) { return ac.state === "running"; });
      paused.forEach(function(ac) { ac.suspend(); });
    } else {
      paused.forEach(function(ac) { ac.resume(); });
      paused = [];
    }
  });
});
// clang-format on

namespace eng {

void prepare_web_audio() { wg_slow_audio_queue(); }

void resume_audio_on_first_gesture() { wg_resume_audio_on_gesture(); }

}  // namespace eng
