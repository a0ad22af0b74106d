#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine::prefab {

// The rect transform of a node as its source gives it (see content/ui/README.md).
struct PrefabRect {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 scale{1.0f, 1.0f};
    float rotation = 0; // degrees, counter-clockwise
};

// A component of a node: its kind ("image", "button", ...) and its checked fields, colours already
// turned into "#RRGGBBAA" and child paths left relative to the node.
struct PrefabComponent {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct PrefabNode {
    std::string name;
    std::string path; // from the prefab's root, "" for the root itself
    bool active = true;
    PrefabRect rect;
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;

    const PrefabComponent* Find(std::string_view type) const;
};

// What a prefab may refer to outside itself. Unset checks pass.
struct PrefabCatalog {
    // Whether a sprite of that name exists (in `atlas` when it is not empty).
    std::function<bool(std::string_view atlas, std::string_view sprite)> spriteExists;
    // The source of the prefab at an asset path, for a node that nests it ("prefab"); none when there
    // is no such prefab. Unset: no prefab can be nested (the asset tree holds them expanded).
    std::function<std::optional<std::string>(std::string_view assetPath)> prefabSource;
    // Palette colour names to "#RRGGBB" or "#RRGGBBAA"; a colour may name one instead of a value.
    std::map<std::string, std::string, std::less<>> palette;
};

// One problem, naming the file and the node ("Root/bottom/btnNext") it was found at.
struct PrefabProblem {
    std::string file;
    std::string node;
    std::string message;

    std::string Text() const;
};

class PrefabError : public std::runtime_error {
public:
    explicit PrefabError(std::vector<PrefabProblem> problems);
    const std::vector<PrefabProblem>& Problems() const { return mProblems; }

private:
    std::vector<PrefabProblem> mProblems;
};

struct ParsedPrefab {
    PrefabNode root;
    std::vector<PrefabProblem> problems; // empty when the source is sound
};

// Parses and checks a prefab source. `file` names it in problems; `rootName` is the root node's name
// (the prefab's file name without extension, as the asset layer names the template). Collects every
// problem rather than stopping at the first.
ParsedPrefab ParsePrefab(std::string_view text, const std::string& file, const std::string& rootName,
                         const PrefabCatalog& catalog = {});
// The same, throwing PrefabError when there is any problem.
PrefabNode LoadPrefab(std::string_view text, const std::string& file, const std::string& rootName,
                      const PrefabCatalog& catalog = {});

// The place of a child alignment name ("upperLeft" 0 ... "lowerRight" 8, row by row); -1 for others.
int ChildAlignmentIndex(std::string_view name);

// The component kinds a prefab may use, in order.
std::vector<std::string> ComponentTypes();

// "#RRGGBB" or "#RRGGBBAA" to channels in [0, 1]; false for anything else.
bool ParseHexColor(std::string_view text, float rgba[4]);

} // namespace merrowin::engine::prefab

namespace merrowin::engine::prefab {

// The source form of a checked tree (colours as "#RRGGBBAA", nested prefabs expanded), which
// ParsePrefab reads back to the same tree: what the build writes into the asset tree. The root carries
// no name (its file's).
nlohmann::json ToJson(const PrefabNode& node);

// The catalog of a content folder laid out as content/ui is: the sprites of art/<atlas>/<sprite>.svg,
// the prefab sources ("Assets/Game/GameRes/Prefabs/X.prefab" is Prefabs/X.prefab there) and the
// palette of palette.json ({"name": "#RRGGBB", ...}). Throws std::runtime_error for a
// palette that is not such an object.
PrefabCatalog ReadContentCatalog(const std::filesystem::path& uiFolder);

} // namespace merrowin::engine::prefab
