#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The ad mediation service and its pre-bidding partner, played by local placeholders: loads succeed or
// fail as scripted, an interstitial or rewarded "ad" is a placeholder screen with a countdown shown by
// the game's window (or finished at once headless), the banner is a strip at the bottom. Every call is
// appended as one JSON line to "ad_calls.jsonl" in the data folder; the SDK key and unit ids never are.
// Main thread only.
namespace merrowin::platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
const char* ToString(AdFormat format);

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName = "Sandbox";
    std::string placement;
    double revenue = 0;
};

struct AdRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// How a shown placeholder ended.
enum class AdScreenResult { Watched, ClosedEarly, DisplayFailed };

class AdService {
public:
    using Handler = std::function<void(const AdInfo&)>;
    using ErrorHandler = std::function<void(const std::string& unitId, int errorCode)>;
    // Shows the placeholder screen of an ad and calls `done` once when the player closes it.
    using Screen = std::function<void(const AdInfo& ad, std::function<void(AdScreenResult)> done)>;

    struct FormatEvents {
        Handler loaded, displayed, clicked, hidden, revenuePaid, rewardReceived;
        ErrorHandler loadFailed, displayFailed;
    };

    static AdService& Instance();
    // Back to an uninitialised service with no script, no screen and default device answers.
    void Reset();

    // ---- the mediation service ----
    void SetSdkKey(const std::string& key);
    void Initialize(const std::vector<std::string>& unitIds = {});
    bool IsInitialized() const { return mInitialized; }
    void SetInitializedHandler(std::function<void()> handler) { mOnInitialized = std::move(handler); }

    FormatEvents& Events(AdFormat format) { return mEvents[static_cast<int>(format)]; }
    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement = {});
    void SetLocalExtraParameter(const std::string& unitId, const std::string& name, const std::string& value);

    void CreateBanner(const std::string& unitId, const std::string& placement);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    bool IsBannerShown() const { return mBannerShown; }
    AdRect GetBannerLayout(const std::string& unitId) const;

    bool IsTablet() const { return mTablet; }
    float ScreenDensity() const { return mDensity; }
    bool IsGdprRegion() const { return mGdpr; }
    void ShowConsentFlow();

    // ---- the pre-bidding partner ----
    void InitPrebid(const std::string& appId);
    void RequestPrebid(AdFormat format, int width, int height, const std::string& slotId,
                       const std::function<void(const std::string& response)>& ok,
                       const std::function<void(const std::string& error)>& failed);

    // ---- the sandbox's knobs ----
    // Outcomes of the next loads of a format (true loaded, false failed); absent: loaded.
    void ScriptLoad(AdFormat format, bool ok) { mLoadScript[static_cast<int>(format)].push_back(ok); }
    // Revenue of each paid impression, US dollars.
    void SetRevenue(double value) { mRevenue = value; }
    void SetScreen(Screen screen) { mScreen = std::move(screen); }
    // Without a screen: how every shown ad ends.
    void SetDefaultResult(AdScreenResult result) { mDefaultResult = result; }
    void SetDevice(bool tablet, float density, bool gdprRegion);
    void SetBannerLayout(AdRect rect) { mBannerLayout = rect; }
    int ShownCount(AdFormat format) const { return mShown[static_cast<int>(format)]; }
    // Ends the placeholder on screen (when a screen was given); false when none shows.
    bool FinishShowing(AdScreenResult result);

private:
    AdService() = default;
    void Finish(AdFormat format, const AdInfo& ad, AdScreenResult result);
    void Record(const char* call, AdFormat format, const std::string& extra = {}) const;

    bool mInitialized = false;
    std::function<void()> mOnInitialized;
    FormatEvents mEvents[3];
    std::map<std::string, bool> mReady; // unit id -> loaded
    std::deque<bool> mLoadScript[3];
    double mRevenue = 0.004;
    Screen mScreen;
    AdScreenResult mDefaultResult = AdScreenResult::Watched;
    std::optional<std::function<void(AdScreenResult)>> mShowing;
    bool mTablet = false;
    float mDensity = 1.0f;
    bool mGdpr = false;
    bool mBannerCreated = false;
    bool mBannerShown = false;
    AdRect mBannerLayout{0, 0, 320, 50};
    int mShown[3] = {0, 0, 0};
};

} // namespace merrowin::platform
