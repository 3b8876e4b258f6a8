// The game in a browser page (built with em++). Everything happens in the page's call-backs once
// main has drawn the first frame; the runtime stays alive after main returns.
#include "app/run_web.h"

int main() { return app::run_web(); }
