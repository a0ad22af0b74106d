/*
 * Turns the JSON source of a UI prefab into a tree of PrefabNode and gathers its mistakes in a
 * list, so that one run can report many. ParsePrefab hands the JSON to a Parser, which walks the
 * nodes recursively, checks components against the table in Schemas() and reads nested prefabs
 * through the catalog with a parser of their own. References between nodes are noted on the way
 * and looked up once the tree is whole, so Node runs before CheckPaths and TakeProblems comes
 * last. LoadPrefab throws if the list is not empty, ToJson writes a tree back, and
 * ReadContentCatalog builds a catalog from a folder.
 */
#include "engine/ui/prefab/PrefabSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace merrowin::engine::prefab {
namespace {

using nlohmann::json;

// ChildPath: a node under the one holding the component; NodePath: a node of the prefab from its root.
enum class Kind {
    Number,
    // Both ends count: 0 and 1 pass, 1.01 does not.
    Unit,
    // Zero is refused as well as negative numbers.
    Positive,
    // Goes by how the JSON is written: 3 passes, 3.0 is a floating-point number and does not.
    Int,
    Bool,
    String,
    // Takes a palette name or a hex text; the tree holds the hex text with alpha in both cases.
    Color,
    Vec2,
    Padding,
    Sprite,
    ChildPath,
    NodePath,
    Enum
};

// One field a component accepts. `choices` is read for Kind::Enum alone and stays empty for the
// other kinds.
struct Field {
    const char* name;
    Kind kind;
    std::vector<const char*> choices = {};
};

// `type` is the text matched against a component's "type" key. An empty field list, as for "mask",
// means the component takes no field besides "type".
struct Schema {
    const char* type;
    std::vector<Field> fields;
};

// The order is a contract: ChildAlignmentIndex returns the position in this list, row by row from
// the top, three to a row. The list must stand above LAYOUT_FIELDS, which copies it, because
// globals of one file are initialised from top to bottom.
const std::vector<const char*> ALIGNMENTS = {"upperLeft",  "upperCenter",  "upperRight",
                                             "middleLeft", "middleCenter", "middleRight",
                                             "lowerLeft",  "lowerCenter",  "lowerRight"};
const std::vector<const char*> FITS = {"unconstrained", "minSize", "preferredSize"};

const std::vector<Field> LAYOUT_FIELDS = {
    {"padding", Kind::Padding},
    {"spacing", Kind::Number},
    {"childAlignment", Kind::Enum, ALIGNMENTS},
    {"controlChildWidth", Kind::Bool},
    {"controlChildHeight", Kind::Bool},
    {"expandChildWidth", Kind::Bool},
    {"expandChildHeight", Kind::Bool},
    {"reverse", Kind::Bool},
};

// Shared by button, toggle, slider and inputField, so a field added here becomes legal on the four
// of them.
const std::vector<Field> SELECTABLE_FIELDS = {
    {"interactable", Kind::Bool}, {"target", Kind::ChildPath},   {"pressScale", Kind::Positive},
    {"normalColor", Kind::Color}, {"pressedColor", Kind::Color}, {"disabledColor", Kind::Color},
};

// Shared by scrollView and virtualList, which adds its own fields on top.
const std::vector<Field> SCROLL_FIELDS = {
    {"horizontal", Kind::Bool},
    {"vertical", Kind::Bool},
    {"viewport", Kind::ChildPath},
    {"content", Kind::ChildPath},
    {"movementType", Kind::Enum, {"elastic", "clamped", "unrestricted"}},
    {"inertia", Kind::Bool},
    {"decelerationRate", Kind::Unit},
    {"elasticity", Kind::Number},
};

// Takes `fields` by value, so the shared list passed in stays as it is and the extended copy is
// returned.
std::vector<Field> With(std::vector<Field> fields, const std::vector<Field>& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Every component kind with the fields it takes. A field not listed is an error: a misspelt field
// would otherwise be dropped without a word.
const std::vector<Schema>& Schemas() {
    // Built on the first call and kept for the life of the program, which is why FindSchema may
    // hand out pointers into it. A new component needs its entry here before a prefab can name it;
    // the order shows in ComponentTypes and in the unknown-component message.
    static const std::vector<Schema> schemas = {
        {"image",
         {{"sprite", Kind::Sprite},
          {"atlas", Kind::String},
          {"color", Kind::Color},
          {"imageType", Kind::Enum, {"simple", "sliced", "filled"}},
          {"fillMethod", Kind::Enum, {"horizontal", "vertical", "radial"}},
          {"fillOrigin", Kind::Int},
          {"fillClockwise", Kind::Bool},
          {"fillAmount", Kind::Unit},
          {"preserveAspect", Kind::Bool},
          {"raycastTarget", Kind::Bool}}},
        {"text",
         {{"text", Kind::String},
          {"key", Kind::String},
          {"fontSize", Kind::Positive},
          {"color", Kind::Color},
          {"align", Kind::Enum, {"left", "center", "right"}},
          {"vAlign", Kind::Enum, {"top", "middle", "bottom"}},
          {"wrap", Kind::Bool},
          {"bestFit", Kind::Vec2},
          {"lineSpacing", Kind::Positive},
          {"outlineColor", Kind::Color},
          {"outlineDistance", Kind::Vec2},
          {"shadowColor", Kind::Color},
          {"shadowDistance", Kind::Vec2},
          {"plainText", Kind::Bool},
          {"raycastTarget", Kind::Bool}}},
        {"button", SELECTABLE_FIELDS},
        {"toggle", With(SELECTABLE_FIELDS,
                        {{"isOn", Kind::Bool}, {"graphic", Kind::ChildPath}, {"group", Kind::NodePath}})},
        {"toggleGroup", {{"allowSwitchOff", Kind::Bool}}},
        {"slider",
         With(SELECTABLE_FIELDS,
              {{"value", Kind::Number},
               {"min", Kind::Number},
               {"max", Kind::Number},
               {"wholeNumbers", Kind::Bool},
               {"direction", Kind::Enum, {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"}},
               {"fill", Kind::ChildPath},
               {"handle", Kind::ChildPath}})},
        {"scrollView", SCROLL_FIELDS},
        {"virtualList", With(SCROLL_FIELDS, {{"itemPadding", Kind::Number}, {"snap", Kind::Bool}})},
        {"inputField",
         With(SELECTABLE_FIELDS,
              {{"text", Kind::ChildPath}, {"placeholder", Kind::ChildPath}, {"maxLength", Kind::Int}})},
        {"canvasGroup",
         {{"alpha", Kind::Unit},
          {"blocksRaycasts", Kind::Bool},
          {"interactable", Kind::Bool},
          {"ignoreParentGroups", Kind::Bool}}},
        {"mask", {}},
        {"particleSystem",
         {{"duration", Kind::Positive},
          {"loop", Kind::Bool},
          {"playOnAwake", Kind::Bool},
          {"startLifetime", Kind::Positive}}},
        {"canvas",
         {{"overrideSorting", Kind::Bool}, {"sortingOrder", Kind::Int}, {"sortingLayer", Kind::String}}},
        {"horizontalLayout", LAYOUT_FIELDS},
        {"verticalLayout", LAYOUT_FIELDS},
        {"gridLayout",
         {{"padding", Kind::Padding},
          {"cellSize", Kind::Vec2},
          {"spacing", Kind::Vec2},
          {"childAlignment", Kind::Enum, ALIGNMENTS},
          {"startCorner", Kind::Enum, {"upperLeft", "upperRight", "lowerLeft", "lowerRight"}},
          {"startAxis", Kind::Enum, {"horizontal", "vertical"}},
          {"constraint", Kind::Enum, {"flexible", "columns", "rows"}},
          {"constraintCount", Kind::Int}}},
        {"contentSizeFitter", {{"horizontal", Kind::Enum, FITS}, {"vertical", Kind::Enum, FITS}}},
        {"layoutElement",
         {{"ignoreLayout", Kind::Bool},
          {"minSize", Kind::Vec2},
          {"preferredSize", Kind::Vec2},
          {"flexibleSize", Kind::Vec2}}},
        {"safeArea",
         {{"left", Kind::Bool}, {"bottom", Kind::Bool}, {"right", Kind::Bool}, {"top", Kind::Bool}}},
    };
    return schemas;
}

// Matches the whole name, case included: "Image" finds nothing. Null means an unknown type, which
// Components turns into a problem.
const Schema* FindSchema(std::string_view type) {
    for (const Schema& schema : Schemas())
        if (type == schema.type) return &schema;
    return nullptr;
}

// Anchor presets: (min, max).
const std::map<std::string, std::pair<glm::vec2, glm::vec2>, std::less<>>& AnchorPresets() {
    // x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Equal
    // min and max pin the rect to a point; where they differ it spans that axis, so "topStretch"
    // with (0, 1) and (1, 1) covers the full width along the top edge.
    static const std::map<std::string, std::pair<glm::vec2, glm::vec2>, std::less<>> presets = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"topLeft", {{0, 1}, {0, 1}}},
        {"topRight", {{1, 1}, {1, 1}}},
        {"bottomLeft", {{0, 0}, {0, 0}}},
        {"bottomRight", {{1, 0}, {1, 0}}},
        {"topStretch", {{0, 1}, {1, 1}}},
        {"bottomStretch", {{0, 0}, {1, 0}}},
        {"middleStretch", {{0, 0.5f}, {1, 0.5f}}},
        {"leftStretch", {{0, 0}, {0, 1}}},
        {"rightStretch", {{1, 0}, {1, 1}}},
        {"centerStretch", {{0.5f, 0}, {0.5f, 1}}},
    };
    return presets;
}

// A reference waiting to be looked up. It holds paths rather than pointers, since nodes are moved
// into their parents' child lists while the tree grows and a pointer taken earlier would dangle.
struct PathCheck {
    std::string node;      // path of the node that holds the component
    std::string component; // its type
    std::string field;
    std::string target; // relative to the node, or to the root
    bool fromRoot = false;
};

class Parser {
public:
    // Keeps references to its three arguments, so they must outlive the parser. `nesting` is
    // shared with the parsers of nested prefabs and is how a cycle is noticed.
    Parser(const std::string& file, const PrefabCatalog& catalog, std::vector<std::string>& nesting)
        : mFile(file), mCatalog(catalog), mNesting(nesting) {}

    // Fills `node` from its JSON. The caller has already set the node's name and path, since
    // children and path checks build on them. `label` is the root name followed by the path and
    // serves for messages. A bad key is reported and the walk goes on with the next one.
    void Node(const json& source, PrefabNode& node, const std::string& label) {
        if (!source.is_object()) return Problem(label, "a node is a JSON object");
        // A nested prefab first: what the node says itself goes on top of it.
        if (source.contains("prefab")) Nested(source["prefab"], node, label);
        // nlohmann's json keeps object keys sorted, so "active" and "children" come up before
        // "prefab" whatever the order in the source. Were the nested prefab read inside this loop,
        // it would overwrite what those keys had just set.
        for (const auto& [key, value] : source.items()) {
            // Already handled above; the empty branch keeps the key from being reported as
            // unknown.
            if (key == "prefab") {
            } else if (key == "name") {
                // An empty path marks a root. The name of the outermost root is compared in
                // ParsePrefab, and that of a nested root gives way to the name of the node that
                // holds it.
                if (!node.path.empty() && !value.is_string()) Problem(label, "'name' is a string");
            } else if (key == "active") {
                if (value.is_boolean())
                    node.active = value.get<bool>();
                else
                    Problem(label, "'active' is true or false");
            } else if (key == "rect") {
                Rect(value, node.rect, label);
            } else if (key == "components") {
                Components(value, node, label);
            } else if (key == "children") {
                Children(value, node, label);
            } else {
                Problem(label, "unknown key '" + key +
                                   "' (a node has name, active, prefab, rect, components, children)");
            }
        }
    }

    // Runs after Node has returned for the root, because a reference may point at a node that is
    // read later than the component holding it. Paths are relative to `root`, so a nested prefab
    // is checked by its own parser before Reroot changes its paths.
    void CheckPaths(const PrefabNode& root) {
        for (const PathCheck& check : mPathChecks) {
            const PrefabNode* from = check.fromRoot ? &root : Resolve(root, check.node);
            // An empty target resolves to the start node itself, so a NodePath of "" stands for
            // the prefab's root. Check refuses an empty ChildPath beforehand.
            if (from && !Resolve(*from, check.target))
                Problem(Label(root.name, check.node),
                        check.component + "." + check.field + ": no node '" + check.target + "' " +
                            (check.fromRoot ? "in the prefab" : "under this node"));
        }
    }

    // Moves the list out, so it is called once, after the last step that can add a problem.
    std::vector<PrefabProblem> TakeProblems() { return std::move(mProblems); }

private:
    // The tree of another prefab becomes this node's: its rect, components and children.
    void Nested(const json& value, PrefabNode& node, const std::string& label) {
        if (!value.is_string() || value.get<std::string>().empty())
            return Problem(label, "'prefab' is the asset path of a prefab");
        const std::string path = value.get<std::string>();
        // The list holds the chain of prefabs now open, not those read before, so two siblings may
        // use the same prefab. The outermost file is not in it: if A holds A, the inner A is
        // opened once and the cycle is found when that one asks for A again.
        if (std::find(mNesting.begin(), mNesting.end(), path) != mNesting.end())
            return Problem(label, "prefab '" + path + "' contains itself");
        // A catalog without prefabSource makes any nested prefab a problem, unlike a missing
        // spriteExists, which just skips the sprite check.
        const std::optional<std::string> text =
            mCatalog.prefabSource ? mCatalog.prefabSource(path) : std::nullopt;
        if (!text) return Problem(label, "no prefab '" + path + "'");
        json source;
        try {
            source = json::parse(*text, nullptr, true, /*ignore_comments=*/true);
        } catch (const json::parse_error& error) {
            return Problem(label, "prefab '" + path + "' is not JSON: " + error.what());
        }
        // Parsed into a separate node with an empty path, as if it were a prefab by itself. If it
        // has a problem, `node` is left untouched.
        PrefabNode nested;
        nested.name = node.name;
        // Pushed just for the time the nested parser runs and popped after it, so that the list
        // stays the chain from the outermost nested prefab to the current one.
        mNesting.push_back(path);
        Parser parser(path, mCatalog, mNesting);
        parser.Node(source, nested, node.name);
        parser.CheckPaths(nested);
        mNesting.pop_back();
        // The nested prefab's problems are folded into one: the first is quoted with its own file
        // and node, under the label of the node that uses it.
        const auto problems = parser.TakeProblems();
        if (!problems.empty())
            return Problem(label, "prefab '" + path + "' has a problem: " + problems.front().Text());
        node.rect = nested.rect;
        node.active = nested.active;
        node.components = std::move(nested.components);
        node.children = std::move(nested.children);
        // The children's paths still start at the nested root. For a holder at "Panel/Card", the
        // child "Icon" goes from "Icon" to "Panel/Card/Icon".
        for (PrefabNode& child : node.children)
            Reroot(child, node.path);
    }

    // Sets the node's path before going down, since the children build theirs from it. A holder
    // with an empty path is the root, whose children's paths are their bare names.
    static void Reroot(PrefabNode& node, const std::string& parentPath) {
        node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        for (PrefabNode& child : node.children)
            Reroot(child, node.path);
    }

    static std::string Label(const std::string& rootName, const std::string& path) {
        return path.empty() ? rootName : rootName + "/" + path;
    }

    // Follows a '/'-separated path of child names, and returns null at the first name that has no
    // match. For "Body/Fill" it finds "Body" among the children, cuts the path to "Fill", finds
    // that under "Body" and stops with an empty path. Sibling names are unique, so the first match
    // is the one meant.
    static const PrefabNode* Resolve(const PrefabNode& from, std::string_view path) {
        const PrefabNode* at = &from;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            const auto it = std::find_if(at->children.begin(), at->children.end(),
                                         [&](const PrefabNode& child) { return child.name == name; });
            if (it == at->children.end()) return nullptr;
            at = &*it;
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return at;
    }

    void Problem(const std::string& node, std::string message) {
        mProblems.push_back({mFile, node, std::move(message)});
    }

    // Writes `out` only on success, so a caller's earlier value survives a bad pair.
    bool Vec2(const json& value, glm::vec2& out) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            return false;
        const float x = value[0].get<float>(), y = value[1].get<float>();
        // A number such as 1e300 is valid JSON and fits a double but not a float, so the range is
        // tested after the conversion.
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        out = {x, y};
        return true;
    }

    // Changes just the parts of `rect` that the source names; the rest keeps what is there, which
    // may come from a nested prefab. A node can thus move a nested prefab with "pos" alone and
    // keep its size.
    void Rect(const json& source, PrefabRect& rect, const std::string& label) {
        if (!source.is_object()) return Problem(label, "'rect' is a JSON object");
        // A missing key is no problem and leaves `out` alone.
        const auto vec = [&](const char* key, glm::vec2& out) {
            if (source.contains(key) && !Vec2(source[key], out))
                Problem(label, std::string("rect.") + key + " is a pair of numbers [x, y]");
        };
        for (const auto& [key, value] : source.items()) {
            static const std::set<std::string, std::less<>> known = {
                "anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "scale", "rotation"};
            // The keys are read one by one by name below, so without this pass a misspelt one
            // would go unnoticed. A key added below must be added to the set too.
            if (!known.contains(key))
                Problem(label,
                        "unknown key 'rect." + key +
                            "' (a rect has anchor, anchorMin, anchorMax, pivot, pos, size, scale, rotation)");
        }
        if (source.contains("anchor")) {
            const json& anchor = source["anchor"];
            const auto preset =
                anchor.is_string() ? AnchorPresets().find(anchor.get<std::string>()) : AnchorPresets().end();
            // A value that is not a string lands here too, together with an unknown name. The
            // names are listed in alphabetical order, as the map keeps them.
            if (preset == AnchorPresets().end()) {
                std::string names;
                for (const auto& [name, value] : AnchorPresets())
                    names += (names.empty() ? "" : ", ") + name;
                Problem(label, "bad anchor " + anchor.dump() + " (one of " + names + ")");
            } else {
                rect.anchorMin = preset->second.first;
                rect.anchorMax = preset->second.second;
            }
            if (source.contains("anchorMin") || source.contains("anchorMax"))
                Problem(label, "bad anchor: give either rect.anchor or rect.anchorMin and rect.anchorMax");
        }
        vec("anchorMin", rect.anchorMin);
        vec("anchorMax", rect.anchorMax);
        vec("pivot", rect.pivot);
        vec("pos", rect.anchoredPosition);
        vec("size", rect.sizeDelta);
        vec("scale", rect.scale);
        if (source.contains("rotation")) {
            if (source["rotation"].is_number())
                rect.rotation = source["rotation"].get<float>();
            else
                Problem(label, "rect.rotation is a number of degrees");
        }
        // The range is checked on the finished rect, not on the keys given, since min and max may
        // come from different places. If a nested prefab sets anchorMax to (0.5, 0.5) and this
        // node sets anchorMin to [0.8, 0], each is in range but 0.8 > 0.5 is reported.
        const auto inUnit = [](glm::vec2 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; };
        if (!inUnit(rect.anchorMin) || !inUnit(rect.anchorMax))
            Problem(label, "bad anchor: anchorMin and anchorMax lie in [0, 1] on both axes");
        else if (rect.anchorMin.x > rect.anchorMax.x || rect.anchorMin.y > rect.anchorMax.y)
            Problem(label, "bad anchor: anchorMin is above anchorMax");
    }

    // Adds the listed components after those a nested prefab brought along. A bad entry is
    // reported and skipped, so the following ones are still checked.
    void Components(const json& source, PrefabNode& node, const std::string& label) {
        if (!source.is_array()) return Problem(label, "'components' is a list");
        // Starts with the types of the nested prefab, so a node can add a component to it but
        // cannot restate one: a second "image" is reported as appearing twice.
        std::set<std::string, std::less<>> seen;
        for (const PrefabComponent& nested : node.components)
            seen.insert(nested.type);
        for (const json& entry : source) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Problem(label, "a component is an object with a \"type\"");
                continue;
            }
            const std::string type = entry["type"].get<std::string>();
            const Schema* schema = FindSchema(type);
            if (!schema) {
                std::string names;
                for (const Schema& s : Schemas())
                    names += (names.empty() ? "" : ", ") + std::string(s.type);
                Problem(label, "unknown component '" + type + "' (one of " + names + ")");
                continue;
            }
            if (!seen.insert(type).second) {
                Problem(label, "component '" + type + "' appears twice");
                continue;
            }
            // Begins without fields and receives those that pass Check. The type is kept in its
            // own member, not among the fields; ToJson puts the two together again.
            PrefabComponent component{type, json::object()};
            for (const auto& item : entry.items()) {
                const std::string& key = item.key();
                const json& value = item.value();
                if (key == "type") continue;
                const auto field = std::find_if(schema->fields.begin(), schema->fields.end(),
                                                [&](const Field& f) { return key == f.name; });
                if (field == schema->fields.end()) {
                    std::string names;
                    for (const Field& f : schema->fields)
                        names += (names.empty() ? "" : ", ") + std::string(f.name);
                    Problem(label, type + ": unknown field '" + key + "'" +
                                       (names.empty() ? " (it takes none)" : " (it takes " + names + ")"));
                    continue;
                }
                // A refused value is left out while the remaining fields are still read, so one
                // bad field does not hide the next.
                if (auto checked = Check(*field, value, type, node, label)) component.fields[key] = *checked;
            }
            // Done after the loop because it needs "sprite" and "atlas" together. Without an atlas
            // the lookup gets an empty name, which the catalog of ReadContentCatalog takes as any
            // atlas.
            if (component.fields.contains("sprite") && mCatalog.spriteExists) {
                const std::string sprite = component.fields["sprite"].get<std::string>();
                const std::string atlas = component.fields.value("atlas", std::string());
                if (!mCatalog.spriteExists(atlas, sprite))
                    Problem(label, type + ": missing sprite '" + sprite + "'" +
                                       (atlas.empty() ? std::string() : " in atlas '" + atlas + "'"));
            }
            if (type == "text" && component.fields.contains("text") && component.fields.contains("key"))
                Problem(label, "text: give either a literal 'text' or an I18N 'key', not both");
            // Added even when some of its fields were reported, so a tree that comes with problems
            // may hold incomplete components.
            node.components.push_back(std::move(component));
        }
    }

    // Returns the value to store, or nothing after reporting a problem. Apart from colours the
    // value is stored as written. References are checked here for their form and queued for
    // CheckPaths.
    std::optional<json> Check(const Field& field, const json& value, const std::string& type,
                              const PrefabNode& node, const std::string& label) {
        const auto bad = [&](const std::string& what) -> std::optional<json> {
            Problem(label, type + "." + field.name + " is " + what + ", not " + value.dump());
            return std::nullopt;
        };
        switch (field.kind) {
        case Kind::Number:
            if (!value.is_number()) return bad("a number");
            return value;
        case Kind::Unit:
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
                return bad("a number from 0 to 1");
            return value;
        case Kind::Positive:
            if (!value.is_number() || value.get<double>() <= 0) return bad("a number above 0");
            return value;
        case Kind::Int:
            if (!value.is_number_integer()) return bad("a whole number");
            return value;
        case Kind::Bool:
            if (!value.is_boolean()) return bad("true or false");
            return value;
        case Kind::String:
            if (!value.is_string()) return bad("a string");
            return value;
        case Kind::Sprite:
            if (!value.is_string() || value.get<std::string>().empty()) return bad("a sprite name");
            return value;
        case Kind::Color: {
            float rgba[4];
            std::string text = value.is_string() ? value.get<std::string>() : std::string();
            // The palette is searched before the text is read as hex, and its entry must itself be
            // a hex colour: a palette name that leads to another name is refused.
            if (const auto named = mCatalog.palette.find(text); named != mCatalog.palette.end())
                text = named->second;
            if (!ParseHexColor(text, rgba)) return bad("\"#RRGGBB\", \"#RRGGBBAA\" or a palette colour");
            // Brings colours to one form with alpha: "#102030" is stored as "#102030ff". A text
            // with alpha has 9 characters and stays as it is.
            if (text.size() == 7) text += "ff";
            return json(text);
        }
        case Kind::Vec2: {
            glm::vec2 v;
            if (!Vec2(value, v)) return bad("a pair of numbers");
            return value;
        }
        case Kind::Padding: {
            const bool ok =
                value.is_array() && value.size() == 4 &&
                std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
            if (!ok) return bad("four numbers [left, right, top, bottom]");
            return value;
        }
        case Kind::ChildPath:
            if (!value.is_string() || value.get<std::string>().empty()) return bad("a child path");
            // Looked up below the node that holds the component, so a slider at "Row/Volume" with
            // the fill "Bar/Fill" refers to "Row/Volume/Bar/Fill".
            mPathChecks.push_back({node.path, type, field.name, value.get<std::string>(), false});
            return value;
        case Kind::NodePath:
            if (!value.is_string()) return bad("a node path from the prefab's root");
            mPathChecks.push_back({node.path, type, field.name, value.get<std::string>(), true});
            return value;
        case Kind::Enum: {
            const bool ok = value.is_string() &&
                            std::any_of(field.choices.begin(), field.choices.end(), [&](const char* choice) {
                                return value.get<std::string>() == choice;
                            });
            if (!ok) {
                std::string names;
                for (const char* choice : field.choices)
                    names += (names.empty() ? "" : ", ") + std::string(choice);
                return bad("one of " + names);
            }
            return value;
        }
        }
        // Reached for no listed kind, since each case above returns.
        return std::nullopt;
    }

    // Appends the children in source order, after those of a nested prefab. A refused child is
    // dropped with its whole subtree, whose own problems are then not reported, and a reference to
    // it shows up as a missing node as well.
    void Children(const json& source, PrefabNode& node, const std::string& label) {
        if (!source.is_array()) return Problem(label, "'children' is a list");
        // Holds the names of the nested prefab's children too, so a node can add children to a
        // nested prefab but not redefine one.
        std::set<std::string, std::less<>> names;
        for (const PrefabNode& nested : node.children)
            names.insert(nested.name);
        for (const json& entry : source) {
            PrefabNode child;
            const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                               !entry["name"].get<std::string>().empty();
            if (!named) {
                Problem(label, "a child without a name (each child has a non-empty \"name\")");
                continue;
            }
            child.name = entry["name"].get<std::string>();
            // Set before Node runs on the child, which hands the path on to grandchildren and path
            // checks.
            child.path = node.path.empty() ? child.name : node.path + "/" + child.name;
            const std::string childLabel = label + "/" + child.name;
            if (child.name.find('/') != std::string::npos) {
                Problem(childLabel, "a name holds no '/' (it separates the names of a path)");
                continue;
            }
            if (!names.insert(child.name).second) {
                // Binding by path could not tell the two apart.
                Problem(childLabel, "duplicate sibling name '" + child.name + "'");
                continue;
            }
            Node(entry, child, childLabel);
            node.children.push_back(std::move(child));
        }
    }

    const std::string& mFile;
    const PrefabCatalog& mCatalog;
    std::vector<std::string>& mNesting; // the nested prefabs being read, outermost first
    std::vector<PrefabProblem> mProblems;
    std::vector<PathCheck> mPathChecks;
};

// One problem per line, without a newline at the end; an empty list gives an empty text.
std::string JoinProblems(const std::vector<PrefabProblem>& problems) {
    std::string text;
    for (const PrefabProblem& problem : problems)
        text += (text.empty() ? "" : "\n") + problem.Text();
    return text;
}

} // namespace

// The pointer leads into `components` and is valid until that list changes. The parser lets a type
// occur once per node, so the first match is the only one in a parsed tree.
const PrefabComponent* PrefabNode::Find(std::string_view type) const {
    for (const PrefabComponent& component : components)
        if (component.type == type) return &component;
    return nullptr;
}

std::string PrefabProblem::Text() const {
    return file + ": node '" + node + "': " + message;
}

// The base class is initialised before the member, so the message is joined while `problems` is
// still full and the list is moved away afterwards.
PrefabError::PrefabError(std::vector<PrefabProblem> problems)
    : std::runtime_error(JoinProblems(problems)), mProblems(std::move(problems)) {}

// Reports problems in the result instead of throwing them, and returns whatever tree could be
// built. The caller has to look at `problems` before relying on `root`.
ParsedPrefab ParsePrefab(std::string_view text, const std::string& file, const std::string& rootName,
                         const PrefabCatalog& catalog) {
    ParsedPrefab parsed;
    parsed.root.name = rootName;
    json source;
    try {
        // Comments are accepted in prefab sources. Text that is not JSON gives this single problem
        // and a root with nothing but its name.
        source = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& error) {
        parsed.problems.push_back({file, rootName, std::string("not JSON: ") + error.what()});
        return parsed;
    }
    std::vector<std::string> nesting;
    Parser parser(file, catalog, nesting);
    // A root may leave its name out; if it gives one, it has to equal `rootName`.
    if (source.is_object() && source.contains("name") &&
        (!source["name"].is_string() || source["name"].get<std::string>() != rootName))
        parsed.problems.push_back(
            {file, rootName,
             "the root is named after its file ('" + rootName + "'), not " + source["name"].dump()});
    parser.Node(source, parsed.root, rootName);
    parser.CheckPaths(parsed.root);
    auto found = parser.TakeProblems();
    // Appended, so a wrong root name stays first in the list.
    parsed.problems.insert(parsed.problems.end(), found.begin(), found.end());
    return parsed;
}

PrefabNode LoadPrefab(std::string_view text, const std::string& file, const std::string& rootName,
                      const PrefabCatalog& catalog) {
    ParsedPrefab parsed = ParsePrefab(text, file, rootName, catalog);
    if (!parsed.problems.empty()) throw PrefabError(std::move(parsed.problems));
    // A member of a local variable is not moved implicitly on return; without std::move the whole
    // tree would be copied.
    return std::move(parsed.root);
}

// Gives 3 * row + column with rows from the top and columns from the left: "middleRight" is 3 * 1
// + 2 = 5. An unknown name gives -1, which the caller must test before using it as an index.
int ChildAlignmentIndex(std::string_view name) {
    const auto it = std::find(ALIGNMENTS.begin(), ALIGNMENTS.end(), name);
    return it == ALIGNMENTS.end() ? -1 : static_cast<int>(it - ALIGNMENTS.begin());
}

std::vector<std::string> ComponentTypes() {
    std::vector<std::string> types;
    for (const Schema& schema : Schemas())
        types.emplace_back(schema.type);
    return types;
}

// Reads "#RRGGBB" or "#RRGGBBAA" in either letter case into channels from 0 to 1. "#FF8000" gives
// 255, 128 and 0, so 1.0, about 0.502 and 0.0. On failure `rgba` is left unwritten.
bool ParseHexColor(std::string_view text, float rgba[4]) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so a text without it is opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    // Channel i takes the characters 1 + 2i and 2 + 2i. With 7 characters i stops after 2 and
    // leaves alpha alone; with 9 it reaches 3.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        for (std::size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            const char c = text[k];
            value *= 16;
            if (c >= '0' && c <= '9')
                value += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value += static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        channels[i] = value;
    }
    for (int i = 0; i < 4; ++i)
        rgba[i] = static_cast<float>(channels[i]) / 255.0f;
    return true;
}

} // namespace merrowin::engine::prefab

namespace merrowin::engine::prefab {

// Writes the tree in the form the parser reads, with nested prefabs spread out into plain nodes,
// anchor presets as anchorMin and anchorMax, and colours as stored. The "prefab" key and preset
// names therefore do not come back.
nlohmann::json ToJson(const PrefabNode& node) {
    using nlohmann::json;
    json out = json::object();
    // The root has an empty path and goes without a name, which ParsePrefab accepts for any root
    // name.
    if (!node.path.empty()) out["name"] = node.name;
    if (!node.active) out["active"] = false;
    const PrefabRect& r = node.rect;
    // nlohmann turns a braced list of pairs that start with a string into an object, and a pair of
    // numbers into an array, so "pos" comes out as [x, y].
    out["rect"] = {{"anchorMin", {r.anchorMin.x, r.anchorMin.y}},
                   {"anchorMax", {r.anchorMax.x, r.anchorMax.y}},
                   {"pivot", {r.pivot.x, r.pivot.y}},
                   {"pos", {r.anchoredPosition.x, r.anchoredPosition.y}},
                   {"size", {r.sizeDelta.x, r.sizeDelta.y}},
                   {"scale", {r.scale.x, r.scale.y}},
                   {"rotation", r.rotation}};
    if (!node.components.empty()) {
        json components = json::array();
        for (const PrefabComponent& component : node.components) {
            json entry = component.fields;
            entry["type"] = component.type;
            components.push_back(std::move(entry));
        }
        out["components"] = std::move(components);
    }
    if (!node.children.empty()) {
        json children = json::array();
        for (const PrefabNode& child : node.children)
            children.push_back(ToJson(child));
        out["children"] = std::move(children);
    }
    return out;
}

// Reads sprite names from "art/<atlas>/<sprite>.svg" and the palette from "palette.json" once,
// here; nested prefabs are read from disk at the time they are asked for. Without an art folder
// the sprite check still runs and finds nothing, so any sprite named is reported missing.
PrefabCatalog ReadContentCatalog(const std::filesystem::path& uiFolder) {
    namespace fs = std::filesystem;
    using nlohmann::json;
    // Shared, because the lambda below outlives this function and copies of the catalog then use
    // one set of names.
    auto sprites = std::make_shared<std::map<std::string, std::set<std::string>, std::less<>>>();
    std::error_code error;
    const fs::path art = uiFolder / "art";
    if (fs::is_directory(art, error))
        for (const fs::directory_entry& atlas : fs::directory_iterator(art)) {
            if (!atlas.is_directory()) continue;
            for (const fs::directory_entry& file : fs::directory_iterator(atlas.path()))
                if (file.path().extension() == ".svg")
                    (*sprites)[atlas.path().filename().string()].insert(file.path().stem().string());
        }
    PrefabCatalog catalog;
    catalog.spriteExists = [sprites](std::string_view atlas, std::string_view sprite) {
        for (const auto& [name, names] : *sprites)
            if ((atlas.empty() || atlas == name) && names.contains(std::string(sprite))) return true;
        return false;
    };
    // Captures the folder by value, since the catalog outlives the argument.
    // "Assets/Game/GameRes/A/B.prefab" is read from "A/B.prefab" under the folder.
    catalog.prefabSource = [uiFolder](std::string_view assetPath) -> std::optional<std::string> {
        constexpr std::string_view RES = "Assets/Game/GameRes/";
        // Another prefix, or ".." anywhere in the path, even inside a file name, gives no text,
        // and the parser reports that there is no such prefab.
        if (!assetPath.starts_with(RES) || assetPath.find("..") != std::string_view::npos)
            return std::nullopt;
        std::ifstream in(uiFolder / assetPath.substr(RES.size()), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const fs::path paletteFile = uiFolder / "palette.json";
    // The palette is optional: without the file, colours have to be written as hex. A file that is
    // there but malformed throws, as it has no node a problem could be attached to.
    if (fs::is_regular_file(paletteFile, error)) {
        std::ifstream in(paletteFile);
        json palette;
        try {
            // Unlike prefab sources, the palette is parsed without allowing comments.
            palette = json::parse(in);
        } catch (const json::parse_error& failure) {
            throw std::runtime_error(paletteFile.string() + ": not JSON: " + failure.what());
        }
        if (!palette.is_object())
            throw std::runtime_error(paletteFile.string() + ": a palette is {\"name\": \"#RRGGBB\"}");
        for (const auto& [name, value] : palette.items()) {
            float rgba[4];
            // Checked here, so a bad entry is reported against the palette file and not against
            // the prefabs that use the name.
            if (!value.is_string() || !ParseHexColor(value.get<std::string>(), rgba))
                throw std::runtime_error(paletteFile.string() + ": colour '" + name +
                                         "' is not \"#RRGGBB\" or \"#RRGGBBAA\"");
            catalog.palette.emplace(name, value.get<std::string>());
        }
    }
    return catalog;
}

} // namespace merrowin::engine::prefab
