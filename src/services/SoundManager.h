#pragma once

#include "engine/Component.h"
#include "engine/Mediator.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

// Body of "play.sound.once": the effect and what to call once it has ended.
struct SoundParam {
    using Callback =
        std::function<void(const std::string& path, const std::optional<engine::AudioClip>& clip)>;
    SoundParam(std::string path, Callback callback)
        : soundPath(std::move(path)), playCompleteCallback(std::move(callback)) {}
    std::string soundPath;
    Callback playCompleteCallback;
};

// Body of "play.sound.with.vo".
struct SoundVo {
    SoundVo(std::string path, float volumeScale, bool oneAtSameTime)
        : SoundPath(std::move(path)), VolumeScale(volumeScale), OneAtSameSameTime(oneAtSameTime) {}
    std::string SoundPath;
    float VolumeScale;
    bool OneAtSameSameTime;
};

// Every sound of the game: short effects on a growing pool of reusable players (children named
// "SoundPlayer" + n, each with an audio source), and one background track on the source of the
// manager's own object. Game code drives it through the sound notifications (SoundPlayMediator).
//
// A player is taken from the free stack for one play and comes back once that play has ended: after
// the clip's length (over its pitch) plus a margin of real time, then, while the source still sounds,
// in steps of game time.
class SoundManager final : public engine::Component {
public:
    enum class PlayMode { Simple = 0, Loop = 1, Positioned = 2, Tracking = 3 };
    using Callback = SoundParam::Callback;

    static constexpr float RELEASE_MARGIN = 0.05f;
    static constexpr float RETRYRELEASE_WAIT = 0.1f;
    static constexpr const char* SOUNDPLAYER_GO_NAMEBASE = "SoundPlayer";
    static constexpr const char* MAIN_MUSIC = "Assets/Game/GameRes/Audios/music_bg_main.mp3";
    static constexpr float BACKGROUND_VOLUME = 0.8f;
    static constexpr float FADE_IN_SECONDS = 0.4f;
    static constexpr float FADE_OUT_SECONDS = 0.6f;

    struct SoundEntity {
        std::string soundType;
        std::optional<engine::AudioClip> audioClip;
        bool loop = false;
        float volumeLow = 1, volumeHigh = 1, pitchLow = 1, pitchHigh = 1;
    };

    class SoundPlayer {
    public:
        SoundPlayer(SoundManager& manager, engine::AudioSource& source)
            : mManager(manager), mSource(source) {}
        engine::AudioSource* Play(SoundEntity& entity, float volumeMultiplier, float pitchMultiplier,
                                  PlayMode mode, engine::Transform* target, glm::vec3 targetPosition,
                                  Callback callback);
        // Throws when nothing plays.
        void StopImmediate(glm::vec3 restorePosition);
        bool IsPlaying() const { return mIsWaiting; }
        const std::string& CurrentSound() const { return mCurrentSound; }
        engine::AudioSource& Source() const { return mSource; }

    private:
        friend class SoundManager;
        enum class Phase { Idle, Release, Retry, Loop };
        void Step();
        void DoStopped();

        SoundManager& mManager;
        engine::AudioSource& mSource;
        std::string mCurrentSound;
        Callback mCurrentCallback;
        bool mIsWaiting = false;
        Phase mPhase = Phase::Idle;
        PlayMode mMode = PlayMode::Simple;
        double mWakeAt = 0;
        engine::Transform* mTarget = nullptr;
        engine::LivenessToken mTargetAlive;
        glm::vec3 mRememberedPosition{0};
    };

    int initialPoolSize = 4;
    bool canGrowPool = true;

    // The manager on its object "SoundManager", kept across scene loads; made on first use.
    static SoundManager& Create();
    static SoundManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::AudioSource* PlaySound(const std::string& path, PlayMode mode, float volumeScale,
                                   bool onceAtTheSameTime, Callback callback);
    engine::AudioSource* PlaySoundSimple(const std::string& path, Callback callback);
    engine::AudioSource* PlaySound(const std::string& path, float volume, float pitch, Callback callback);
    engine::AudioSource* PlaySoundPositioned(const std::string& path, glm::vec3 position, Callback callback);
    engine::AudioSource* PlaySoundPositioned(const std::string& path, engine::Transform& target,
                                             Callback callback);
    engine::AudioSource* PlaySoundPositioned(const std::string& path, float volume, float pitch,
                                             glm::vec3 position, Callback callback);
    engine::AudioSource* PlaySoundPositioned(const std::string& path, float volume, float pitch,
                                             engine::Transform& target, Callback callback);
    engine::AudioSource* Play_Internal(const std::string& soundType, bool onceAtTheSameTime,
                                       float volumeMultiplier, float pitchMultiplier, PlayMode playMode,
                                       engine::Transform* targetTransform, glm::vec3 targetPosition,
                                       Callback playFinishedCallback);

    void PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume, float pos);
    bool IsSameBackgroundMusic(const std::string& musicPath) const;
    void FadeInBackgroundMusicToVolume(float targetVolume);
    void FadeOutBackBackgroundToVolume(float targetVolume);
    void StopBackgroundMusic();
    void PauseBgMusic();
    void ResumeBgMusic();
    // Clears the path's running mark.
    void SoundPlayFinished(const std::string& soundPath, const std::optional<engine::AudioClip>& audioClip);

    bool IsMarkedPlaying(const std::string& path) const;
    std::size_t PoolSize() const { return mPlayers.size(); }
    std::size_t FreePlayers() const { return mFreePlayers.size(); }
    float LastPlayedPos() const { return mLastPlayedPos; }
    engine::AudioSource* BackgroundSource() const { return mBackgroundAudioSource; }
    SoundPlayer* Player(std::size_t index) const {
        return index < mPlayers.size() ? mPlayers[index].get() : nullptr;
    }

private:
    void Initialize();
    void GrowPool(int num);
    bool SoundPlayPreChecks(const std::string& soundType);
    SoundEntity& GetRandomSound(const std::string& soundType);
    void OnPlaybackFinished(SoundPlayer& player);
    void FadeBackgroundTo(float targetVolume, float seconds);

    std::map<std::string, std::vector<SoundEntity>> mSoundMap;
    std::vector<SoundPlayer*> mFreePlayers; // a stack: the last pushed is taken first
    std::vector<std::unique_ptr<SoundPlayer>> mPlayers;
    std::map<std::string, bool> mSoundPlayingDict;
    bool mInitialized = false;
    int mSoundPlayerNameIndex = 0;
    engine::AudioSource* mBackgroundAudioSource = nullptr;
    float mLastPlayedPos = 0;
    bool mBackgroundInitialized = false;
    std::string mCurrentBackgroundMusicPath;
    bool mFadeInBackgroundMusic = false;
    float mFadeInVolume = 0;
    engine::Tween mFade;
};

// The sound notifications' listener, registered as "SoundManager" with the manager as its view.
class SoundPlayMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SoundManager";
    explicit SoundPlayMediator(SoundManager* manager) : engine::Mediator(NAME, manager) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

} // namespace merrowin
