#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class Camera;
}
class TunnelNumShow;

// The pooled scene object of a tunnel: the lamps over its two exits and its counter label.
class TunnelObject final : public engine::Component, public ITunnelObject {
public:
    static constexpr const char* POOL_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_tunnel_1.prefab";
    static constexpr int POOL_CAPACITY = 5;
    static constexpr const char* LABEL_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_tunnel_num.prefab";
    static constexpr int LABEL_CAPACITY = 4;
    static constexpr int32_t LIT = 0;
    static constexpr int32_t DARK = 1;

    engine::MeshRenderer* headLightMesh = nullptr;
    engine::MeshRenderer* bodyLightMesh = nullptr;
    int32_t step = 0;
    int32_t countDownTime = 0; // vehicles left as shown

    // Opens the exit the level names, shows its count (not the queue's length) and lights the lamps;
    // the label reaches the heads-up display one frame later.
    void Generated(const TunnelParam& param, engine::Camera* cam);
    void UpdateCount(int32_t count, int32_t nextColor) override;
    void UpdateShow() override;
    static std::shared_ptr<const engine::Texture> GetTexture2D(int32_t style);
    static std::string TexturePath(int32_t style);
    void SetEntity(TunnelEntity* entity) override { mEntity = entity; }
    TunnelEntity* Entity() const { return mEntity; }
    TunnelNumShow* Label() const { return mTxtShow.Get(); }
    void Destroy() override;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(headLightMesh, bodyLightMesh); }

private:
    void SetLamps(int32_t head, int32_t body);
    int32_t NextColor() const;

    engine::WeakRef<TunnelNumShow> mTxtShow;
    TunnelEntity* mEntity = nullptr;
};

} // namespace merrowin
