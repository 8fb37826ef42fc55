/*
 * Writes tightly packed RGB rows, top row first, as a PNG; it throws when the size is not
 * positive, the buffer is too short or writing fails.
 */
#include "frontend/Screenshot.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace frontend {

void WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        throw std::runtime_error(file + ": no picture to write");
    if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3))
        throw std::runtime_error(file + ": cannot write the screenshot");
}

}  // namespace frontend
