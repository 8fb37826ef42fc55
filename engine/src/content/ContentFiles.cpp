/*
 * Turns a file name given by an asset into a path inside one content folder, refusing names that
 * could leave the folder and files that do not exist.
 */
#include "ContentFiles.h"

#include "engine/ContentError.h"

namespace engine::detail {

namespace fs = std::filesystem;

fs::path RequireContentFile(const fs::path& contentDirectory, const std::string& folder, const std::string& relative,
                            const std::string& jsonPath) {
    const fs::path rel(relative);
    bool inside = !relative.empty() && rel.is_relative() && !rel.has_root_name();
    // Whole path parts are compared, so "a..b.png" passes, while "x/../y.png" is refused even
    // though it would end up inside.
    for (const auto& part : rel)
        if (part == "..") inside = false;
    if (!inside) throw ContentError("", jsonPath, "files must lie inside the content's " + folder + "/ folder: " + relative);
    fs::path file = contentDirectory / folder / rel;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw ContentError("", jsonPath, "no such file in " + folder + "/: " + relative);
    return file;
}

}  // namespace engine::detail
