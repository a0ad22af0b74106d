/*
 * Fades live particles through VantorelAPIExtension, either as part of a whole subtree or one
 * system at a time. The fade works on the startColor of the particles already alive and pauses
 * their system, so none ages away before its fade is over. The tests step the engine by time and
 * read the alphas back from the system. Expected values start from ORANGE, whose alpha lies below
 * 1, so that both fading out and turning opaque leave a visible change.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"

#include <gtest/gtest.h>
#include <vector>

using namespace merrowin;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
namespace ext = VantorelAPIExtension;

namespace {

const Color ORANGE{1.0f, 0.5f, 0.25f, 0.8f};

// Adds a child with a set number of particles emitted by hand. The colour and the 10 s lifetime
// are set before Emit so that these particles start with them. A tagged effect is one the subtree
// fade must pass over.
ParticleSystem& Effect(GameObject& parent, const char* name, int particles, bool tagged = false) {
    GameObject& object = parent.CreateChild(name);
    if (tagged) object.SetTag(std::string(ext::IGNORE_FADE_ANIM_TAG));
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.loop = true;
    system.startColor = ORANGE;
    system.startLifetime = 10.0f;
    system.Emit(particles);
    return system;
}

std::vector<float> Alphas(const ParticleSystem& system) {
    std::vector<float> alphas;
    for (const engine::Particle& particle : system.GetParticles())
        alphas.push_back(particle.startColor.a);
    return alphas;
}

class ParticleFadeTest : public ::testing::Test {
protected:
    engine::TestEngine engine{0.05f};
    // Must stay below engine: members are initialised in this order, and creating an object needs
    // the running engine.
    GameObject& root = GameObject::Create("window");
};

} // namespace

TEST_F(ParticleFadeTest, ANamedEaseFadeOfASubtreeFadesItsParticlesLinearlyAndKeepsTheirColour) {
    ParticleSystem& effect = Effect(root, "effect", 2);
    ParticleSystem& tagged = Effect(root, "tagged", 1, true);
    engine::Image& image = root.CreateChild("image").AddComponent<engine::Image>();
    int completed = 0;
    ext::FadeToChildren(root, 0.0f, 1.0f, engine::Ease::InQuad, [&] { ++completed; });
    EXPECT_TRUE(effect.IsPaused());
    EXPECT_FALSE(tagged.IsPaused());

    engine.Seconds(0.5f);
    for (const engine::Particle& particle : effect.GetParticles()) {
        // Halfway through the 1 s fade a linear course gives 0.8 * 0.5 = 0.4; InQuad would give
        // 0.8 * 0.75 = 0.6. One frame is worth 0.04, which the tolerance covers.
        EXPECT_NEAR(particle.startColor.a, 0.4f, 0.06f) << "linear, whatever the subtree's ease";
        EXPECT_EQ(particle.startColor.WithAlpha(1.0f), ORANGE.WithAlpha(1.0f));
    }
    EXPECT_GT(image.GetColor().a, 0.7f) << "the image follows the named ease, slow at first";

    engine.Seconds(0.6f);
    EXPECT_EQ(Alphas(effect), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(Alphas(tagged), std::vector<float>{ORANGE.a});
    // One call for the whole subtree, not one for each object or particle in it.
    EXPECT_EQ(completed, 1);
}

TEST_F(ParticleFadeTest, TheCallbackWaitsForEveryParticleAndRunsAtOnceWithoutAny) {
    ParticleSystem& effect = Effect(root, "effect", 3);
    int faded = 0;
    ext::FadeToParticleSystem(effect, 0.5f, [&] { ++faded; });
    engine.Seconds(0.3f);
    EXPECT_EQ(faded, 0);
    engine.Seconds(0.3f);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(effect.ParticleCount(), 3u) << "paused, so none aged away";

    ParticleSystem& empty = Effect(root, "empty", 0);
    ext::FadeToParticleSystem(empty, 0.5f, [&] { ++faded; });
    // No frame has run since the call: with nothing to fade, the callback runs inside it.
    EXPECT_EQ(faded, 2);
    ext::FadeToParticleSystem(empty, 0.5f); // no callback
}

TEST_F(ParticleFadeTest, AFadeDiesWithItsSystem) {
    ParticleSystem& effect = Effect(root, "effect", 2);
    bool faded = false;
    ext::FadeToParticleSystem(effect, 0.5f, [&] { faded = true; });
    engine.Seconds(0.2f);
    effect.GetGameObject().Destroy();
    // Far beyond the 0.5 s the fade had been given, so a callback that outlived the system would
    // show here.
    engine.Seconds(1.0f);
    EXPECT_FALSE(faded);
}

TEST_F(ParticleFadeTest, OpaqueMakesEveryLiveParticleOpaqueAndPausesTheSystem) {
    ParticleSystem& effect = Effect(root, "effect", 2);
    ext::OpaqueParticleSystem(effect);
    EXPECT_TRUE(effect.IsPaused());
    for (const engine::Particle& particle : effect.GetParticles())
        EXPECT_EQ(particle.startColor, ORANGE.WithAlpha(1.0f));
    // Longer than the 10 s lifetime: the particles are still there because a paused system does
    // not age them.
    engine.Seconds(11.0f);
    EXPECT_EQ(effect.ParticleCount(), 2u);
    effect.Play();
    engine.Seconds(11.0f);
    EXPECT_EQ(effect.ParticleCount(), 0u) << "they age again once it plays";
}
