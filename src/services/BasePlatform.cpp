#include "services/BasePlatform.h"

#include <cstdio>
#include <openssl/rand.h>
#include <stdexcept>

namespace merrowin {

BasePlatform& BasePlatform::Instance() {
    static BasePlatform platform;
    return platform;
}

// A desktop has no device id to give; a random one serves, since it is asked for only once per player.
std::string BasePlatform::GetUdid() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no secure random source for the device id");
    char text[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[i]);
    return text;
}

} // namespace merrowin
