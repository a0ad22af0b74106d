/*
 * Drives the server side of the super mover through whole rounds on a clock the tests set. A
 * sign-up fills the field with the player and four robots, ticks move the robots' scores and the
 * round's state, and completed levels add the player's points. The round lives in the store's
 * record, which the tests read and alter directly, so the store must be started before the proxy.
 * Ranking changes are observed through the notifications collected in sent.
 */
#include "SuperMoverFixture.h"
#include "features/races/SuperMoverServerProxy.h"
#include "support/TempDataFolder.h"

#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// No client proxy is registered here, so the round moves only through the calls a test makes. Note
// that mover is the server proxy in this class, while in SuperMoverFixture the same name is the
// client.
class SuperMoverServerTest : public RaceFixture {
protected:
    // The tables of SuperMoverFixture.h; the proxies are registered here one by one.
    static nlohmann::json MoverTables() { return test::MoverTables(Tables({IDLE, IDLE, IDLE, IDLE})); }

    SuperMoverServerTest() {
        LoadTables(MoverTables());
        Start();
    }
    // Serves as the first start and as a restart: new proxies take the place of the registered
    // ones and read the files again. Both pointers are therefore fetched anew, and references into
    // the earlier record must not be used afterwards.
    void Start() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<SuperMoverServerProxy>());
        store = ServerProxy::Instance();
        mover = SuperMoverServerProxy::Instance();
        store->Init();
        mover->Init();
    }
    // Gives the proxy only the player; the robots are added by the sign-up itself. The id must be
    // the user's own, since that is how the entry is found later.
    void SignUp(int32_t diff = 3) {
        SuperMoverPlayer me;
        me.userId = user->UserId();
        me.userName = "Me";
        me.avatarId = 2;
        mover->SignUp(me, diff);
    }
    SuperMoverServerVo& Record() { return store->ServerVo.superMoverServerVo; }
    // Returns a reference into the vector. Sorting moves the entries, so look the participant up
    // again after a call that may sort.
    SuperMoverPlayer& Entry(const std::string& id) {
        for (SuperMoverPlayer& p : Record().players)
            if (p.userId == id) return p;
        throw std::logic_error("no participant " + id);
    }
    // Keeps the order of sending, which matters where a fall in the ranking is announced by two
    // notifications.
    std::vector<std::string> RankingNotes() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : sent)
            if (name == NotiName::SUPER_MOVER_RANKING_CHANGED ||
                name == NotiName::SUPER_MOVER_RANKING_RISEDOWN)
                names.push_back(name);
        return names;
    }
    static std::filesystem::path File() { return engine::SaveFile::DataFolder() / "SuperMoverData"; }

    SuperMoverServerProxy* mover = nullptr;
};

} // namespace

TEST_F(SuperMoverServerTest, ALateSignUpGetsAFullPeriodWithFourRobotsOfTheDifficulty) {
    ASSERT_EQ(mover->State(), ActivityState::Running);
    ASSERT_EQ(mover->GetVersion(), 1);
    Advance(MOVER_PERIOD - 100);          // the round opened at NOW
    // The draws are used up in this order, so the checks of players[1] below depend on it: 12
    // gives "Name12", 4 the avatar, 2 the frame and 1000 the score limit.
    random->ints = {12, 4, 2, 700, 1000}; // robot 1: name, avatar, frame, step, final score
    sent.clear();
    SignUp(3);
    const SuperMoverServerVo& vo = Record();
    EXPECT_TRUE(vo.signUp);
    EXPECT_FALSE(vo.end);
    EXPECT_EQ(vo.hardVersion, 3);
    // The sign-up comes at 3500 s of a 3600 s round and starts a full period from there, so the
    // end moves from NOW + 3600 to NOW + 7100.
    EXPECT_EQ(vo.endAt, NOW + MOVER_PERIOD - 100 + MOVER_PERIOD);
    ASSERT_EQ(vo.players.size(), 5u);
    // Everybody at 0: the player leads, the robots follow by slot.
    EXPECT_EQ(vo.players[0].userId, "device-1234");
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const SuperMoverPlayer& robot = vo.players[static_cast<size_t>(slot)];
        EXPECT_EQ(robot.userId, "player" + std::to_string(slot));
        EXPECT_EQ(robot.aiId, 300 + slot);
        // The player holds rank 1, so robots 1 to 4 take ranks 2 to 5.
        EXPECT_EQ(robot.ranking, slot + 1);
        EXPECT_EQ(robot.lastPlayLevelStamp, NOW + MOVER_PERIOD - 100);
        EXPECT_EQ(robot.score, 0);
    }
    EXPECT_EQ(vo.players[1].userName, "Name12");
    EXPECT_EQ(vo.players[1].avatarId, 4);
    EXPECT_EQ(vo.players[1].avatarFrameId, 2);
    EXPECT_EQ(vo.players[1].scoreLimit, 1000);
    EXPECT_EQ(vo.players[4].scoreLimit, 2000);
    EXPECT_EQ(RankingNotes(), std::vector<std::string>{NotiName::SUPER_MOVER_RANKING_CHANGED});
    EXPECT_TRUE(std::filesystem::exists(File()));
    mover->Tick();
    EXPECT_EQ(mover->State(), ActivityState::Running);
    EXPECT_EQ(mover->GetRemainingSeconds(), MOVER_PERIOD);
}

// Robot 1 (1000 points, steps of 700 s in an hour): 10 %, 20 %, then 30 % a step, never past its
// final score, and at it from the moment the next step would not come before the end.
TEST_F(SuperMoverServerTest, RobotsScoreAlongTheirPlanAndStandAtTheirFinalScoreThroughTheLastStep) {
    SignUp();
    // 10 % of 1000 at 700 s, 20 % more at 1400, then 30 % at 2100 and again at 2800 make 100, 300,
    // 600 and 900. At 2899 the next step would come at 3599, still inside the round. At 2900 it
    // would come at 3600, the end itself, so the robot goes to 1000 at once.
    const std::vector<std::pair<int64_t, int32_t>> plan = {{699, 0},    {700, 100},  {1400, 300}, {2100, 600},
                                                           {2800, 900}, {2899, 900}, {2900, 1000}};
    for (const auto& [at, score] : plan) {
        clock->SetUtcNowMilliseconds((NOW + at) * 1000);
        mover->Tick();
        EXPECT_EQ(Entry("player1").score, score) << at;
        EXPECT_LE(Entry("player4").score, 2000) << at;
    }
    // The plan has three entries and the index stops at the last, 2, which is why the 30 % step
    // repeats.
    EXPECT_EQ(Entry("player1").addScoreIndex, 2);
    EXPECT_EQ(Entry("player4").score, 2000);
    // The round ends: closed once, with every robot at its final score, sorted and saved.
    std::filesystem::remove(File());
    clock->SetUtcNowMilliseconds((NOW + MOVER_PERIOD) * 1000);
    mover->Tick();
    EXPECT_EQ(mover->State(), ActivityState::Closed);
    EXPECT_TRUE(Record().end);
    EXPECT_TRUE(mover->IsCurVersionEnd(1));
    EXPECT_EQ(Record().players[0].userId, "player4");
    EXPECT_TRUE(std::filesystem::exists(File()));
    // After the gap a new round opens without the player.
    clock->SetUtcNowMilliseconds((NOW + MOVER_PERIOD + MOVER_GAP) * 1000);
    mover->Tick();
    EXPECT_EQ(mover->State(), ActivityState::Running);
    EXPECT_EQ(mover->GetVersion(), 2);
    EXPECT_FALSE(Record().signUp);
    // The new round keeps the old field of five until the next sign-up; the cleared signUp flag is
    // what tells that nobody has joined.
    EXPECT_EQ(Record().players.size(), 5u);
}

TEST_F(SuperMoverServerTest, ThePlayersPassengersScoreAndFallingBehindSendsRiseDownThenChanged) {
    SignUp();
    // No passengers: nothing happens, nothing is written.
    std::filesystem::remove(File());
    sent.clear();
    mover->CompleteLevel(user->UserId(), 2, 0);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // 15 passengers with a factor of 2 make 30 points.
    mover->CompleteLevel(user->UserId(), 2, 15);
    EXPECT_EQ(Entry(user->UserId()).score, 30);
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_TRUE(RankingNotes().empty()); // first before and after
    // Written straight into the record, so nothing is announced until Sort compares the ranks: 40
    // against 30 drops the player from first to second.
    Entry("player2").score = 40;
    mover->Sort();
    EXPECT_EQ(RankingNotes(), (std::vector<std::string>{NotiName::SUPER_MOVER_RANKING_RISEDOWN,
                                                        NotiName::SUPER_MOVER_RANKING_CHANGED}));
    sent.clear();
    // 30 + 10 draws level with the robot. The player wins the tie, and a rise sends only the
    // general notification, not the one for falling behind.
    mover->CompleteLevel(user->UserId(), 1, 10); // 40: level with the robot, the player first
    EXPECT_EQ(Entry(user->UserId()).ranking, 1);
    EXPECT_EQ(RankingNotes(), std::vector<std::string>{NotiName::SUPER_MOVER_RANKING_CHANGED});
    EXPECT_EQ(mover->GetPlayerByUserId("player2")->ranking, 2);
}

TEST_F(SuperMoverServerTest, AProfileChangeReachesTheRoundOnlyWhileItRuns) {
    SignUp();
    store->UpdateUserName("Mover");
    EXPECT_EQ(Entry(user->UserId()).userName, "Mover");
    Advance(MOVER_PERIOD);
    mover->Tick();
    ASSERT_EQ(mover->State(), ActivityState::Closed);
    store->UpdateUserName("Later");
    EXPECT_EQ(Entry(user->UserId()).userName, "Mover");
}

TEST_F(SuperMoverServerTest, TheRoundComesBackFromItsFileAndAStoredRoundThatBreaksItsShapeIsAFailedLoad) {
    SignUp();
    // 1300 s lies past the robots' first step at 700 and before the second at 1400, so the stored
    // round is one in the middle of its plans.
    Advance(1300);
    mover->Tick();
    mover->Save();
    // A copy as JSON, since Start replaces the store that owns the record.
    const nlohmann::json saved = engine::ToJson(Record());
    Start();
    EXPECT_EQ(engine::ToJson(Record()), saved);

    struct Case {
        const char* what;
        std::function<void(SuperMoverServerVo&)> spoil;
    };
    // The bounds behind the cases: the plan has three entries, so index 3 is the first one past
    // it; robot rows end at 1004, so 1105 names none; and the player with four robots makes five
    // participants.
    const std::vector<Case> cases = {
        {"a plan index past the plan", [](SuperMoverServerVo& vo) { vo.players[1].addScoreIndex = 3; }},
        {"a negative plan index", [](SuperMoverServerVo& vo) { vo.players[1].addScoreIndex = -1; }},
        {"a step in no time", [](SuperMoverServerVo& vo) { vo.players[1].nextSpeed = 0; }},
        {"an unknown row", [](SuperMoverServerVo& vo) { vo.players[1].aiId = 1105; }},
        {"a score past the limit",
         [](SuperMoverServerVo& vo) { vo.players[1].score = vo.players[1].scoreLimit + 1; }},
        {"six participants",
         [](SuperMoverServerVo& vo) {
             // The copy gets an id of its own, so that it counts as a sixth participant and not as
             // a repeated one.
             vo.players.push_back(vo.players[1]);
             vo.players.back().userId = "player5";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder fresh;
        SignUp();
        c.spoil(Record());
        // Save writes the spoiled record as it stands. Its shape is checked when it is loaded,
        // which happens in the Start below.
        mover->Save();
        // Any value other than 0 will do: the failed load must bring the player's record back to a
        // new one along with the store's.
        user->GetUserData().superMoverActivityVo.id = 9;
        Start();
        EXPECT_TRUE(Record().players.empty());
        EXPECT_EQ(user->GetUserData().superMoverActivityVo.id, 0);
        EXPECT_EQ(fresh.FilesContaining("SuperMoverData.unreadable").size(), 1u);
    }
}
