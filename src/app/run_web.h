#pragma once
// The game in a browser page: the canvas, the sound, the preference store in local storage and
// the page's console (window.wordgame). Runs frames only while the game is awake, as the window
// does, so an idle page asks the browser for nothing.
namespace app {

/// Builds the game and draws its first frame; the page then runs it from its own call-backs.
/// Returns 1 (and shows the page's message) when the browser offers no WebGL.
int run_web();

}  // namespace app
