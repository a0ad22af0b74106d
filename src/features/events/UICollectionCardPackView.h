#pragma once

#include "features/events/CollectionCardVo.h"
#include "features/events/CollectionCardWindow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

class UICollectionCardShowItem;

// Opens the pending card packs one by one: a tap tears the pack open and lays its cards out, a second
// tap collects them (new cards burst, duplicates fly their stars to the counter); then the next pack,
// the chapter-completed window when a chapter became full, or the end of the sequence.
//
// Refresh([packs]) or Refresh([packs, close action]): `packs` new [pack id, count] entries, which join
// the end of the record's queue, or CollectionCardQueue{} to go on with that queue.
class UICollectionCardPackView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardPackView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardPackView.prefab";
    static constexpr const char* OPEN_SOUND = "Assets/Game/GameRes/Audios/sound_openpack.mp3";
    static constexpr int CARD_SLOTS = 6;

    engine::WeakRef<engine::Image> btnClose, pack, starRewardIcon;
    engine::WeakRef<engine::GameObject> cardsObj, starRoot, starReward, titleShow, tabText, newRoundText;
    engine::WeakRef<engine::FontText> tabLabel;
    std::array<engine::WeakRef<UICollectionCardShowItem>, CARD_SLOTS> cardItems;
    std::array<engine::WeakRef<engine::GameObject>, CARD_SLOTS> cardItemEffects, cardFlyStars,
        cardFlyStarEffects;
    std::array<engine::WeakRef<engine::FontText>, CARD_SLOTS> cardFlyStarNums;

    bool tapToOpen = true;
    std::vector<int32_t> newGetCardIDs, oldGetCardIDs;
    int32_t starNum = 0;

    // The record's pack queue.
    const CardItemList& Packs() const;
    // The skin of the pack shown: "green", "blue", "purple", "yellow" or "rad".
    const std::string& Skin() const { return mSkin; }
    // The slots of the cards of one pack, by card count.
    static std::vector<glm::vec2> SlotsFor(int count);

    void OnOpen() override;
    void OnClose() override;
    // The tap: opens the pack, or collects its cards. The caller has locked touch.
    void OnTap();

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;

private:
    void ShowPack();
    void OpenPack();
    void CollectCards();
    void RunCardEffects();
    void NextStep();
    int ShownCards() const;

    CollectionCardSequence mSequence;
    std::string mSkin = "green";
    std::vector<CardInfoVo> mShownCards;
    bool mExtraUnlockDone = false;
};

class UICollectionCardPackViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardPackViewMediator";
    explicit UICollectionCardPackViewMediator(UICollectionCardPackView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
