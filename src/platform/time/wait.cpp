#include "platform/time/wait.h"

#include <cmath>

namespace eng {

int64_t wait_frames(float seconds) {
  // The small tolerance keeps 0.1 s at six frames although 0.1f * 60 is a hair above 6.
  double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - 1e-3);
  return frames < 1 ? 1 : static_cast<int64_t>(frames);
}

}  // namespace eng
