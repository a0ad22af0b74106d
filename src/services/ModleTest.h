#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <memory>

namespace merrowin {

// A look at a model many times over: Test lays out a 10 x 10 grid of copies of the model under
// instanceParent, 1.2 units apart; ShowModel shows or hides them.
class ModleTest final : public engine::Component {
public:
    static constexpr int GRID = 10;
    static constexpr float SPACING = 1.2f;

    engine::WeakRef<engine::GameObject> model;
    engine::WeakRef<engine::GameObject> instanceParent;

    void ShowModel();
    void Test();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ModleTest>(*this); }
};

} // namespace merrowin
