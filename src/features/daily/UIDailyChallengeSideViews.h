#pragma once

#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
} // namespace engine

// The calendar's rules, from its help button.
class UIDailyChallengeHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeHelpView.prefab";

    UIDailyChallengeHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class UIDailyChallengeHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeHelpViewMediator";
    explicit UIDailyChallengeHelpViewMediator(UIDailyChallengeHelpView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The calendar tab's page while the feature is locked.
class UIDailyChallengeLockView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeLockView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeLockView.prefab";

    // A page of the tab bar: the back key stays with the tab bar.
    void OnBackPressed() override {}

protected:
    void OnBind() override;
};

class UIDailyChallengeLockViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeLockViewMediator";
    explicit UIDailyChallengeLockViewMediator(UIDailyChallengeLockView& view)
        : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification&) override {}
};

class UIDailyChallengeCollectionViewAward final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> awardIcon, awardIcoBG;
    engine::WeakRef<engine::FontText> yearText;

    void Init(int32_t currentYear, int32_t currentMonth);

protected:
    void OnBind() override;
};

// A row of medal slots; how many comes with its layout.
class UIDailyChallengeCollectionViewAwardLine final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/"
                                               "prefab_daily_challenge_collection_view_awardline.prefab";
    std::vector<engine::WeakRef<UIDailyChallengeCollectionViewAward>> Awards;

    // Every slot hidden.
    void Init();
    // Shows slot `index` with the month's medal; an index past the slots shows nothing.
    void InitAward(int32_t index, int32_t currentYear, int32_t currentMonth);

protected:
    void OnBind() override;
};

class UIDailyChallengeCollectionViewYear final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/prefab_daily_challenge_collection_view_year.prefab";
    engine::WeakRef<engine::FontText> yearText;

    void Init(int32_t year);

protected:
    void OnBind() override;
};

// One medal per month of the calendar so far, by year; a finished month shows its medal.
class UIDailyChallengeCollectionView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeCollectionView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeCollectionView.prefab";
    static constexpr int POOL_CAPACITY = 2;

    UIDailyChallengeCollectionView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::GameObject> scrollViewContent;
    std::vector<engine::WeakRef<UIDailyChallengeCollectionViewYear>> yearObjs;
    std::vector<engine::WeakRef<UIDailyChallengeCollectionViewAwardLine>> lineObjs;

    void OnOpen() override;
    void OnClose() override;
    // The months shown: from the first table month to this one (or the last table month).
    static int32_t MonthsShown();

protected:
    void OnBind() override;

private:
    UIDailyChallengeCollectionViewYear* AddYear(int32_t year);
    UIDailyChallengeCollectionViewAwardLine* AddLine();
};

class UIDailyChallengeCollectionViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeCollectionViewMediator";
    explicit UIDailyChallengeCollectionViewMediator(UIDailyChallengeCollectionView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
