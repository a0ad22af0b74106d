#include "engine/ui/prefab/PrefabSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace merrowin::engine::prefab {
namespace {

PrefabCatalog Catalog() {
    PrefabCatalog catalog;
    catalog.spriteExists = [](std::string_view atlas, std::string_view sprite) {
        static const std::set<std::string, std::less<>> common = {"ui_common_panel", "ui_common_btn_green"};
        return (atlas.empty() || atlas == "atlas_common") && common.contains(sprite);
    };
    catalog.palette = {{"ink", "#2B3A67"}};
    return catalog;
}

TEST(PrefabSourceTest, ReadsNodesRectsAndComponents) {
    const NodeSpec root = LoadPrefab(R"({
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
    EXPECT_EQ(root.name, "Win");
    EXPECT_EQ(root.rect.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(root.rect.anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(root.rect.sizeDelta, glm::vec2(-40, -40));
    ASSERT_EQ(root.children.size(), 1u);
    const NodeSpec& button = root.children[0].children.at(0);
    EXPECT_EQ(button.path, "bottom/btnNext");
    EXPECT_FALSE(button.active);
    EXPECT_EQ(button.rect.anchoredPosition, glm::vec2(10, 20));
    ASSERT_NE(button.Find("image"), nullptr);
    EXPECT_EQ(button.Find("image")->fields["color"], "#2B3A67ff"); // the palette colour, resolved
    EXPECT_EQ(button.Find("button")->fields["target"], "label");
    EXPECT_EQ(root.children[0].rect.pivot, glm::vec2(0.5f, 0));
}

TEST(PrefabSourceTest, WhatTheBuildWritesReadsBackToTheSameTree) {
    const std::string source = R"({"rect": {"anchor": "top", "pos": [0, -30]},
        "children": [{"name": "a", "components": [{"type": "text", "key": "UI_OK", "color": "ink", "bestFit": [20, 40]}]},
                     {"name": "b", "active": false, "components": [{"type": "image", "sprite": "ui_common_panel"}]}]})";
    const NodeSpec first = LoadPrefab(source, "x.prefab", "x", Catalog());
    const NodeSpec second = LoadPrefab(ToJson(first).dump(), "x.prefab", "x", Catalog());
    EXPECT_EQ(ToJson(first), ToJson(second));
    EXPECT_EQ(second.children[1].active, false);
    EXPECT_EQ(second.children[0].Find("text")->fields["color"], "#2B3A67ff");
}

struct BadCase {
    const char* what;
    const char* source;
    const char* node;    // the node the problem names
    const char* message; // a part of the message
};

class BadPrefabTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPrefabTest, NamesTheFileAndTheNode) {
    const BadCase& bad = GetParam();
    const ParsedPrefab parsed = ParsePrefab(bad.source, "content/ui/Prefabs/UI/Bad.prefab", "Bad", Catalog());
    ASSERT_FALSE(parsed.problems.empty()) << bad.what;
    const PrefabProblem& problem = parsed.problems.front();
    EXPECT_EQ(problem.file, "content/ui/Prefabs/UI/Bad.prefab");
    EXPECT_EQ(problem.node, bad.node) << problem.Text();
    EXPECT_NE(problem.message.find(bad.message), std::string::npos) << problem.Text();
    EXPECT_NE(problem.Text().find("content/ui/Prefabs/UI/Bad.prefab: node '" + std::string(bad.node) + "'"),
              std::string::npos);
    EXPECT_THROW(LoadPrefab(bad.source, "Bad.prefab", "Bad", Catalog()), PrefabError);
}

#define CHILD(body) R"({"children": [{"name": "panel", "children": [{"name": "btn", )" body "}]}]}"

INSTANTIATE_TEST_SUITE_P(
    Table, BadPrefabTest,
    ::testing::Values(
        BadCase{"unknown component", CHILD(R"("components": [{"type": "buton"}])"), "Bad/panel/btn",
                "unknown component 'buton'"},
        BadCase{"misspelt field", CHILD(R"("components": [{"type": "button", "pressScle": 0.9}])"), "Bad/panel/btn",
                "unknown field 'pressScle'"},
        BadCase{"anchor above 1", CHILD(R"("rect": {"anchorMin": [0, 0], "anchorMax": [1.5, 1]})"), "Bad/panel/btn",
                "bad anchor"},
        BadCase{"anchor min above max", CHILD(R"("rect": {"anchorMin": [0.8, 0], "anchorMax": [0.2, 1]})"),
                "Bad/panel/btn", "bad anchor: anchorMin is above anchorMax"},
        BadCase{"unknown anchor preset", CHILD(R"("rect": {"anchor": "middle"})"), "Bad/panel/btn", "bad anchor"},
        BadCase{"missing sprite", CHILD(R"("components": [{"type": "image", "sprite": "ui_no_such"}])"), "Bad/panel/btn",
                "missing sprite 'ui_no_such'"},
        BadCase{"sprite in the wrong atlas",
                CHILD(R"("components": [{"type": "image", "sprite": "ui_common_panel", "atlas": "atlas_pass"}])"),
                "Bad/panel/btn", "missing sprite 'ui_common_panel' in atlas 'atlas_pass'"},
        BadCase{"duplicate sibling", R"({"children": [{"name": "a"}, {"name": "a"}]})", "Bad/a",
                "duplicate sibling name 'a'"},
        BadCase{"bad colour", CHILD(R"("components": [{"type": "text", "color": "blue-ish"}])"), "Bad/panel/btn",
                "text.color"},
        BadCase{"fill amount out of range", CHILD(R"("components": [{"type": "image", "fillAmount": 2}])"),
                "Bad/panel/btn", "image.fillAmount is a number from 0 to 1"},
        BadCase{"enum", CHILD(R"("components": [{"type": "image", "fillMethod": "spiral"}])"), "Bad/panel/btn",
                "one of horizontal, vertical, radial"},
        BadCase{"child path that is not there", CHILD(R"("components": [{"type": "button", "target": "label"}])"),
                "Bad/panel/btn", "no node 'label' under this node"},
        BadCase{"group path that is not there", CHILD(R"("components": [{"type": "toggle", "group": "tabs"}])"),
                "Bad/panel/btn", "no node 'tabs' in the prefab"},
        BadCase{"component twice", CHILD(R"("components": [{"type": "mask"}, {"type": "mask"}])"), "Bad/panel/btn",
                "appears twice"},
        BadCase{"child without a name", R"({"children": [{"rect": {}}]})", "Bad", "without a name"},
        BadCase{"unknown node key", CHILD(R"("component": [])"), "Bad/panel/btn", "unknown key 'component'"},
        BadCase{"text and key", CHILD(R"("components": [{"type": "text", "text": "a", "key": "B"}])"), "Bad/panel/btn",
                "either a literal"},
        BadCase{"root named otherwise", R"({"name": "Other"})", "Bad", "named after its file"},
        BadCase{"not JSON", R"({"children": [)", "Bad", "not JSON"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(PrefabSourceTest, CollectsEveryProblemNotOnlyTheFirst) {
    const ParsedPrefab parsed = ParsePrefab(
        R"({"children": [{"name": "a", "components": [{"type": "nope"}]}, {"name": "b", "rect": {"anchor": "x"}}]})",
        "f.prefab", "F", Catalog());
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_EQ(parsed.problems[0].node, "F/a");
    EXPECT_EQ(parsed.problems[1].node, "F/b");
}

} // namespace
} // namespace merrowin::engine::prefab
