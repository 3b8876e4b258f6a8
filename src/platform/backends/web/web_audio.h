#pragma once
// What the browser's OpenAL (Emscripten's, over Web Audio) needs beyond the desktop device.
// Without Web Audio both do nothing: the game plays silently.
namespace eng {

/// Before the device opens: OpenAL's queue refresh runs once a second instead of 40 times. Every
/// clip of the game is one whole buffer, handed to Web Audio in full when it starts (and looped
/// there natively), so the refresh only notes which sounds have ended; an idle page stays quiet.
void prepare_web_audio();
/// Calls `call(user)` once, in a task of its own just after the player's first press, touch or
/// key on the page. The sound device is opened then: a page may not start sound before a
/// gesture anyway, and making the browser's audio takes it tens of milliseconds that the load
/// need not pay.
void on_first_gesture(void (*call)(void*), void* user);
/// After the device opens: browsers start Web Audio suspended until the player touches the page,
/// so the first touch, click or key press resumes it (and every later one until it runs, in case
/// a browser refused one). A hidden page is silent until it shows again.
void resume_audio_on_first_gesture();

}  // namespace eng
