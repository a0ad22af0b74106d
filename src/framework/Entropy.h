#pragma once

#include <cstddef>
#include <cstdint>

namespace merrowin {

// Where fresh GUIDs, the device id and unpredictable generator seeds come from: the system's secure
// random source, or, once a run pins it, a seeded stream of its own, so that a pinned run makes the
// same ids and the same GUID-seeded draws every time.
class Entropy {
public:
    // Throws std::runtime_error when the system's source fails.
    static void Fill(unsigned char* bytes, std::size_t count);
    static uint32_t NextUInt32();

    // From now on the bytes come from a stream that repeats for the same seed.
    static void Pin(uint32_t seed);
    // Back to the system's source.
    static void Unpin();
};

} // namespace merrowin
