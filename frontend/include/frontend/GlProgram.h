#pragma once
// A linked OpenGL shader program.
#include <string>

namespace frontend {

class GlProgram {
public:
    GlProgram() = default;
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return _id; }
    int Uniform(const char* name) const;

private:
    unsigned _id = 0;
};

}  // namespace frontend
