#include "shell/PlayerFixture.h"

#include "gameplay/GameManager.h"
#include "support/SharedLayouts.h"

namespace merrowin::test {

nlohmann::json ItemRows() {
    nlohmann::json rows = nlohmann::json::array({
        {{"Id", 1}, {"ItemType", 1}, {"Price", 1}, {"Price1", 1}},
        {{"Id", 2}, {"ItemType", 2}, {"Price", 100}, {"Price1", 150}},
        {{"Id", 3}, {"ItemType", 3}, {"Price", 120}, {"Price1", 150}},
        {{"Id", 4}, {"ItemType", 4}, {"Price", 140}, {"Price1", 150}},
        {{"Id", 5}, {"ItemType", 5}, {"Price", 160}, {"Price1", 150}},
        {{"Id", 6}, {"ItemType", 6}, {"Price", 1000}},
        {{"Id", 7}, {"ItemType", 8}, {"Price", 900}},
        {{"Id", 9}, {"ItemType", 9}, {"EffectType", 1}, {"Value1", 1800}},
        {{"Id", 20}, {"ItemType", 15}, {"EffectType", 1}, {"Value1", 86400}},
    });
    for (int pack = 30001; pack <= 30005; ++pack)
        rows.push_back({{"Id", pack}, {"ItemType", 30}, {"Price", 50}});
    return rows;
}

nlohmann::json BaseTables() {
    nlohmann::json global = {
        {"InitialItemNum", "[[1,500],[2,2],[7,5]]"},
        {"VipDailyCoins", "[[1,100]]"},
        {"PackActivityItemValue", "[[1,20],[2,1],[3,1],[1,50],[5,1]]"},
        {"PackActivityLimittimeEvent1", 7 * 86400},
        {"Priority", {2, 3, 4, 5, 30, 1}},
        {"BonuslevelLevelneed", "[[3,8,15],[4,9]]"},
    };
    return {
        {"item", ItemRows()},
        {"globalconfig", nlohmann::json::array({global})},
        {"campaign_control", nlohmann::json::array({{{"Id", 1}, {"Platform", "Android"}, {"AdControl", 1}}})},
        {"unlock", nlohmann::json::array()},
    };
}

PlayerFixture::PlayerFixture() {
    RegisterSharedLayouts(engine.GetPrefabs());
    // A level started through its command opens the level screen, whose layout is content.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GameViewPorvantaUI.prefab");
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinPorvantaUI.prefab");
    // A lost level opens the lose window, and declining it the level-failed screen.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GameLoseUI.prefab");
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GameLose2View.prefab");
    // The level screen opens the tutorial's text panel on the levels that teach something.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/GuideInfoView.prefab");
    // The first main level after the winning streak unlocks announces it.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/WinningStreakBonus.prefab");
    // The level screen's settings button and back key open the pause window.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/Windows/PauseViewUI.prefab");
    // A challenge level opens its feature list as it starts.
    RegisterShippedLayout(engine.GetPrefabs(), "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeLevelInfoView.prefab");
    // Every way home opens the tab bar, which opens the home page over its background.
    for (const char* home : {"MainChromeView", "HomePageUI", "MainBgView"})
        RegisterShippedLayout(engine.GetPrefabs(), std::string("Assets/Game/GameRes/Prefabs/UI/Windows/") + home + ".prefab");
    // Card packs granted while the album runs open the pack window.
    RegisterShippedLayout(engine.GetPrefabs(), UICollectionCardPackView::PREFAB_PATH);
    auto manual = std::make_unique<ManualDeviceClock>(NOW * 1000, ZONE);
    clock = manual.get();
    mPreviousClock = TimeTool::SetDeviceClock(std::move(manual));
    TimeTool::timeOffset = 0;
    // A boot earlier in the same test program leaves the configured level limits behind.
    ConstDefine::CUR_MAX_LEVEL = 150;
    ConstDefine::CUR_MAX_BONUS_LEVEL = 100;
    LoadTables(BaseTables());
    SetAbGroups({});
    UIManager::Instance().CloseUIWindow<ShopView>();
    UIManager::Instance().CloseUIWindow<UICollectionCardPackView>();
    GameFacade::SetNotificationTrace(
        [this](const engine::INotification& n) { sent.emplace_back(n.GetName(), n.GetBody()); });
}

PlayerFixture::~PlayerFixture() {
    // A level's counters stay until the next level starts; a case that completes a level it never
    // started must not read those of another case's level.
    GameManager::Instance().GetSingleUseData().Reset();
    GameFacade::SetNotificationTrace(nullptr);
    TableManager::Unload();
    TimeTool::SetDeviceClock(std::move(mPreviousClock));
    TimeTool::timeOffset = 0;
}

void PlayerFixture::LoadTables(const nlohmann::json& tables) {
    LoadTablesFromJson(tables);
}

void PlayerFixture::SetAbGroups(const std::map<std::string, int32_t>& groups) {
    std::vector<ABTestParam> tests;
    for (const auto& [name, group] : groups)
        tests.push_back({name + "_android", group, 0, NOW * 2});
    engine::SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, engine::ToJson(tests),
                           engine::SaveSettings::Encrypted("/TestData", engine::SavePasswords::TestData()));
    ABTestManager::Instance().LoadABTests();
}

UserProxy& PlayerFixture::RegisterUser() {
    GameFacade::Instance().RegisterProxy(std::make_unique<UserProxy>());
    return *UserProxy::Instance();
}

UserProxy& PlayerFixture::StartUser() {
    UserProxy& user = RegisterUser();
    user.Init();
    return user;
}

std::vector<std::any> PlayerFixture::Sent(const std::string& name) const {
    std::vector<std::any> bodies;
    for (const auto& [n, body] : sent)
        if (n == name) bodies.push_back(body);
    return bodies;
}

} // namespace merrowin::test
