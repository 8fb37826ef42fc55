/*
 * Builds a GL program from a vertex and a fragment source and owns its id until destruction.
 * Compile or link failure leaves the constructor as a std::runtime_error carrying the program's
 * name and the driver's log. A GL context must be current for construction, lookup and
 * destruction.
 */
#include "frontend/GlProgram.h"

#include <stdexcept>
#include <vector>

#include "frontend/Gl.h"

namespace frontend {

namespace {
GLuint Compile(GLenum stage, const char* source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the log a terminated string even when the driver reports a
        // length of 0.
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(name + " shader: " + log.data());
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // GL only marks an attached shader for deletion, so the program keeps both stages until it is
    // deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetProgramInfoLog(_id, length, nullptr, log.data());
        throw std::runtime_error(name + " program: " + log.data());
    }
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

// Returns -1 for a name that is not an active uniform; glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

}  // namespace frontend
