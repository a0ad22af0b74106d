#pragma once

#include "gameplay/GamePlayAnimationParam.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace merrowin {

// A tuning asset file that cannot be read; the message names the field at fault.
class TuningAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The gameplay tuning asset's file: a JSON object of the fields by name. Vectors are arrays
// ([x, y, z]), colours [r, g, b, a], curves {"keys": [[time, value, inTangent, outTangent], ...],
// "interpolation": "Hermite" or "Linear"}, records objects of their fields. Read over the built-in
// values: a field left out keeps its built-in value; an unknown field or a value of the wrong shape
// throws TuningAssetError.
GamePlayAnimationParam ParseGamePlayTuning(std::string_view text);
// Every field, in the form ParseGamePlayTuning reads, indented for people to edit.
std::string SerializeGamePlayTuning(const GamePlayAnimationParam& param);

} // namespace merrowin
