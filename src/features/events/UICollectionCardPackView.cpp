/*
 * Runs the pack opening as a chain of timed steps: ShowPack drops a pack in, one tap leads to
 * OpenPack, the next to CollectCards and RunCardEffects, and NextStep picks what follows. The
 * queue lives in the saved record, and the view reads its front entry afresh for each pack. Touch
 * is locked while a step animates, and every lock has to be matched by one unlock further down the
 * chain. The opener's close action travels in mSequence, which either hands it to the next window
 * or finishes it when this one closes.
 */
#include "features/events/UICollectionCardPackView.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/UICollectionCardShowItem.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

using namespace CollectionCardUI;

namespace {

constexpr glm::vec2 PACK_POS{0.0f, -39.0f};
// Below the visible slots, near the point to which the torn pack drops, so the cards seem to come
// out of it.
constexpr glm::vec2 CARD_START{0.0f, -665.0f};
// Both places share one height, so the star counter slides sideways: in from x 183 to about 14.5,
// and back.
constexpr glm::vec2 STAR_OUT{183.0f, -244.948f};
constexpr glm::vec2 STAR_IN{14.52124f, -244.948f};

// Null for an id without a skin of its own; ShowPack then keeps the skin it had.
const char* SkinOf(int32_t packId) {
    switch (packId) {
    case 30001:
        return "green";
    case 30002:
        return "blue";
    case 30003:
        return "purple";
    case 30004:
        return "yellow";
    case 30005:
        return "rad";
    default:
        return nullptr;
    }
}

} // namespace

// Never returns an empty list, even for a count of 0, which OpenPack relies on when it takes an
// index modulo the size.
std::vector<glm::vec2> UICollectionCardPackView::SlotsFor(int count) {
    if (count == 2) return {{-167, 165}, {158, 165}};
    // Four cards make two rows of two: 4 % 3 is 1, and the first four places are the pairs at
    // heights 165 and -255. Five cards take the next case, three above and two below.
    if (count >= 4 && count % 3 == 1)
        return {{-167, 165}, {158, 165}, {-167, -255}, {158, -255}, {0, -255}, {325, -255}};
    if (count >= 5 && count % 3 == 2)
        return {{-325, 165}, {0, 165}, {325, 165}, {-167, -255}, {158, -255}, {325, -255}};
    return {{-325, 165}, {0, 165}, {325, 165}, {-325, -255}, {0, -255}, {325, -255}};
}

// The shared empty list lets callers hold a reference even when there is no record.
const CardItemList& UICollectionCardPackView::Packs() const {
    static const CardItemList none;
    const CollectionCardVo* vo = Record();
    return vo ? vo->rewards : none;
}

void UICollectionCardPackView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    pack = &Child<engine::Image>("uiRoot/pack");
    cardsObj = &Child("uiRoot/cardsObj");
    starRoot = &Child("uiRoot/starRoot");
    starReward = &Child("uiRoot/starRoot/starReward");
    starRewardIcon = &Child<engine::Image>("uiRoot/starRoot/starReward/starRewardIcon");
    titleShow = &Child("uiRoot/titleShow");
    tabText = &Child("uiRoot/tabText");
    tabLabel = &Child<engine::FontText>("uiRoot/tabText/txt");
    newRoundText = &Child("uiRoot/newRoundText");
    for (int i = 0; i < CARD_SLOTS; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::GameObject& card = Child("uiRoot/cardsObj/card" + n);
        cardItems[i] = &engine::UIView::AttachTo<UICollectionCardShowItem>(card, PREFAB_PATH + (":card" + n));
        cardItemEffects[i] = &Child("uiRoot/cardsObj/effect" + n);
        cardFlyStars[i] = &Child("uiRoot/cardsObj/flyStar" + n);
        cardFlyStarNums[i] = &Child<engine::FontText>("uiRoot/cardsObj/flyStar" + n + "/num");
        cardFlyStarEffects[i] = &Child("uiRoot/cardsObj/arrive" + n);
    }
}

// Clears what an earlier opening left behind: its close action, and the mark that the home icon's
// lock was given back.
void UICollectionCardPackView::OnOpen() {
    CollectionCardWindow::OnOpen();
    mSequence.Reset();
    mExtraUnlockDone = false;
}

void UICollectionCardPackView::OnClose() {
    CollectionCardWindow::OnClose();
    // However the window closes (its last pack, or the back key), the opener's sequence ends here
    // unless it went on to the chapter window; the packs left stay queued in the record.
    mSequence.Finish();
}

// The view may be refreshed while it is already running, so a new close action must not replace
// the one it still owes. HandOn takes the first out before the reset, and the combined action runs
// them in order of arrival.
void UICollectionCardPackView::OnRefresh(const UIArgs& args) {
    CollectionCardArgs taken = CollectionCardArgs::Take(args);
    if (taken.closeAction) {
        if (mSequence.HasCloseAction()) {
            // A second opener while a sequence runs: both continuations run at its end.
            auto first = mSequence.HandOn();
            mSequence.Reset();
            mSequence.Take([first, second = taken.closeAction] {
                if (first) first();
                second();
            });
        } else {
            mSequence.Take(taken.closeAction);
        }
    }
    ShowPack();
}

// Puts every widget back to its starting state, because the same cards and stars serve each pack
// in turn and the last collect left them shrunk or hidden. Touch stays locked until the pack has
// landed.
void UICollectionCardPackView::ShowPack() {
    tapToOpen = true;
    SetText(tabLabel, I18N::T("UI_COLLECTION_TAP_OPEN"));
    SetActive(cardsObj, false);
    for (int i = 0; i < CARD_SLOTS; ++i) {
        if (UICollectionCardShowItem* card = cardItems[i].Get()) {
            card->GetGameObject().SetActive(false);
            SetScale(&card->GetGameObject(), 1.0f);
        }
        SetActive(cardItemEffects[i], false);
        SetActive(cardFlyStars[i], false);
        SetActive(cardFlyStarEffects[i], false);
    }
    SetActive(starReward, false);
    SetScale(titleShow.Get(), 1.0f);
    SetScale(tabText.Get(), 1.0f);

    LockTouch();
    engine::GameObject* packObject = pack ? &pack->GetGameObject() : nullptr;
    if (packObject) {
        packObject->SetActive(true);
        SetScale(packObject, 0.18f);
        SetPos(packObject, PACK_POS);
    }
    ScaleTo(packObject, 0.8f, 0.3f);
    // Up for 0.15 s and down for 0.15 s, together as long as the 0.3 s growth, so the pack reaches
    // full size as it lands and touch comes back then.
    MoveTo(packObject, {PACK_POS.x, 30.0f}, 0.15f, engine::Ease::OutQuad, 0.0f, [this, packObject] {
        MoveTo(packObject, PACK_POS, 0.15f, engine::Ease::InQuad, 0.0f, [this] {
            UnlockTouch();
            CollectionCardProxy* album = CollectionCardProxy::Instance();
            // A home-page icon holds a lock for this sequence: given back once, at the first pack.
            if (album && album->waitOpenPack && !mExtraUnlockDone) {
                mExtraUnlockDone = true;
                UIManager::Instance().UnlockTouch();
            }
        });
    });

    const CardItemList& queue = Packs();
    // An entry is [pack id, count]; 30002 at the front, for instance, gives "blue". With an empty
    // queue the previous skin stays.
    if (!queue.empty() && !queue.front().empty())
        if (const char* skin = SkinOf(queue.front()[0])) mSkin = skin;
    SetSprite(pack, CollectionCardArt::Sprite("ui_collectioncard_pack_" + mSkin));

    SetActive(newRoundText, false);
    // The flag is cleared as soon as it is read, so the banner goes with one pack and is hidden
    // again for the next.
    if (CollectionCardVo* vo = Record(); vo && vo->isNewRound) {
        SetActive(newRoundText, true);
        vo->isNewRound = false;
    }
}

void UICollectionCardPackView::OnTap() {
    if (tapToOpen)
        OpenPack();
    else
        CollectCards();
}

// Entered with touch already locked by the click handler. The steps add up to 0.3 s of squeeze,
// 0.2 s of falling and 0.3 s of dealing, so the unlock comes 0.8 s after the tap. tapToOpen turns
// false at once, which makes the next tap a collect.
void UICollectionCardPackView::OpenPack() {
    tapToOpen = false;
    engine::GameObject* packObject = pack ? &pack->GetGameObject() : nullptr;
    // The pack's tear: a quick squeeze before it drops away.
    ScaleTo(packObject, 0.9f, 0.15f);
    SendNotification(NotiName::PLAY_SOUND, std::string(OPEN_SOUND));
    After(0.3f, [this, packObject] {
        ScaleTo(packObject, 0.0f, 0.5f);
        MoveTo(packObject, {PACK_POS.x, -650.0f}, 0.5f, engine::Ease::InQuad);
        After(0.2f, [this] {
            SetActive(cardsObj, true);
            SetText(tabLabel, I18N::T("UI_COLLECTION_TAP_COLLECT"));
            CollectionCardProxy* album = CollectionCardProxy::Instance();
            CollectionCardVo* vo = Record();
            // Emptied first so that, if there is no pack to open, no cards of the previous one are
            // dealt again.
            newGetCardIDs.clear();
            oldGetCardIDs.clear();
            starNum = 0;
            if (album && vo && !vo->rewards.empty() && vo->rewards.front().size() >= 2) {
                album->OpenCardPack(vo->rewards.front()[0], newGetCardIDs, oldGetCardIDs, starNum);
                // The count drops by one per opening: [30001, 2] becomes [30001, 1] and stays in
                // front, and the next opening removes it. Saving here, before any card is
                // collected, means that closing the window midway does not bring this pack back.
                if (--vo->rewards.front()[1] <= 0) vo->rewards.erase(vo->rewards.begin());
                SaveRecord();
            }
            mShownCards.clear();
            // With room for all six, push_back never reallocates, so the reference passed to
            // initData keeps pointing at a valid element while these cards are on show. The slot
            // check in fill keeps the list within that size.
            mShownCards.reserve(CARD_SLOTS);
            int shown = 0;
            auto fill = [&](int32_t id, bool isNew) {
                const Tab_PackItemConfig* row = TableManager::GetPackItemConfigByID(id);
                UICollectionCardShowItem* card = shown < CARD_SLOTS ? cardItems[shown].Get() : nullptr;
                if (!row || !card) return;
                mShownCards.push_back(CardInfoVo{id, isNew});
                card->initData(mShownCards.back(), *row);
                ++shown;
            };
            // New cards are filled in first and so take the leading slots; duplicates follow.
            for (int32_t id : newGetCardIDs)
                fill(id, true);
            for (int32_t id : oldGetCardIDs)
                fill(id, false);
            const int count = static_cast<int>(newGetCardIDs.size() + oldGetCardIDs.size());
            const std::vector<glm::vec2> slots = SlotsFor(count);
            for (int i = 0; i < CARD_SLOTS; ++i) {
                UICollectionCardShowItem* card = cardItems[i].Get();
                if (!card) continue;
                engine::GameObject& object = card->GetGameObject();
                object.SetActive(i < shown);
                if (i >= shown) continue;
                SetPos(&object, CARD_START);
                MoveTo(&object, slots[static_cast<std::size_t>(i) % slots.size()], 0.3f);
            }
            After(0.3f, [this] { UnlockTouch(); });
        });
    });
}

int UICollectionCardPackView::ShownCards() const {
    int shown = 0;
    for (const auto& card : cardItems)
        if (card && card->GetGameObject().ActiveSelf()) ++shown;
    return shown;
}

// Both texts shrink together, and the title's end starts the card effects. Touch stays locked from
// the tap until NextStep.
void UICollectionCardPackView::CollectCards() {
    PopOut(tabText.Get(), 0.3f);
    PopOut(titleShow.Get(), 0.3f, 0.0f, [this] { RunCardEffects(); });
}

// A card without its red point counts as a duplicate. One duplicate is enough to bring in the star
// counter and to put the whole step on the longer timetable.
void UICollectionCardPackView::RunCardEffects() {
    bool anyDuplicate = false;
    for (const auto& card : cardItems)
        if (card && card->GetGameObject().ActiveSelf() && !card->RedPointShown()) anyDuplicate = true;
    if (anyDuplicate && starReward) {
        SetActive(starReward, true);
        SetPos(starReward.Get(), STAR_OUT);
        MoveTo(starReward.Get(), STAR_IN, 0.2f, engine::Ease::OutQuad, 0.0f,
               [this] { MoveTo(starReward.Get(), STAR_OUT, 0.2f, engine::Ease::InQuad, 1.3f); });
    }
    // New cards wait for the duplicates: they shrink from 0.6 s to 0.9 s and burst at 1.0 s, just
    // as the stars arrive. With no duplicates they shrink at once and burst at 0.2 s.
    const float newDelay = anyDuplicate ? 0.6f : 0.0f;
    for (int i = 0; i < CARD_SLOTS; ++i) {
        UICollectionCardShowItem* card = cardItems[i].Get();
        if (!card || !card->GetGameObject().ActiveSelf()) continue;
        engine::GameObject* object = &card->GetGameObject();
        engine::GameObject* effect = cardItemEffects[i].Get();
        SetPos(effect, PosOf(object));
        if (card->RedPointShown()) {
            PopOut(object, 0.3f, newDelay);
            After(anyDuplicate ? 1.0f : 0.2f, [effect = cardItemEffects[i]] { SetActive(effect, true); });
            continue;
        }
        PopOut(object, 0.1f);
        SetText(cardFlyStarNums[i], "+" + std::to_string(card->cardStarNum));
        engine::GameObject* star = cardFlyStars[i].Get();
        SetPos(star, PosOf(object));
        // The wait equals the counter's slide in, so the target is read once the counter is in
        // place. The star then rests 0.5 s and flies 0.3 s, arriving 1.0 s after the start.
        After(0.2f, [this, i, star] {
            SetActive(cardItemEffects[i], true);
            SetActive(cardFlyStars[i], true);
            // The star icon's place in the card area's space (both sit on the centre of the content).
            glm::vec2 target = PosOf(starRoot.Get()) + PosOf(starReward.Get());
            if (starRewardIcon) target += PosOf(&starRewardIcon->GetGameObject());
            SetPos(cardFlyStarEffects[i].Get(), target);
            MoveTo(star, target, 0.3f, engine::Ease::InOutQuad, 0.5f, [this, i] {
                SetActive(cardFlyStars[i], false);
                SetActive(cardFlyStarEffects[i], true);
            });
        });
    }
    // Leaves time for the slowest part: the counter slides in for 0.2 s, waits 1.3 s and slides
    // out for 0.2 s, done at 1.7 s.
    After(anyDuplicate ? 1.9f : 0.6f, [this] { NextStep(); });
}

// Gives back the tap's lock first, since ShowPack takes a lock of its own. Finished chapters go
// before remaining packs, which wait in the record until the chapter window has had its turn.
void UICollectionCardPackView::NextStep() {
    UnlockTouch();
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    std::vector<int32_t> chapters = album ? album->GetChapterFinishConfigID() : std::vector<int32_t>{};
    if (!chapters.empty()) {
        // Taken out before the close, because OnClose would otherwise finish the sequence while
        // another window still has to run.
        std::function<void()> closeAction = mSequence.HandOn();
        UIManager::Instance().CloseUIWindow(this, true);
        if (auto* next = UIManager::Instance().OpenUIWindow<UICollectionCardChapterCompletedView>())
            next->Refresh({CollectionCardQueue{}, chapters, closeAction});
        return;
    }
    if (!Packs().empty()) {
        ShowPack();
        return;
    }
    UIManager::Instance().CloseUIWindow(this, true);
}

void UICollectionCardPackViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardPackView>();
    if (!view) return;
    // A weak reference, so a click that comes after the view is gone does nothing.
    const engine::WeakRef<UICollectionCardPackView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (UICollectionCardPackView* v = ref.Get()) {
            v->LockTouch();
            v->OnTap();
        }
    });
}

} // namespace merrowin
