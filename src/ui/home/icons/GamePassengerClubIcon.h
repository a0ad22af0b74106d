#pragma once

#include "ui/home/icons/GameTaskLadderIcon.h"

namespace merrowin {

namespace engine {
class Image;
}

// The passenger club on the home page: the round's colour, the task bar and its reward, the
// countdown, and after a win the fill that pays each task it completes.
class GamePassengerClubIcon final : public GameTaskLadderIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GamePassengerClubIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.UIPassengerClubView";
    static constexpr const char* SPECIE_ATLAS = "Assets/Game/GameRes/Atlas/atlas_key.spriteatlas";

    engine::WeakRef<engine::Image> specieImage;
    engine::WeakRef<engine::Image> flySpecieImage;

    void Init();
    void UpdateShow();
    void UpdateCollectedSpecie();

protected:
    void OnBind() override;
    void Start() override;
    PaidTaskLadderProxy* Ladder() const override;
    int32_t PackCharge(int32_t taskId) const override;
    const char* TaskVfxPath() const override { return COLLECT_VFX_PATH; }
    void FloatRewards(const ItemList& rewards, glm::vec2 screenPos) override;
};

} // namespace merrowin
