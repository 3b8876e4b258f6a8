#pragma once
// Builds a GLSL ES program from its two sources with its attributes at fixed locations; a prefix
// (definitions that choose a variant of the sources) may come before both.
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace eng {

class Log;

/// A program asked to be compiled and linked, whose outcome is not asked yet: the GPU side (a
/// browser's GPU process) builds it while the caller goes on.
struct ProgramBuild {
  uint32_t program = 0, vertex = 0, fragment = 0;
};

/// Sends the sources and the link; nothing waits for the GPU side.
ProgramBuild start_program(const char* vertex, const char* fragment,
                           std::initializer_list<std::pair<uint32_t, const char*>> attributes,
                           const char* prefix = "");
/// Whether the GPU side has built `build`, asked without waiting where the context can tell
/// (KHR_parallel_shader_compile, see use_parallel_shader_compile); true where it cannot.
bool program_built(const ProgramBuild& build);
/// The linked program (waiting for it if need be), or 0 after a log line saying why it could not
/// be built. The shaders are released either way.
uint32_t finish_program(const ProgramBuild& build, Log& log);
/// Whether the current context offers KHR_parallel_shader_compile (it is off unless told).
void use_parallel_shader_compile(bool offered);

/// The linked program, or 0 after a log line saying why it could not be built.
uint32_t link_program(const char* vertex, const char* fragment,
                      std::initializer_list<std::pair<uint32_t, const char*>> attributes, Log& log,
                      const char* prefix = "");

}  // namespace eng
