#pragma once

// The largest level of the test fixtures, read as plain level JSON.
#include "level/Level.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace merrowin::bench {

inline Level LoadLargestFixture() {
    const std::string path = std::string(MERROWIN_FIXTURE_DIR) + "/levels/large.json";
    std::ifstream file(path);
    if (!file) throw std::runtime_error("missing fixture " + path);
    std::stringstream text;
    text << file.rdbuf();
    return Level::FromJson(text.str(), path);
}

} // namespace merrowin::bench
