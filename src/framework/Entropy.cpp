/*
 * Serves random bytes from a seeded stream while one is pinned and from OpenSSL otherwise, with
 * one lock guarding the choice.
 */
#include "framework/Entropy.h"

#include "engine/Random.h"

#include <mutex>
#include <openssl/rand.h>
#include <optional>
#include <stdexcept>

namespace merrowin {
namespace {

// A device-id or seed draw may come from a worker thread.
std::mutex gLock;
std::optional<engine::DefaultRandomSource> gPinned;

} // namespace

void Entropy::Fill(unsigned char* bytes, std::size_t count) {
    {
        // Held for the whole pinned fill, so one caller's bytes are consecutive draws, and
        // released before OpenSSL is called.
        const std::lock_guard<std::mutex> lock(gLock);
        if (gPinned) {
            for (std::size_t i = 0; i < count; ++i)
                bytes[i] = static_cast<unsigned char>(gPinned->Range(0, 256));
            return;
        }
    }
    if (count > 0 && RAND_bytes(bytes, static_cast<int>(count)) != 1)
        throw std::runtime_error("the system's secure random source failed");
}

uint32_t Entropy::NextUInt32() {
    unsigned char bytes[4];
    Fill(bytes, sizeof bytes);
    // The first byte is the lowest on every platform: 1, 2, 0, 0 gives 513.
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

void Entropy::Pin(uint32_t seed) {
    const std::lock_guard<std::mutex> lock(gLock);
    // Pinning again replaces the stream, which restarts it.
    gPinned.emplace(seed);
}

void Entropy::Unpin() {
    const std::lock_guard<std::mutex> lock(gLock);
    gPinned.reset();
}

} // namespace merrowin
