#include "features/events/CollectionCardProxy.h"

#include "engine/Facade.h"
#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"

#include <algorithm>

namespace merrowin {

CollectionCardProxy* CollectionCardProxy::Instance() {
    engine::Facade* facade = engine::Facade::TryInstance();
    return facade ? facade->RetrieveProxy<CollectionCardProxy>(NAME) : nullptr;
}

const CollectionCardVo* CollectionCardProxy::GetActivityVo() const {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().collectionCardVo : nullptr;
}

int64_t CollectionCardProxy::GetRemainingSeconds() const {
    const CollectionCardVo* vo = GetActivityVo();
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!vo || vo->unlockTime == 0 || !config) return 0;
    return std::max<int64_t>(0, vo->unlockTime + config->PackActivityLimittimeEvent1 -
                                    TimeTool::GetCurTimeStamp());
}

bool CollectionCardProxy::IsUnlock() const {
    return UnlockHelper::IsCollectionCardUnlocked() && GetRemainingSeconds() > 0;
}

int32_t CollectionCardProxy::GetActivityRound() const {
    const CollectionCardVo* vo = GetActivityVo();
    return vo ? vo->round : 1;
}

} // namespace merrowin
