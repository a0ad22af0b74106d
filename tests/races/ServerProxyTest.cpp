/*
 * Exercises the store that keeps the race records in separate save files, along with its name
 * drawing and its profile updates. Files() is the table the tests loop over: a row gives a file's
 * name, its key and, where there are any, functions that mark a record and recognise the mark.
 * StoreMarkedFiles marks and saves, then a Load, on the same store or on a newly registered one,
 * shows by the surviving marks which records were read and which started anew. Rows without
 * functions exist, so the loops test a function before calling it.
 */
#include "RaceFixture.h"
#include "engine/Random.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SavePasswords.h"
#include "support/TempDataFolder.h"

#include <fstream>
#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class ServerProxyTest : public RaceFixture {
protected:
    // Registers the store without starting it. A test calls Init or Load itself, once it has
    // prepared the files or marked the player's records.
    ServerProxyTest() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        store = ServerProxy::Instance();
    }

    // One row for a save file of the store. The functions come in pairs: what mark sets, marked
    // must recognise, and the same holds for the player's pair. An empty std::function throws when
    // called, so a loop has to check it first.
    struct File {
        const char* name;
        const char* key;
        std::function<void(ServerData&)> mark;         // makes the record differ from a new one
        std::function<bool(const ServerData&)> marked; // and tells it
        std::function<void(UserData&)> markPlayer;     // nothing for a race the player keeps no record of
        std::function<bool(const UserData&)> playerMarked;
    };

    // A record added here joins the loops of the tests below. The names keep their leading slash,
    // which PathOf removes. Both leaderboard rows have no functions, so tests can check their
    // files but not their contents.
    static std::vector<File> Files() {
        return {
            {"/BalloonRaceData", ServerProxy::SERVER_BALLOON_SAVE_KEY,
             [](ServerData& d) { d.balloonRaceServerVo.version = 7; },
             [](const ServerData& d) { return d.balloonRaceServerVo.version == 7; },
             [](UserData& u) { u.balloonRaceVo.signup = true; },
             [](const UserData& u) { return u.balloonRaceVo.signup; }},
            {"/TrophyRushData", ServerProxy::SERVER_TROPHYRUSH_SAVE_KEY,
             [](ServerData& d) { d.trophyRushServerVo.id = 7; },
             [](const ServerData& d) { return d.trophyRushServerVo.id == 7; },
             [](UserData& u) { u.trophyRushActivityVo.id = 3; },
             [](const UserData& u) { return u.trophyRushActivityVo.id == 3; }},
            {"/LeaderboardWeekly", ServerProxy::SERVER_LEADERBOARD_WEEKLY_KEY, nullptr, nullptr, nullptr,
             nullptr},
            {"/LeaderboardTotal", ServerProxy::SERVER_LEADERBOARD_TOTAL_KEY, nullptr, nullptr, nullptr,
             nullptr},
            {"/LevelRaceData", ServerProxy::SERVER_LEVELRACE_SAVE_KEY,
             [](ServerData& d) { d.levelRaceServerVo.id = 7; },
             [](const ServerData& d) { return d.levelRaceServerVo.id == 7; },
             [](UserData& u) { u.levelRaceVo.id = 3; },
             [](const UserData& u) { return u.levelRaceVo.id == 3; }},
            {"/SuperMoverData", ServerProxy::SERVER_SUPER_MOVER_SAVE_KEY,
             [](ServerData& d) { d.superMoverServerVo.id = 7; },
             [](const ServerData& d) { return d.superMoverServerVo.id == 7; },
             [](UserData& u) { u.superMoverActivityVo.id = 3; },
             [](const UserData& u) { return u.superMoverActivityVo.id == 3; }},
        };
    }

    // Must save every file named in Files(), because the tests expect each of them to exist after
    // StoreMarkedFiles.
    void SaveAll() {
        store->SaveBalloonRaceData();
        store->SaveTrophyRushData();
        store->SaveLeaderboardWeeklyData();
        store->SaveLeaderboardTotalData();
        store->SaveLevelRaceData();
        store->SaveSuperMoverData();
    }

    // Every file written with marked records, and the player's records marked too.
    void StoreMarkedFiles() {
        for (const File& file : Files()) {
            if (file.mark) file.mark(store->ServerVo);
            if (file.markPlayer) file.markPlayer(user->GetUserData());
        }
        SaveAll();
    }

    // Drops the leading slash before joining, as "/LevelRaceData" becomes "LevelRaceData". A
    // right-hand path with a root would replace the data folder instead of extending it.
    static std::filesystem::path PathOf(const char* name) {
        return engine::SaveFile::DataFolder() / std::string(name).substr(1);
    }
};

} // namespace

TEST_F(ServerProxyTest, TheFirstStartHasSixEmptyRecordsWritesNothingAndResetsNoPlayerRecord) {
    // The player's records are marked before Init so that a reset would show: a file that is
    // merely absent must not be treated like a damaged one.
    for (const File& file : Files())
        if (file.markPlayer) file.markPlayer(user->GetUserData());
    store->Init();
    EXPECT_EQ(store->ServerVo.balloonRaceServerVo.version, 0);
    EXPECT_TRUE(store->ServerVo.balloonRaceServerVo.players.empty());
    for (const File& file : Files()) {
        EXPECT_FALSE(std::filesystem::exists(PathOf(file.name))) << file.name;
        if (file.playerMarked) {
            EXPECT_TRUE(file.playerMarked(user->GetUserData())) << file.name;
        }
    }
}

TEST_F(ServerProxyTest, EachRecordComesBackFromItsOwnEncipheredFile) {
    store->ServerVo.balloonRaceServerVo.seasonRaceId = 102;
    BalloonRacePlayer robot;
    robot.Init("Player2", "Robo", 3, 2, 1, 1);
    // The robot needs a behaviour the tables know, since a record with an unknown one is refused
    // on loading and would come back empty.
    robot.aiId = IDLE;
    store->ServerVo.balloonRaceServerVo.players.push_back(robot);
    StoreMarkedFiles();
    for (const File& file : Files()) {
        ASSERT_TRUE(std::filesystem::exists(PathOf(file.name))) << file.name;
        // Enciphered: the key does not stand in the bytes.
        std::ifstream in(PathOf(file.name), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find(file.key), std::string::npos) << file.name;
    }
    // A new store begins with new records, so the marks found in it after Load can have come only
    // from the files. From here on the test reads next, not store.
    GameFacade::Instance().RegisterProxy(std::make_unique<ServerProxy>());
    ServerProxy& next = *ServerProxy::Instance();
    next.Load();
    // The leaderboards have no mark to look for; for them the test ends with the checks of
    // existence and encipherment above.
    for (const File& file : Files())
        if (file.marked) {
            EXPECT_TRUE(file.marked(next.ServerVo)) << file.name;
        }
    ASSERT_EQ(next.ServerVo.balloonRaceServerVo.players.size(), 1u);
    EXPECT_EQ(next.ServerVo.balloonRaceServerVo.players[0].userName, "Robo");
}

// Each of the six files damaged in turn: it is kept aside (never deleted), its record and the
// player's record of its race start anew, the other five load, and Load goes on to the end.
TEST_F(ServerProxyTest, ADamagedFileIsKeptAsideAndOnlyItsRaceStartsAnew) {
    for (const File& damaged : Files()) {
        SCOPED_TRACE(damaged.name);
        // A folder of its own for each pass, so the kept-aside files counted below belong to this
        // pass alone.
        TempDataFolder fresh;
        StoreMarkedFiles();
        SaveAll(); // a second version: a backup the save layer could put in the file's place
        WriteFileBytes(PathOf(damaged.name), "not a save file");
        // Clears the marks in memory. Without this a record that Load failed to read could still
        // look as if it had been loaded.
        store->ServerVo = ServerData();
        store->Load();
        for (const File& file : Files()) {
            // With "/LevelRaceData" damaged, the level race must have lost its mark in the store
            // and in the player's data, while the balloon race, trophy rush and super mover keep
            // theirs. With a leaderboard damaged no marked row is hit, so every mark must survive.
            const bool hit = std::string(file.name) == damaged.name;
            if (file.marked) {
                EXPECT_EQ(file.marked(store->ServerVo), !hit) << file.name;
            }
            if (file.playerMarked) {
                EXPECT_EQ(file.playerMarked(user->GetUserData()), !hit) << file.name;
            }
        }
        const std::string base = std::string(damaged.name).substr(1);
        // The two searches do not overlap: "LevelRaceData.bak.unreadable" does not contain
        // "LevelRaceData.unreadable". One match for each means that the file and its backup were
        // both put aside, and the backup was not loaded in the file's place.
        EXPECT_EQ(fresh.FilesContaining(base + ".unreadable").size(), 1u);
        EXPECT_EQ(fresh.FilesContaining(base + ".bak.unreadable").size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(fresh.Path() / base));
        for (const File& file : Files())
            if (file.markPlayer) file.markPlayer(user->GetUserData());
    }
}

TEST_F(ServerProxyTest, AWrongPasswordIsAFailedLoadOfEveryFile) {
    StoreMarkedFiles();
    // The password is shared by the whole process, so it is remembered here and put back straight
    // after Load, before any expectation is checked.
    const std::string password = engine::SavePasswords::Shared();
    engine::SavePasswords::SetShared("another-password");
    GameFacade::Instance().RegisterProxy(std::make_unique<ServerProxy>());
    ServerProxy& other = *ServerProxy::Instance();
    other.Load();
    engine::SavePasswords::SetShared(password);
    EXPECT_FALSE(other.ServerVo.balloonRaceServerVo.version == 7);
    // StoreMarkedFiles had set this flag, so finding it false shows that the failed load also
    // reset the player's side of the race.
    EXPECT_FALSE(user->GetUserData().balloonRaceVo.signup);
    EXPECT_EQ(folder.FilesContaining("BalloonRaceData.unreadable").size(), 1u);
}

// A record that reads but does not fit the race is a failed load like a damaged file.
TEST_F(ServerProxyTest, ABalloonRecordThatBreaksItsShapeIsAFailedLoad) {
    struct Case {
        const char* what;
        std::function<void(BalloonRaceServerVo&)> spoil;
    };
    // players[0] is the player and players[1] the robot. The record is built whole for each case
    // and then spoiled, so the cases do not build on one another.
    const std::vector<Case> cases = {
        {"unknown stage", [](BalloonRaceServerVo& vo) { vo.seasonRaceId = 999; }},
        {"unknown behaviour", [](BalloonRaceServerVo& vo) { vo.players[1].aiId = 77; }},
        {"position taken twice", [](BalloonRaceServerVo& vo) { vo.players[1].position = 1; }},
        {"progress past the goal", [](BalloonRaceServerVo& vo) { vo.players[0].progress = 4; }},
        {"too many participants",
         [](BalloonRaceServerVo& vo) {
             // Two participants and five copies make seven. Pushing an element of the same vector
             // is allowed by the standard even when the vector has to grow.
             for (int i = 0; i < 5; ++i)
                 vo.players.push_back(vo.players[1]);
         }},
        {"a wrong kind of value", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder fresh;
        BalloonRaceServerVo vo;
        vo.seasonRaceId = 1;
        BalloonRacePlayer me, robot;
        me.Init("device-1234", "Me", 1, 1, 1, 1);
        robot.Init("Player2", "Robo", 1, 2, 1, 1);
        robot.aiId = IDLE;
        vo.players = {me, robot};
        nlohmann::json json;
        if (c.spoil) {
            c.spoil(vo);
            json = engine::ToJson(vo);
        } else {
            json = engine::ToJson(vo);
            // A string in place of the list cannot be expressed in the typed record, so this case
            // spoils the JSON after the conversion.
            json["players"] = "many";
        }
        // Written with the store's own key and settings, so the file can be deciphered and parsed.
        // What makes Load refuse it is the content.
        engine::SaveFile::Save(ServerProxy::SERVER_BALLOON_SAVE_KEY, json, store->BalloonDataSettings());
        // Set again in every pass, because the failed load of the pass before has cleared it.
        user->GetUserData().balloonRaceVo.signup = true;
        store->Load();
        EXPECT_EQ(store->ServerVo.balloonRaceServerVo.seasonRaceId, 0);
        EXPECT_FALSE(user->GetUserData().balloonRaceVo.signup);
        EXPECT_EQ(fresh.FilesContaining("BalloonRaceData.unreadable").size(), 1u);
    }
}

namespace {

// Records the ranges asked of it and answers the top of each.
class RangeRecorder final : public engine::RandomSource {
public:
    std::vector<std::pair<int32_t, int32_t>> asked;
    // The upper bound is exclusive, as in the calls it stands in for: Range(1, 25) answers 24.
    int32_t Range(int32_t min, int32_t max) override {
        asked.emplace_back(min, max);
        return max - 1;
    }
    float Range(float min, float) override { return min; }
};

} // namespace

TEST_F(ServerProxyTest, RandomNameDrawsFromTheSlotsShareWithoutItsLastRow) {
    struct Case {
        int32_t index, playerNum, min, max;
    };
    // With 100 names and 4 robots a share is 25 rows: slot 0 has rows 1 to 25 and slot 3 has 76 to
    // 100. The share's last row is passed as the exclusive bound, so slot 0 draws from 1 to 24 and
    // row 25 never comes up.
    for (const Case& c : std::vector<Case>{{0, 4, 1, 25}, {3, 4, 76, 100}, {1, 4, 26, 50}, {0, 1, 1, 100}}) {
        auto source = std::make_unique<RangeRecorder>();
        // Ownership passes to Random on the next line; this pointer is kept to read the recorded
        // ranges afterwards.
        RangeRecorder* recorder = source.get();
        auto previous = engine::Random::SetSource(std::move(source));
        const std::string name = ServerProxy::RandomName(c.index, c.playerNum);
        // Puts the earlier source back before the assertions, which may leave the test early, and
        // holds on to the recorder so that the pointer to it stays valid while they read it.
        const std::unique_ptr<engine::RandomSource> kept = engine::Random::SetSource(std::move(previous));
        ASSERT_EQ(recorder->asked.size(), 1u);
        EXPECT_EQ(recorder->asked[0], std::make_pair(c.min, c.max)) << c.index << "/" << c.playerNum;
        EXPECT_EQ(name, "Name" + std::to_string(c.max - 1));
    }
}

TEST_F(ServerProxyTest, ASliceTooNarrowToDrawFromTakesItsFirstRowElseAPlayerName) {
    // 100 names: 100 robots get one row each, 101 robots none.
    EXPECT_EQ(ServerProxy::RandomName(0, 100), "Name1");
    EXPECT_EQ(ServerProxy::RandomName(99, 100), "Name100");
    // 100 names shared by 101 robots give 0 rows each, so the name is made from the slot instead:
    // index 4 becomes "Player5".
    EXPECT_EQ(ServerProxy::RandomName(4, 101), "Player5");
    // A share of one row is empty once its last row is left out, so there is nothing to draw and
    // the random source must stay untouched.
    EXPECT_EQ(random->draws, 0);
}

TEST_F(ServerProxyTest, AProfileChangeWritesOnlyTheFilesOfRunningRacesWithThePlayer) {
    GameFacade::Instance().RegisterProxy(std::make_unique<BalloonRaceServerProxy>());
    GameFacade::Instance().RegisterProxy(std::make_unique<BalloonRaceActivityProxy>());
    server = BalloonRaceServerProxy::Instance();
    client = BalloonRaceActivityProxy::Instance();
    store->Init();
    // Locked: nothing runs, nothing is written.
    LoadTables([] {
        nlohmann::json t = Tables({IDLE, IDLE, IDLE, IDLE});
        // An unlock row that the player does not meet keeps the balloon race locked, which the
        // assertion below confirms before the name is changed.
        t["unlock"] = {{{"Id", "balloon_race"}, {"UnlockType", 1}, {"UnlockValue", 10}}};
        return t;
    }());
    server->Init();
    ASSERT_EQ(server->State(), ActivityState::Locked);
    store->UpdateUserName("New name");
    for (const File& file : Files())
        EXPECT_FALSE(std::filesystem::exists(PathOf(file.name))) << file.name;

    LoadTables(Tables({IDLE, IDLE, IDLE, IDLE}));
    server->Init(); // binds the new tables' row
    client->Init();
    SignUp();
    client->Tick();
    ASSERT_TRUE(client->IsRunning());
    // Removes what the sign-up may have written, so a file found below comes from the profile
    // changes.
    std::filesystem::remove(PathOf("/BalloonRaceData"));
    store->UpdateAvatarId(4, 2, 1);
    store->UpdateUserName("Newer name");
    for (const File& file : Files())
        EXPECT_EQ(std::filesystem::exists(PathOf(file.name)), std::string(file.name) == "/BalloonRaceData")
            << file.name;
    // Looks the player up through the server's record of the running season, to show that the
    // change reached the field and not just the user data.
    const BalloonRacePlayer* me = server->GetRacePlayer(client->GetSeasonVersion(), "device-1234");
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->userName, "Newer name");
    EXPECT_EQ(me->avatarId, 4);
    EXPECT_EQ(me->avatarFrameId, 2);
}
