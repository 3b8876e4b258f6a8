#pragma once
// Builds a GLSL ES program from its two sources with its attributes at fixed locations; a prefix
// (definitions that choose a variant of the sources) may come before both.
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace eng {

class Log;

/// The linked program, or 0 after a log line saying why it could not be built.
uint32_t link_program(const char* vertex, const char* fragment,
                      std::initializer_list<std::pair<uint32_t, const char*>> attributes, Log& log,
                      const char* prefix = "");

}  // namespace eng
