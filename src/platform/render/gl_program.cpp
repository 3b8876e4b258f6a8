#include "platform/render/gl_program.h"

#include <GLES2/gl2.h>

#include <string>

#include "platform/core/log.h"

namespace eng {

namespace {

// KHR_parallel_shader_compile's query: has the GPU side finished the program (without waiting).
constexpr GLenum kCompletionStatus = 0x91B1;
// Whether the current context offers that query (a page's WebGL that has the extension on).
bool g_parallel_compile = false;

// Compiles without asking how it went: a status query waits for the compiler (a round trip to
// the browser's GPU process), so the program's link status is asked once, after linking, and a
// shader's own status only when the link failed.
GLuint compile(GLenum type, const char* prefix, const char* src) {
  GLuint s = glCreateShader(type);
  const char* parts[] = {prefix, src};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  return s;
}

// Why a program did not link: the first shader that did not compile, else the link log.
std::string link_failure(GLuint program, std::initializer_list<GLuint> shaders) {
  char msg[1024] = {};
  for (GLuint s : shaders) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      glGetShaderInfoLog(s, sizeof msg, nullptr, msg);
      return std::string("render: shader did not compile: ") + msg;
    }
  }
  glGetProgramInfoLog(program, sizeof msg, nullptr, msg);
  return std::string("render: shader program did not link: ") + msg;
}

}  // namespace

ProgramBuild start_program(const char* vertex, const char* fragment,
                           std::initializer_list<std::pair<uint32_t, const char*>> attributes,
                           const char* prefix) {
  ProgramBuild b;
  b.vertex = compile(GL_VERTEX_SHADER, prefix, vertex);
  b.fragment = compile(GL_FRAGMENT_SHADER, prefix, fragment);
  b.program = glCreateProgram();
  glAttachShader(b.program, b.vertex);
  glAttachShader(b.program, b.fragment);
  for (const auto& [location, name] : attributes) glBindAttribLocation(b.program, location, name);
  glLinkProgram(b.program);
  return b;
}

bool program_built(const ProgramBuild& build) {
  if (!g_parallel_compile || !build.program) return true;
  GLint done = 0;
  glGetProgramiv(build.program, kCompletionStatus, &done);
  return done != 0;
}

uint32_t finish_program(const ProgramBuild& build, Log& log) {
  GLint ok = 0;
  glGetProgramiv(build.program, GL_LINK_STATUS, &ok);
  if (!ok) log.line(link_failure(build.program, {build.vertex, build.fragment}));
  glDeleteShader(build.vertex);
  glDeleteShader(build.fragment);
  if (!ok) {
    glDeleteProgram(build.program);
    return 0;
  }
  return build.program;
}

void use_parallel_shader_compile(bool offered) { g_parallel_compile = offered; }

uint32_t link_program(const char* vertex, const char* fragment,
                      std::initializer_list<std::pair<uint32_t, const char*>> attributes, Log& log,
                      const char* prefix) {
  return finish_program(start_program(vertex, fragment, attributes, prefix), log);
}

}  // namespace eng
