#include "platform/backends/web/web_audio.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(void, wg_slow_audio_queue, (), {
  // The sound contexts' states for the page's own checks (the glue's names are minified away):
  // none until the device opens.
  var page = window["wordgame"] = window["wordgame"] || {};
  page["audioStates"] = function() {
    var out = [];
    if (typeof AL === "undefined" || !AL.contexts) return out;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx) out.push(c.audioCtx.state);
    }
    return out;
  };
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

namespace {

// The one call waiting for the player's first gesture.
struct FirstGesture {
  void (*call)(void*) = nullptr;
  void* user = nullptr;
};
FirstGesture g_first_gesture;

void first_gesture_task(void*) {
  const FirstGesture due = g_first_gesture;
  g_first_gesture = {};
  if (due.call) due.call(due.user);
}

template <typename Event>
EM_BOOL on_gesture(int, const Event*, void*) {
  emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  // A task of its own: the press itself is answered first.
  if (g_first_gesture.call) emscripten_set_timeout(first_gesture_task, 0, nullptr);
  return EM_FALSE;  // the page's own handling of the event goes on
}

}  // namespace

void prepare_web_audio() { wg_slow_audio_queue(); }

void on_first_gesture(void (*call)(void*), void* user) {
  g_first_gesture = {call, user};
  emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, on_gesture<EmscriptenMouseEvent>);
  emscripten_set_touchstart_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, on_gesture<EmscriptenTouchEvent>);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, on_gesture<EmscriptenKeyboardEvent>);
}

void resume_audio_on_first_gesture() { wg_resume_audio_on_gesture(); }

}  // namespace eng
