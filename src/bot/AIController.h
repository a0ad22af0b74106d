#pragma once

#include "bot/AiRecord.h"
#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace merrowin {

// The scene's holder of a recorded bot play, which the debug console replays.
class AIController : public engine::Component {
public:
    int32_t level = 0;
    std::string stage0StepPath;
    std::string stage1StepPath;
    std::string stage2StepPath;
    AiRecord aiRecordStage0;

    // Every stage replays the one recorded play.
    const AiRecord& GetAiRecord(int32_t /*stageIndex*/) const { return aiRecordStage0; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AIController>(*this); }
};

} // namespace merrowin
