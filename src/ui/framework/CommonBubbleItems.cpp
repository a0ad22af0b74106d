/*
 * Fills, sizes and places a reward bubble: a tip, up to two rows of item widgets and a button in
 * one body that slides sideways so it stays on screen while its arrow keeps pointing at the
 * requested spot. Show drives the work in a fixed order: the tip and button record their widths,
 * the rewards turn those into sizeX and mItemCount, the layout stacks the visible parts, and the
 * placement reads sizeX and mItemCount to choose the pivot. After that, Update hides the bubble on
 * a press or when its time runs out. One bubble serves many requests, so the setters also undo
 * what the last request left behind.
 */
#include "ui/framework/CommonBubbleItems.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reactive.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ItemType.h"
#include "shell/RewardDataWrapper.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

// Heights of the body's parts, top to bottom, in canvas units.
constexpr float EDGE = 28.0f;
constexpr float TIP_HEIGHT = 120.0f;
constexpr float ROW_HEIGHT = 190.0f;
constexpr float BUTTON_HEIGHT = 150.0f;

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// Null for a null object as well as for one without a parent, so callers can chain it without
// checking first.
engine::GameObject* Parent(engine::GameObject* object) {
    engine::Transform* parent = object ? object->GetTransform().Parent() : nullptr;
    return parent ? &parent->GetGameObject() : nullptr;
}

// Places a part of the body `top` units below its upper edge.
void PlaceRow(engine::GameObject* part, float top, float height) {
    // Anchor and pivot both sit at the top centre, so the negated distance is the part's upper
    // edge measured down from the body's. The part keeps its own width here; LayOut widens the
    // reward rows afterwards.
    if (engine::RectTransform* rect = RectOf(part)) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -top});
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
}

} // namespace

const FontSettings FontSettings::DefaultSettings{55};

CommonBubbleItems::CommonBubbleItems() {
    // Limits for the body's pivot x by item count. They keep the arrow, which stands at the pivot,
    // away from the body's ends. GetMinMaxPivot uses the entry for 6 for counts not listed, so
    // that entry must stay.
    mItemCount2MinMaxPivot = {{1, {0.4f, 0.9f}},   {2, {0.25f, 0.9f}},  {3, {0.2f, 0.9f}},
                              {4, {0.25f, 0.95f}}, {5, {0.18f, 0.95f}}, {6, {0.1f, 0.95f}}};
}

void CommonBubbleItems::OnBind() {
    root = &Child("root");
    arrowRectTransform = &Child("root/arrow");
    txtTips = &Child<engine::FontText>("root/tips/txtTips");
    rewardRoot = &Child("root/rewardRoot");
    rewardRoot2 = &Child("root/rewardRoot2");
    btnConfirm = &Child<engine::Image>("root/button/btnConfirm");
    txtBtnConfirm = &Child<engine::FontText>("root/button/btnConfirm/txt");
    // The three lists run in parallel: index k is the same widget in itemRewards, packShows and
    // packTexts. Clearing them together keeps that true if binding runs again.
    itemRewards.clear();
    packShows.clear();
    packTexts.clear();
    for (int i = 1; i <= 2 * ROW_WIDGETS; ++i) {
        // Numbering runs on across the rows: i = 6 gives root/rewardRoot/item6 and i = 7 gives
        // root/rewardRoot2/item7, which lands at index 6.
        const std::string path =
            std::string(i <= ROW_WIDGETS ? "root/rewardRoot/item" : "root/rewardRoot2/item") +
            std::to_string(i);
        engine::GameObject& widget = Child(path);
        CommonItem1* item = widget.GetComponent<CommonItem1>();
        // A widget without the component gets one here, with the two references filled by hand
        // from the template's children.
        if (!item) {
            item = &widget.AddComponent<CommonItem1>();
            item->icon = &Child<engine::Image>(path + "/icon");
            item->txtCount = &Child<engine::FontText>(path + "/txtCount");
        }
        itemRewards.emplace_back(item);
        packShows.emplace_back(&Child(path + "/packShow"));
        packTexts.emplace_back(&Child<engine::FontText>(path + "/packShow/packText"));
    }
    // The handler holds a weak reference, so a click that arrives after the bubble is gone does
    // nothing.
    const engine::WeakRef<CommonBubbleItems> self(this);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnConfirm.Get())
        .Subscribe([self](const engine::Unit&) {
            CommonBubbleItems* bubble = self.Get();
            if (!bubble) return;
            bubble->Hide();
            // The bubble is hidden and its callback moved out before the action runs. An action
            // that shows this same bubble again therefore keeps the new request's visibility and
            // callback, and one callback runs at most once.
            auto action = std::move(bubble->mOnClickButton);
            bubble->mOnClickButton = nullptr;
            if (action) action();
        })
        .AddTo(GetGameObject());
}

void CommonBubbleItems::Show(const CommonBubbleItemsVo& vo, float pivotY) {
    GetGameObject().SetActive(true);
    SetTips(vo.tipContent, vo.fontSettings);
    SetButton(vo.txtBtnKey, vo.onClickButton);
    // Must follow SetTips and SetButton, because the body's width is the largest of the rows, the
    // tip and the button. LayOut and SetScreenPos then depend on the result.
    SetRewards(vo.rewards, vo.rewards2);
    LayOut();
    SetScreenPos(vo.screenPos, pivotY);
    ResetShowDt(vo.autoDismiss, vo.autoDismissTime, vo.checkTouch);
}

void CommonBubbleItems::Hide() {
    GetGameObject().SetActive(false);
}

void CommonBubbleItems::SetTips(const std::string& content, const std::optional<FontSettings>& fontSettings) {
    engine::FontText* text = txtTips.Get();
    engine::GameObject* container = text ? Parent(&text->GetGameObject()) : nullptr;
    if (content.empty()) {
        if (container) container->SetActive(false);
        // Zero stands for "no tip" when SetRewards picks the width and the item count.
        tipWidth = 0;
        return;
    }
    if (container) container->SetActive(true);
    SetFontSettings(fontSettings);
    if (text) text->SetText(content);
    const engine::RectTransform* rect = RectOf(container);
    tipWidth = rect ? rect->GetRect().width : 0.0f;
    // A shown tip must not measure as zero, since that would count as no tip, so the default width
    // takes over.
    if (tipWidth == 0) tipWidth = DEFAULT_TIP_WIDTH;
}

void CommonBubbleItems::SetFontSettings(const std::optional<FontSettings>& settings) {
    engine::FontText* text = txtTips.Get();
    if (!text) return;
    // A request without settings goes back to the default rule, so a size set by an earlier
    // request does not linger on the reused text.
    const FontSettings& rule = settings ? *settings : FontSettings::DefaultSettings;
    if (rule.autoSize) {
        text->SetBestFit(true, static_cast<float>(rule.minSize), static_cast<float>(rule.maxSize));
        text->SetFontSize(static_cast<float>(rule.maxSize));
    } else {
        text->SetBestFit(false);
        text->SetFontSize(static_cast<float>(rule.size));
    }
}

void CommonBubbleItems::SetButton(const std::string& btnKey, std::function<void()> callback) {
    engine::Image* button = btnConfirm.Get();
    engine::GameObject* container = button ? Parent(&button->GetGameObject()) : nullptr;
    // The button needs both a label key and a callback; with either missing its box is hidden and
    // adds no width.
    if (!callback || btnKey.empty()) {
        if (container) container->SetActive(false);
        buttonWidth = 0;
        return;
    }
    if (container) container->SetActive(true);
    const engine::RectTransform* rect = button ? RectOf(&button->GetGameObject()) : nullptr;
    buttonWidth = rect ? rect->SizeDelta().x : 0.0f;
    if (engine::FontText* label = txtBtnConfirm.Get()) label->SetText(I18N::T(btnKey));
    mOnClickButton = std::move(callback);
}

void CommonBubbleItems::SetRewards(std::optional<CommonBubbleItemsVo::Items> rewards,
                                   std::optional<CommonBubbleItemsVo::Items> rewards2) {
    const bool hasRewards = rewards && !rewards->empty();
    if (engine::GameObject* row = rewardRoot.Get()) row->SetActive(hasRewards);
    // Without a first row the second is hidden too, whatever it holds, and the body is as wide as
    // the wider of tip and button. The item count is then derived from that width.
    if (!hasRewards) {
        for (const auto& ref : itemRewards)
            if (CommonItem1* item = ref.Get()) item->GetGameObject().SetActive(false);
        if (engine::GameObject* row = rewardRoot2.Get()) row->SetActive(false);
        sizeX = std::max(tipWidth, buttonWidth);
        mItemCount = GetItemCountByWidth(sizeX);
        return;
    }
    CommonBubbleItemsVo::Items second = rewards2.value_or(CommonBubbleItemsVo::Items{});
    // The conversion works on this call's own copies, so the caller's request stays as it was. It
    // comes before the sizes are read so that the counts match what is shown.
    if (RewardDataWrapper::ShouldConvertCardPacks()) {
        RewardDataWrapper::ConvertCardPacks(*rewards);
        RewardDataWrapper::ConvertCardPacks(second);
    }
    const auto first = static_cast<int32_t>(rewards->size());
    const auto next = static_cast<int32_t>(second.size());
    sizeX = std::max({CalculateSizeX(first), CalculateSizeX(next), tipWidth, buttonWidth});
    // A tip or button can make the body wider than its rows, so the pivot limits then go by how
    // many widgets would fill that width. With rows alone the longer row's count is exact.
    mItemCount = tipWidth != 0 || buttonWidth != 0 ? GetItemCountByWidth(sizeX) : std::max(first, next);
    const auto fill = [this](std::size_t widget, const std::vector<int32_t>& entry) {
        CommonItem1* item = itemRewards[widget].Get();
        // An entry needs an id and a number. A shorter one is skipped, and its widget stays hidden
        // because the widgets are switched off before the filling starts.
        if (!item || entry.size() < 2) return;
        item->GetGameObject().SetActive(true);
        // An entry that makes SetData throw is logged, and the remaining entries are still filled.
        try {
            item->SetData(entry[0], entry[1], "");
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("reward bubble: ") + error.what());
        }
        SetPackShow(static_cast<int>(widget), entry[0], entry[1]);
    };
    for (std::size_t k = 0; k < itemRewards.size(); ++k)
        if (CommonItem1* item = itemRewards[k].Get()) item->GetGameObject().SetActive(false);
    for (std::size_t k = 0; k < rewards->size() && k < static_cast<std::size_t>(ROW_WIDGETS); ++k)
        fill(k, (*rewards)[k]);
    // The second row starts at index 6: its entry 0 goes to widget 6 and its entry 5 to widget 11.
    // Further entries have no widget and are dropped.
    for (std::size_t k = 0; k < second.size() && ROW_WIDGETS + k < itemRewards.size(); ++k)
        fill(ROW_WIDGETS + k, second[k]);
    if (engine::GameObject* row = rewardRoot2.Get()) row->SetActive(next > 0);
}

void CommonBubbleItems::SetPackShow(int index, int32_t itemID, int32_t itemNum) {
    (void)itemNum;
    if (index < 0 || index >= static_cast<int>(packShows.size())) return;
    const Tab_Item* row = TableManager::GetItemByID(itemID);
    const bool pack = row && row->ItemType == static_cast<int32_t>(ItemType::Collection_Pack);
    // Set both ways, because a widget that showed a pack last time may hold an ordinary item now.
    if (engine::GameObject* badge = packShows[static_cast<std::size_t>(index)].Get()) badge->SetActive(pack);
    if (!pack) return;
    static const std::map<int32_t, const char*> texts = {{30001, "2 Cards"},
                                                         {30002, "3 Cards"},
                                                         {30003, "4 Cards"},
                                                         {30004, "6 Cards"},
                                                         {30005, "Min. 1 New"}};
    const auto text = texts.find(itemID);
    if (text == texts.end()) return;
    if (engine::FontText* label = packTexts[static_cast<std::size_t>(index)].Get())
        label->SetText(text->second);
}

// Measured from the first widget and the first row's layout group, and used for both rows. A part
// that is not found leaves its values at zero.
CommonBubbleItems::RowMetrics CommonBubbleItems::Metrics() const {
    engine::GameObject* row = rewardRoot.Get();
    const auto* group = row ? row->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    const CommonItem1* first = itemRewards.empty() ? nullptr : itemRewards[0].Get();
    const auto* element = first ? first->GetGameObject().GetComponent<engine::LayoutElement>() : nullptr;
    RowMetrics metrics;
    metrics.width = element ? element->PreferredSize().x : 0.0f;
    if (group) {
        metrics.spacing = group->Spacing();
        metrics.left = group->GetPadding().left;
        metrics.right = group->GetPadding().right;
    }
    return metrics;
}

// Widgets, the gaps between them and the side padding. With widgets 100 wide, spacing 10 and
// padding 20 on either side, 3 rewards take 300 + 20 + 40 = 360.
float CommonBubbleItems::CalculateSizeX(int32_t rewardCount) const {
    const RowMetrics m = Metrics();
    return m.width * static_cast<float>(rewardCount) + m.spacing * static_cast<float>(rewardCount - 1) +
           m.left + m.right;
}

// The inverse of CalculateSizeX, rounded up. With the same measures, 360 gives (10 + 360 - 40) /
// 110 = 3, and 400 gives 3.36, so 4. The guard avoids dividing by zero when nothing could be
// measured.
int32_t CommonBubbleItems::GetItemCountByWidth(float widthSize) const {
    const RowMetrics m = Metrics();
    if (m.width + m.spacing <= 0) return 0;
    return static_cast<int32_t>(
        std::ceil((m.spacing + widthSize - m.left - m.right) / (m.width + m.spacing)));
}

std::pair<float, float> CommonBubbleItems::GetMinMaxPivot(int32_t itemCount) const {
    const auto found = mItemCount2MinMaxPivot.find(itemCount);
    return found != mItemCount2MinMaxPivot.end() ? found->second : mItemCount2MinMaxPivot.at(6);
}

// Hidden parts take no space, so the active flags must be set before this runs. A tip with one row
// gives 28 + 120 + 190 + 28 = 366 in height.
void CommonBubbleItems::LayOut() {
    // The parts shown, stacked from the top of the body, which is as wide as sizeX.
    float top = EDGE;
    engine::FontText* tip = txtTips.Get();
    engine::GameObject* tipBox = tip ? Parent(&tip->GetGameObject()) : nullptr;
    if (tipBox && tipBox->ActiveSelf()) {
        PlaceRow(tipBox, top, TIP_HEIGHT);
        top += TIP_HEIGHT;
    }
    for (engine::GameObject* row : {rewardRoot.Get(), rewardRoot2.Get()})
        if (row && row->ActiveSelf()) {
            PlaceRow(row, top, ROW_HEIGHT);
            if (engine::RectTransform* rect = RectOf(row)) rect->SetSizeDelta({sizeX, ROW_HEIGHT});
            top += ROW_HEIGHT;
        }
    engine::Image* button = btnConfirm.Get();
    engine::GameObject* buttonBox = button ? Parent(&button->GetGameObject()) : nullptr;
    if (buttonBox && buttonBox->ActiveSelf()) {
        PlaceRow(buttonBox, top, BUTTON_HEIGHT);
        top += BUTTON_HEIGHT;
    }
    if (engine::RectTransform* body = RectOf(root.Get())) body->SetSizeDelta({sizeX, top + EDGE});
}

void CommonBubbleItems::SetScreenPos(glm::vec2 screenPos, float pivotY) {
    glm::vec2 point(0.0f);
    const UIManager* ui = UIManager::TryInstance();
    const engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    const engine::RectTransform* own = engine::RectTransform::Of(GetGameObject().GetTransform());
    // Without a camera or a rect, or when the conversion fails, the bubble is placed at its own
    // origin.
    if (!camera || !own || !own->ScreenPointToLocalPoint(screenPos, *camera, point)) point = glm::vec2(0.0f);
    PlaceAt(point, pivotY);
}

void CommonBubbleItems::PlaceAt(glm::vec2 p, float pivotY) {
    const auto [lo, hi] = GetMinMaxPivot(mItemCount);
    const float room = SCREEN_HALF_WIDTH - std::fabs(p.x);
    const float half = sizeX / 2.0f;
    float pivotX = 0.5f;
    // The body slides only if half of it does not fit between the point and the nearer edge. For
    // p.x = 400 and sizeX = 600, room is 140 and half is 300, so shift is 160 / 600 = 0.267 and
    // the pivot 0.767. The right edge then lies at 400 + 0.233 * 600 = 540, exactly the screen
    // edge. The clamp may stop the slide earlier.
    if (sizeX > 0 && room < half) {
        const float shift = (half - room) / sizeX;
        pivotX = std::clamp(p.x < 0 ? 0.5f - shift : p.x > 0 ? 0.5f + shift : 0.5f, lo, hi);
    }
    mPivotX = pivotX;
    mPivotY = pivotY;
    if (engine::RectTransform* body = RectOf(root.Get())) {
        body->SetPivot({pivotX, pivotY});
        body->SetAnchoredPosition(p);
    }
    if (engine::RectTransform* arrow = RectOf(arrowRectTransform.Get())) {
        // Anchoring the arrow at the body's pivot keeps it over the point however far the body
        // slides; its own vertical offset is kept.
        arrow->SetAnchors({pivotX, pivotY}, {pivotX, pivotY});
        arrow->SetAnchoredPosition({0.0f, arrow->AnchoredPosition().y});
    }
}

void CommonBubbleItems::ResetShowDt(bool autoDismiss, float autoDismissTime, bool checkTouch) {
    mDt = autoDismissTime;
    mAutoDismiss = autoDismiss;
    mCheckTouch = checkTouch;
}

void CommonBubbleItems::Update() {
    engine::Engine& engine = engine::Engine::Current();
    const engine::PointerInput& input = engine.GetInput();
    bool mouseDown = false;
    glm::vec2 downAt{0.0f};
    bool touching = false;
    for (const engine::PointerEvent& event : input.Events()) {
        if (event.type != engine::PointerEventType::Down) continue;
        if (event.pointerId == engine::PointerInput::MOUSE_POINTER_ID) {
            mouseDown = true;
            downAt = event.position;
        } else {
            touching = true;
        }
    }
    // Checked ahead of mAutoDismiss, so a bubble that watches touches closes on a press even when
    // it does not dismiss itself.
    if (mCheckTouch && (mouseDown || touching)) {
        Hide();
        return;
    }
    if (!mAutoDismiss) return;
    if (mouseDown) {
        // Ends the countdown, so the bubble cannot time out between the press on its button and
        // the click that follows.
        mDt = -1;
        // A press on the button is the button's: its click hides the bubble.
        const engine::GameObject* hit = engine.GetEventSystem().UIObjectAt(downAt);
        const engine::Image* button = btnConfirm.Get();
        if (button && hit && button->GetGameObject().ActiveInHierarchy()) {
            // The hit object may be a child of the button, such as its label, so the search climbs
            // through the parents.
            for (const engine::Transform* t = &hit->GetTransform(); t; t = t->Parent())
                if (&t->GetGameObject() == &button->GetGameObject()) return;
        }
        Hide();
        return;
    }
    // A time of zero or less never counts down; such a bubble waits for a press or an explicit
    // hide.
    if (mDt > 0) {
        mDt -= engine.GetTime().DeltaTime();
        if (mDt <= 0) Hide();
    }
}

} // namespace merrowin
