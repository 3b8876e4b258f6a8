#pragma once
// The game in a browser page: the canvas, the sound, the preference store in local storage and
// the page's console (window.wordgame). Runs frames only while the game is awake, as the window
// does, so an idle page asks the browser for nothing.
namespace app {

/// Starts the game: the font now, the game and its first frame in the page's next tasks (so no
/// one task holds the page long); the page then runs it from its own call-backs. Without WebGL
/// the page shows its message instead of a first frame.
int run_web();

}  // namespace app
