#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <memory>
#include <vector>

namespace merrowin {

namespace engine {
class TextGraphic;
}

// Texts that stand side by side read at one size: when enabled, it lets each best-fit its own text,
// then gives all of them the smallest of those sizes with best fit off.
class TextSyncFontSize final : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::TextGraphic>> txtSyncFontSize;

    TextSyncFontSize() = default;
    TextSyncFontSize(const TextSyncFontSize& other)
        : Component(other), txtSyncFontSize(other.txtSyncFontSize) {}

    // The smallest best-fit size of the texts that are there; 999 when there are none.
    int SmallestFittedSize() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextSyncFontSize>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    // Two frames later best fit goes on, a frame after that the sizes are shared.
    void OnEnable() override;
    void OnDisable() override { mPending.Cancel(); }

private:
    engine::LifetimeScope mPending;
};

} // namespace merrowin
