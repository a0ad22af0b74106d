/*
 * Runs one level: Initialize builds the board, the parking slots, the colour queue and the
 * passenger line from the level data and its configuration row, and Update then steps the play
 * each frame. Initialize has to come first, because the queries and the refresh use the objects it
 * makes. RefreshState casts rays from the entities, notes what blocks each one in mVehicleObstacle
 * and lets vehicles out of garages and tunnels; CheckVehicleIntersect reads that same map as its
 * cache. The scene methods do nothing without a scene root, so the rules also run headless.
 */
#include "gameplay/GamePlayVehicle.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/AssetLoader.h"
#include "framework/EventManager.h"
#include "framework/FixedSeedRandom.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/ColorQueueGenerator.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/LevelConfigError.h"
#include "gameplay/LevelLoseParam.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelCounts.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelFlattening.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "services/ABTestManager.h"
#include "services/GameLogManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_set>

namespace merrowin {

namespace {

// Cells and entities also stand for garages, tunnels, lights and switches; only these three sizes
// count as vehicles.
bool IsVehicleCategory(VehicleCategory category) {
    return category == VehicleCategory::Vehicle4 || category == VehicleCategory::Vehicle6 ||
           category == VehicleCategory::Vehicle10;
}

// Fire trucks and ambulances have a fixed specie, so they take no colour from the generated queue.
bool IsPlainVehicle(const LevelCell& cell) {
    return IsVehicleCategory(cell.category) && !cell.fireTruck && !cell.ambulance;
}

bool IsVehicle(const BaseEntity& entity) {
    return IsVehicleCategory(entity.Cell.category);
}

// A slot flashes the warning that it is the last free one while it is not: more came free since the
// last drive (full vehicles left), or the slot itself was taken.
bool WarningOutOfDate(const ParkingQueue& slots, const GamePlayVehicleObj& scene) {
    // Null unless exactly one slot is free, so with two free slots, or none, any flashing slot is
    // out of date. A last slot that does not flash yet is not reported here; the mVehicleDriving
    // flag in Update covers that.
    const GamePlayPorvantaPlatform* last =
        slots.GetEmptyPosCount() == 1 ? scene.GetUsedPlatformByIndex(slots.GetFirstEmptyIndex()) : nullptr;
    for (const GamePlayPorvantaPlatform* slot : scene.Platforms())
        if (slot->warningRoot && slot->warningRoot->ActiveSelf() && slot != last) return true;
    return false;
}

// Takes the first match in the map's order, or null. The map keeps ownership, so the pointer is
// good only while the vehicle stays there.
template <class Pred> VehicleEntity* FirstVehicle(const VehicleMap& map, Pred pred) {
    for (const auto& vehicle : map.VehicleEntities())
        if (pred(*vehicle)) return vehicle.get();
    return nullptr;
}

// A missing player record is a set-up mistake, so it throws instead of handing each caller a null
// to test.
const UserProxy& User() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) throw std::logic_error("a level needs the player record");
    return *user;
}

} // namespace

// A null scene object means a headless level.
GamePlayVehicle::GamePlayVehicle(GamePlayVehicleObj* gamePlayObj) : mGamePlayObj(gamePlayObj) {
    if (mGamePlayObj) mGamePlayObj->SetGamePlay(this);
}

GamePlayVehicle::~GamePlayVehicle() {
    // The test below that the root still points here matters because a pooled root may already
    // serve another controller.
    Dispose();
    // A pooled scene root outlives its level and must not step a controller that is gone.
    if (mGamePlayObj && mGamePlayObj->GamePlay() == this) mGamePlayObj->SetGamePlay(nullptr);
}

// The order of the steps matters: the configuration row gives the slot count and the seed, the
// seed is set before the colours and passengers are generated, the entities exist before rays are
// cast, and the first RefreshState comes after the record manager is made.
void GamePlayVehicle::Initialize(std::shared_ptr<GamePlayParam> param) {
    mPlayParam = std::move(param);
    GamePlayAnimationParam::Init();

    const auto levelType = static_cast<LevelType>(mPlayParam->LevelType);
    mLevel = LoadLevel(levelType, mPlayParam->LevelId);
    mLevelConfig = GetLevelConfigByID(levelType, mPlayParam->LevelId, mPlayParam->DifficultyLevel);
    // Later steps use mLevelConfig without testing it, so a missing row has to stop the set-up
    // here.
    if (!mLevelConfig)
        throw LevelConfigError("no configuration row for level " + std::to_string(mPlayParam->LevelId) +
                               " (difficulty " + std::to_string(mPlayParam->DifficultyLevel) + ")");
    mPlayParam->TotalVehicleCount = GetTotalVehicleCount(mLevel);
    mPlayParam->TotalPeopleCount = GetTotalPeopleCount(mLevel);

    mIsVip = !User().IsPrivilegeExpired();
    // An active privilege adds one slot: a row with 4 places gives 5.
    mFreeParkCount = mLevelConfig->FreeCarPlace + (mIsVip ? 1 : 0);
    CreatePlatform();

    FixedSeedRandom::SetSeed(GetSeed());

    const GamePlayMode mode = mPlayParam->Mode;
    // A daily challenge is timed only if its row gives at least 1 second. Update repeats this
    // condition, so the two must change together.
    if (mode == GamePlayMode::TimerLevel ||
        (mode == GamePlayMode::DailyChallengeLevel && mLevelConfig->TimerLeveltime >= 1)) {
        // The clock is set but stands still; Update counts down only while mTimerRunning is true.
        mTimerRunning = false;
        mTimerRemaining = static_cast<float>(mLevelConfig->TimerLeveltime);
    }

    // The colour queue and FillEntities get the same sorted cells, because a position in the queue
    // is counted in this path order.
    const std::vector<LevelCell> sortedCells = SortPathIndex(mLevel);
    mColorQueue = BuildColorQueue(sortedCells);

    // These counters are static and carry over from the level before, so they are reset before the
    // first entity or passenger is made.
    BaseEntity::IdIndex = 1;
    VehiclePassengerEntity::IdIndex = 1;
    mVehicleMap = std::make_unique<VehicleMap>();
    mVehicleMap->FillEntities(sortedCells, mColorQueue);
    FillBoardObjects();

    mParkingQueue = std::make_unique<ParkingQueue>(mFreeParkCount, GetUsablePlatforms());
    mGettingOnPassengerDict.clear();
    mVehicleObstacle.clear();
    mCrossTrafficDic.clear();
    mParallelCommand = std::make_unique<ParallelCommand>();
    UpdateSceneParams();

    ColorPeopleQueueGenerator people(sortedCells, mColorQueue);
    people.Generator(*mLevelConfig);
    people.DIYColorPeopleQueueGenerator(*mLevelConfig);
    // Must precede Fill, which takes both lines by move.
    ArrangeTutorialPassengers(sortedCells, people.ColorPeopleQueue);
    mPassengerQueue = std::make_unique<VehiclePassengerQueue>();
    mPassengerQueue->Fill(std::move(people.ColorPeopleQueue), std::move(people.ColorPeopleQueue2));
    totalPassengerNum = mPassengerQueue->GetTotalPassengerCount();
    FillPassengerObjects();
    // Needs the board's bounds from FillEntities and a camera already placed by UpdateSceneParams.
    UpdateBoxCollider();

    mEmojiSystem = std::make_unique<EmojiSystem>();
    mRecordManager = std::make_unique<OperateRecordManager>(*this);
    mDrivingToPlatformList.clear();
    mWaitingToPlatformList.clear();
    // -1 says that no vehicle has driven away: garages let their first vehicle out without an undo
    // record, and tunnels release nothing yet.
    RefreshState(-1);
    InitListeners();

    // Either check sends its appear or disappear event for the vehicles' effects.
    mPassengerQueue->CheckIsHaveFireTruckPassenger();
    mPassengerQueue->CheckIsHaveDoctorPassenger();
    showColorNumPassengerEntity = nullptr;
    mGetOnPassengerCount = 0;
    isShowPassengerColorNum = false;
    // The first tutorial's funnel step (sent once per player by the sender).
    if (User().CurLevel() == 1) GameLogManager::Instance().SendGuideLog("Guide01_Step1");
}

// Returns one colour for each vehicle in path order. The rules run from weak to strong: generated
// colours, the level's own colours, the tutorial and test colours, and last the fixed species of
// fire trucks and ambulances.
std::vector<int32_t> GamePlayVehicle::BuildColorQueue(const std::vector<LevelCell>& sortedCells) const {
    const int32_t plainCount =
        GetVehicleCount(sortedCells) - GetFireTruckCount(sortedCells) - GetAmbulanceCount(sortedCells);
    ColorQueueGenerator generator;
    generator.Generator(plainCount, *mLevelConfig);
    std::vector<int32_t> colorQueue = std::move(generator.ColorQueue);

    std::vector<int32_t> preset;
    int32_t plain = 0;
    for (const LevelCell& cell : sortedCells) {
        if (!IsPlainVehicle(cell)) continue;
        ++plain;
        if (cell.colorIndex > 0) preset.push_back(cell.colorIndex);
    }
    // The level's own colours count only if every plain vehicle has one. With 5 plain vehicles and
    // 4 colours the generated queue is used for all five.
    const bool allPreset = plain == static_cast<int32_t>(preset.size());
    if (allPreset) colorQueue = std::move(preset);

    // The exchange tutorial needs two vehicles to swap; a level with fewer is left as generated.
    if (IsExchangeTutorialLevel() && !allPreset && colorQueue.size() >= 2) {
        // ArrangeTutorialPassengers moves people of colour 2 to the head of the line, so they
        // match the second colour here and not the first.
        colorQueue[0] = 1;
        colorQueue[1] = 2;
    }

    if (mPlayParam->LevelId == 1 && !colorQueue.empty()) {
        // The tests are applied in turn, so for a player in several groups the last matching one
        // decides.
        const ABTestManager& ab = ABTestManager::Instance();
        if (ab.IsInAbTest20260330Group7() || ab.IsInAbTest20260330Group4())
            for (size_t i = 0; i < colorQueue.size(); ++i)
                colorQueue[i] = i % 2 == 0 ? 1 : 2;
        if (ab.IsInAbTest20260330Group5()) std::fill(colorQueue.begin(), colorQueue.end(), 2);
        if (ab.IsInAbTest20260330Group6()) std::fill(colorQueue.begin(), colorQueue.end(), 3);
    }

    // Has to be last: the insert positions assume a queue of plain colours only, and the fills
    // above would overwrite the special species.
    InsertFireTruckColor(sortedCells, colorQueue);
    return colorQueue;
}

void GamePlayVehicle::InsertFireTruckColor(const std::vector<LevelCell>& sortedCells,
                                           std::vector<int32_t>& colorQueue) {
    // index counts all vehicles in path order, special ones included, so the entries before it are
    // final. For the cells plain, fire truck, plain and the queue 3, 5 the truck is met at index
    // 1, giving 3, FireStruckSpecie, 5.
    size_t index = 0;
    for (const LevelCell& cell : sortedCells) {
        if (!IsVehicleCategory(cell.category)) continue;
        if (cell.fireTruck || cell.ambulance) {
            // An index equal to the size is allowed and appends; one beyond it means that the
            // queue holds too few colours for the plain vehicles before this one.
            if (index > colorQueue.size())
                throw LevelDataError("no colour left before the vehicle at path index " +
                                     std::to_string(cell.pathIndex));
            const int32_t specie = cell.fireTruck ? GamePlayConstant::VehicleConst::FireStruckSpecie
                                                  : GamePlayConstant::VehicleConst::AmbulanceSpecie;
            colorQueue.insert(colorQueue.begin() + static_cast<std::ptrdiff_t>(index), specie);
        }
        ++index;
    }
}

// Rows are looked up by level * 100 + difficulty, so dividing by 100 gives the level back: 1203 is
// level 12. The test turns false once the player has finished the guide.
bool GamePlayVehicle::IsExchangeTutorialLevel() const {
    return mLevelConfig->Id / 100 == UnlockHelper::GetItemUnlockedLevel(ItemType::Exchange) &&
           !User().IsGuideCompletedById(GUIDE_ITEM_EXCHANGE);
}

bool GamePlayVehicle::IsShuffleTutorialLevel() const {
    return mLevelConfig->Id / 100 == UnlockHelper::GetItemUnlockedLevel(ItemType::Shuffle) &&
           !User().IsGuideCompletedById(GUIDE_ITEM_SHUFFLE);
}

void GamePlayVehicle::ArrangeTutorialPassengers(const std::vector<LevelCell>& sortedCells,
                                                std::vector<ColorPeople>& line) const {
    // Moves one person to the front and shifts those before them back by one, so everyone else
    // keeps their order.
    const auto moveToHead = [&line](size_t from) {
        std::rotate(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(from),
                    line.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    };
    if (IsExchangeTutorialLevel()) {
        if (sortedCells.empty()) return;
        const VehicleCategory first = sortedCells.front().category;
        const size_t seats = first == VehicleCategory::Vehicle4   ? 4
                             : first == VehicleCategory::Vehicle6 ? 6
                                                                  : 10;
        for (size_t i = 0; i < seats; ++i) {
            const auto found =
                std::find_if(line.begin() + static_cast<std::ptrdiff_t>(std::min(i, line.size())), line.end(),
                             [](const ColorPeople& p) { return p.Specie == 2; });
            if (found != line.end()) moveToHead(static_cast<size_t>(found - line.begin()));
        }
    } else if (IsShuffleTutorialLevel() && mColorQueue.size() >= 2) {
        // Puts someone at the head whose colour fits neither of the first two colours in the
        // queue. If there is no such person the line stays as it is.
        const auto found = std::find_if(line.begin(), line.end(), [this](const ColorPeople& p) {
            return p.Specie != mColorQueue[0] && p.Specie != mColorQueue[1];
        });
        if (found != line.end()) moveToHead(static_cast<size_t>(found - line.begin()));
    }
}

// Challenge rows are keyed by the level id alone and ignore the difficulty. For the others, level
// 12 with difficulty 3 asks for row 1203. A null result is left to the caller.
const Tab_Levelconfig* GamePlayVehicle::GetLevelConfigByID(LevelType levelType, int32_t levelId,
                                                           int32_t diffLevel) {
    if (levelType == LevelType::Challenge) return TableManager::GetLevelconfigChallengeByID(levelId);
    return TableHelper::GetLevelconfigByID(levelId * 100 + diffLevel);
}

// The first rule that applies decides: challenge levels, then the test set for levels up to 15,
// then the folder named by the campaign control, then the standard set.
Level GamePlayVehicle::LoadLevel(LevelType levelType, int32_t levelId) {
    if (levelType == LevelType::Challenge) return Level::LoadLevel(LevelType::Challenge, levelId);
    if (levelId <= 15 && ABTestManager::Instance().IsInAbTest20260226Group1())
        return Level::LoadLevelForAbTest("LevelConfigs_abtest20260226", levelId);
    if (const Tab_CampaignControl* control = TableHelper::GetCampaignControl()) {
        for (const char* folder : {"LevelConfigs_abtest20260316", "LevelConfigs_abtest0520",
                                   "LevelConfigs_bldtest0520", "LevelConfigs_abtest0624"}) {
            // Only the folders listed here are accepted; another name in the control row falls
            // through to the standard set.
            if (control->LevelMapsControl != folder) continue;
            const std::string path =
                std::string("Assets/Game/GameRes/Texts/") + folder + "/" + std::to_string(levelId) + ".json";
            // A folder need not hold every level, so one without this file also ends at the
            // standard set.
            if (AssetLoader::IsExistPath(path)) return Level::LoadLevelForAbTest(folder, levelId);
            break;
        }
    }
    return Level::LoadLevel(levelType, levelId);
}

// An override wins over everything. The row's seed is used if it is not 0 and the player's current
// level, not the level being played, is within CUR_MAX_LEVEL; otherwise a seed is generated.
int32_t GamePlayVehicle::GetSeed() const {
    if (sSeedOverride) return *sSeedOverride;
    if (mLevelConfig->LevelSeed != 0 && User().CurLevel() <= ConstDefine::CUR_MAX_LEVEL)
        return mLevelConfig->LevelSeed;
    return FixedSeedRandom::GeneratorSeed();
}

int32_t GamePlayVehicle::GetThemeId() const {
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    if (!global) throw LevelConfigError("no global configuration row for the theme");
    return ThemeIdFor(
        mPlayParam->LevelId, static_cast<LevelType>(mPlayParam->LevelType) == LevelType::Challenge,
        ABTestManager::Instance().IsInAbTest20260330Group4(), !mLevelConfig->DoubleQueueWeights.empty(),
        global->ThemeChangeLevelid, global->ThemeChangeCycle, global->ChallengeThemechangeCycle);
}

// Later rules overwrite earlier ones: the challenge cycle replaces the ordinary theme, the test
// group sets level 1, and a two-line level gets theme 4 whatever came before.
int32_t GamePlayVehicle::ThemeIdFor(int32_t levelId, bool challenge, bool inGroup4, bool doubleQueue,
                                    const std::vector<int32_t>& changeLevels, int32_t cycle,
                                    int32_t challengeCycle) {
    // Rejected early because back() needs an element and the cycles are used as divisors.
    if (changeLevels.empty() || cycle <= 0 || (challenge && challengeCycle <= 0))
        throw LevelConfigError("the theme needs ThemeChangeLevelid and cycles above 0");
    const auto count = static_cast<int32_t>(changeLevels.size());
    const int32_t last = changeLevels.back();
    int32_t theme;
    if (levelId > last) {
        // Past the last change level the themes repeat, each for cycle levels. With change levels
        // 10, 20, 30 and cycle 5, level 36 gives (5 % 15) / 5 + 1 = 2.
        theme = ((levelId - last - 1) % (count * cycle)) / cycle + 1;
    } else {
        // Finds the first change level not below this one. With 10, 20, 30, level 10 has theme 1
        // and level 15 has theme 2. The search cannot miss, as levelId is at most the last entry.
        const auto first = std::find_if(changeLevels.begin(), changeLevels.end(),
                                        [levelId](int32_t level) { return level >= levelId; });
        theme = 1 + static_cast<int32_t>(first - changeLevels.begin());
    }
    if (challenge) theme = ((levelId - 1) % (count * challengeCycle)) / challengeCycle + 1;
    if (inGroup4 && levelId == 1) theme = 2;
    if (doubleQueue) theme = 4;
    return theme;
}

// Fits the rectangle's width to the camera and the map around its own centre, then lowers its
// bottom edge to 2 below the map while the top edge stays put.
PlaneRect GamePlayVehicle::ExitRect(PlaneRect colliderRect, float mapMinY, float mapWidth,
                                    std::optional<float> cameraWidth) {
    PlaneRect rect = colliderRect;
    const auto resizeAroundCentre = [&rect](float width) {
        const float centre = rect.xMin + rect.width * 0.5f;
        rect.width = width;
        rect.xMin = centre - width * 0.5f;
    };
    if (cameraWidth) {
        const float maxWidth = *cameraWidth - 2.0f;
        if (rect.width > maxWidth) resizeAroundCentre(maxWidth);
    }
    // Comes after the camera limit and so overrides it. From xMin -20 and width 40, a camera 32
    // wide gives width 30 at -15; a map 36 wide then makes it 38 at -19.
    if (rect.width < mapWidth) resizeAroundCentre(mapWidth + 2.0f);
    const float bottom = mapMinY - 2.0f;
    // The height is measured again from the new bottom: a top edge at 50 and a map starting at -10
    // give a bottom of -12 and a height of 62.
    return {rect.xMin, bottom, rect.width, (rect.yMin + rect.height) - bottom};
}

void GamePlayVehicle::UpdateBoxCollider() {
    std::optional<float> cameraWidth;
    // Headless there is no camera to narrow the rectangle to.
    if (mGamePlayObj && mGamePlayObj->mapCamera) {
        // The bounds must be calculated before they are read; extents are half sizes, hence the
        // doubling.
        mGamePlayObj->CalculateCameraBounds();
        cameraWidth = mGamePlayObj->CameraBounds().extents.x * 2.0f;
    }
    const MapBound& bound = mVehicleMap->Bound();
    mBoxColliderRect =
        ExitRect(GamePlayVehicleObj::GetColliderRect(), bound.MinY, bound.Width(), cameraWidth);
}

// ---- The scene of the level: a headless level has none of it ----

namespace {

// The screen's height / width as measured at start-up; 0 while not known.
float MeasuredScreenRatio() {
    const CustomParam* param = CustomParam::Instance();
    return param ? param->screenRatio : 0.0f;
}

} // namespace

std::vector<GamePlayPorvantaPlatform*> GamePlayVehicle::GetUsablePlatforms() const {
    if (!mGamePlayObj) return {};
    return mGamePlayObj->GetUsablePlatforms();
}

void GamePlayVehicle::CreatePlatform() {
    if (mGamePlayObj)
        mGamePlayObj->CreatePlatform(GetThemeId(), GamePlayConstant::DefaultPlatformPorvantaLength,
                                     mFreeParkCount, mIsVip);
}

void GamePlayVehicle::FillBoardObjects() {
    if (mGamePlayObj) mVehicleMap->FillObjects(mGamePlayObj->worldTransform, mGamePlayObj->mapCamera);
}

void GamePlayVehicle::UpdateSceneParams() {
    if (!mGamePlayObj) return;
    UpdateCameraParam();
    UpdatePlatformParam();
    UpdateTheme();
    UpdateRoadParam();
}

// Picks a camera record by the size of the map and adapts it to the screen. It uses nothing of the
// controller's state, so it can be worked out without a scene.
GamePlayVehicle::MapCameraPlacement GamePlayVehicle::MapCameraFor(const GamePlayAnimationParam& tuning,
                                                                  float mapWidth, float mapHeight,
                                                                  glm::vec2 screen, float screenRatio) {
    // A map 22 wide and 16 high takes Camera1, 30 by 16 and 28 by 26 take Camera2, and 30 by 40
    // takes Camera.
    const CameraParam& record = mapHeight <= 17.6f ? (mapWidth <= 24.0f ? tuning.Camera1 : tuning.Camera2)
                                : mapHeight <= 26.0f && mapWidth <= 28.0f ? tuning.Camera2
                                                                          : tuning.Camera;
    // Only maps higher than 26 are lifted, and only when the measured ratio is known: by 6 from a
    // ratio of 2.1 and by 4 from 2.0.
    float lift = 0.0f;
    if (mapHeight > 26.0f && screenRatio > 0.0f)
        lift = screenRatio >= 2.1f ? 6.0f : screenRatio >= 2.0f ? 4.0f : 0.0f;

    // Screens taller than 16:9 see more of the board and look at it a little less steeply.
    constexpr float WIDE = 16.0f / 9.0f;
    const float ratio = screen.y / screen.x;
    float size = record.OrthographicSize;
    float pitch = 0.0f;
    // The orthographic size is half the visible height, so scaling it with the ratio keeps the
    // visible width equal to that of a 16:9 screen. At 1080 by 2400 a size of 30 becomes 37.5 and
    // the pitch changes by about -0.89 degrees.
    if (ratio > WIDE) {
        size = record.OrthographicSize * ratio / WIDE;
        pitch = -2.0f * (ratio - WIDE);
    }
    // The record's own x is not used; the camera is centred on the board.
    return {{VehicleMap::GetCenterPoint().x, record.Position.y + lift, record.Position.z},
            {record.Euler.x + pitch, record.Euler.y, record.Euler.z},
            size};
}

void GamePlayVehicle::UpdateCameraParam() {
    if (!mGamePlayObj || !mGamePlayObj->mapCamera) return;
    const MapBound& bound = mVehicleMap->Bound();
    const MapCameraPlacement placement =
        MapCameraFor(GamePlayAnimationParam::Instance(), bound.Width(), bound.Height(),
                     engine::Engine::Current().GetScreen().Size(), MeasuredScreenRatio());
    // A default-made camera record has size 0 and would show nothing. Written as a negated test so
    // that NaN is caught too.
    if (!(placement.orthographicSize > 0))
        throw std::runtime_error("the gameplay tuning has no map camera size for a map " +
                                 std::to_string(bound.Width()) + " wide and " +
                                 std::to_string(bound.Height()) + " high");
    engine::Camera& camera = *mGamePlayObj->mapCamera;
    camera.GetTransform().SetPosition(placement.position);
    camera.GetTransform().SetRotation(engine::Transform::Euler(placement.euler));
    camera.SetOrthographicSize(placement.orthographicSize);
}

void GamePlayVehicle::UpdatePlatformParam() {
    if (!mGamePlayObj) return;
    const PosParam& row = GamePlayAnimationParam::Instance().PlatformPos;
    mGamePlayObj->UpdatePlatform({VehicleMap::GetCenterPoint().x, row.y, row.z});
}

void GamePlayVehicle::UpdateTheme() {
    if (!mGamePlayObj) return;
    const int32_t themeId = GetThemeId();
    engine::Transform* theme = mGamePlayObj->GenerateTheme(themeId);
    // Without a theme object there is nothing to place.
    if (!theme) return;
    theme->SetPosition(GamePlayAnimationParam::Instance().ThemePos1.ParseToVector3());
    if (themeId != 4) return;
    // The flower beds of the two-line scene fit beside the lines only on tall screens.
    const bool tall = MeasuredScreenRatio() > 2.0f;
    // A ratio that is not known reads as 0, so the beds are then hidden. A theme lacking one of
    // them is simply passed over.
    for (const char* bed : {"all/flower_bed_left", "all/flower_bed_right"})
        if (engine::Transform* found = theme->Find(bed)) found->GetGameObject().SetActive(tall);
}

void GamePlayVehicle::UpdateRoadParam() {
    if (!mGamePlayObj || !mGamePlayObj->roadTransform) return;
    const PosParam road = GetRoadPos();
    mGamePlayObj->roadTransform->SetPosition({VehicleMap::GetCenterPoint().x, road.y, road.z});
}

PosParam GamePlayVehicle::GetRoadPos() const {
    return GamePlayAnimationParam::Instance().RoadPos;
}

// The x comes from the board's centre plus an offset and only y and z from the position record, so
// editing the record's x has no effect. The left and right variants work the same way.
glm::vec3 GamePlayVehicle::GetPassengerStartPos() const {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    return {VehicleMap::GetCenterPoint().x + tuning.passengerStartXOffset, tuning.PassengerStartPos.y,
            tuning.PassengerStartPos.z};
}

glm::vec3 GamePlayVehicle::GetPassengerStartPosLeft() const {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    return {VehicleMap::GetCenterPoint().x + tuning.passengerStartXOffsetLeft, tuning.PassengerStartPosLeft.y,
            tuning.PassengerStartPosLeft.z};
}

glm::vec3 GamePlayVehicle::GetPassengerStartPosRight() const {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    return {VehicleMap::GetCenterPoint().x + tuning.passengerStartXOffsetRight,
            tuning.PassengerStartPosRight.y, tuning.PassengerStartPosRight.z};
}

// Empty when headless or without a camera, so callers must test the result.
std::optional<glm::vec3> GamePlayVehicle::WorldPosToScreenPos(const glm::vec3& worldPos) const {
    if (!mGamePlayObj || !mGamePlayObj->mapCamera) return std::nullopt;
    return mGamePlayObj->mapCamera->WorldToScreenPoint(worldPos);
}

std::vector<glm::vec2> GamePlayVehicle::GetGuideLevel3VehicleScreenPoints() const {
    // Just ahead of the third tutorial's vehicles 4, 5 and 6, where its hand points; without all
    // three, or without a camera, there is nothing to point at.
    std::vector<glm::vec2> points;
    for (const int32_t pathIndex : {4, 5, 6}) {
        const VehicleEntity* vehicle = GetVehicleByPathID(pathIndex);
        if (!vehicle) return {};
        // Ahead is taken as +z and not as the vehicle's own heading; a size of 8 along x puts the
        // point 7 units away.
        const glm::vec3 at = vehicle->WorldPos + glm::vec3(0, 0, vehicle->GetSize().x * 0.5f + 3);
        const std::optional<glm::vec3> screen = WorldPosToScreenPos(at);
        if (!screen) return {};
        points.emplace_back(screen->x, screen->y);
    }
    return points;
}

void GamePlayVehicle::UpdateParkingWarning() {
    OnEmptyNumChanged(mParkingQueue->GetEmptyPosCount());
}

void GamePlayVehicle::OnEmptyNumChanged(int32_t empty) {
    if (!mGamePlayObj) return;
    // Both 0 and 2 or more free slots clear the warning; only the very last free slot flashes.
    if (empty != 1) {
        mGamePlayObj->ResetPlatformColor();
        return;
    }
    const int32_t index = mParkingQueue->GetFirstEmptyIndex();
    if (index == -1) return;
    if (GamePlayPorvantaPlatform* slot = mGamePlayObj->GetUsedPlatformByIndex(index)) slot->DoColorWarning();
}

// Gives a released vehicle its scene object and animates it from the exit to its place. The
// entity's WorldPos is not touched, so the board's rules treat the vehicle as already there while
// the picture catches up.
void GamePlayVehicle::FillVehicleObject(VehicleEntity& vehicle, glm::vec3 from,
                                        const GarageGeneratorParam& motion) {
    if (!mGamePlayObj) return;
    VehicleMap::FillVehicleObj(mGamePlayObj->worldTransform, vehicle);
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    if (!object) return;
    // The tweens end with the object's use: a vehicle back in its pool is not moved on.
    engine::Transform& transform = object->GetTransform();
    // Starts at the exit at half size, then moves to WorldPos and grows to full size over the same
    // duration.
    transform.SetPosition(from);
    transform.SetLocalScale(glm::vec3(0.5f));
    auto move = engine::Tweens::Move(transform, vehicle.WorldPos, motion.Duration)
                    .SetLink(object->Lifetime().Token());
    auto grow = engine::Tweens::Scale(transform, 1.0f, motion.Duration).SetLink(object->Lifetime().Token());
    // A record without curves eases the default way rather than standing still.
    move.SetEase(motion.MoveCurve);
    grow.SetEase(motion.ScaleCurve);
}

void GamePlayVehicle::Update(float deltaTime) {
    if (!mVehicleMap) return; // not set up: a scene root can run before its level is built
    // Commands and emojis are stepped before the result is looked at, so they run on after a win
    // or a loss.
    mParallelCommand->Update();
    if (mEmojiSystem) mEmojiSystem->Update(deltaTime);
    if (mHasRecordTemp) {
        CheckResult(deltaTime);
        if (mResult == GamePlayResult::Fail) {
            if (mGamePlayObj) mGamePlayObj->ResetPlatformColor();
        } else if (mResult == GamePlayResult::None &&
                   (mVehicleDriving || (mGamePlayObj && WarningOutOfDate(*mParkingQueue, *mGamePlayObj)))) {
            // Cleared before the update, so one drive refreshes the warning once.
            mVehicleDriving = false;
            UpdateParkingWarning();
        }
    }
    // From here on only an undecided play goes forward: its duration, its timer and the boarding
    // of passengers.
    if (mResult != GamePlayResult::None) return;

    mDuration += deltaTime;
    // Once the board is empty the clock stops, and this line cannot start it again; vehicles still
    // waiting in slots cost no more time.
    mTimerRunning = mTimerRunning && !mVehicleMap->IsEmpty();
    const GamePlayMode mode = Mode();
    const bool timed = mode == GamePlayMode::TimerLevel ||
                       (mode == GamePlayMode::DailyChallengeLevel && mLevelConfig->TimerLeveltime >= 1);
    if (timed && mTimerRunning) {
        mTimerRemaining -= deltaTime;
        if (mTimerRemaining <= 0) {
            // Set before the notification goes out, so the next frame returns early and the loss
            // is reported once.
            mResult = GamePlayResult::Fail;
            GameFacade::Instance().SendNotification(Commands::LEVEL_LOSE,
                                                    LevelLoseParam(LevelLoseType::OutOfTimer, mPlayParam));
        }
    }
    // Looks for boarding passengers only while a vehicle is parked and nobody is getting on
    // already.
    if (!mParkingQueue->IsEmpty() && mGettingOnPassengerDict.empty()) CheckPassengerGetOn();
}

// Cancels the delayed actions first, so none of them can fire on a level that is being taken
// apart.
void GamePlayVehicle::Dispose() {
    mScope.Cancel();
    ClearListeners();
    DestroyLeftVehicles();
    // Replaced and not just dropped, because Update goes on calling it as long as mVehicleMap
    // exists. The null tests here are needed as Initialize can throw before these objects are
    // made, for example on a missing configuration row.
    if (mParallelCommand) mParallelCommand = std::make_unique<ParallelCommand>();
    mGettingOnPassengerDict.clear();
    // These containers hold plain pointers to entities, so they are emptied before the map is
    // cleared.
    mVehicleObstacle.clear();
    mCrossTrafficDic.clear();
    mDrivingToPlatformList.clear();
    mWaitingToPlatformList.clear();
    if (mPassengerQueue) mPassengerQueue->Clear();
    if (mVehicleMap) mVehicleMap->Clear();
}

// Runs the action after scaled game time. The handle goes into mScope, so Dispose cancels whatever
// is still pending; DelayFrames does the same for a number of frames.
void GamePlayVehicle::DelayCall(float seconds, std::function<void()> action) {
    mScope.Add(
        engine::Engine::Current().GetScheduler().After(seconds, engine::TimeKind::Scaled, std::move(action)));
}

void GamePlayVehicle::DelayFrames(int frames, std::function<void()> action) {
    mScope.Add(engine::Engine::Current().GetScheduler().AfterFrames(frames, std::move(action)));
}

// ---- Board refresh and step counters ----

bool GamePlayVehicle::CheckEntity(BaseEntity& entity, bool& freeVehicle) {
    // Returns true only when the entity's way is clear. It also sets the active state and stores a
    // new obstacle; freeVehicle is only ever raised, so one flag can collect the answer over a
    // whole pass. Lights have no way to check.
    if (entity.GetStyle() == VehicleStyle::TrafficLight) return false;
    const auto [blocked, info] =
        CheckVehicleIntersect(entity, VehicleCategory::Empty, AttachRectangleType::None);
    // The obstacle found earlier still stands, so the state set at that time remains right.
    if (blocked && !info) return false;
    if (blocked) {
        entity.UpdateActive(false);
        // Only a closed light in its way: it counts as free, so its counter runs and its colour shows.
        if ((entity.GetStyle() == VehicleStyle::Ambulance || entity.Cell.hide) &&
            !CheckVehicleIntersect(entity, VehicleCategory::Empty, AttachRectangleType::TrafficLightRailing)
                 .first)
            entity.UpdateActive(true);
        // Stored only after the second check above, which would otherwise meet the cached entry
        // and never apply its filter. A tunnel that still holds vehicles is not stored, so its
        // rays are cast afresh each time.
        const bool fullTunnel = entity.Cell.category == VehicleCategory::Tunnel &&
                                !static_cast<const TunnelEntity&>(entity).IsEmpty();
        if (!fullTunnel) mVehicleObstacle[&entity] = *info;
        return false;
    }
    entity.UpdateActive(true);
    if (IsVehicle(entity)) freeVehicle = true;
    return true;
}

// Recomputes what can move after a change on the board. The first pass sets every entity's state,
// the second lets vehicles out of free garages and tunnels, and the last step opens the lights if
// nothing can move. Pass the id of the vehicle that drove away, or -1 if none did.
void GamePlayVehicle::RefreshState(int32_t driveAwayVehicleId) {
    std::vector<BaseEntity*>& entities = mVehicleMap->GetTotalEntities();
    mVehicleObstacle.clear();
    bool freeVehicle = false;
    int32_t count = 0;
    for (BaseEntity* entity : entities) {
        const VehicleStyle style = entity->GetStyle();
        if (style == VehicleStyle::Normal || style == VehicleStyle::FireTruck ||
            style == VehicleStyle::Ambulance)
            ++count;
        CheckEntity(*entity, freeVehicle);
    }
    CheckFastVehicle();

    // Released vehicles join the list and are visited in the same pass.
    for (size_t i = 0; i < entities.size(); ++i) {
        // Uses an index and copies the pointer, because the push_back below may reallocate the
        // list.
        BaseEntity* entity = entities[i];
        if (!CheckEntity(*entity, freeVehicle)) continue;
        if (entity->Cell.category == VehicleCategory::Garage) {
            auto& garage = static_cast<GarageEntity&>(*entity);
            if (garage.IsEmpty()) continue;
            VehicleEntity* vehicle = HandleGarage(garage);
            // The new vehicle stands right in front, so it is entered as the obstacle without
            // casting a ray. The garage then counts as blocked until that vehicle has left the
            // map.
            mVehicleObstacle[entity] = ColliderInfo{vehicle->WorldPos, vehicle->WorldPos, 0.1f, vehicle->Id};
            entities.push_back(vehicle);
            // Ties the release to the drive that caused it; with -1 there is no such drive.
            if (driveAwayVehicleId != -1)
                mRecordManager->EnqueueGarageSourceOperate(driveAwayVehicleId, vehicle->Id);
        } else if (entity->Cell.category == VehicleCategory::Tunnel && driveAwayVehicleId != -1) {
            auto& tunnel = static_cast<TunnelEntity&>(*entity);
            if (tunnel.IsEmpty()) continue;
            VehicleEntity* vehicle = HandleTunnel(tunnel);
            entities.push_back(vehicle);
            mRecordManager->EnqueueTunnelSourceOperate(driveAwayVehicleId, vehicle->Id);
            // Comes last because HandleTunnel reads the exit of the current end. From now on
            // CheckVehicleIntersect tests the rays of the end that the new state selects.
            tunnel.ToggleLightState();
        }
    }
    OpenTrafficLightsOnDeadlock(freeVehicle, count);
}

void GamePlayVehicle::OpenTrafficLightsOnDeadlock(bool freeVehicle, int32_t count) {
    // Goes on only if no vehicle is free and the counted vehicles equal the stored obstacles in
    // number.
    if (freeVehicle || count != static_cast<int32_t>(mVehicleObstacle.size())) return;
    std::unordered_set<int32_t> blockedIds;
    for (const auto& [entity, info] : mVehicleObstacle)
        blockedIds.insert(entity->Id);
    const bool lightBlocks =
        std::any_of(mVehicleObstacle.begin(), mVehicleObstacle.end(), [&](const auto& entry) {
            // Lights are never stored as blocked themselves, so a vehicle whose obstacle is a
            // light, and not another blocked entity, shows that the light holds up the board.
            return IsVehicle(*entry.first) && !blockedIds.contains(entry.second.HitVehicleId) &&
                   mVehicleMap->GetTrafficLightEntityById(entry.second.HitVehicleId);
        });
    if (!lightBlocks) return;
    const auto entityCount = static_cast<int32_t>(mVehicleMap->GetTotalEntities().size());
    // Opens all lights, not only the one in the way, and removes their rectangles so that later
    // rays pass through.
    for (const auto& light : mVehicleMap->TrafficLightEntities()) {
        light->UpdateTrafficLight(entityCount, true);
        mVehicleMap->DisableTrafficLightRectangles(*light);
    }
}

// Expects a garage that is not empty, which RefreshState has tested. Ownership of the new vehicle
// moves to the map, and the returned pointer is only borrowed.
VehicleEntity* GamePlayVehicle::HandleGarage(GarageEntity& garageEntity) {
    std::unique_ptr<VehicleEntity> next = garageEntity.GeneratorVehicleEntity();
    garageEntity.UpdateShow();
    VehicleEntity& vehicle = mVehicleMap->AddVehicle(std::move(next));
    FillVehicleObject(vehicle, garageEntity.WorldPos, GamePlayAnimationParam::Instance().GarageGenerator);
    return &vehicle;
}

VehicleEntity* GamePlayVehicle::HandleTunnel(TunnelEntity& tunnelEntity) {
    std::unique_ptr<VehicleEntity> next = tunnelEntity.GeneratorVehicleEntity();
    tunnelEntity.UpdateShow();
    VehicleEntity& vehicle = mVehicleMap->AddVehicle(std::move(next));
    const std::vector<int32_t> remaining = tunnelEntity.GetRemainingSpecies();
    // The sign shows how many are left and the first remaining species less 1, as colour numbers
    // start at 0: species 3 shows colour 2. An empty tunnel shows 0 and 0.
    tunnelEntity.UpdateCount(static_cast<int32_t>(remaining.size()),
                             remaining.empty() ? 0 : remaining.front() - 1);
    FillVehicleObject(vehicle, tunnelEntity.GetCurPassWorldPos(),
                      GamePlayAnimationParam::Instance().TunnelGenerator);
    return &vehicle;
}

bool GamePlayVehicle::DelAmbulanceStep(int32_t step) {
    bool counted = false;
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        // A blocked ambulance does not count down; only active ones do. The result tells whether
        // any counter moved.
        if (!vehicle->Active || !vehicle->Ambulance) continue;
        vehicle->DelAmbulanceStep(step);
        vehicle->UpdateAmbulance(true, true);
        counted = true;
    }
    return counted;
}

bool GamePlayVehicle::DelClockStep(int32_t step) {
    bool counted = false;
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        // Unlike ambulances, clock vehicles count down even while they are blocked.
        if (!vehicle->Clock) continue;
        vehicle->DelClockStep(step);
        vehicle->UpdateClock(true, true);
        counted = true;
    }
    return counted;
}

bool GamePlayVehicle::UpdateSwitchForwardStep(const VehicleEntity* vehicleEntity) {
    bool turned = false;
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        // The given vehicle is left out; with null, all vehicles of this kind take the step.
        if (!vehicle->SwitchForward || vehicle.get() == vehicleEntity) continue;
        vehicle->UpdateSwitchForwardStep();
        turned = true;
    }
    return turned;
}

void GamePlayVehicle::DelTrafficLightStep(int32_t) {
    const auto vehicles = static_cast<int32_t>(mVehicleMap->VehicleEntities().size());
    for (const auto& light : mVehicleMap->TrafficLightEntities()) {
        // Lights are given a count, not a step: with 12 vehicles on the map they get 11. Their
        // rectangles then follow the resulting state, so a closed light stops rays and an open one
        // does not.
        light->UpdateTrafficLight(vehicles - 1, false);
        if (light->trafficLightState == TrafficLightState::Closed)
            mVehicleMap->EnableTrafficLightRectangles(*light);
        else
            mVehicleMap->DisableTrafficLightRectangles(*light);
    }
}

std::pair<bool, std::vector<RaycastRectangle::IntersectionInfo>>
GamePlayVehicle::CheckTriggerFenceSwitch(const VehicleEntity& vehicleEntity) const {
    // Sorted from near to far, so the switches come in the order in which the vehicle reaches
    // them.
    auto hits = GetAllIntersectionWithRectangles(vehicleEntity, VehicleCategory::FenceSwitch);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
    return {!hits.empty(), std::move(hits)};
}

// ---- Board queries ----

VehicleEntity* GamePlayVehicle::GetVehicleEntityOnMapById(int32_t id) const {
    return mVehicleMap->GetVehicleEntityById(id);
}

// Tests the flag of the level cell, whereas GetVehicleForBlackGuide tests the entity's own Hide.
VehicleEntity* GamePlayVehicle::GetBlackVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Cell.hide; });
}

bool GamePlayVehicle::IsHaveLockVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Cell.lockCar; }) != nullptr;
}

VehicleEntity* GamePlayVehicle::GetKeyVehicle(int32_t keyCarIndex) const {
    return FirstVehicle(*mVehicleMap, [keyCarIndex](const VehicleEntity& v) {
        return v.KeyCar && v.KeyCarIndex == keyCarIndex;
    });
}

bool GamePlayVehicle::IsHaveKeyVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Cell.keyCar; }) != nullptr;
}

bool GamePlayVehicle::IsHaveVIPSeat() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Cell.VIPSeat; }) != nullptr;
}

bool GamePlayVehicle::IsDoublePassengerQueue() const {
    return mPassengerQueue->isDouble;
}

VehicleEntity* GamePlayVehicle::GetSwitchForwardVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Cell.switchForward; });
}

std::vector<RaycastRectangle::IntersectionInfo>
GamePlayVehicle::GetAllIntersectionWithRectangles(const VehicleEntity& vehicleEntity,
                                                  VehicleCategory checkCategory) const {
    std::vector<RaycastRectangle::IntersectionInfo> hits;
    for (const glm::vec3& start : vehicleEntity.RayStartPoint) {
        for (RaycastRectangle::IntersectionInfo hit :
             mVehicleMap->RayCastRect().CheckAllIntersectionWithRectangles(
                 &vehicleEntity, start, vehicleEntity.WorldForward, true, checkCategory)) {
            // Moves the hit from the ray's line to the line through the vehicle's centre. With a
            // start at x 12 and the centre at x 10, a hit at x 12 becomes x 10.
            hit.HitPoint = {hit.HitPoint.x - start.x + vehicleEntity.WorldPos.x, 0.0f,
                            hit.HitPoint.z - start.z + vehicleEntity.WorldPos.z};
            hits.push_back(hit);
        }
    }
    // Several rays can hit one entity. The hit of the first ray is kept, which need not be the
    // nearest one.
    std::unordered_set<const RayTestEntity*> seen;
    std::erase_if(hits, [&seen](const auto& hit) { return !seen.insert(hit.Entity).second; });
    return hits;
}

namespace {

// The active vehicle that alone stands in the way of the first matching vehicle, as the hidden-car
// and fast-vehicle tutorials point at it.
template <class Pred>
VehicleEntity* SoleActiveBlocker(const GamePlayVehicle& gamePlay, const VehicleMap& map, Pred pred) {
    // Vehicles with no obstacle or with several are passed over, as is one blocked by something
    // other than an active vehicle; the search then tries the next match.
    for (const auto& vehicle : map.VehicleEntities()) {
        if (!pred(*vehicle)) continue;
        const auto hits = gamePlay.GetAllIntersectionWithRectangles(*vehicle, VehicleCategory::Empty);
        if (hits.size() != 1) continue;
        VehicleEntity* blocker = map.GetVehicleEntityById(hits.front().Entity->GetId());
        if (blocker && blocker->Active) return blocker;
    }
    return nullptr;
}

} // namespace

VehicleEntity* GamePlayVehicle::GetVehicleForBlackGuide() const {
    return SoleActiveBlocker(*this, *mVehicleMap, [](const VehicleEntity& v) { return v.Hide; });
}

VehicleEntity* GamePlayVehicle::GetActiveVehicleForFastGuide() const {
    return SoleActiveBlocker(*this, *mVehicleMap, [](const VehicleEntity& v) { return v.Fast; });
}

VehicleEntity* GamePlayVehicle::GetVehicleForSwitchForwardGuide() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.SwitchForward; });
}

VehicleEntity* GamePlayVehicle::GetVehicleForLockGuide() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.LockCar; });
}

VehicleEntity* GamePlayVehicle::GetVehicleForKeyGuide() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.KeyCar; });
}

VehicleEntity* GamePlayVehicle::GetActiveVehicleForGarageGuide() const {
    // Uses the obstacles stored by the last RefreshState. If no garage is blocked by an active
    // vehicle, the first active vehicle that came out of a garage is taken.
    for (const auto& garage : mVehicleMap->GarageEntities()) {
        const auto found = mVehicleObstacle.find(garage.get());
        if (found == mVehicleObstacle.end()) continue;
        VehicleEntity* blocker = mVehicleMap->GetVehicleEntityById(found->second.HitVehicleId);
        if (blocker && blocker->Active) return blocker;
    }
    return FirstVehicle(*mVehicleMap,
                        [](const VehicleEntity& v) { return v.SpawnByGarageId > 0 && v.Active; });
}

VehicleEntity* GamePlayVehicle::GetVehicleByPathID(int32_t id) const {
    return mVehicleMap->GetVehicleEntityByPathIndex(id);
}

VehicleEntity* GamePlayVehicle::GetActiveFireTruckVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.FireTruck && v.Active; });
}

VehicleEntity* GamePlayVehicle::GetActiveAmbulanceVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Ambulance && v.Active; });
}

VehicleEntity* GamePlayVehicle::GetAmbulanceVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Ambulance; });
}

VehicleEntity* GamePlayVehicle::GetActiveClockVehicle() const {
    return FirstVehicle(*mVehicleMap, [](const VehicleEntity& v) { return v.Clock && v.Active; });
}

// Parked vehicles still count as remaining: with a MaxCount of 30, 20 on the map and 4 in slots, 6
// have driven away.
int32_t GamePlayVehicle::GetVehicleWhichDriveAway() const {
    return mVehicleMap->MaxCount - GetRemainingVehicleCount();
}

int32_t GamePlayVehicle::GetRemainingVehicleCount() const {
    return mVehicleMap->GetRemainingCount() + mParkingQueue->GetVehicleCount();
}

// Has three answers: true with details for an obstacle found just now, true without details for a
// stored one that still stands, and false for a clear way. A stored obstacle answers before the
// filters are looked at.
std::pair<bool, std::optional<ColliderInfo>>
GamePlayVehicle::CheckVehicleIntersect(const BaseEntity& vehicle, VehicleCategory filterCategory,
                                       AttachRectangleType filterRectType) {
    if (const auto cached = mVehicleObstacle.find(&vehicle); cached != mVehicleObstacle.end()) {
        if (mVehicleMap->IsVehicleExistById(cached->second.HitVehicleId)) return {true, std::nullopt};
        // The stored obstacle has left the map, so the entry is dropped and the rays are cast
        // again.
        mVehicleObstacle.erase(cached);
    }
    glm::vec3 direction = vehicle.WorldForward;
    std::span<const glm::vec3> starts(vehicle.RayStartPoint);
    float reach = std::numeric_limits<float>::infinity();
    // A little more than the longest vehicle. A garage or a tunnel needs only room for one vehicle
    // to come out, while a vehicle on the map needs its whole way clear.
    const float vehicleReach = GamePlayConstant::VehicleConst::Vehicle10Size.x + 0.1f;
    if (vehicle.Cell.category == VehicleCategory::Tunnel) {
        const auto& tunnel = static_cast<const TunnelEntity&>(vehicle);
        direction = tunnel.GetCurPassForward();
        // The start points lie in two groups of three, and the light's state selects the group. If
        // a group is incomplete no ray is cast and the end counts as clear.
        const size_t first = tunnel.turnOnLightState == TunnelLightState::Head ? 0 : 3;
        starts = starts.size() >= first + 3 ? starts.subspan(first, 3) : std::span<const glm::vec3>();
        reach = vehicleReach + vehicle.GetSize().x * 0.5f;
    } else if (vehicle.Cell.category == VehicleCategory::Garage) {
        reach = vehicleReach;
    }
    // The first ray with a hit inside the reach decides, so the obstacle reported is not
    // necessarily the nearest.
    for (const glm::vec3& start : starts) {
        const auto hit = mVehicleMap->RayCastRect().CheckIntersectionWithRectangles(
            &vehicle, start, direction, false, filterCategory, filterRectType);
        if (hit.hit && hit.distance < reach)
            return {true,
                    ColliderInfo{
                        {hit.hitPoint.x, 0.0f, hit.hitPoint.z}, start, hit.distance, hit.entity->GetId()}};
    }
    return {false, std::nullopt};
}

// ---- Undo look-ups ----

VehicleEntity* GamePlayVehicle::GetVehicleById(int32_t id) {
    // Searches the map, the slots and then the vehicles on their way to a slot, so undo finds a
    // vehicle at whichever of these stages it is.
    if (VehicleEntity* onMap = mVehicleMap->GetVehicleEntityById(id)) return onMap;
    if (VehicleEntity* parked = mParkingQueue->GetEntityById(id)) return parked;
    for (const auto* list : {&mDrivingToPlatformList, &mWaitingToPlatformList})
        for (VehicleEntity* vehicle : *list)
            if (vehicle->Id == id) return vehicle;
    return nullptr;
}

bool GamePlayVehicle::IsVehicleInWaitingList(int32_t vehicleId) {
    return std::any_of(mWaitingToPlatformList.begin(), mWaitingToPlatformList.end(),
                       [vehicleId](const VehicleEntity* vehicle) { return vehicle->Id == vehicleId; });
}

BaseEntity* GamePlayVehicle::GetCrossTrafficLightEntity(int32_t vehicleId) const {
    // Null when no light is noted for this vehicle.
    const auto found = mCrossTrafficDic.find(vehicleId);
    return found == mCrossTrafficDic.end() ? nullptr : found->second;
}

} // namespace merrowin
