/*
 * Builds a small window of coloured elements, fades it through VantorelAPIExtension and compares
 * the alpha of each element with an expected map. Tree registers one probe per element as it
 * creates it; Alphas runs the probes, and Expected starts from the same names at 0.5 and overrides
 * those that should have changed. Comparing whole maps means an element that wrongly fades fails a
 * test just as one that wrongly stays. Timed fades advance through engine.Frames, at 0.1 seconds a
 * frame.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace merrowin;
using engine::GameObject;
namespace ext = VantorelAPIExtension;

namespace {

// A window with one element of each kind on a plain and on a tagged object, an image on an inactive
// object and one a level down, all at alpha 0.5.
class Tree {
public:
    Tree() {
        Add<engine::Image>("image", root);
        Add<engine::Image>("taggedImage", root, true);
        Add<engine::Text>("text", root);
        Add<engine::Text>("taggedText", root, true);
        Add<engine::FontText>("fontText", root);
        Add<engine::FontText>("taggedFontText", root, true);
        Add<engine::SpriteRenderer>("sprite", root);
        Add<engine::SpriteRenderer>("taggedSprite", root, true);
        Add<engine::Image>("nestedImage", root.CreateChild("panel"));
        GameObject& hidden = root.CreateChild("hidden");
        Add<engine::Image>("inactiveImage", hidden);
        hidden.SetActive(false);
    }

    // Reads the live colours through the probes, so each call also repeats their check that red,
    // green and blue are untouched.
    std::map<std::string, float> Alphas() const {
        std::map<std::string, float> alphas;
        for (const auto& [name, alpha] : mAlphaOf)
            alphas[name] = alpha();
        return alphas;
    }

    // The alphas once the elements named have gone to `to` and the others stayed.
    std::map<std::string, float> Expected(float to, std::initializer_list<const char*> changed) const {
        std::map<std::string, float> alphas;
        // Takes the names alone and does not run the probes. A name in `changed` that no element
        // has would add a key, and the comparison with Alphas would then fail.
        for (const auto& entry : mAlphaOf)
            alphas[entry.first] = 0.5f;
        for (const char* name : changed)
            alphas[name] = to;
        return alphas;
    }

    GameObject& root = GameObject::Create("window");

private:
    template <class T> void Add(const std::string& name, GameObject& parent, bool tagged = false) {
        GameObject& object = parent.CreateChild(name);
        if (tagged) object.SetTag(std::string(ext::IGNORE_FADE_ANIM_TAG));
        T& element = object.AddComponent<T>();
        element.SetColor(engine::Color{0.2f, 0.4f, 0.6f, 0.5f});
        // The probe holds a reference to the component, so it may run only while the object
        // exists. The test that destroys the root therefore must not call Alphas afterwards.
        mAlphaOf[name] = [&element] {
            // Setting alpha back to 0.5 on the copy leaves just the other three channels to
            // differ.
            EXPECT_EQ(element.GetColor().WithAlpha(0.5f), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}))
                << "only the alpha changes";
            return element.GetColor().a;
        };
    }

    std::map<std::string, std::function<float()>> mAlphaOf;
};

class SubtreeFadeTest : public ::testing::Test {
protected:
    // Declared before the tree so that it is constructed first and destroyed last, around the
    // objects the tree creates.
    engine::TestEngine engine{0.1f};
    Tree tree;
};

} // namespace

TEST_F(SubtreeFadeTest, TransparentAndOpaqueSkipTaggedImagesButNotTexts) {
    ext::TransparentChildren(tree.root);
    EXPECT_EQ(tree.Alphas(), tree.Expected(0.0f, {"image", "nestedImage", "text", "taggedText", "fontText",
                                                  "taggedFontText"}));

    // A second tree starts again at 0.5; the first is already at 0, so elements left alone could
    // not be told from it by the same baseline.
    Tree other;
    ext::OpaqueChildren(other.root);
    EXPECT_EQ(other.Alphas(), other.Expected(1.0f, {"image", "nestedImage", "text", "taggedText", "fontText",
                                                    "taggedFontText", "sprite"}));
}

TEST_F(SubtreeFadeTest, EveryFadeFormLeavesTaggedElementsAndInactiveObjectsAlone) {
    struct Case {
        const char* form;
        std::function<void(GameObject&, std::function<void()>)> fade;
        std::initializer_list<const char*> faded;
    };
    // The tagged Text is in both lists while the tagged FontText is in neither: the tag does not
    // hold back a Text here. Sprites fade with the named ease alone.
    const std::initializer_list<const char*> withoutSprites = {"image", "nestedImage", "text", "taggedText",
                                                               "fontText"};
    const std::initializer_list<const char*> withSprites = {"image",      "nestedImage", "text",
                                                            "taggedText", "fontText",    "sprite"};
    const engine::AnimationCurve linear({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    const Case cases[] = {
        {"animation parameter",
         [&](GameObject& r, std::function<void()> done) {
             ext::FadeToChildren(r, 0.0f, AnimationParam{linear, 0.4f}, std::move(done));
         },
         withoutSprites},
        {"named ease",
         [](GameObject& r, std::function<void()> done) {
             (void)ext::FadeToChildren(r, 0.0f, 0.4f, engine::Ease::Linear, std::move(done));
         },
         withSprites},
        {"easing curve",
         [&](GameObject& r, std::function<void()> done) {
             (void)ext::FadeToChildren(r, 0.0f, 0.4f, linear, std::move(done));
         },
         withoutSprites},
    };
    for (const Case& c : cases) {
        Tree fresh;
        int completed = 0;
        c.fade(fresh.root, [&] { ++completed; });
        // Two frames are 0.2 of 0.4 seconds, half the way from 0.5 to 0, hence 0.25. The three
        // frames after that reach 0.5 seconds, past the end.
        engine.Frames(2);
        EXPECT_FLOAT_EQ(fresh.Alphas()["image"], 0.25f) << c.form << ": the fade runs over its duration";
        engine.Frames(3);
        EXPECT_EQ(fresh.Alphas(), fresh.Expected(0.0f, c.faded)) << c.form;
        EXPECT_EQ(completed, 1) << c.form;
    }
}

TEST_F(SubtreeFadeTest, TheNamedEaseFormCanSkipItsCallbackAndReturnsTheSequence) {
    int completed = 0;
    // The final `true` suppresses the callback, so completed stays 0 although the fade reaches
    // alpha 1.
    engine::Sequence fade = ext::FadeToChildren(
        tree.root, 1.0f, 0.2f, engine::Ease::Linear, [&] { ++completed; }, true);
    EXPECT_TRUE(fade.IsPlaying());
    engine.Frames(4);
    EXPECT_FLOAT_EQ(tree.Alphas()["image"], 1.0f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(SubtreeFadeTest, DestroyingTheRootEndsTheFadeSilently) {
    int completed = 0;
    (void)ext::FadeToChildren(tree.root, 0.0f, 0.4f, engine::Ease::Linear, [&] { ++completed; });
    // One frame puts the fade at 0.1 of 0.4 seconds, so the root is destroyed in mid-fade; ten
    // more frames would have completed it.
    engine.Frame();
    tree.root.Destroy();
    engine.Frames(10);
    EXPECT_EQ(completed, 0);
}
