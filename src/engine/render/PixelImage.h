#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace merrowin::engine {

// An RGB image, 8 bits per channel, addressed as the screen is (x right, y up from the bottom row).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // rows bottom first, 3 bytes per pixel

    std::array<std::uint8_t, 3> At(int x, int y) const {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

} // namespace merrowin::engine
