#pragma once

// A small card album on the player fixture's pinned world: two chapters of three cards (chapter 1:
// cards 101, 102 one star and 103 two stars; chapter 2: 201 one star, 202 two stars, 203 three stars),
// the album rewards of both rounds, three star tiers, and one opening row per pack below.

#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "shell/PlayerFixture.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace merrowin::test {

inline constexpr int32_t UNLOCK_LEVEL = 5;

class AlbumFixture : public PlayerFixture {
protected:
    AlbumFixture();

    static nlohmann::json Card(int32_t id, int32_t chapter, int32_t pos, int32_t star, int32_t activity = 1);
    static nlohmann::json Opening(int32_t id, int32_t pack, int32_t state, std::vector<int32_t> band,
                                  std::vector<int32_t> openNum, const std::string& giveNew,
                                  const std::string& giveOld);
    static nlohmann::json Tables();
    // Loads the tables with `change` applied and registers the album afresh.
    void Reload(const std::function<void(nlohmann::json&)>& change);

    CollectionCardVo& Vo() { return user->GetUserData().collectionCardVo; }
    void Own(std::initializer_list<int32_t> ids, bool isNew = false) {
        for (int32_t id : ids)
            Vo().collectionCard[id] = CardInfoVo{id, isNew};
    }
    // Running: unlocked a minute ago.
    void Unlock() {
        user->SetCurLevel(UNLOCK_LEVEL);
        Vo().unlockTime = NOW - 60;
    }
    struct Opened {
        std::vector<int32_t> fresh, dupes;
        int32_t stars = 0;
    };
    Opened Open(int32_t pack) {
        Opened o;
        album->OpenCardPack(pack, o.fresh, o.dupes, o.stars);
        return o;
    }

    UserProxy* user = nullptr;
    CollectionCardProxy* album = nullptr;
};

} // namespace merrowin::test
