/*
 * Turns sprite descriptions into atlas data and back, checking them on the way. An SVG's root tag
 * gives a sprite's size, and that size then bounds the border read from a sidecar. Entries holding
 * both are written as a JSON index, which is read back and becomes a SpriteAtlas. Malformed JSON
 * and values of the wrong shape end in an AtlasFileError that starts with the caller's `source`,
 * so a message can be traced to its file. The functions share no state.
 */
#include "engine/ui/prefab/SpriteAtlasFile.h"

#include "engine/assets/Sprite.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

namespace merrowin::engine::atlas {
namespace {

using nlohmann::json;

// The whitespace demanded before the name keeps "stroke-width" from matching "width". Only plain
// decimals with an optional px match: "64" and "64.5px" give 64 and 64.5, while "100%", "4em" or a
// negative number throws.
float Attribute(const std::string& root, const char* name, const std::string& source) {
    const std::regex pattern(std::string("\\s") + name +
                             "\\s*=\\s*[\"']\\s*([0-9]+(\\.[0-9]+)?)\\s*(px)?\\s*[\"']");
    std::smatch match;
    if (!std::regex_search(root, match, pattern))
        throw AtlasFileError(source + ": the <svg> element needs a " + name + " in pixels");
    return std::stof(match[1].str());
}

} // namespace

glm::vec2 ReadSvgSize(std::string_view svg, const std::string& source) {
    const auto start = svg.find("<svg");
    // A missing "<svg" passes npos on to `end`, so the one check below covers both a missing tag
    // and one that is never closed.
    const auto end = start == std::string_view::npos ? start : svg.find('>', start);
    if (end == std::string_view::npos) throw AtlasFileError(source + ": no <svg> element");
    const std::string root(svg.substr(start, end - start));
    const glm::vec2 size{Attribute(root, "width", source), Attribute(root, "height", source)};
    // The pattern in Attribute lets "0" through, so an empty area has to be caught here.
    if (size.x <= 0 || size.y <= 0) throw AtlasFileError(source + ": the sprite has no area");
    return size;
}

glm::vec4 ReadSliceSidecar(std::string_view text, const std::string& source, glm::vec2 spriteSize) {
    json sidecar;
    try {
        sidecar = json::parse(text);
    } catch (const json::parse_error& error) {
        throw AtlasFileError(source + ": not JSON: " + error.what());
    }
    // Order matters: on a non-const json, [] would insert a missing key, so contains goes first.
    // The size test rejects any key beside "border".
    if (!sidecar.is_object() || !sidecar.contains("border") || !sidecar["border"].is_object() ||
        sidecar.size() != 1)
        throw AtlasFileError(source +
                             ": a sidecar is {\"border\": {\"left\", \"bottom\", \"right\", \"top\"}}");
    glm::vec4 border{0, 0, 0, 0};
    // The order matches the components of the returned vec4 and of Entry::border. Sides that are
    // not given stay 0.
    const char* names[] = {"left", "bottom", "right", "top"};
    for (const auto& [key, value] : sidecar["border"].items()) {
        int index = -1;
        for (int i = 0; i < 4; ++i)
            if (key == names[i]) index = i;
        if (index < 0) throw AtlasFileError(source + ": unknown border side '" + key + "'");
        if (!value.is_number() || value.get<double>() < 0)
            throw AtlasFileError(source + ": border." + key + " is a number of pixels, 0 or more");
        border[index] = value.get<float>();
    }
    // Opposite sides may meet but not overlap: on a sprite 32 wide, left 16 with right 16 passes,
    // and left 16 with right 17 throws.
    if (border[0] + border[2] > spriteSize.x || border[1] + border[3] > spriteSize.y)
        throw AtlasFileError(source + ": the border is wider than the sprite");
    return border;
}

std::string WriteIndex(const std::vector<Entry>& entries) {
    // Starting from an explicit array makes an empty list come out as [], which ReadIndex accepts;
    // a default json would be null and be refused.
    json sprites = json::array();
    for (const Entry& entry : entries)
        sprites.push_back({{"name", entry.name},
                           {"image", entry.image},
                           {"size", {entry.size.x, entry.size.y}},
                           {"border", {entry.border[0], entry.border[1], entry.border[2], entry.border[3]}}});
    return json{{"sprites", sprites}}.dump(1) + "\n";
}

std::vector<Entry> ReadIndex(std::string_view text, const std::string& source) {
    json index;
    try {
        index = json::parse(text);
    } catch (const json::parse_error& error) {
        throw AtlasFileError(source + ": not JSON: " + error.what());
    }
    if (!index.is_object() || !index.contains("sprites") || !index["sprites"].is_array())
        throw AtlasFileError(source + ": an atlas index is {\"sprites\": [...]}");
    // True for an array of exactly `count` finite numbers, none below 0.
    const auto numbers = [](const json& value, std::size_t count) {
        if (!value.is_array() || value.size() != count) return false;
        for (const json& n : value)
            if (!n.is_number() || !std::isfinite(n.get<double>()) || n.get<double>() < 0) return false;
        return true;
    };
    std::vector<Entry> entries;
    for (const json& sprite : index["sprites"]) {
        // The tests run left to right, and each key is known to exist before [] reads it, which a
        // const json requires. "border" may be absent, but if present it must hold four numbers.
        // One bad entry rejects the whole index.
        const bool ok = sprite.is_object() && sprite.contains("name") && sprite["name"].is_string() &&
                        sprite.contains("image") && sprite["image"].is_string() && sprite.contains("size") &&
                        numbers(sprite["size"], 2) &&
                        (!sprite.contains("border") || numbers(sprite["border"], 4));
        if (!ok) throw AtlasFileError(source + ": bad sprite entry " + sprite.dump());
        Entry entry;
        entry.name = sprite["name"].get<std::string>();
        entry.image = sprite["image"].get<std::string>();
        entry.size = {sprite["size"][0].get<float>(), sprite["size"][1].get<float>()};
        // Without a border the entry keeps its default of four zeros.
        if (sprite.contains("border"))
            for (int i = 0; i < 4; ++i)
                entry.border[i] = sprite["border"][static_cast<std::size_t>(i)].get<float>();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view text, const std::string& source,
                                       const std::filesystem::path& folder) {
    std::vector<Sprite> sprites;
    // ReadIndex finishes before the first sprite is built, so a bad index throws without a partial
    // atlas. Index order is kept, and repeated names are passed on as they are.
    for (const Entry& entry : ReadIndex(text, source)) {
        Sprite sprite(entry.name, entry.size, glm::vec4(1, 1, 1, 1));
        sprite.SetImageFile(folder / entry.image);
        sprite.SetBorder(entry.border);
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteAtlas>(std::move(sprites));
}

} // namespace merrowin::engine::atlas
