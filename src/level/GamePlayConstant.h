#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace merrowin {

// The fixed dimensions of the board and its objects, in world units. The board lies in the x-z plane:
// level x is world x, level y is world z. Size vectors are (length along the heading, height, width).
struct GamePlayConstant {
    static constexpr float Threshold = 1e-5f;
    static constexpr int32_t GridColumnPorvanta = 15;
    static constexpr int32_t GridRowPorvanta = 20;
    static constexpr float CellOffset = 0.2f;
    static constexpr float CellWidth = 1.0f;
    static constexpr int32_t DefaultPlatformPorvantaLength = 8;

    struct VehicleConst {
        static constexpr float GridX = 2.0f;
        static constexpr float GridY = 2.0f;
        static constexpr float GarageOffset = 0.5f;
        static constexpr int32_t FireStruckSpecie = 100;
        static constexpr int32_t AmbulanceSpecie = 200;

        static constexpr glm::vec3 Vehicle4Size{3.65f, 1.75f, 2.1f};
        static constexpr glm::vec3 Vehicle6Size{4.65f, 2.1f, 2.1f};
        static constexpr glm::vec3 Vehicle10Size{6.2f, 2.1f, 2.1f};
        static constexpr glm::vec3 GarageSize{4.0f, 1.6f, 2.8f};
        static constexpr glm::vec3 FenceSize{1.26f, 2.4f, 3.0f};
        static constexpr glm::vec3 FenceSwitch{2.88f, 0.8f, 2.16f};
        static constexpr glm::vec3 TrafficLightSizeBase{1.5f, 1.0f, 1.5f};
        static constexpr glm::vec3 TrafficLightSizeShort{2.5f, 1.0f, 0.5f};
        static constexpr glm::vec3 TrafficLightSizeLong{5.0f, 1.0f, 0.5f};
        // Rail centres relative to the light, in the light's own frame.
        static constexpr glm::vec3 TrafficLightShortCenter{1.8f, 0.5f, 0.5f};
        static constexpr glm::vec3 TrafficLightLongCenter{2.8f, 0.5f, 0.5f};
        static constexpr glm::vec3 TunnelHeadSize{3.0f, 3.0f, 3.0f};
        static constexpr glm::vec3 TunnelBodySize{3.0f, 3.0f, 3.0f};
        // Exits relative to the tunnel, in its own frame.
        static constexpr glm::vec3 TunnelHeadOffset{3.0f, 0.0f, 0.0f};
        static constexpr glm::vec3 TunnelBodyOffset{0.0f, 0.0f, -3.0f};
    };
};

// The placed level's extent on the plane (world x and z), measured by the board after centring.
struct MapBound {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;

    MapBound() = default;
    MapBound(float minX, float maxX, float minY, float maxY)
        : MinX(minX), MaxX(maxX), MinY(minY), MaxY(maxY) {}

    float Width() const { return MaxX - MinX; }
    float Height() const { return MaxY - MinY; }
};

} // namespace merrowin
