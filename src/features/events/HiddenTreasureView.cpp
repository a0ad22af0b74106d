/*
 * Builds and runs the window of the digging event: it shows one map at a time, turns taps on
 * blocks into digs, flies found gems to the collection panel and leads from a finished map to its
 * reward and the next map. The proxy's record is the lasting state, and InitView rebuilds the
 * pooled blocks, gems and boxes from it, so a window closed halfway can pick up again. A tap on a
 * block travels as a notification through the mediator to DigBlock, which writes the record first
 * and lets the animations follow as delays. Those delays live in mDelays and are cancelled on
 * close; mLocks is held from the last gem found until ShowMapReward releases it.
 */
#include "features/events/HiddenTreasureView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/events/HiddenTreasureBlockGenerator.h"
#include "features/events/HiddenTreasureBuy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/races/RaceWindowParts.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "tables/TableManager.h"
#include "tables/TableRecords.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

using EventWindowKit::CurveAt;
using EventWindowKit::Eased;
using EventWindowKit::RectOf;
using EventWindowKit::SetActive;

// The result may be null as far as this code is concerned: each caller below tests it before use.
HiddenTreasureProxy* Proxy() {
    return HiddenTreasureProxy::Instance();
}

// Lets weak handles be passed where the kit's RectOf wants a plain object. A component handle is
// first led to its game object, and one whose component is gone gives nullptr, so callers test the
// result.
template <class C> engine::RectTransform* RectOf(const engine::WeakRef<C>& ref) {
    C* c = ref.Get();
    if constexpr (std::is_same_v<C, engine::GameObject>)
        return RectOf(c);
    else
        return c ? RectOf(&c->GetGameObject()) : nullptr;
}

// For a component handle the whole game object is switched, not just the component. A component
// that is gone is passed over silently.
template <class C> void SetActive(const engine::WeakRef<C>& ref, bool active) {
    if constexpr (std::is_same_v<C, engine::GameObject>)
        SetActive(ref.Get(), active);
    else if (C* c = ref.Get())
        c->GetGameObject().SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

std::string StageText(int32_t number) {
    return I18N::T("UI_EVENT_HIDDENTREASURE_STAGE", {{"n", std::to_string(number)}});
}

// A copy of `original` under `parent`, set up like the template.
template <class V> V& CopyOf(const V& original, engine::GameObject& parent) {
    engine::GameObject& copy =
        engine::GameObject::Instantiate(original.GetGameObject(), &parent.GetTransform());
    // The copy starts at scale 1 whatever scale its source had, so sizes set later in cell units
    // come out as calculated.
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The view is attached before returning because callers use its bound children at once:
    // SetCollectView reads blockImg and FlyGemToCollect calls SetItemIcon on the fresh copy.
    return engine::UIView::AttachTo<V>(copy, original.PrefabPath());
}

} // namespace

// ---- block ----

void HiddenTreasureBlock::OnBind() {
    blockImg = GetGameObject().GetComponent<engine::Image>();
    // The click handler holds a weak handle, so a tap arriving after the block is gone does
    // nothing.
    const engine::WeakRef<HiddenTreasureBlock> self(this);
    VantorelAPIExtension::BindClickWithSound(blockImg.Get(), GetGameObject(), [self] {
        HiddenTreasureBlock* block = self.Get();
        // Tiles of the collection panel come from the same template but have diggable off, so only
        // map blocks report taps. The mediator reads the body with any_cast to int32_t, which
        // matches the exact type: an id sent as another integer type would be ignored.
        if (block && block->diggable)
            GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_DIG_BLOCK, block->GetBlockId());
    });
}

// A dug block is made transparent, not inactive. Its object stays in the grid, so Blocks() still
// returns it and positions in that list go on matching block ids.
void HiddenTreasureBlock::SetBlockVisible(bool visible) {
    if (engine::Image* image = blockImg.Get())
        image->SetColor(image->GetColor().WithAlpha(visible ? 1.0f : 0.0f));
}

// Derived from the alpha alone: anything above 0 counts as visible, and a block without an image
// counts as dug.
bool HiddenTreasureBlock::GetBlockVisible() const {
    const engine::Image* image = blockImg.Get();
    return image && image->GetColor().a > 0.0f;
}

void HiddenTreasureBlock::SetBlockActive(bool active) {
    GetGameObject().SetActive(active);
}

// ---- gem ----

void HiddenTreasureGem::OnBind() {
    bg = &Child<engine::Image>("bg");
    frame = &Child<engine::Image>("frame");
    icon = &Child<engine::Image>("icon");
}

// For id 3 the sprites are ui_treasure_gem3_bg, ui_treasure_gem3_frame and ui_treasure_gem3.
// Background and frame are switched on here, but the icon's own state is left alone, so callers
// follow up with SetBlockItemState or SetCollectItemState to settle it.
void HiddenTreasureGem::SetItemIcon(int32_t id) {
    gemId = id;
    const std::string base = "ui_treasure_gem" + std::to_string(id);
    if (engine::Image* i = bg.Get())
        i->SetSprite(AssetLoader::LoadSprite(base + "_bg", HiddenTreasureView::GEM_ATLAS));
    if (engine::Image* i = frame.Get())
        i->SetSprite(AssetLoader::LoadSprite(base + "_frame", HiddenTreasureView::GEM_ATLAS));
    if (engine::Image* i = icon.Get())
        i->SetSprite(AssetLoader::LoadSprite(base, HiddenTreasureView::GEM_ATLAS));
    SetActive(bg, true);
    SetActive(frame, true);
}

// Sizes the picture by the gem's unturned sides, 4 units short of the full cells, and places its
// centre in the middle of the tile, with y running downwards as negative values. With cell 100, a
// gem of sides 1 and 2 lying at x 1, y 0 (width 2, height 1) is 96 by 196, turned by 90 degrees
// and centred at (200, -50). A square tile counts as standing.
void HiddenTreasureGem::PlaceOnGrid(const PlaceTile& tile, float cell) {
    const auto [a, b] = HiddenTreasureBlockGenerator::GetTileTypeById(tile.id);
    // The number of blocks to open before the gem is free; DigBlock compares digOutNum with it. It
    // is set before the rect test, so the count holds even if the picture can't be placed.
    overBlockNum = a * b;
    const bool standing = tile.height >= tile.width;
    engine::RectTransform* rect = RectOf(&GetGameObject());
    if (!rect) return;
    // The pictures are drawn standing; a lying gem is the standing one turned.
    rect->SetSizeDelta({cell * static_cast<float>(a) - 4.0f, cell * static_cast<float>(b) - 4.0f});
    GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, standing ? 0.0f : 90.0f});
    rect->SetAnchoredPosition(
        {cell * (static_cast<float>(tile.x) + static_cast<float>(tile.width) / 2.0f),
         -cell * (static_cast<float>(tile.y) + static_cast<float>(tile.height) / 2.0f)});
}

// Places an outline by the cell of its upper left corner, at nine tenths of its full size. A gem
// turned by 90 degrees swaps its sides for the position but not for the size, since the rotation
// turns the picture itself. With cell 50, sides 1 and 2, column 2, row 1 and rotation 90, the size
// is 45 by 90 and the centre lies at (offsetX + 150, offsetY - 75).
void HiddenTreasureGem::PlaceInCollection(float cell, int32_t column, int32_t row, float rotation,
                                          float offsetX, float offsetY) {
    const auto [a, b] = HiddenTreasureBlockGenerator::GetTileTypeById(gemId);
    const bool turned = std::fabs(rotation) > 89.0f;
    const float fa = static_cast<float>(a), fb = static_cast<float>(b);
    engine::RectTransform* rect = RectOf(&GetGameObject());
    if (!rect) return;
    rect->SetSizeDelta({fa * cell * 0.9f, fb * cell * 0.9f});
    GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    rect->SetAnchoredPosition({static_cast<float>(column) * cell + offsetX + (turned ? fb : fa) * cell / 2.0f,
                               offsetY - (turned ? fa : fb) * cell / 2.0f - static_cast<float>(row) * cell});
}

// Empty on the map means that background, frame and icon all vanish, leaving a bare hole once the
// gem has been taken.
void HiddenTreasureGem::SetBlockItemState(bool empty) {
    bEmpty = empty;
    VantorelAPIExtension::OpaqueChildren(GetGameObject());
    SetActive(bg, !empty);
    SetActive(frame, !empty);
    SetActive(icon, !empty);
}

// Empty in the collection hides only the icon: background and frame stay as the outline to be
// filled. bEmpty changes with it, but FlyGemToCollect also sets bEmpty ahead of the icon to
// reserve an outline.
void HiddenTreasureGem::SetCollectItemState(bool empty) {
    bEmpty = empty;
    SetActive(icon, !empty);
}

bool HiddenTreasureGem::IconShown() const {
    const engine::Image* i = icon.Get();
    return i && i->GetGameObject().ActiveSelf();
}

// ---- reward box ----

void HiddenTreasureRewardBox::OnBind() {
    hightLightBg = &Child<engine::Image>("hightLightBg");
    icon = &Child<engine::Image>("icon");
    checking = &Child<engine::Image>("checking");
    txt = &Child<engine::FontText>("txt");
    gateTxt = &Child<engine::FontText>("gateTxt");
    const engine::WeakRef<HiddenTreasureRewardBox> self(this);
    VantorelAPIExtension::BindClickWithSound(icon.Get(), GetGameObject(), [self] {
        if (HiddenTreasureRewardBox* box = self.Get()) box->ShowRewards();
    });
}

// Needs boxId set beforehand, as both the sprite and the label come from it: a finished box with
// boxId 2 shows ui_treasure_boxopen2 and the label for stage 3. The highlight is always cleared
// here, so ShowCurRewardState has to come after this call.
void HiddenTreasureRewardBox::SetRewardState(bool finished) {
    mFinished = finished;
    SetActive(hightLightBg, false);
    SetActive(checking, finished);
    SetActive(txt, !finished);
    if (engine::Image* i = icon.Get())
        i->SetSprite(AssetLoader::LoadSprite(
            std::string(finished ? "ui_treasure_boxopen" : "ui_treasure_boxclose") + std::to_string(boxId),
            HiddenTreasureView::ATLAS));
    SetText(gateTxt, StageText(boxId + 1));
}

void HiddenTreasureRewardBox::ShowCurRewardState() {
    SetActive(hightLightBg, true);
}

bool HiddenTreasureRewardBox::Highlighted() const {
    const engine::Image* i = hightLightBg.Get();
    return i && i->GetGameObject().ActiveSelf();
}

// SetGatesView leaves the list empty for finished maps and for maps without a table row, so
// tapping such a box opens no bubble.
void HiddenTreasureRewardBox::ShowRewards() {
    if (const engine::Image* i = icon.Get(); i && !rewards.empty())
        RaceWindowParts::ShowRewardBubble(i->GetGameObject(), 0.6f, rewards);
}

// ---- window ----

void HiddenTreasureView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelper = &Child<engine::Image>("uiRoot/top/btnHelper");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    progress = &Child<engine::Image>("uiRoot/boxes/progressBg/progress");
    // Emptied first so that binding again doesn't add a second set of boxes behind the first. The
    // order of the list matters: the index becomes boxId and picks the map within the stage.
    rewardBoxList.clear();
    for (int i = 0; i < BOX_COUNT; ++i)
        rewardBoxList.emplace_back(&engine::UIView::AttachTo<HiddenTreasureRewardBox>(
            Child("uiRoot/boxes/box" + std::to_string(i)), PrefabPath()));
    collectFrame = &Child<engine::Image>("uiRoot/collect/collectFrame");
    collectBg = &Child("uiRoot/collect/collectFrame/collectBg");
    stageTxt = &Child<engine::FontText>("uiRoot/collect/stageTxt");
    blockPanel = &Child("uiRoot/dig/blockPanel");
    blockGemPanel = &Child("uiRoot/dig/blockGemPanel");
    shovelRoot = &Child("uiRoot/dig/shovel");
    frameFireEffect = &Child("uiRoot/dig/frameFire");
    btnGetTool = &Child<engine::Image>("uiRoot/bottom/btnGetTool");
    toolNumTxt = &Child<engine::FontText>("uiRoot/bottom/btnGetTool/toolNumTxt");
    completeBg = &Child("uiRoot/completeBg");
    completedBtn = &Child<engine::Image>("uiRoot/completeBg/completedBtn");
    fireWorksRoot = &Child("uiRoot/completeBg/fireWorksRoot");
    seekBg = &Child("uiRoot/seekBg");
    centerPoint = &Child("uiRoot/seekBg/centerPoint");
    seekImg = &Child<engine::Image>("uiRoot/seekBg/centerPoint/seekImg");
    flyGemParent = &Child("uiRoot/flyGemParent");
    // The block and gem templates are bound once here, and the pools are filled with copies of
    // them through CopyOf. InitView depends on both being set.
    prefabHiddenTreasureBlock =
        &engine::UIView::AttachTo<HiddenTreasureBlock>(Child("uiRoot/templates/block"), PrefabPath());
    gemPrefab = &engine::UIView::AttachTo<HiddenTreasureGem>(Child("uiRoot/templates/gem"), PrefabPath());
}

void HiddenTreasureView::NotchScreenAdpater() {
    InsetForNotch(topRectTrans.Get(), NotchInset::FromAnchors);
}

void HiddenTreasureView::OnOpen() {
    UIWindowBase::OnOpen();
    // Cancelled before subscribing, so reopening the window can't leave two one-second ticks
    // running side by side.
    mTimer.Cancel();
    const engine::WeakRef<HiddenTreasureView> self(this);
    mTimer.Add(engine::Interval(1.0f).Subscribe([self](std::int64_t) {
        if (HiddenTreasureView* view = self.Get()) view->UpdateTimer();
    }));
    InitView();
    SetActive(frameFireEffect, false);
    SetActive(shovelRoot, false);
    SetActive(seekBg, false);
    HiddenTreasureProxy* proxy = Proxy();
    if (proxy && !proxy->IsHelpShown()) {
        // Marked as shown before the help window opens, so the next opening finds the flag set
        // however the help is left.
        proxy->SetHelpShown();
        UIManager::Instance().OpenUIWindow<HiddenTreasureHelp>();
    }
}

// Stops what is still running and puts the window in a state that can be opened again. The digs
// and finds themselves are already in the proxy's record, so cancelling the delays costs only
// animations; the next OnOpen rebuilds the map through InitView.
void HiddenTreasureView::OnClose() {
    mTimer.Cancel();
    mDelays.Cancel();
    SetActive(shovelRoot, false);
    SetActive(seekBg, false);
    // The delay that would have cleared this flag has just been cancelled. Left set, it would make
    // DigBlock refuse every tap after the next opening.
    bPlayDigAni = false;
    // The last gem of a map takes a lock that ShowMapReward gives back after a delay. With that
    // delay cancelled nothing else would release it.
    mLocks.ReleaseAll();
    // Flown copies go with the opening.
    if (engine::GameObject* parent = flyGemParent.Get())
        for (size_t i = 0; i < parent->GetTransform().ChildCount(); ++i)
            if (engine::Transform* t = parent->GetTransform().GetChild(i))
                t->GetGameObject().SetActive(false);
}

void HiddenTreasureView::Lock() {
    mLocks.Lock();
}

void HiddenTreasureView::Unlock() {
    mLocks.Unlock();
}

void HiddenTreasureView::UpdateTimer() {
    const HiddenTreasureProxy* proxy = Proxy();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

void HiddenTreasureView::UpdateHoeText() {
    const HiddenTreasureProxy* proxy = Proxy();
    SetText(toolNumTxt, std::to_string(proxy ? proxy->GetHoe() : 0));
}

int32_t HiddenTreasureView::MapSide() const {
    return mMapSide;
}

// Rebuilds the whole window from the record and is used both on opening and for each new map. A
// task id of -1 means the stage is done: only the completed panel is shown and no map is laid out.
// Fireworks stay off here, as ShowFinishStage lights them at the moment of completion.
void HiddenTreasureView::InitView() {
    UpdateTimer();
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy) return;
    const int32_t t = proxy->GetCurTaskId();
    if (t == -1) {
        proxy->Finish();
        SetActive(completeBg, true);
        SetActive(fireWorksRoot, false);
        return;
    }
    SetActive(completeBg, false);
    SetActive(fireWorksRoot, false);
    // Allows digging and the hoe shop again; the flag was raised when the previous map was
    // completely found.
    bOpenAll = false;
    SetGatesView(t);
    SetCollectView(t);
    UpdateHoeText();
    UpdateBlockView(t);
}

void HiddenTreasureView::SetGatesView(int32_t t) {
    for (size_t i = 0; i < rewardBoxList.size(); ++i) {
        HiddenTreasureRewardBox* box = rewardBoxList[i].Get();
        if (!box) continue;
        box->boxId = static_cast<int32_t>(i);
        // The boxes stand for the maps of the current hundred. For t = 203 the first three are
        // maps 201, 202 and 203: the first two are finished, 203 is highlighted and later ones are
        // closed. The bar below then fills to 3 / 5 = 0.6.
        const int32_t m = t - t % 100 + 1 + static_cast<int32_t>(i);
        const bool finished = m < t;
        box->rewards.clear();
        // The row is looked up first because GetRewardsById throws for a map without one.
        if (!finished && TableManager::GetHiddenTreasureRewardByID(m))
            box->rewards = HiddenTreasureProxy::GetRewardsById(m);
        box->SetRewardState(finished);
        if (m == t) box->ShowCurRewardState();
    }
    // The bar counts maps done of a stage of five.
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(static_cast<float>(t % 10) / 5.0f);
}

void HiddenTreasureView::SetCollectView(int32_t t) {
    SetText(stageTxt, StageText(t % 10));
    const std::vector<int32_t> size = HiddenTreasureProxy::GetTreasureCollectSize(t);
    // Missing or zero table sizes become 1, which keeps the divisions for the cell size below away
    // from zero.
    const int32_t tableCols = size.size() > 0 ? std::max(1, size[0]) : 1;
    const int32_t tableRows = size.size() > 1 ? std::max(1, size[1]) : 1;
    engine::RectTransform* frameRect = RectOf(collectFrame);
    engine::GameObject* cells = collectBg.Get();
    if (!frameRect || !cells) return;
    const float w = frameRect->GetRect().width, h = frameRect->GetRect().height;
    const auto gems = HiddenTreasureProxy::GetStageGemListById(t);
    // The panel holds its table size, or more where an outline would reach past it.
    int32_t cols = tableCols, rows = tableRows;
    for (const Tab_HiddenTreasureConfig* row : gems) {
        const auto [a, b] = HiddenTreasureBlockGenerator::GetTileTypeById(row->GemID);
        // Taking the absolute value modulo 180 treats 90, -90 and 270 alike as turned. A gem of
        // sides 1 and 2 turned at column 3 covers columns 3 and 4, so the panel needs at least 3 +
        // 2 = 5 columns.
        const bool turned = std::abs(row->GemRotation) % 180 == 90;
        const int32_t column = row->GemMapPos.size() > 0 ? row->GemMapPos[0] : 0;
        const int32_t line = row->GemMapPos.size() > 1 ? row->GemMapPos[1] : 0;
        cols = std::max(cols, column + (turned ? b : a));
        rows = std::max(rows, line + (turned ? a : b));
    }
    // The largest square cell that fits both ways. With a frame of 400 by 300 and 4 columns by 2
    // rows, it is min(150, 100) = 100; the table is then 200 high, and the outlines are moved down
    // by (300 - 200) / 2 = 50 to sit in the middle.
    const float cell = std::min(h / static_cast<float>(rows), w / static_cast<float>(cols));
    if (engine::RectTransform* bgRect = RectOf(cells))
        bgRect->SetSizeDelta({cell * static_cast<float>(cols), cell * static_cast<float>(rows)});
    if (auto* grid = cells->GetComponent<engine::GridLayoutGroup>()) grid->SetCellSize({cell, cell});
    const size_t cellCount = static_cast<size_t>(cols * rows);
    // The pool only grows. Tiles beyond the current map's count are deactivated below and used
    // again when a larger table comes.
    while (mCollectCells.size() < cellCount) {
        HiddenTreasureBlock& copy = CopyOf(*prefabHiddenTreasureBlock.Get(), *cells);
        copy.diggable = false;
        // A faint tile under each outline.
        if (engine::Image* image = copy.blockImg.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 0.35f});
        mCollectCells.emplace_back(&copy);
    }
    for (size_t i = 0; i < mCollectCells.size(); ++i)
        if (HiddenTreasureBlock* c = mCollectCells[i].Get()) c->SetBlockActive(i < cellCount);
    if (engine::RectTransform* bgRect = RectOf(cells)) engine::UILayout::ForceRebuildLayoutImmediate(*bgRect);

    // The outlines are children of the frame, not of collectBg, so the grid that lays out the
    // tiles doesn't arrange them as cells. Moving each to the last place among the siblings draws
    // it over the tiles.
    engine::GameObject& holder = collectFrame->GetGameObject();
    while (mCollectGems.size() < gems.size())
        mCollectGems.emplace_back(&CopyOf(*gemPrefab.Get(), holder));
    for (size_t k = 0; k < mCollectGems.size(); ++k) {
        HiddenTreasureGem* gem = mCollectGems[k].Get();
        if (!gem) continue;
        gem->GetGameObject().SetActive(k < gems.size());
        if (k >= gems.size()) continue;
        const Tab_HiddenTreasureConfig& row = *gems[k];
        gem->SetItemIcon(row.GemID);
        gem->SetCollectItemState(true);
        gem->GetGameObject().GetTransform().SetAsLastSibling();
        const int32_t column = row.GemMapPos.size() > 0 ? row.GemMapPos[0] : 0;
        const int32_t line = row.GemMapPos.size() > 1 ? row.GemMapPos[1] : 0;
        gem->PlaceInCollection(cell, column, line, static_cast<float>(row.GemRotation),
                               (w - cell * static_cast<float>(cols)) / 2.0f,
                               -(h - cell * static_cast<float>(rows)) / 2.0f);
    }
    // Each gem found so far lights the first outline of its kind still empty.
    if (const HiddenTreasureProxy* proxy = Proxy())
        for (const int32_t id : proxy->GetCollectGemIds())
            for (const auto& ref : mCollectGems) {
                // The test on bEmpty is what handles duplicates: two found gems with the same id
                // light two outlines, because the first is no longer empty when the second is
                // looked up.
                HiddenTreasureGem* gem = ref.Get();
                if (gem && gem->GetGameObject().ActiveSelf() && gem->gemId == id && gem->bEmpty) {
                    gem->SetCollectItemState(false);
                    break;
                }
            }
}

// Block ids run row by row. On a map 5 wide, a tile at x 1, y 2 with width 2 and height 1 covers
// blocks 2 * 5 + 1 = 11 and 12. The side passed in must be the one the blocks are laid out with,
// or the ids point elsewhere.
std::vector<int32_t> HiddenTreasureView::Footprint(const PlaceTile& tile, int32_t mapSide) {
    std::vector<int32_t> blocks;
    for (int32_t row = tile.y; row < tile.y + tile.height; ++row)
        for (int32_t column = tile.x; column < tile.x + tile.width; ++column)
            blocks.push_back(row * mapSide + column);
    return blocks;
}

// Returns a position in the tile list, or -1 for a block with nothing under it. UpdateBlockView
// sets up mGridGems in the same order, so the position also picks the gem's view.
int32_t HiddenTreasureView::GemAt(const std::vector<PlaceTile>& tiles, int32_t mapSide, int32_t blockId) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto blocks = Footprint(tiles[i], mapSide);
        if (std::find(blocks.begin(), blocks.end(), blockId) != blocks.end()) return static_cast<int32_t>(i);
    }
    return -1;
}

void HiddenTreasureView::UpdateBlockView(int32_t t) {
    HiddenTreasureProxy* proxy = Proxy();
    engine::GameObject* panel = blockPanel.Get();
    if (!proxy || !panel) return;
    const std::vector<int32_t> mapSize = HiddenTreasureProxy::GetTreasureMapType(t);
    // The clamp keeps mMapSide - 4 within 0 to 4, the index into the cell sizes below. A size of
    // {5, 4} gives 5 columns, 4 rows and 20 blocks; a missing second number gives a square map,
    // and rows never exceed columns.
    mMapSide = std::clamp(mapSize.empty() ? 4 : mapSize[0], 4, 8);
    const int32_t rows = mapSize.size() > 1 ? std::clamp(mapSize[1], 1, mMapSide) : mMapSide;
    mCell = blockCellSize[static_cast<size_t>(mMapSide - 4)];
    if (auto* grid = panel->GetComponent<engine::GridLayoutGroup>()) {
        grid->SetCellSize({mCell, mCell});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, mMapSide);
    }
    const size_t count = static_cast<size_t>(mMapSide * rows);
    // Named by their place, so a tap script can dig a chosen block.
    while (mBlocks.size() < count) {
        HiddenTreasureBlock& block = CopyOf(*prefabHiddenTreasureBlock.Get(), *panel);
        block.GetGameObject().SetName("block" + std::to_string(mBlocks.size()));
        mBlocks.emplace_back(&block);
    }
    for (size_t i = 0; i < mBlocks.size(); ++i)
        if (HiddenTreasureBlock* block = mBlocks[i].Get()) {
            // Blocks are reused between maps, so each is made visible again before the opened ones
            // are hidden further down. The id equals the position in the pool, which is the
            // numbering Footprint uses.
            block->SetBlockActive(i < count);
            block->SetBlockId(static_cast<int32_t>(i));
            block->SetBlockVisible(true);
        }
    if (engine::RectTransform* rect = RectOf(panel)) {
        rect->SetSizeDelta({mCell * static_cast<float>(mMapSide), mCell * static_cast<float>(rows)});
        engine::UILayout::ForceRebuildLayoutImmediate(*rect);
    }
    if (engine::RectTransform* rect = RectOf(blockGemPanel))
        rect->SetSizeDelta({mCell * static_cast<float>(mMapSide), mCell * static_cast<float>(rows)});

    // A map keeps its layout from its first showing on; one stored short of its gems is laid again.
    std::vector<int32_t> gems = HiddenTreasureProxy::GetStageGemIdListById(t);
    if (proxy->GetPlaceTiles().size() != gems.size()) {
        HiddenTreasureBlockGenerator& generator = HiddenTreasureBlockGenerator::Instance();
        // One run may fail to lay all the gems, so up to 11 are tried, stopping at the first
        // complete layout. If none is complete, the last one is stored as it is.
        for (int attempt = 0; attempt < 11; ++attempt) {
            generator.InitBlockMap(mMapSide, gems);
            if (generator.GetPlacedTiles().size() == gems.size()) break;
        }
        proxy->UpdatePlaceTiles(generator.GetPlacedTiles());
    }
    const std::vector<PlaceTile>& tiles = proxy->GetPlaceTiles();

    // The gems stay out of sight until GEM_PANEL_SHOW_DELAY has passed. Closing cancels that
    // delay, and the next showing of the map starts it afresh.
    SetActive(blockGemPanel, false);
    engine::GameObject& holder = *blockGemPanel.Get();
    while (mGridGems.size() < tiles.size())
        mGridGems.emplace_back(&CopyOf(*gemPrefab.Get(), holder));
    const engine::WeakRef<HiddenTreasureView> self(this);
    mDelays.Add(CommonUtils::DelayExec(GEM_PANEL_SHOW_DELAY, [self] {
        if (HiddenTreasureView* view = self.Get()) SetActive(view->blockGemPanel, true);
    }));
    // Only placed gems are set up and counted: a gem the generator could not lay never blocks a map.
    for (size_t i = 0; i < mGridGems.size(); ++i) {
        HiddenTreasureGem* gem = mGridGems[i].Get();
        if (!gem) continue;
        gem->GetGameObject().SetActive(i < tiles.size());
        if (i >= tiles.size()) continue;
        gem->digOutNum = 0;
        gem->SetItemIcon(tiles[i].id);
        gem->PlaceOnGrid(tiles[i], mCell);
        gem->SetBlockItemState(tiles[i].bFinish);
    }
    // Digging progress isn't stored per gem but counted again from the opened blocks, which is why
    // digOutNum was set to 0 above. If one block of a two-block gem is already open, the count
    // starts at 1 and the next hit frees it. Ids outside the block pool hide nothing.
    for (const int32_t blockId : proxy->GetOpenBlockIdList()) {
        if (blockId >= 0 && static_cast<size_t>(blockId) < mBlocks.size())
            if (HiddenTreasureBlock* block = mBlocks[static_cast<size_t>(blockId)].Get())
                block->SetBlockVisible(false);
        const int32_t gem = GemAt(tiles, mMapSide, blockId);
        if (gem >= 0)
            if (HiddenTreasureGem* g = mGridGems[static_cast<size_t>(gem)].Get()) ++g->digOutNum;
    }
}

// Judged by the stored tiles, not by the pictures, so it also holds right after opening. An empty
// tile list counts as all found; a missing proxy does not.
bool HiddenTreasureView::AllPlacedFound() const {
    const HiddenTreasureProxy* proxy = Proxy();
    if (!proxy) return false;
    const auto& tiles = proxy->GetPlaceTiles();
    return std::all_of(tiles.begin(), tiles.end(), [](const PlaceTile& tile) { return tile.bFinish; });
}

// Carries out one dig: the cost and the opened block go into the record at once, while shovel, gem
// flight and reward follow as delays. Nothing happens while the shovel is still striking. The hoes
// are checked before the block, so without enough of them even a tap on an open block brings the
// message.
void HiddenTreasureView::DigBlock(int32_t blockId, int32_t cost) {
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy || bPlayDigAni) return;
    if (proxy->GetHoe() < cost) {
        UIManager::Instance().PushMessage(I18N::T(NO_HOE_TIPS));
        return;
    }
    if (blockId < 0 || static_cast<size_t>(blockId) >= mBlocks.size()) return;
    HiddenTreasureBlock* block = mBlocks[static_cast<size_t>(blockId)].Get();
    const auto& open = proxy->GetOpenBlockIdList();
    // The record is asked as well as the picture, because a block turns transparent only after
    // SHOVEL_SECONDS. This keeps a hoe from being spent twice on one block.
    if (!block || !block->GetGameObject().ActiveSelf() || bOpenAll || !block->GetBlockVisible() ||
        std::find(open.begin(), open.end(), blockId) != open.end())
        return;

    // The shovel strikes; the block goes once it has.
    if (engine::GameObject* shovel = shovelRoot.Get()) {
        shovel->GetTransform().SetPosition(block->GetGameObject().GetTransform().Position());
        if (engine::RectTransform* rect = RectOf(shovel))
            rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(mCell / 2.0f, -0.2f * mCell));
        shovel->GetTransform().SetAsLastSibling();
        shovel->SetActive(true);
        // The smallest map's cell size is the reference: the shovel has scale 1 there and shrinks
        // or grows with the cells of other maps.
        shovel->GetTransform().SetLocalScale(glm::vec3(mCell / blockCellSize[0]));
    }
    bPlayDigAni = true;
    const engine::WeakRef<HiddenTreasureView> self(this);
    const engine::WeakRef<HiddenTreasureBlock> dug(block);
    mDelays.Add(CommonUtils::DelayExec(SHOVEL_SECONDS, [self, dug] {
        if (HiddenTreasureBlock* b = dug.Get()) b->SetBlockVisible(false);
        if (HiddenTreasureView* view = self.Get()) {
            view->bPlayDigAni = false;
            SetActive(view->shovelRoot, false);
        }
    }));

    proxy->UpdateHoe(proxy->GetHoe() - cost);
    UpdateHoeText();
    std::vector<int32_t> opened = proxy->GetOpenBlockIdList();
    opened.push_back(blockId);
    proxy->UpdateOpenBlockIdList(std::move(opened));

    // A copy to be changed: the finished flag set below reaches the record only through
    // UpdatePlaceTiles.
    std::vector<PlaceTile> tiles = proxy->GetPlaceTiles();
    const int32_t index = GemAt(tiles, mMapSide, blockId);
    if (index < 0 || static_cast<size_t>(index) >= mGridGems.size()) return;
    HiddenTreasureGem* gem = mGridGems[static_cast<size_t>(index)].Get();
    if (!gem || tiles[static_cast<size_t>(index)].bFinish) return;
    ++gem->digOutNum;
    if (gem->digOutNum < gem->overBlockNum) return;

    tiles[static_cast<size_t>(index)].bFinish = true;
    // Must come before AllPlacedFound, which reads the tiles back from the proxy and would
    // otherwise miss the gem just freed.
    proxy->UpdatePlaceTiles(tiles);
    std::vector<int32_t> found = proxy->GetCollectGemIds();
    found.push_back(gem->gemId);
    proxy->UpdateCollectGem(std::move(found));
    if (!bOpenAll && AllPlacedFound()) {
        Lock();
        bOpenAll = true;
        // Noted before any waiting starts. If the window closes during the delays, the reward
        // remains due and OnCompleteEnterAnim takes it up at the next opening.
        proxy->SetMapRewardDue(true);
        mDelays.Add(CommonUtils::DelayExec(digOutStandTime + floatDuration + flyDuration, [self] {
            if (HiddenTreasureView* view = self.Get()) view->OnAllGemDigOut();
        }));
    }
    const size_t gemIndex = static_cast<size_t>(index);
    mDelays.Add(CommonUtils::DelayExec(digOutStandTime, [self, gemIndex] {
        if (HiddenTreasureView* view = self.Get()) view->FlyGemToCollect(gemIndex);
    }));
}

// Sends a copy of a freed gem from the map to the first empty outline of its kind, while the
// original stays in the pool. A gem already taken, or one without a free outline, is left as it
// is.
void HiddenTreasureView::FlyGemToCollect(size_t gemIndex) {
    if (gemIndex >= mGridGems.size()) return;
    HiddenTreasureGem* gem = mGridGems[gemIndex].Get();
    if (!gem || gem->bEmpty) return;
    HiddenTreasureGem* target = nullptr;
    for (const auto& ref : mCollectGems) {
        HiddenTreasureGem* g = ref.Get();
        if (g && g->GetGameObject().ActiveSelf() && g->gemId == gem->gemId && g->bEmpty) {
            target = g;
            break;
        }
    }
    if (!target || !flyGemParent.Get()) return;
    // Both flags change now, though the pictures follow later. The outline is thereby reserved, so
    // a second gem of the same kind freed meanwhile picks another one, and the dug gem can't be
    // sent twice.
    target->bEmpty = false;
    gem->bEmpty = true;
    HiddenTreasureGem& copy = CopyOf(*gem, *flyGemParent.Get());
    copy.SetItemIcon(gem->gemId);
    copy.SetBlockItemState(false);
    copy.GetGameObject().SetActive(false);
    copy.GetGameObject().GetTransform().SetPosition(gem->GetGameObject().GetTransform().Position());
    copy.GetGameObject().GetTransform().SetLocalEulerAngles(
        gem->GetGameObject().GetTransform().LocalEulerAngles());
    if (engine::RectTransform* from = RectOf(&gem->GetGameObject()))
        if (engine::RectTransform* to = RectOf(&copy.GetGameObject())) to->SetSizeDelta(from->SizeDelta());
    const engine::WeakRef<HiddenTreasureGem> dug(gem), fly(&copy), goal(target);
    const engine::LivenessToken token = mDelays.Token();
    mDelays.Add(CommonUtils::DelayExec(0.6f + playStarEffectTime, [this, token, dug, fly, goal] {
        // The callback uses members through a plain this pointer, so the token taken from mDelays
        // is tested before anything else is touched.
        if (!token.IsAlive()) return;
        HiddenTreasureGem* f = fly.Get();
        HiddenTreasureGem* g = goal.Get();
        // The gem on the map disappears just as its copy becomes active, so it looks like one gem
        // lifting off. This comes before the test below so that the hole is emptied even if the
        // flight can't take place.
        if (HiddenTreasureGem* d = dug.Get()) d->SetBlockItemState(true);
        if (!f || !g) return;
        f->GetGameObject().SetActive(true);
        engine::Transform& t = f->GetGameObject().GetTransform();
        const float scale = t.LocalScale().x;
        engine::Sequence flight = engine::Tweens::NewSequence(token);
        // First the copy grows to 1.4 times its size in place, then it moves and shrinks to the
        // outline's scale; Join makes those last two run together.
        flight.Append(engine::Tweens::Scale(t, scale * 1.4f, floatDuration).SetEase(engine::Ease::OutCubic));
        flight.Append(engine::Tweens::Move(t, g->GetGameObject().GetTransform().Position(), flyDuration)
                          .SetEase(engine::Ease::OutCubic));
        flight.Join(engine::Tweens::Scale(t, g->GetGameObject().GetTransform().LocalScale(), flyDuration)
                        .SetEase(engine::Ease::OutQuad));
        flight.OnComplete([fly, goal] {
            if (HiddenTreasureGem* g2 = goal.Get()) g2->SetCollectItemState(false);
            if (HiddenTreasureGem* f2 = fly.Get()) f2->GetGameObject().SetActive(false);
        });
        // The outline fills whatever becomes of the flight.
        mDelays.OnCancel([goal] {
            if (HiddenTreasureGem* g2 = goal.Get()) g2->SetCollectItemState(false);
        });
    }));
}

// Both delays count from this same moment, not one after the other.
void HiddenTreasureView::OnAllGemDigOut() {
    const engine::WeakRef<HiddenTreasureView> self(this);
    mDelays.Add(CommonUtils::DelayExec(playFireEffectTime, [self] {
        if (HiddenTreasureView* view = self.Get()) SetActive(view->frameFireEffect, true);
    }));
    mDelays.Add(CommonUtils::DelayExec(showRewardTime, [self] {
        if (HiddenTreasureView* view = self.Get()) view->ShowMapReward();
    }));
}

// Pays the finished map if its reward is still due. Each way out past the proxy test gives back
// the lock taken by DigBlock or OnCompleteEnterAnim. Moving on isn't done here: the mediator calls
// ShowFinishStage on HIDDEN_TREASURE_GET_REWARD.
void HiddenTreasureView::ShowMapReward() {
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy) return;
    const int32_t t = proxy->GetCurTaskId();
    if (proxy->IsMapRewardDue() && t != -1) {
        std::optional<std::vector<std::vector<int32_t>>> items = HiddenTreasureProxy::TryRewardsById(t);
        // A bad list (logged) stays due: the map is paid when the window opens again with a mended table.
        if (!items) {
            Unlock();
            return;
        }
        RewardDataWrapper reward(std::move(*items), false);
        reward.isHaveExtra = true;
        // The reward window credits the reward as it shows it: from here on it is paid.
        proxy->SetMapRewardDue(false);
        ChapRewardUI::Show(std::move(reward), REWARD_POS);
    }
    Unlock();
}

// Makes no change to the hoe count itself; the text is read again from the record. The position
// string tells hoes bought with coins from the others.
void HiddenTreasureView::ShowBoughtHoes(int32_t hoes, const char* rewardPos) {
    RewardDataWrapper reward(ItemList{{HOE_ITEM_ID, hoes}}, false);
    ChapRewardUI::Show(std::move(reward), rewardPos);
    UpdateHoeText();
}

// Decides what follows a paid map. If 204 has a row, map 203 leads to it through the seek scene;
// if the table has no row after the current map, the stage ends, -1 is recorded and the completed
// panel appears. A second call after that returns at once, because t is then -1.
void HiddenTreasureView::ShowFinishStage(int32_t t) {
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy || t == -1) return;
    const int32_t next = HiddenTreasureProxy::GetNextTaskId(t);
    if (next != -1) {
        RunSeekStage(next);
        return;
    }
    SetActive(fireWorksRoot, true);
    SetActive(completeBg, true);
    proxy->UpdateCurTaskId(-1);
    proxy->Finish();
    if (!rewardBoxList.empty())
        if (HiddenTreasureRewardBox* last = rewardBoxList.back().Get()) {
            // InitView isn't run at the end of a stage, so the last box is opened by hand, and its
            // rewards are emptied so that a tap shows no bubble.
            last->rewards.clear();
            last->SetRewardState(true);
        }
}

// Two clocks of the same length start here: the delay begins the new map, while mSeekLeft lets
// Update take the overlay away. The record still holds the old map until StartNewStage runs.
void HiddenTreasureView::RunSeekStage(int32_t next) {
    SetActive(seekBg, true);
    mSeekLeft = SEEK_SECONDS;
    const engine::WeakRef<HiddenTreasureView> self(this);
    mDelays.Add(CommonUtils::DelayExec(SEEK_SECONDS, [self, next] {
        if (HiddenTreasureView* view = self.Get()) view->StartNewStage(next);
    }));
}

// Works only while the seek overlay is active. The pivot turns by speed degrees per second, scaled
// by the frame time, so the pace doesn't depend on the frame rate.
void HiddenTreasureView::Update() {
    engine::GameObject* seek = seekBg.Get();
    if (!seek || !seek->ActiveSelf()) return;
    const float dt = engine::Engine::Current().GetTime().DeltaTime();
    if (engine::GameObject* pivot = centerPoint.Get()) {
        glm::vec3 angles = pivot->GetTransform().LocalEulerAngles();
        angles.z -= speed * dt;
        pivot->GetTransform().SetLocalEulerAngles(angles);
    }
    mSeekLeft -= dt;
    if (mSeekLeft < 0.0f) {
        mSeekLeft = SEEK_SECONDS;
        seek->SetActive(false);
    }
}

// The old map's data has to go before InitView runs. UpdateBlockView keeps a stored layout whose
// tile count fits, so a next map with as many gems would otherwise come up with the old tiles,
// already found. A next of -1 is allowed and brings up the completed panel.
void HiddenTreasureView::StartNewStage(int32_t next) {
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy) return;
    proxy->ClearStageData();
    proxy->UpdateCurTaskId(next);
    SetActive(completeBg, false);
    SetActive(frameFireEffect, false);
    InitView();
}

void HiddenTreasureView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    HiddenTreasureProxy* proxy = Proxy();
    if (!proxy || proxy->GetCurTaskId() == -1 || !AllPlacedFound() || bOpenAll) return;
    // A map found completely before the window was last left: its reward first, if it is still due;
    // the reward window's close then moves on.
    if (proxy->IsMapRewardDue()) {
        // Set here because InitView has just cleared it: digging and the hoe shop stay shut while
        // the reward is shown.
        bOpenAll = true;
        Lock();
        ShowMapReward();
        return;
    }
    // Reached when the reward was paid but the window closed before the move to the next map.
    // After the last map the next id is -1, which ends the stage.
    StartNewStage(HiddenTreasureProxy::GetNextTaskId(proxy->GetCurTaskId()));
}

// Returns only active blocks, leaving out spare ones kept from a larger map. Dug blocks are
// included, since they are merely transparent.
std::vector<HiddenTreasureBlock*> HiddenTreasureView::Blocks() const {
    std::vector<HiddenTreasureBlock*> blocks;
    for (const auto& ref : mBlocks)
        if (HiddenTreasureBlock* b = ref.Get(); b && b->GetGameObject().ActiveSelf()) blocks.push_back(b);
    return blocks;
}

// Gems already taken are still in the list: only their pictures are switched off, not the object.
std::vector<HiddenTreasureGem*> HiddenTreasureView::GridGems() const {
    std::vector<HiddenTreasureGem*> gems;
    for (const auto& ref : mGridGems)
        if (HiddenTreasureGem* g = ref.Get(); g && g->GetGameObject().ActiveSelf()) gems.push_back(g);
    return gems;
}

std::vector<HiddenTreasureGem*> HiddenTreasureView::CollectGems() const {
    std::vector<HiddenTreasureGem*> gems;
    for (const auto& ref : mCollectGems)
        if (HiddenTreasureGem* g = ref.Get(); g && g->GetGameObject().ActiveSelf()) gems.push_back(g);
    return gems;
}

HiddenTreasureRewardBox* HiddenTreasureView::Box(size_t index) const {
    return index < rewardBoxList.size() ? rewardBoxList[index].Get() : nullptr;
}

void HiddenTreasureView::OnCloseButton() {
    SetActive(blockGemPanel, false);
    UIManager::Instance().CloseUIWindow(this, true);
}

void HiddenTreasureView::OnHelpButton() {
    UIManager::Instance().OpenUIWindow<HiddenTreasureHelp>();
}

// Once all gems are found the shop stays closed, until InitView sets up the next map.
void HiddenTreasureView::OnGetToolButton() {
    if (!bOpenAll) UIManager::Instance().OpenUIWindow<HiddenTreasureBuy>();
}

void HiddenTreasureView::OnCompletedButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// ---- mediator ----

std::vector<std::string> HiddenTreasureViewMediator::ListNotificationInterests() const {
    return {NotiName::HIDDEN_TREASURE_GET_REWARD,       NotiName::HIDDEN_TREASURE_GET_HUMMER,
            NotiName::HIDDEN_TREASURE_RV_COMPLETED_HOE, NotiName::HIDDEN_TREASURE_DIG_BLOCK,
            NotiName::HIDDEN_TREASURE_SKIP_TO_STAGE,    NotiName::HIDDEN_TREASURE_BUY_COMPLETED,
            NotiName::HIDDEN_TREASURE_ADD_HOE,          NotiName::HIDDEN_TREASURE_HOE_COLLECTED};
}

void HiddenTreasureViewMediator::HandleNotification(const engine::INotification& notification) {
    HiddenTreasureView* view = ViewAs<HiddenTreasureView>();
    HiddenTreasureProxy* proxy = Proxy();
    // Messages that arrive while the window isn't showing are dropped. Nothing has to be caught up
    // later, as OnOpen reads the record anew.
    if (!view || !proxy || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    const std::any& body = notification.GetBody();
    if (name == NotiName::HIDDEN_TREASURE_GET_REWARD) {
        view->ShowFinishStage(proxy->GetCurTaskId());
    } else if (name == NotiName::HIDDEN_TREASURE_GET_HUMMER) {
        // The hoes were counted when the coins were spent; the reward window only shows them.
        if (const auto* hoes = std::any_cast<uint16_t>(&body))
            view->ShowBoughtHoes(*hoes, HiddenTreasureView::BUY_POS);
    } else if (name == NotiName::HIDDEN_TREASURE_RV_COMPLETED_HOE) {
        // Each any_cast here asks for one exact type and gives null for anything else, so a body
        // of the wrong type is ignored instead of throwing. Note that the coin purchase above
        // carries uint16_t, while this message carries int32_t.
        if (const auto* hoes = std::any_cast<int32_t>(&body))
            view->ShowBoughtHoes(*hoes, HiddenTreasureView::BUY_RV_POS);
    } else if (name == NotiName::HIDDEN_TREASURE_DIG_BLOCK) {
        if (const auto* block = std::any_cast<int32_t>(&body)) view->DigBlock(*block, digBlockCost);
    } else if (name == NotiName::HIDDEN_TREASURE_SKIP_TO_STAGE) {
        // The target must have a table row, because the lookups made while building the map throw
        // without one.
        if (const auto* map = std::any_cast<int32_t>(&body);
            map && TableManager::GetHiddenTreasureRewardByID(*map) != nullptr) {
            proxy->UpdateCurTaskId(*map);
            view->RunSeekStage(*map);
        }
    } else if (name == NotiName::HIDDEN_TREASURE_ADD_HOE) {
        // The one branch that raises the hoe count itself; the amount comes from the body, and
        // without a valid one only the text is refreshed.
        if (const auto* hoes = std::any_cast<int32_t>(&body)) proxy->UpdateHoe(proxy->GetHoe() + *hoes);
        view->UpdateHoeText();
    } else {
        // Bought, earned or won hoes are in the record already: the count only needs showing.
        view->UpdateHoeText();
    }
}

void HiddenTreasureViewMediator::OnRegister() {
    if (HiddenTreasureView* view = ViewAs<HiddenTreasureView>()) {
        BindPress(*view, view->btnClose.Get(), &HiddenTreasureView::OnCloseButton);
        BindPress(*view, view->btnHelper.Get(), &HiddenTreasureView::OnHelpButton);
        BindPress(*view, view->completedBtn.Get(), &HiddenTreasureView::OnCompletedButton);
        BindPress(*view, view->btnGetTool.Get(), &HiddenTreasureView::OnGetToolButton);
    }
}

} // namespace merrowin
