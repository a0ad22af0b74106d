#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class SpriteAtlas;

// The sprite atlases of the asset tree. The build rasterises content/ui/art/<atlas>/<sprite>.svg to
// "Atlas/<atlas>/<sprite>.png" and writes the index "Atlas/<atlas>.spriteatlas" beside it: JSON
// {"sprites": [{"name", "image" (relative to the index's folder), "size": [w, h],
// "border": [left, bottom, right, top]}]}. A nine-sliced sprite's border comes from the sidecar
// <sprite>.json next to its SVG: {"border": {"left", "bottom", "right", "top"}} in the SVG's pixels.
namespace atlas {

class AtlasFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Entry {
    std::string name;
    std::string image;
    glm::vec2 size{0, 0};
    glm::vec4 border{0, 0, 0, 0}; // left, bottom, right, top
};

// The width and height attributes of an SVG's root element, in pixels. Throws AtlasFileError.
glm::vec2 ReadSvgSize(std::string_view svg, const std::string& source);
// A nine-slice sidecar. Throws AtlasFileError for a bad file or a border wider than the sprite.
glm::vec4 ReadSliceSidecar(std::string_view text, const std::string& source, glm::vec2 spriteSize);

std::string WriteIndex(const std::vector<Entry>& entries);
// Throws AtlasFileError naming `source`.
std::vector<Entry> ReadIndex(std::string_view text, const std::string& source);
// The atlas of an index file: white sprites showing their images, which are found in `folder`.
std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view text, const std::string& source,
                                       const std::filesystem::path& folder);

} // namespace atlas
} // namespace merrowin::engine
