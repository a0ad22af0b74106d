#include "shell/PowerProxy.h"

#include "engine/Facade.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"

namespace merrowin {

PowerProxy* PowerProxy::Instance() {
    engine::Facade* facade = engine::Facade::TryInstance();
    return facade ? facade->RetrieveProxy<PowerProxy>(NAME) : nullptr;
}

void PowerProxy::RecordBeatTimestamp() {
    UserProxy* user = UserProxy::Instance();
    if (user && user->PowerBeatTimeStamp() == 0) user->SetPowerBeatTimeStamp(TimeTool::GetCurTimeStamp());
}

} // namespace merrowin
