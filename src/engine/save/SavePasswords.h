#pragma once

#include "engine/BuildSettings.h"

#include <string>

namespace merrowin::engine {

// Passwords of the enciphered save files. Settings, not constants in the code that uses them: the
// defaults keep files written by earlier builds readable, and a build may set its own. Never logged.
class SavePasswords {
public:
    // The level snapshot and the simulated opponents' files.
    static constexpr const char* DEFAULT_SHARED = BuildSettings::SHARED_PASSWORD;
    // The A/B-test groups file.
    static constexpr const char* DEFAULT_TEST_DATA = BuildSettings::TEST_DATA_PASSWORD;

    static const std::string& Shared();
    static void SetShared(std::string password);
    static const std::string& TestData();
    static void SetTestData(std::string password);
};

} // namespace merrowin::engine
