#pragma once
// PNG files of frames.
#include <string>
#include <vector>

namespace frontend {

// Writes tightly packed RGB rows (from the top) as a PNG; throws std::runtime_error naming the
// file when it cannot be written.
void WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgb);

}  // namespace frontend
