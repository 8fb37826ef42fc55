#pragma once
// A content or save-file problem: names the file, the JSON path inside it and what is wrong.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string jsonPath, const std::string& message)
        : std::runtime_error(Compose(file, jsonPath, message)),
          _file(std::move(file)),
          _path(std::move(jsonPath)),
          _message(message) {}

    const std::string& file() const { return _file; }
    const std::string& jsonPath() const { return _path; }
    const std::string& message() const { return _message; }

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& message) {
        std::string s = file;
        if (!path.empty()) s += ": " + path;
        return s + ": " + message;
    }
    std::string _file, _path, _message;
};

}  // namespace engine
