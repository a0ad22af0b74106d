#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// The decoration star counter; its star icon is where the stars of a win fly to, and its info button
// explains how to get more.
class StarBarUI final : public engine::UIView {
public:
    engine::WeakRef<engine::TextGraphic> txtNum;
    engine::WeakRef<engine::Button> btnInfo;
    engine::WeakRef<engine::GameObject> star;

    void SetCount(int32_t count);
    // Notes where the star icon stands now, for the star flight.
    void RecordWorldPos();
    // Zero before the first RecordWorldPos.
    const glm::vec3& WorldPos() const { return mWorldPos; }

protected:
    void OnBind() override;

private:
    glm::vec3 mWorldPos{0.0f};
};

} // namespace merrowin
