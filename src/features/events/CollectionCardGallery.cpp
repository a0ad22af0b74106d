#include "features/events/CollectionCardGallery.h"

#include "engine/GameObject.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "features/events/UICollectionCardDetailView.h"
#include "features/events/UICollectionCardPackView.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/UICollectionCardStarsView.h"
#include "features/events/UICollectionCardView.h"
#include "framework/CommonUtils.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

// The album running with the help seen; null without the proxies.
CollectionCardVo* Running(bool locked = false) {
    UserProxy* user = UserProxy::Instance();
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!user || !album) return nullptr;
    const int32_t level = UnlockHelper::GetCollectionCardUnlockLevel();
    if (!locked) {
        user->SetCurLevel(std::max(user->CurLevel(), level));
        album->UpdateUnlockTime();
    } else {
        user->SetCurLevel(std::max(1, level - 1));
    }
    CollectionCardVo* vo = album->GetActivityVo();
    vo->helpPop = true;
    return vo;
}

void OwnFirst(CollectionCardVo& vo, int count, bool isNew) {
    const auto* cards = TableManager::GetPackItemConfig();
    if (!cards) return;
    for (const Tab_PackItemConfig& row : *cards) {
        if (count-- <= 0) break;
        vo.collectionCard[row.Id] = CardInfoVo{row.Id, isNew};
    }
}

int32_t ChapterRow(const nlohmann::json& args) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    const std::vector<int32_t> ids = album ? album->GetChapterConfigIDs() : std::vector<int32_t>{};
    const int32_t asked = args.value("chapter", 0);
    if (std::find(ids.begin(), ids.end(), asked) != ids.end()) return asked;
    return ids.empty() ? 0 : ids.front();
}

void OwnChapter(CollectionCardVo& vo, int32_t chapterRow, int count, bool isNew) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    const Tab_PackChapterConfig* row = TableManager::GetPackChapterConfigByID(chapterRow);
    if (!album || !row) return;
    for (const Tab_PackItemConfig* card : album->GetChapterCardRows(row->RewardValue))
        if (count-- > 0) vo.collectionCard[card->Id] = CardInfoVo{card->Id, isNew};
}

void Later(engine::UIView& view, float seconds, std::function<void()> action) {
    CommonUtils::DelayExec(seconds, std::move(action)).AddTo(view.GetGameObject());
}

} // namespace

void CollectionCardGallery::ShowAlbum(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running(args.value("locked", false));
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!vo || !album) return;
    OwnFirst(*vo, args.value("owned", 0), true);
    auto& window = static_cast<UICollectionCardView&>(view);
    if (!args.contains("missing")) {
        window.InitShow();
        return;
    }
    // Every card but the missing ones, the full chapters already paid, and packs waiting: the page
    // resumes them as it would after an interrupted sequence.
    OwnFirst(*vo, 1000, false);
    for (const auto& id : args["missing"])
        if (id.is_number_integer()) vo->collectionCard.erase(id.get<int32_t>());
    for (const int32_t chapter : album->GetChapterFinishConfigID())
        vo->getReward[chapter] = 1;
    vo->rewards.clear();
    for (const auto& entry : args.value("queue", nlohmann::json::array()))
        if (entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() &&
            entry[1].is_number_integer())
            vo->rewards.push_back({entry[0].get<int32_t>(), entry[1].get<int32_t>()});
    window.OnOpen();
}

void CollectionCardGallery::ShowDetail(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    const int32_t chapter = ChapterRow(args);
    OwnChapter(*vo, chapter, args.value("cards", 3), args.value("new", true));
    static_cast<UICollectionCardDetailView&>(view).Refresh({chapter});
}

void CollectionCardGallery::ShowPack(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    OwnFirst(*vo, args.value("owned", 12), false);
    vo->rewards.clear();
    auto& window = static_cast<UICollectionCardPackView&>(view);
    window.Refresh({CardItemList{{args.value("pack", 30002), 1}}});
    if (args.value("open", true)) {
        const engine::WeakRef<UICollectionCardPackView> ref(&window);
        Later(view, 0.4f, [ref] {
            if (UICollectionCardPackView* v = ref.Get()) {
                v->LockTouch();
                v->OnTap();
            }
        });
    }
}

void CollectionCardGallery::ShowChapterCompleted(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    const int32_t chapter = ChapterRow(args);
    OwnChapter(*vo, chapter, 99, false);
    static_cast<UICollectionCardChapterCompletedView&>(view).Refresh(
        {CollectionCardQueue{}, std::vector<int32_t>{chapter}});
}

void CollectionCardGallery::ShowAllCompleted(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    vo->round = std::clamp(args.value("round", 1), 1, 2);
    OwnFirst(*vo, 1000, false);
    auto& window = static_cast<UICollectionCardAllCompletedView&>(view);
    window.Refresh({CollectionCardQueue{}, std::vector<int32_t>{}});
    if (args.value("open", true)) {
        const engine::WeakRef<UICollectionCardAllCompletedView> ref(&window);
        Later(view, 0.5f, [ref] {
            if (UICollectionCardAllCompletedView* v = ref.Get()) v->OnTap();
        });
    }
}

void CollectionCardGallery::ShowIntroduce(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    vo->round = std::clamp(args.value("round", 1), 1, 2);
    auto& window = static_cast<UICollectionCardIntroduceView&>(view);
    window.OnOpen();
    if (vo->round == 2) {
        vo->rewards = {{30003, 1}};
        window.Refresh({CollectionCardQueue{}, std::vector<int32_t>{}});
    }
}

void CollectionCardGallery::ShowStars(engine::UIView& view, const nlohmann::json& args) {
    CollectionCardVo* vo = Running();
    if (!vo) return;
    vo->starNum = std::max(0, args.value("stars", 249));
    static_cast<UICollectionCardStarsView&>(view).InitShow();
}

} // namespace merrowin
