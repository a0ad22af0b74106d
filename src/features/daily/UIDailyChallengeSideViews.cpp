#include "features/daily/UIDailyChallengeSideViews.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "framework/AssetLoader.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "ui/framework/UIManager.h"

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_daily_challenge.spriteatlas";

template <class V> V* TakeWidget(const char* path, engine::GameObject* parent) {
    engine::GameObject* object =
        parent ? PoolManager::Instance()->Take(path, UIDailyChallengeCollectionView::POOL_CAPACITY) : nullptr;
    if (!object) return nullptr;
    engine::Transform& t = object->GetTransform();
    t.SetParent(&parent->GetTransform(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    // Pooled rows come back in the order they are taken.
    t.SetAsLastSibling();
    object->SetActive(true);
    V* view = object->GetComponent<V>();
    if (!view) {
        view = &object->AddComponent<V>();
        view->Bind(path);
    }
    return view;
}

} // namespace

void UIDailyChallengeHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void UIDailyChallengeHelpViewMediator::OnRegister() {
    auto* view = ViewAs<UIDailyChallengeHelpView>();
    if (!view) return;
    const engine::WeakRef<UIDailyChallengeHelpView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
}

void UIDailyChallengeLockView::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
}

std::vector<std::string> UIDailyChallengeLockViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void UIDailyChallengeCollectionViewAward::OnBind() {
    awardIcoBG = &Child<engine::Image>("awardIcoBG");
    awardIcon = &Child<engine::Image>("awardIcon");
    yearText = &Child<engine::FontText>("yearText");
}

void UIDailyChallengeCollectionViewAward::Init(int32_t currentYear, int32_t currentMonth) {
    const std::string key = std::to_string(currentYear * 100 + currentMonth);
    const DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (engine::Image* icon = awardIcon.Get()) {
        icon->SetSprite(AssetLoader::LoadSprite("ui_daily_challenge_collection_" + key, ATLAS));
        icon->GetGameObject().SetActive(model && model->IsMonthFinish(currentYear, currentMonth));
    }
    if (engine::Image* bg = awardIcoBG.Get())
        bg->SetSprite(AssetLoader::LoadSprite("ui_daily_challenge_collection_bg_" + key, ATLAS));
    if (engine::FontText* text = yearText.Get())
        text->SetText(std::to_string(currentYear) + "." + (currentMonth < 10 ? "0" : "") +
                      std::to_string(currentMonth));
}

void UIDailyChallengeCollectionViewAwardLine::OnBind() {
    Awards.clear();
    for (int i = 0;; ++i) {
        const std::string name = "award" + std::to_string(i);
        engine::Transform* slotTransform = GetGameObject().GetTransform().Find(name);
        if (!slotTransform) break;
        engine::GameObject* slot = &slotTransform->GetGameObject();
        auto* award = slot->GetComponent<UIDailyChallengeCollectionViewAward>();
        if (!award) {
            award = &slot->AddComponent<UIDailyChallengeCollectionViewAward>();
            award->Bind(std::string(PREFAB_PATH) + ":" + name);
        }
        Awards.emplace_back(award);
    }
}

void UIDailyChallengeCollectionViewAwardLine::Init() {
    for (const auto& award : Awards)
        if (UIDailyChallengeCollectionViewAward* a = award.Get()) a->GetGameObject().SetActive(false);
}

void UIDailyChallengeCollectionViewAwardLine::InitAward(int32_t index, int32_t currentYear,
                                                        int32_t currentMonth) {
    if (index < 0 || index >= static_cast<int32_t>(Awards.size())) return;
    UIDailyChallengeCollectionViewAward* award = Awards[static_cast<std::size_t>(index)].Get();
    if (!award) return;
    award->GetGameObject().SetActive(true);
    award->Init(currentYear, currentMonth);
}

void UIDailyChallengeCollectionViewYear::OnBind() {
    yearText = &Child<engine::FontText>("yearText");
}

void UIDailyChallengeCollectionViewYear::Init(int32_t year) {
    if (engine::FontText* text = yearText.Get()) text->SetText(std::to_string(year));
}

void UIDailyChallengeCollectionView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    scrollViewContent = &Child("uiRoot/scrollView/viewport/content");
}

int32_t UIDailyChallengeCollectionView::MonthsShown() {
    const DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (!model) return 0;
    const int32_t f = model->GetMinYearMonth();
    const int32_t l = model->GetMaxYearMonth();
    const int32_t c = DailyChallengeTodayYearMonth();
    const auto count = [](int32_t x) { return x / 100 * 12 + x % 100; };
    if (c < f) return 0;
    return count(c > l ? l : c) - count(f) + 1;
}

UIDailyChallengeCollectionViewYear* UIDailyChallengeCollectionView::AddYear(int32_t year) {
    auto* header = TakeWidget<UIDailyChallengeCollectionViewYear>(
        UIDailyChallengeCollectionViewYear::PREFAB_PATH, scrollViewContent.Get());
    if (!header) return nullptr;
    header->Init(year);
    yearObjs.emplace_back(header);
    return header;
}

UIDailyChallengeCollectionViewAwardLine* UIDailyChallengeCollectionView::AddLine() {
    auto* line = TakeWidget<UIDailyChallengeCollectionViewAwardLine>(
        UIDailyChallengeCollectionViewAwardLine::PREFAB_PATH, scrollViewContent.Get());
    if (!line) return nullptr;
    line->Init();
    lineObjs.emplace_back(line);
    return line;
}

void UIDailyChallengeCollectionView::OnOpen() {
    UIWindowBase::OnOpen();
    const DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (!model) return;
    const int32_t f = model->GetMinYearMonth();
    int32_t y = f / 100, m = f % 100;
    AddYear(y);
    int32_t slot = 0;
    UIDailyChallengeCollectionViewAwardLine* line = nullptr;
    for (int32_t i = 0, months = MonthsShown(); i < months; ++i) {
        if (slot == 0) line = AddLine();
        if (!line) return;
        line->InitAward(slot, y, m);
        const int32_t slots = static_cast<int32_t>(line->Awards.size());
        if (m == 12) {
            // Every year starts a row of its own under its header.
            if (i + 1 < months) AddYear(y + 1);
            ++y;
            m = 1;
            slot = 0;
        } else {
            ++m;
            slot = slots > 0 ? (slot + 1) % slots : 0;
        }
    }
}

void UIDailyChallengeCollectionView::OnClose() {
    for (const auto& header : yearObjs)
        if (auto* h = header.Get())
            PoolManager::Instance()->Return(UIDailyChallengeCollectionViewYear::PREFAB_PATH,
                                            h->GetGameObject());
    for (const auto& row : lineObjs)
        if (auto* r = row.Get())
            PoolManager::Instance()->Return(UIDailyChallengeCollectionViewAwardLine::PREFAB_PATH,
                                            r->GetGameObject());
    yearObjs.clear();
    lineObjs.clear();
}

void UIDailyChallengeCollectionViewMediator::OnRegister() {
    auto* view = ViewAs<UIDailyChallengeCollectionView>();
    if (!view) return;
    const engine::WeakRef<UIDailyChallengeCollectionView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
}

} // namespace merrowin
