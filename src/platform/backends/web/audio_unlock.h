#pragma once
// Browsers start Web Audio suspended until the player touches the page. After the sound device
// is open, the first touch, click or key press resumes it (and every later one until it runs,
// in case a browser refused one). Without Web Audio this does nothing: the game plays silently.
namespace eng {

void resume_audio_on_first_gesture();

}  // namespace eng
