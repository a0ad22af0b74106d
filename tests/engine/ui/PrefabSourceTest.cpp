/*
 * Feeds JSON prefab sources to the UI prefab reader and checks both the tree it builds and the
 * problems it reports. Sources are string literals, and a catalog of lambdas answers every
 * question about sprites, colours and nested prefabs, so the results depend on nothing on disk.
 * ParsePrefab returns its problems as a list, LoadPrefab throws PrefabError for the same sources,
 * and ToJson turns a tree back into text that can be loaded again. The second half adds prefabs
 * that nest other prefabs, using a catalog built on top of the first one.
 */
#include "engine/ui/prefab/PrefabSource.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace merrowin::engine::prefab {
namespace {

// The reader asks the catalog about everything a source refers to by name, so these two entries
// decide which sprite and colour names the tests below may use. A new sprite in a good source has
// to be added here first, or loading it ends in a "missing sprite" problem.
PrefabCatalog Catalog() {
    PrefabCatalog catalog;
    // An empty atlas name stands for a sprite given without "atlas" and is looked up like
    // atlas_common. With any other atlas the answer is false even for a known sprite, which is
    // what the "sprite in the wrong atlas" row relies on.
    catalog.spriteExists = [](std::string_view atlas, std::string_view sprite) {
        // The transparent std::less<> lets contains take the string_view directly; with the
        // default comparator this call would not compile.
        static const std::set<std::string, std::less<>> common = {"ui_common_panel", "ui_common_btn_green"};
        return (atlas.empty() || atlas == "atlas_common") && common.contains(sprite);
    };
    // The palette value has no alpha. The reader adds full opacity when it resolves the name, so
    // "ink" ends up as "#2B3A67ff" in a component's fields.
    catalog.palette = {{"ink", "#2B3A67"}};
    return catalog;
}

// The button's target "label" must exist as a child below it, since a target that is not found is
// a problem and LoadPrefab would throw before the first check.
TEST(PrefabSourceTest, ReadsNodesRectsAndComponents) {
    const PrefabNode root = LoadPrefab(R"({
        // comments are allowed in sources
        "rect": {"anchor": "stretch", "size": [-40, -40]},
        "components": [{"type": "canvasGroup", "alpha": 0.5}],
        "children": [
          {"name": "bottom", "rect": {"anchor": "bottomStretch", "pivot": [0.5, 0], "size": [0, 200]},
           "children": [
             {"name": "btnNext", "active": false, "rect": {"pos": [10, 20], "size": [300, 120]},
              "components": [{"type": "image", "sprite": "ui_common_btn_green", "color": "ink"},
                             {"type": "button", "pressScale": 0.95, "target": "label"}],
              "children": [{"name": "label", "components": [{"type": "text", "text": "Next", "fontSize": 40}]}]}
           ]}
        ]})",
                                       "Win.prefab", "Win", Catalog());
    // The source gives its root no name, so the name comes from the third argument.
    EXPECT_EQ(root.name, "Win");
    // The "stretch" preset expands to anchors from (0, 0) to (1, 1). The size is then relative to
    // the parent: -40 on each axis makes the node 40 units smaller than the parent both ways.
    EXPECT_EQ(root.rect.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(root.rect.anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(root.rect.sizeDelta, glm::vec2(-40, -40));
    ASSERT_EQ(root.children.size(), 1u);
    const PrefabNode& button = root.children[0].children.at(0);
    // A node's path leaves out the root's name, so this is "bottom/btnNext" and not
    // "Win/bottom/btnNext". Problems differ here: their node text starts with the root, as in
    // "Bad/panel/btn".
    EXPECT_EQ(button.path, "bottom/btnNext");
    EXPECT_FALSE(button.active);
    EXPECT_EQ(button.rect.anchoredPosition, glm::vec2(10, 20));
    // Find returns null when the node has no such component, so this has to stop the test before
    // the next line dereferences the result.
    ASSERT_NE(button.Find("image"), nullptr);
    EXPECT_EQ(button.Find("image")->fields["color"], "#2B3A67ff"); // the palette colour, resolved
    EXPECT_EQ(button.Find("button")->fields["target"], "label");
    EXPECT_EQ(root.children[0].rect.pivot, glm::vec2(0.5f, 0));
}

// Comparing the two JSON forms is not enough alone: a value that ToJson dropped would be absent
// from both and they would still be equal. The last two checks therefore look at the reloaded tree
// itself.
TEST(PrefabSourceTest, WhatTheBuildWritesReadsBackToTheSameTree) {
    const std::string source = R"({"rect": {"anchor": "top", "pos": [0, -30]},
        "children": [{"name": "a", "components": [{"type": "text", "key": "UI_OK", "color": "ink", "bestFit": [20, 40]}]},
                     {"name": "b", "active": false, "components": [{"type": "image", "sprite": "ui_common_panel"}]}]})";
    const PrefabNode first = LoadPrefab(source, "x.prefab", "x", Catalog());
    // The first load has already replaced "ink" with its hex form, so this second load also shows
    // that the reader accepts a colour with eight digits as it writes it.
    const PrefabNode second = LoadPrefab(ToJson(first).dump(), "x.prefab", "x", Catalog());
    EXPECT_EQ(ToJson(first), ToJson(second));
    EXPECT_EQ(second.children[1].active, false);
    EXPECT_EQ(second.children[0].Find("text")->fields["color"], "#2B3A67ff");
}

// One row of the table of sources that must be refused. The text in `what` also becomes the test's
// name, so it must stay unique after every character that is not a letter or digit has turned into
// an underscore.
struct BadCase {
    const char* what;
    const char* source;
    const char* node;    // the node the problem names
    const char* message; // a part of the message
};

class BadPrefabTest : public ::testing::TestWithParam<BadCase> {};

// Only the first problem is compared, so a row's source should contain the one mistake it is
// about, or at least have it reported first.
TEST_P(BadPrefabTest, NamesTheFileAndTheNode) {
    const BadCase& bad = GetParam();
    const ParsedPrefab parsed = ParsePrefab(bad.source, "content/ui/Prefabs/UI/Bad.prefab", "Bad", Catalog());
    // This must be fatal, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(parsed.problems.empty()) << bad.what;
    const PrefabProblem& problem = parsed.problems.front();
    EXPECT_EQ(problem.file, "content/ui/Prefabs/UI/Bad.prefab");
    EXPECT_EQ(problem.node, bad.node) << problem.Text();
    EXPECT_NE(problem.message.find(bad.message), std::string::npos) << problem.Text();
    // Text() puts the file and the node before the message, in the form "file: node 'path'", so
    // that a logged problem can be traced without the structure around it.
    EXPECT_NE(problem.Text().find("content/ui/Prefabs/UI/Bad.prefab: node '" + std::string(bad.node) + "'"),
              std::string::npos);
    // The strict entry point must refuse the same source that ParsePrefab merely reports on.
    EXPECT_THROW(LoadPrefab(bad.source, "Bad.prefab", "Bad", Catalog()), PrefabError);
}

// Joins adjacent string literals, so the body has to be a literal itself and not a variable. The
// body becomes the remaining keys of a node two levels down: CHILD(R"("component": [])") yields a
// root with child "panel", whose child "btn" has the key "component". That is why most rows expect
// the node "Bad/panel/btn".
#define CHILD(body) R"({"children": [{"name": "panel", "children": [{"name": "btn", )" body "}]}]}"

// The expected node shows where each kind of mistake is pinned. A child without a name has no path
// of its own, so its parent is named; text that is not JSON and a wrong root name fall on the
// root, "Bad". A button's target is searched under its own node, while a toggle's group is
// searched in the whole prefab, and the two messages say so.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPrefabTest,
    ::testing::Values(
        BadCase{"unknown component", CHILD(R"("components": [{"type": "buton"}])"), "Bad/panel/btn",
                "unknown component 'buton'"},
        BadCase{"misspelt field", CHILD(R"("components": [{"type": "button", "pressScle": 0.9}])"),
                "Bad/panel/btn", "unknown field 'pressScle'"},
        BadCase{"anchor above 1", CHILD(R"("rect": {"anchorMin": [0, 0], "anchorMax": [1.5, 1]})"),
                "Bad/panel/btn", "bad anchor"},
        BadCase{"anchor min above max", CHILD(R"("rect": {"anchorMin": [0.8, 0], "anchorMax": [0.2, 1]})"),
                "Bad/panel/btn", "bad anchor: anchorMin is above anchorMax"},
        BadCase{"unknown anchor preset", CHILD(R"("rect": {"anchor": "middle"})"), "Bad/panel/btn",
                "bad anchor"},
        BadCase{"missing sprite", CHILD(R"("components": [{"type": "image", "sprite": "ui_no_such"}])"),
                "Bad/panel/btn", "missing sprite 'ui_no_such'"},
        BadCase{
            "sprite in the wrong atlas",
            CHILD(R"("components": [{"type": "image", "sprite": "ui_common_panel", "atlas": "atlas_pass"}])"),
            "Bad/panel/btn", "missing sprite 'ui_common_panel' in atlas 'atlas_pass'"},
        BadCase{"duplicate sibling", R"({"children": [{"name": "a"}, {"name": "a"}]})", "Bad/a",
                "duplicate sibling name 'a'"},
        BadCase{"bad colour", CHILD(R"("components": [{"type": "text", "color": "blue-ish"}])"),
                "Bad/panel/btn", "text.color"},
        BadCase{"fill amount out of range", CHILD(R"("components": [{"type": "image", "fillAmount": 2}])"),
                "Bad/panel/btn", "image.fillAmount is a number from 0 to 1"},
        BadCase{"enum", CHILD(R"("components": [{"type": "image", "fillMethod": "spiral"}])"),
                "Bad/panel/btn", "one of horizontal, vertical, radial"},
        BadCase{"child path that is not there",
                CHILD(R"("components": [{"type": "button", "target": "label"}])"), "Bad/panel/btn",
                "no node 'label' under this node"},
        BadCase{"group path that is not there",
                CHILD(R"("components": [{"type": "toggle", "group": "tabs"}])"), "Bad/panel/btn",
                "no node 'tabs' in the prefab"},
        BadCase{"component twice", CHILD(R"("components": [{"type": "mask"}, {"type": "mask"}])"),
                "Bad/panel/btn", "appears twice"},
        BadCase{"child without a name", R"({"children": [{"rect": {}}]})", "Bad", "without a name"},
        BadCase{"unknown node key", CHILD(R"("component": [])"), "Bad/panel/btn", "unknown key 'component'"},
        BadCase{"text and key", CHILD(R"("components": [{"type": "text", "text": "a", "key": "B"}])"),
                "Bad/panel/btn", "either a literal"},
        BadCase{"root named otherwise", R"({"name": "Other"})", "Bad", "named after its file"},
        BadCase{"not JSON", R"({"children": [)", "Bad", "not JSON"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "anchor
        // above 1" becomes "anchor_above_1".
        std::string name = info.param.what;
        // The loop takes each character by reference to change it in place. The cast to unsigned
        // char matters because std::isalnum is undefined for negative values other than EOF, and
        // plain char may be signed.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A bad node must not end the reading: node "a" has an unknown component and its sibling "b" an
// unknown anchor, and both are reported, in the order in which they appear in the source.
TEST(PrefabSourceTest, CollectsEveryProblemNotOnlyTheFirst) {
    const ParsedPrefab parsed = ParsePrefab(
        R"({"children": [{"name": "a", "components": [{"type": "nope"}]}, {"name": "b", "rect": {"anchor": "x"}}]})",
        "f.prefab", "F", Catalog());
    // The size check is fatal because the next lines index both entries. It also demands exactly
    // two, so one mistake must not be reported twice.
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_EQ(parsed.problems[0].node, "F/a");
    EXPECT_EQ(parsed.problems[1].node, "F/b");
}

} // namespace
} // namespace merrowin::engine::prefab

namespace merrowin::engine::prefab {
namespace {

// Extends the plain catalog with the lookup that the "prefab" key needs. Each path here serves one
// behaviour: Item is a good prefab, Loop names itself, Broken has a problem of its own, and every
// other path is unknown.
PrefabCatalog NestingCatalog() {
    PrefabCatalog catalog = Catalog();
    // The return type is spelled out because the branches return string literals and std::nullopt,
    // from which the lambda could not deduce a single type.
    catalog.prefabSource = [](std::string_view path) -> std::optional<std::string> {
        if (path == "Assets/Game/GameRes/Prefabs/UI/Item.prefab")
            return R"({"rect": {"size": [160, 180]}, "components": [{"type": "canvasGroup"}],
                       "children": [{"name": "icon", "components": [{"type": "image", "sprite": "ui_common_panel"}]},
                                    {"name": "txtCount", "components": [{"type": "text", "text": "x1"}]}]})";
        // Expanding this prefab asks for the same path again, without end unless the reader
        // notices that the path is already being expanded.
        if (path == "Assets/Game/GameRes/Prefabs/UI/Loop.prefab")
            return R"({"children": [{"name": "again", "prefab": "Assets/Game/GameRes/Prefabs/UI/Loop.prefab"}]})";
        if (path == "Assets/Game/GameRes/Prefabs/UI/Broken.prefab")
            return R"({"components": [{"type": "nope"}]})";
        // No value means that there is no such prefab, which the reader turns into a "no prefab"
        // problem on the node that asked for it.
        return std::nullopt;
    };
    return catalog;
}

// The node that nests adds to the nested root or overrides it. Its button targets "icon", which
// exists only inside Item.prefab, so targets have to be checked against the merged tree. The final
// reload uses the plain Catalog(), which sets no prefabSource, and so works only if the written
// JSON no longer refers to Item.prefab.
TEST(PrefabSourceTest, ANestedPrefabBecomesTheNodesTreeUnderWhatTheNodeAdds) {
    const PrefabNode root = LoadPrefab(R"({"children": [{"name": "rewardRoot", "children": [
        {"name": "item1", "prefab": "Assets/Game/GameRes/Prefabs/UI/Item.prefab", "rect": {"pos": [10, 0], "size": [80, 90]},
         "components": [{"type": "button", "target": "icon"}],
         "children": [{"name": "badge"}]}]}]})",
                                       "Bubble.prefab", "Bubble", NestingCatalog());
    const PrefabNode& item = root.children[0].children[0];
    // Item.prefab asks for 160 by 180.
    EXPECT_EQ(item.rect.sizeDelta, glm::vec2(80, 90)); // the node's own rect wins
    // The nested root's components come first and the node's own follow, hence canvasGroup before
    // button.
    ASSERT_EQ(item.components.size(), 2u);
    EXPECT_EQ(item.components[0].type, "canvasGroup");
    EXPECT_EQ(item.components[1].type, "button");
    // Two children come from Item.prefab, icon and txtCount, and the node's own "badge" is
    // appended after them.
    ASSERT_EQ(item.children.size(), 3u);
    // Paths are those of the merged tree: "icon" in the nested file is addressed through item1
    // here.
    EXPECT_EQ(item.children[0].path, "rewardRoot/item1/icon");
    EXPECT_EQ(item.children[2].name, "badge");
    // Written for the asset tree, the nesting is gone: the tree reads back without the other prefab.
    EXPECT_EQ(ToJson(LoadPrefab(ToJson(root).dump(), "Bubble.prefab", "Bubble", Catalog())), ToJson(root));
}

// An author can only act on the node that asks for the nested prefab, so each problem has to lead
// back to "P/a". For Broken.prefab the message carries the inner problem's full text, in which the
// nested root already goes by the name of the nesting node, 'a'. The last two cases show that
// names and component types must be unique after the merge, not just within each file.
TEST(PrefabSourceTest, NestingProblemsNameTheNodeThatNests) {
    struct Case {
        const char* source;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"children": [{"name": "a", "prefab": "Assets/Game/GameRes/Prefabs/UI/None.prefab"}]})",
                  "no prefab 'Assets/Game/GameRes/Prefabs/UI/None.prefab'"},
             Case{R"({"children": [{"name": "a", "prefab": "Assets/Game/GameRes/Prefabs/UI/Loop.prefab"}]})",
                  "contains itself"},
             Case{
                 R"({"children": [{"name": "a", "prefab": "Assets/Game/GameRes/Prefabs/UI/Broken.prefab"}]})",
                 "has a problem: Assets/Game/GameRes/Prefabs/UI/Broken.prefab: node 'a': unknown component "
                 "'nope'"},
             Case{R"({"children": [{"name": "a", "prefab": "Assets/Game/GameRes/Prefabs/UI/Item.prefab",
                                    "children": [{"name": "icon"}]}]})",
                  "duplicate sibling name 'icon'"},
             Case{R"({"children": [{"name": "a", "prefab": "Assets/Game/GameRes/Prefabs/UI/Item.prefab",
                                    "components": [{"type": "canvasGroup"}]}]})",
                  "component 'canvasGroup' appears twice"},
         }) {
        const ParsedPrefab parsed = ParsePrefab(c.source, "P.prefab", "P", NestingCatalog());
        ASSERT_FALSE(parsed.problems.empty()) << c.source;
        EXPECT_NE(parsed.problems.front().Text().find(c.message), std::string::npos)
            << parsed.problems.front().Text();
        // Comparing the first three characters accepts the nesting node and anything below it,
        // such as "P/a/icon" for a duplicate child.
        EXPECT_EQ(parsed.problems.front().node.substr(0, 3), "P/a") << parsed.problems.front().Text();
    }
}

} // namespace
} // namespace merrowin::engine::prefab
