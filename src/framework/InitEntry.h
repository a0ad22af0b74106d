#pragma once

#include <functional>

namespace merrowin {

// What the boot brings up, in the order it does so. The game's own set is GameBootServices; tests
// give recording ones.
class IBootServices {
public:
    virtual ~IBootServices() = default;
    // Starts initialising the asset-bundle manager; the result tells whether that has finished.
    virtual std::function<bool()> InitializeAssetManager() = 0;
    virtual void InitAudioManager() = 0;
    virtual void InitAdsManager() = 0;
    // The analytics and attribution wrappers.
    virtual void InitLogSDK() = 0;
};

class GameBootServices final : public IBootServices {
public:
    std::function<bool()> InitializeAssetManager() override;
    void InitAudioManager() override;
    void InitAdsManager() override;
    void InitLogSDK() override;
};

// The boot, the first of the game's own code to run: once the asset-bundle manager has finished its
// initialisation, the audio manager, the ad mediation wrapper and the analytics wrappers come up, and
// only then the game logic. Nothing may load by asset path before that.
class InitEntry {
public:
    // Starts the boot on the current engine and returns at once; it ends in the frame in which the
    // asset manager is found ready. A null gameLogicExecuter completes the boot and does nothing more.
    static void Init(std::function<void()> gameLogicExecuter);
    static void Init(std::function<void()> gameLogicExecuter, IBootServices& services);

private:
    // The second half, run once the asset manager is ready.
    static void InitResCompleted();

    static inline std::function<void()> mGameLogicExecuter;
    static inline IBootServices* mServices = nullptr;
};

} // namespace merrowin
