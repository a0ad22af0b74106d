/*
 * Exercises AssetBundleManager against a temporary directory tree: immediate and frame-delayed
 * loads, path checks, request lifetime, registered objects and prefabs, and the choice of data
 * folder. The fixture writes one level file and points the manager at the tree, while TestEngine
 * supplies the frames on which completion handlers run. A load returns a request pointer at once;
 * handlers are attached to it, and a later engine frame calls them. A request stays live until
 * Release gives up its last reference, and its pointer may not be dereferenced after that.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Sprite.h"
#include "support/TempDir.h"

using namespace merrowin::engine;
using merrowin::test::TempDir;

namespace {

constexpr std::string_view LEVEL = "Assets/Game/GameRes/Texts/LevelConfigs/1.json";

class AssetBundleManagerTest : public ::testing::Test {
protected:
    // The asset root is the "tree" folder and not the temporary directory itself, which leaves
    // room for files that lie beside the root and must stay out of reach.
    AssetBundleManagerTest() {
        root.Write("tree/" + std::string(LEVEL), "level one");
        manager.SetAssetRoot(root.Path() / "tree");
    }

    TempDir root{};
    TempDir data{};
    // Members are destroyed in reverse order, so the manager goes before the engine, and both go
    // before the directories.
    TestEngine engine;
    AssetBundleManager manager;
};

struct Probe {
    std::vector<std::string> calls;
    // The closure keeps the address of the Probe and its own copy of the name, so the Probe must
    // stay alive and in place for as long as a frame could still run the handler.
    AssetRequest::Handler Handler(std::string name) {
        return [this, name](AssetRequest&) { calls.push_back(name); };
    }
};

} // namespace

TEST_F(AssetBundleManagerTest, SynchronousLoadReadsFilesUnderTheRoot) {
    // The explicit length keeps the zero byte in the middle. Built from the literal alone, the
    // string would end after its first byte and the size check would see 1, not 3.
    root.Write("tree/Assets/Game/GameRes/Texts/a.bytes", std::string("\x01\x00\x02", 3));

    AssetRequest* request = manager.LoadAsset("Assets/Game/GameRes/Texts/a.bytes", AssetType::Of<TextAsset>());
    ASSERT_TRUE(request->IsDone());
    ASSERT_NE(request->GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(request->GetAsset<TextAsset>()->Bytes().size(), 3u);
    EXPECT_TRUE(request->Error().empty());

    // A failed load still yields a finished request: the failure shows as a null asset and an
    // error that names the path, never as a null request.
    AssetRequest* missing = manager.LoadAsset("Assets/Game/GameRes/Texts/none.json", AssetType::Any());
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetAsset(), nullptr);
    EXPECT_NE(missing->Error().find("Assets/Game/GameRes/Texts/none.json"), std::string::npos);

    // A file is a text asset, nothing else.
    EXPECT_EQ(manager.LoadAsset(LEVEL, AssetType::Of<SpriteAtlas>())->GetAsset(), nullptr);
    // The same path succeeds once the right type is asked for, so the mismatch just before must
    // not be remembered against it.
    EXPECT_EQ(manager.LoadAsset(LEVEL, AssetType::Of<TextAsset>())->GetAsset<TextAsset>()->Text(), "level one");
}

TEST_F(AssetBundleManagerTest, PathsNeverLeaveTheAssetRoot) {
    // Lies one level above the asset root, exactly where the first two paths would lead if their
    // ".." parts were followed.
    root.Write("secret.txt", "outside");
    // This file exists, so the spellings with a backslash, a doubled slash or a "." part are
    // refused for their form and not for want of a file.
    root.Write("tree/Assets/inside.txt", "inside");
    for (const char* path : {"Assets/../../secret.txt", "../secret.txt", "/etc/passwd", "Assets\\inside.txt",
                             "Assets//inside.txt", "./Assets/inside.txt", "Assets/./inside.txt", ""}) {
        EXPECT_FALSE(manager.Exists(path)) << path;
        EXPECT_EQ(manager.LoadAsset(path, AssetType::Any())->GetAsset(), nullptr) << path;
    }
    EXPECT_TRUE(manager.Exists("Assets/inside.txt"));
    EXPECT_FALSE(manager.Exists("Assets")); // a folder is not an asset
}

TEST_F(AssetBundleManagerTest, AsyncHandlersRunOnALaterFrameInOrder) {
    Probe probe;
    AssetRequest* request = manager.LoadAssetAsync(LEVEL, AssetType::Of<TextAsset>());
    request->AddCompletedHandler(probe.Handler("first"));
    request->AddCompletedHandler(probe.Handler("second"));
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(probe.calls.empty());
    engine.Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(request->GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(request->GetAsset<TextAsset>()->Text(), "level one");
    engine.Frames(3);
    EXPECT_EQ(probe.calls.size(), 2u); // once only

    // Set replaces what is waiting.
    AssetRequest* other = manager.LoadAssetAsync(LEVEL, AssetType::Any());
    other->AddCompletedHandler(probe.Handler("replaced"));
    other->SetCompletedHandler(probe.Handler("kept"));
    engine.Frame();
    EXPECT_EQ(probe.calls.back(), "kept");
    // The first request left two entries, so a total of three means that just one of these two
    // handlers ran.
    EXPECT_EQ(probe.calls.size(), 3u);
}

TEST_F(AssetBundleManagerTest, RequestsMadeDuringAFrameCompleteOnTheNextOne) {
    Probe probe;
    int frameOfCompletion = 0;
    // Zero also means "not started yet": the system returns early once this is set, so it starts
    // one load however many frames follow.
    int frameOfStart = 0;
    // Declared after the variables it captures by reference, and so destroyed before them.
    Subscription startInUpdate = engine.AddSystem(EnginePhase::Update, [&] {
        if (frameOfStart != 0) return;
        frameOfStart = engine.GetTime().FrameCount();
        manager.LoadAssetAsync(LEVEL, AssetType::Any())->AddCompletedHandler([&](AssetRequest&) {
            frameOfCompletion = engine.GetTime().FrameCount();
            // A load started inside a handler waits for the next frame as well.
            manager.LoadAsset(LEVEL, AssetType::Any())->AddCompletedHandler(probe.Handler("nested"));
        });
    });
    // The first frame starts the load from Update, the second runs its handler and so starts the
    // nested load, and the third runs the nested handler.
    engine.Frame();
    EXPECT_EQ(frameOfCompletion, 0);
    engine.Frame();
    EXPECT_EQ(frameOfCompletion, frameOfStart + 1);
    EXPECT_TRUE(probe.calls.empty());
    engine.Frame();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"nested"}));
}

TEST_F(AssetBundleManagerTest, ReleasedRequestsAreGoneAndNeverCallBack) {
    Probe probe;
    AssetRequest* request = manager.LoadAssetAsync(LEVEL, AssetType::Any());
    request->AddCompletedHandler(probe.Handler("never"));
    // The load itself gives the caller one reference and Retain adds another, so the first Release
    // leaves the request live and the second removes it.
    manager.Retain(request);
    manager.Release(request);
    EXPECT_EQ(manager.LiveRequestCount(), 1u);
    manager.Release(request);
    EXPECT_EQ(manager.LiveRequestCount(), 0u);
    engine.Frames(2);
    EXPECT_TRUE(probe.calls.empty());

    // Capturing starts only here, so the count covers the surplus Release alone.
    ScopedLogCapture capture;
    manager.Release(request); // no longer live: refused, not freed twice
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(AssetBundleManagerTest, HandlerMayReleaseItsOwnRequest) {
    Probe probe;
    AssetRequest* request = manager.LoadAssetAsync(LEVEL, AssetType::Any());
    std::shared_ptr<Asset> kept;
    request->AddCompletedHandler([&](AssetRequest& done) {
        // ShareAsset gives a share in the ownership, which lets the text be read below after the
        // request is gone.
        kept = done.ShareAsset();
        // This drops the last reference while the request's handlers are still being run. The
        // handler added after this one must be called all the same.
        manager.Release(&done);
    });
    request->AddCompletedHandler(probe.Handler("after release"));
    engine.Frame();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"after release"}));
    EXPECT_EQ(manager.LiveRequestCount(), 0u);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(dynamic_cast<TextAsset&>(*kept).Text(), "level one");
}

TEST_F(AssetBundleManagerTest, HandlersStillWaitingDieWithTheirEngine) {
    Probe probe;
    // The fixture's manager outlives both engines made here, so a completion queued under the
    // first must not carry over to the second.
    auto first = std::make_unique<TestEngine>();
    manager.LoadAssetAsync(LEVEL, AssetType::Any())->AddCompletedHandler(probe.Handler("old scene"));
    first.reset();
    TestEngine second;
    AssetRequest* fresh = manager.LoadAssetAsync(LEVEL, AssetType::Any());
    fresh->AddCompletedHandler(probe.Handler("new scene"));
    second.Frames(2);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"new scene"}));
}

TEST_F(AssetBundleManagerTest, ThrowingHandlerIsLoggedAndOthersRun) {
    Probe probe;
    AssetRequest* request = manager.LoadAssetAsync(LEVEL, AssetType::Any());
    request->AddCompletedHandler([](AssetRequest&) { throw std::runtime_error("boom"); });
    request->AddCompletedHandler(probe.Handler("second"));
    // The handler throws inside Frame(), so the capture has to be in place before that call. The
    // exception must not leave Frame(), or the checks after it would never run.
    ScopedLogCapture capture;
    engine.Frame();
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"second"}));
}

TEST_F(AssetBundleManagerTest, RegisteredAssetsAndPrefabsResolveFirst) {
    // No file is written at this path, so the atlas can come only from the registration.
    manager.Register("Assets/Game/GameRes/Atlas/atlas_x.spriteatlas",
                     std::make_shared<SpriteAtlas>(std::vector<Sprite>{
                         Sprite("dot", {8, 8}, {1, 0, 0, 1}, SpriteShape::Ellipse)}));
    auto* atlas = manager.LoadAsset("Assets/Game/GameRes/Atlas/atlas_x.spriteatlas", AssetType::Of<SpriteAtlas>())
                      ->GetAsset<SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSprite("dot")->Shape(), SpriteShape::Ellipse);
    EXPECT_EQ(atlas->GetSprite("square"), nullptr);

    const std::string prefabPath = "Assets/Game/GameRes/Prefabs/UI/prefab_coin.prefab";
    root.Write("tree/" + prefabPath, "a file under the same path loses to the builder");
    // The builder is registered with the engine's prefabs, not with the manager, yet the manager
    // has to find it there and prefer it to the file.
    engine.GetPrefabs().Register(prefabPath, [](GameObject& rootObject) { rootObject.CreateChild("icon"); });
    EXPECT_TRUE(manager.Exists(prefabPath));
    auto* prefab = manager.LoadAsset(prefabPath, AssetType::Of<PrefabAsset>())->GetAsset<PrefabAsset>();
    ASSERT_NE(prefab, nullptr);
    // The template is named after the last part of the path without its extension, and each copy
    // adds "(Clone)" to that.
    EXPECT_EQ(prefab->Template().Name(), "prefab_coin");
    GameObject& copy = prefab->Instantiate();
    EXPECT_EQ(copy.Name(), "prefab_coin(Clone)");
}

TEST_F(AssetBundleManagerTest, InitializeReportsDoneAndWarnsWithoutATree) {
    {
        ScopedLogCapture capture;
        AssetRequest* init = manager.Initialize();
        EXPECT_TRUE(init->IsDone());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    }
    // This manager was never given an asset root: Initialize still finishes, with one warning, and
    // a load gives a null asset.
    AssetBundleManager bare;
    ScopedLogCapture capture;
    EXPECT_TRUE(bare.Initialize()->IsDone());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(bare.LoadAsset(LEVEL, AssetType::Any())->GetAsset(), nullptr);
}

TEST_F(AssetBundleManagerTest, DataFolderOfAFilePrefersTheUpdateFolder) {
    manager.SetDataFolder(data.Path());
    const auto builtin = root.Path() / "tree" / "AssetBundles" / "Linux";
    const auto update = data.Path() / "AssetBundles" / "Linux";
    // Neither folder holds the file yet, so the built-in folder is also the answer when nothing is
    // found.
    EXPECT_EQ(manager.GetDataFolderOf("versions.txt"), builtin);
    data.Write("AssetBundles/Linux/versions.txt", "\"2\"");
    EXPECT_EQ(manager.GetDataFolderOf("versions.txt"), update);
    // The choice is made file by file: the update folder exists by now, but it lacks this file.
    EXPECT_EQ(manager.GetDataFolderOf("otaversion.json"), builtin);
}
