#include "platform/render/gl_program.h"

#include <GLES2/gl2.h>

#include <string>

#include "platform/core/log.h"

namespace eng {

namespace {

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

uint32_t link_program(const char* vertex, const char* fragment,
                      std::initializer_list<std::pair<uint32_t, const char*>> attributes, Log& log,
                      const char* prefix) {
  GLuint vs = compile(GL_VERTEX_SHADER, prefix, vertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, prefix, fragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  for (const auto& [location, name] : attributes) glBindAttribLocation(program, location, name);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) log.line(link_failure(program, {vs, fs}));
  glDeleteShader(vs);
  glDeleteShader(fs);
  if (!ok) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace eng
