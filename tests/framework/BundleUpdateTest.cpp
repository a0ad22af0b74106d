/*
 * Checks the bundle update from version lists to stored files, with a fake web client that the
 * test answers by hand. The version manager passes its download package to the download manager,
 * whose workers make requests over engine frames; a body is kept once its hash matches the update
 * list. Tests alternate between stepping a frame, which starts requests or notices answers, and
 * finishing the open requests. The last fixture tests cover a separate scene component that reads
 * the bundle lists from a folder or an address.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/AssetBundleManager.h"
#include "framework/AssetBundleVersionManager.h"
#include "support/TempDir.h"

using namespace merrowin;
using engine::LogLevel;
using engine::ScopedLogCapture;
using engine::WebResult;

namespace {

// A web client whose requests the test finishes. Bodies come from `files` by address.
class FakeWeb final : public engine::WebClient {
public:
    // A request that stays in progress until the test calls Succeed or Fail. Its destructor takes
    // it out of `open`, so the test cannot reach a request its caller has dropped.
    struct Request final : engine::WebRequest {
        explicit Request(FakeWeb& owner) : web(owner) {}
        ~Request() override { std::erase(web.open, this); }

        FakeWeb& web;
        std::string url;
        std::filesystem::path file;
        WebResult result = WebResult::InProgress;
        float progress = 0;
        std::string error;
        std::string text;

        bool IsDone() const override { return result != WebResult::InProgress; }
        WebResult Result() const override { return result; }
        float DownloadProgress() const override { return progress; }
        const std::string& Error() const override { return error; }
        const std::string& Text() const override { return text; }

        void Succeed(const std::string& body) {
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the result turns to Success and the downloader checks its hash.
            if (!file.empty()) std::ofstream(file, std::ios::binary) << body;
            text = body, progress = 1, result = WebResult::Success;
        }
        // The message is the same for every kind of failure; the retry test looks for it in the
        // log.
        void Fail(WebResult kind) { error = "HTTP/1.1 404 Not Found", result = kind; }
    };

    // Both forms ignore the float argument, so no request ends by itself.
    std::unique_ptr<engine::WebRequest> Get(const std::string& url, float) override { return Make(url, {}); }
    std::unique_ptr<engine::WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                                  float) override {
        return Make(url, file);
    }

    // Finishes every open request: with its body when `files` has one, else a protocol error.
    void FinishAll() {
        // Finishing just sets fields and calls nobody back, so `open` does not change during the
        // loop. The owners see the result on a later frame.
        for (Request* request : open) {
            if (request->IsDone()) continue;
            if (const auto it = files.find(request->url); it != files.end()) request->Succeed(it->second);
            else request->Fail(WebResult::ProtocolError);
        }
    }
    // Finished requests stay in `open` until their owner drops them, so they are left out of the
    // count.
    std::size_t Running() const {
        return static_cast<std::size_t>(std::count_if(open.begin(), open.end(), [](Request* r) { return !r->IsDone(); }));
    }

    std::map<std::string, std::string> files;
    std::vector<Request*> open; // the requests still owned by their callers
    std::vector<std::string> asked;

private:
    std::unique_ptr<engine::WebRequest> Make(const std::string& url, const std::filesystem::path& file) {
        // The caller owns the request while `open` keeps a plain pointer to it. The request refers
        // back to this client on destruction, so the client must outlive it.
        auto request = std::make_unique<Request>(*this);
        request->url = url, request->file = file;
        open.push_back(request.get());
        asked.push_back(url);
        return request;
    }
};

class BundleUpdateTest : public ::testing::Test {
protected:
    BundleUpdateTest() {
        // Two separate folders: `tree` plays the shipped assets, `data` the writable storage that
        // downloads go to.
        bundles.SetAssetRoot(tree.Path());
        bundles.SetDataFolder(data.Path());
        versions.downloadURL = "http://bundles.test/";
    }

    // A bundle the server has: listed in the update list with its hash, and its body served.
    void Offer(const std::string& name, const std::string& body) {
        web.files["http://bundles.test/Linux/" + name] = body;
        const auto file = tree.Write("hash/" + name, body);
        versions.bundleFamiliesOta.push_back({name, FileSha256(file.string()), {name + ".asset"}});
        versions.downloadPkg.AddOneAsset(name, static_cast<int64_t>(body.size()));
    }
    std::filesystem::path Stored(const std::string& name) const { return data.Path() / "AssetBundles/Linux" / name; }

    // Frames with the web answering in between, until the downloads stop or a limit is hit.
    void Run(int frames = 20) {
        for (int n = 0; n < frames; ++n) {
            engine.Frame();
            // Counted between the frame and the answers, the moment when the started requests are
            // still running. After FinishAll the count would be 0.
            maxRunning = std::max(maxRunning, web.Running());
            web.FinishAll();
        }
    }

    test::TempDir tree, data;
    engine::TestEngine engine;
    // Declared before `downloads` and `versions`, which take it by reference, so it is destroyed
    // after them.
    FakeWeb web;
    // This is the engine's manager. The unqualified AssetBundleManager in the component tests is
    // the scene component of the same name.
    engine::AssetBundleManager bundles;
    DownloadFileManager downloads{web};
    AssetBundleVersionManager versions{bundles, downloads, web};
    std::size_t maxRunning = 0;
    int completed = 0, failed = 0;
    std::vector<float> progress;

    // Called by each test that counts results, before DownLoad, so that no callback is missed.
    void Listen() {
        versions.onDownloadCompleted = [this] { ++completed; };
        versions.onDownloadFail = [this] { ++failed; };
        versions.onDownloadProgress = [this](float value) { progress.push_back(value); };
    }
};

} // namespace

TEST_F(BundleUpdateTest, EmptyPackageStartsNothing) {
    Listen();
    versions.DownLoad();
    Run(5);
    EXPECT_TRUE(web.asked.empty());
    // An empty package ends in neither callback, so a caller has to check for it before waiting.
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(BundleUpdateTest, TenBundlesDownloadSixAtATimeAndCompleteOnce) {
    for (int n = 0; n < 10; ++n) Offer("bundle" + std::to_string(n), "contents of bundle " + std::to_string(n));
    Listen();
    versions.DownLoad();
    Run();
    // Ten bundles are more than the six slots, so the peak shows the limit, and the other four
    // start as slots come free.
    EXPECT_EQ(maxRunning, 6u);
    EXPECT_EQ(web.asked.size(), 10u);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_FALSE(progress.empty());
    // Progress must not go back when a new download starts.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(test::ReadFile(Stored("bundle" + std::to_string(n))), "contents of bundle " + std::to_string(n));
    // The bundle names have no extension, while a partial download ends in ".download". Any
    // extension found here is therefore a leftover.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "AssetBundles/Linux"))
        EXPECT_EQ(entry.path().extension(), "") << "left behind: " << entry.path();
}

TEST_F(BundleUpdateTest, ThreeFailuresInterruptUntilRetried) {
    Offer("late", "late bundle");
    // Just one bundle has been offered, so the first entry is its body. It is kept aside because
    // the map is cleared next.
    const std::string body = web.files.begin()->second;
    web.files.clear(); // the server does not have it yet
    Listen();
    ScopedLogCapture capture;
    versions.DownLoad();
    Run(10);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    // One bundle is asked for three times and each try logs an error, but the failure callback
    // comes once, after the last.
    EXPECT_EQ(web.asked.size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains("download [http://bundles.test/Linux/late] error : HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(std::filesystem::exists(Stored("late")));

    web.files["http://bundles.test/Linux/late"] = body;
    // The retry uses the package already there, so nothing is offered again. `failed` stays at 1
    // from the first round.
    versions.RetryDownloadWhenFailed();
    Run(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(test::ReadFile(Stored("late")), "late bundle");
}

TEST_F(BundleUpdateTest, BundleWithAnotherHashIsNeverKept) {
    Offer("tampered", "what the list says");
    // Changes what the server sends after the hash was listed. The download itself succeeds, so
    // the hash comparison is what rejects it.
    web.files["http://bundles.test/Linux/tampered"] = "something else";
    Listen();
    ScopedLogCapture capture;
    versions.DownLoad();
    Run(10);
    EXPECT_FALSE(std::filesystem::exists(Stored("tampered")));
    // The temporary file has to go as well, not just the final one.
    EXPECT_FALSE(std::filesystem::exists(Stored("tampered.download")));
    EXPECT_TRUE(capture.Contains("hash does not match the bundle list"));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(BundleUpdateTest, NamesThatLeaveTheBundleFolderAreRefused) {
    for (const char* name : {"../x", "..", "sub/x", "a\\b", ""}) {
        // Each name gets a hash and a place in the package, so the refusal can come from the name
        // check alone.
        versions.bundleFamiliesOta.push_back({name, "00", {}});
        versions.downloadPkg.AddOneAsset(name, 1);
    }
    // The reverse case: a plain file name without an entry in the update list.
    versions.downloadPkg.AddOneAsset("unlisted", 1);
    Offer("good", "good bundle");
    Listen();
    ScopedLogCapture capture;
    versions.DownLoad();
    Run(5);
    // Refused names do not reach the web client at all.
    EXPECT_EQ(web.asked, (std::vector<std::string>{"http://bundles.test/Linux/good"}));
    // Five bad names and the unlisted bundle give one error each. They are not retried and do not
    // keep the good bundle from completing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 6);
    EXPECT_TRUE(capture.Contains("download refused: \"../x\" is not a plain bundle file name"));
    EXPECT_TRUE(capture.Contains("bundle \"unlisted\" has no hash in the update list"));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "AssetBundles" / "x"));
}

TEST_F(BundleUpdateTest, TheGamesOfflineClientRefusesEveryDownloadCleanly) {
    // Uses its own managers over the engine's default client, which has no network access, in
    // place of the fixture's fake.
    DownloadFileManager offline(engine::WebClient::Default());
    AssetBundleVersionManager manager(bundles, offline, engine::WebClient::Default());
    manager.bundleFamiliesOta.push_back({"b", "00", {}});
    manager.downloadPkg.AddOneAsset("b", 1);
    int failures = 0;
    manager.onDownloadFail = [&] { ++failures; };
    ScopedLogCapture capture;
    manager.DownLoad();
    engine.Frames(6);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(capture.Contains("no network access"));
    // Folders may have been created, but no file may remain, not even a partial one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        EXPECT_TRUE(entry.is_directory()) << "written: " << entry.path();
}

TEST_F(BundleUpdateTest, PauseEndsWithTheFailureCallbackOnceWorkersFinish) {
    Offer("a", "A");
    Listen();
    versions.DownLoad();
    engine.Frame(); // the worker starts
    // Paused with the request in flight. The web then answers with the right body, yet the run
    // ends as failed and not as completed.
    downloads.Pause();
    web.FinishAll();
    engine.Frames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(BundleUpdateTest, VersionAndListsComeFromTheDataFolders) {
    // Nothing has been written yet, so Init falls back to version "1" and an empty update list. It
    // needs no frame, because local files are read within the call.
    engine::StartIterator(versions.Init()).AddTo(engine.Lifetime());
    EXPECT_EQ(versions.localVersion, "1");
    EXPECT_TRUE(versions.bundleFamiliesOta.empty());
    versions.SimServerVersion();
    EXPECT_FALSE(versions.CheckNeedUpdate());

    tree.Write("AssetBundles/Linux/inpackageversion.json",
               R"([{"bundleName":"ui","hashValue":"ab","assets":["shop.prefab","menu.prefab"]}])");
    // The version file is parsed as JSON, which is why the text carries its own quotes.
    data.Write("AssetBundles/Linux/versions.txt", "\"3\"");
    // shop.prefab is listed in both bundles. The later entry wins, so it maps to ui_v2, and ui_v1,
    // which has no other asset, drops out of the map.
    data.Write("AssetBundles/Linux/otaversion.json",
               R"([{"bundleName":"ui_v1","assets":["shop.prefab"]},{"bundleName":"ui_v2","assets":["shop.prefab","x"]}])");
    engine::StartIterator(versions.Init()).AddTo(engine.Lifetime());
    EXPECT_EQ(versions.localVersion, "3");
    ASSERT_EQ(versions.bundleFamiliesInPackage.size(), 1u);
    EXPECT_TRUE(versions.bundleFamiliesInPackage[0].Contains("menu.prefab"));
    EXPECT_EQ(versions.RetrieveAsset2BundleList(),
              (std::map<std::string, std::string>{{"shop.prefab", "ui_v2"}, {"x", "ui_v2"}}));
    // Server "4" against local "3" calls for an update; the simulated server version above did
    // not.
    versions.serverVersion = "4";
    EXPECT_TRUE(versions.CheckNeedUpdate());
    EXPECT_EQ(versions.GetDownloadURL("ui_v2"), "http://bundles.test/Linux/ui_v2");
}

TEST_F(BundleUpdateTest, AddressesGiveTheDefaultWhenUnreachableAndBadJsonStopsTheIterator) {
    std::vector<std::string> got;
    ScopedLogCapture capture;
    engine::StartIterator(versions.LoadTextAssetObject<std::string>(
                              "http://bundles.test/versions.txt", [&](std::string v) { got.push_back(v); },
                              [] { return std::string("1"); }))
        .AddTo(engine.Lifetime());
    // No body is served for this address, so the request fails, and the value comes from the
    // default function on the next frame.
    web.FinishAll();
    engine.Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(capture.Contains("read asset fail : http://bundles.test/versions.txt"));

    const auto bad = data.Write("bad.json", "[{\"bundleName\":");
    engine::StartIterator(versions.LoadTextAssetObject<std::vector<BundleFamily>>(
                              bad.string(), [&](std::vector<BundleFamily>) { got.push_back("called"); },
                              [] { return std::vector<BundleFamily>(); }))
        .AddTo(engine.Lifetime());
    // Broken JSON is treated differently from an unreachable file: neither the callback nor the
    // default function supplies a value, and the iterator just stops.
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2); // the parser's error, logged by the iterator runner
}

// The scene component's two readers.
TEST_F(BundleUpdateTest, TheComponentReadsTheShippedListFromAFolderOrAnAddressAndTheUpdatesListFromOta) {
    const std::string families = R"([{"bundleName":"ui","assets":["shop.prefab"]}])";
    // The hash is empty because the list has no hashValue field, which is optional.
    const std::vector<BundleFamily> expected{{"ui", "", {"shop.prefab"}}};
    engine::GameObject& object = engine::GameObject::Create("bundles");
    auto& manager = object.AddComponent<AssetBundleManager>();
    manager.web = &web;
    manager.persistentDataPath = data.Path();

    manager.streamingAssetsPath = tree.Path().string();
    engine::StartIterator(manager.LoadBundleFamilyInPackageVersion()).AddTo(engine.Lifetime());
    EXPECT_TRUE(manager.bundleFamiliesInPackage.empty()) << "no shipped list";
    tree.Write(AssetBundleManager::IN_PACKAGE_NAME, families);
    engine::StartIterator(manager.LoadBundleFamilyInPackageVersion()).AddTo(engine.Lifetime());
    EXPECT_EQ(manager.bundleFamiliesInPackage, expected);

    // With a web address as the base, the same reader goes through `web`, so it needs an answer
    // and a frame before the list is there.
    manager.streamingAssetsPath = "http://bundles.test/streaming";
    web.files["http://bundles.test/streaming/inpackageversion.json"] = families;
    // Cleared first, so the match below cannot come from the folder read above.
    manager.bundleFamiliesInPackage.clear();
    engine::StartIterator(manager.LoadBundleFamilyInPackageVersion()).AddTo(engine.Lifetime());
    web.FinishAll();
    engine.Frame();
    EXPECT_EQ(web.asked.back(), "http://bundles.test/streaming/inpackageversion.json");
    EXPECT_EQ(manager.bundleFamiliesInPackage, expected);

    manager.LoadLocalBundleFamilyOtaVersion();
    EXPECT_TRUE(manager.bundleFamiliesOta.empty()) << "no update yet";
    data.Write("ota/otaversion.json", families);
    manager.LoadLocalBundleFamilyOtaVersion();
    EXPECT_EQ(manager.bundleFamiliesOta, expected);
    manager.CheckNeedUpdate(1.0f);
    manager.DownloadOtaFamilyVersion();
    // The one request is the shipped list read above.
    EXPECT_EQ(web.asked.size(), 1u) << "the update check and the list's download do nothing";
}

TEST_F(BundleUpdateTest, TheComponentKeepsNoErrorPageOrBrokenListAsAList) {
    ScopedLogCapture capture;
    engine::GameObject& object = engine::GameObject::Create("bundles");
    auto& manager = object.AddComponent<AssetBundleManager>();
    manager.web = &web;
    manager.persistentDataPath = data.Path();
    // Seeded with an old entry to show that a failed read empties the list and does not leave
    // stale bundles in it.
    manager.bundleFamiliesInPackage = {{"old", "", {}}};
    // The slash at the end is not doubled in the logged address, while the base without one in the
    // test above gets its slash added.
    manager.streamingAssetsPath = "http://bundles.test/missing/";
    engine::StartIterator(manager.LoadBundleFamilyInPackageVersion()).AddTo(engine.Lifetime());
    web.FinishAll();
    engine.Frame();
    EXPECT_TRUE(manager.bundleFamiliesInPackage.empty());
    EXPECT_TRUE(capture.Contains("read asset fail : http://bundles.test/missing/inpackageversion.json"));

    data.Write("ota/otaversion.json", "[{\"bundleName\":");
    manager.bundleFamiliesOta = {{"old", "", {}}};
    // This reader is called directly, not through an iterator runner that would catch an error, so
    // it has to log a broken list itself.
    EXPECT_NO_THROW(manager.LoadLocalBundleFamilyOtaVersion());
    EXPECT_TRUE(manager.bundleFamiliesOta.empty());
    EXPECT_TRUE(capture.Contains("is not a list of bundle families"));
}

TEST(DownloadPkgInfo, CountsFilesAndBytes) {
    DownloadPkgInfo package;
    EXPECT_TRUE(package.IsEmpty());
    package.AddOneAsset("a", 10);
    package.AddOneAsset("b", 0);
    EXPECT_FALSE(package.IsEmpty());
    // A file of 0 bytes still counts as a file: two files, 10 + 0 = 10 bytes.
    EXPECT_EQ(package.fileNums, 2);
    EXPECT_EQ(package.bytes, 10);
    EXPECT_EQ(package.AssetsList(), (std::vector<std::string>{"a", "b"}));
}
