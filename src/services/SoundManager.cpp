/*
 * Plays sound effects through a pool of audio sources and the background music through a source of
 * its own. Play_Internal takes a free player, loads the clip and starts it; Update steps the
 * players, and one whose sound has ended goes back to the free list and then runs the caller's
 * callback. A map marks paths as playing for callers that want no overlap, and SoundPlayFinished
 * clears the mark. SoundPlayMediator turns notifications into these calls and checks the player's
 * sound or music setting for all but the stop request.
 */
#include "services/SoundManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/AssetLoader.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"

#include <cmath>
#include <stdexcept>

namespace merrowin {
namespace {

// With no engine running both clocks stand at 0.
double Now(engine::TimeKind kind) {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->GetTime().Seconds(kind) : 0.0;
}

// Uniform between the bounds; equal bounds draw nothing, so a plain play leaves the engine's random
// sequence alone.
float Draw(float low, float high) {
    return low < high ? engine::Random::Range(low, high) : low;
}

constexpr const char* MANAGER_OBJECT = "SoundManager";

} // namespace

// ---- players ---------------------------------------------------------------------------------------

engine::AudioSource* SoundManager::SoundPlayer::Play(SoundEntity& entity, float volumeMultiplier,
                                                     float pitchMultiplier, PlayMode mode,
                                                     engine::Transform* target, glm::vec3 targetPosition,
                                                     Callback callback) {
    if (mode != PlayMode::Simple && mode != PlayMode::Loop && mode != PlayMode::Positioned &&
        mode != PlayMode::Tracking)
        throw std::invalid_argument("Cannot process unknown PlayMode '" +
                                    std::to_string(static_cast<int>(mode)) + "'.");
    mCurrentSound = entity.soundType;
    mCurrentCallback = std::move(callback);
    entity.loop = mode == PlayMode::Loop;
    // Each play draws its own pitch and volume from the entity's ranges, and the caller's
    // multipliers scale the draw: a drawn volume of 0.8 with a multiplier of 0.5 plays at 0.4.
    const float pitch = Draw(entity.pitchLow, entity.pitchHigh);
    const float volume = Draw(entity.volumeLow, entity.volumeHigh);
    mSource.volume = volume * volumeMultiplier;
    mSource.pitch = pitch * pitchMultiplier;
    mSource.clip = entity.audioClip;
    mSource.loop = entity.loop;
    // The playing time is the clip length divided by the effective pitch: a 2 s clip is due after
    // 1 s at pitch 2 and after 4 s at pitch 0.5. The absolute value keeps the time positive for a
    // negative pitch. Without a clip only the margin is waited for.
    const float releaseAfter =
        entity.audioClip ? std::abs(mSource.ClipLength() / (pitch * pitchMultiplier)) : 0.0f;
    mSource.Play();

    mMode = mode;
    mIsWaiting = true;
    engine::Transform& own = mSource.GetTransform();
    // A loop has no end to wait for, so it sets no wake time and its player stays out of the free
    // list until StopImmediate.
    if (mode == PlayMode::Loop) {
        mPhase = Phase::Loop;
        return &mSource;
    }
    if (mode == PlayMode::Positioned || mode == PlayMode::Tracking) {
        // Players are reused, so the position is kept and put back when the sound ends; otherwise
        // the next simple play would sound from this one's place.
        mRememberedPosition = own.Position();
        if (mode == PlayMode::Positioned) own.SetPosition(targetPosition);
    }
    // The target is a plain pointer to an object that may be destroyed during the play. Step asks
    // the token before reading it, and once the target is gone the sound stays at its last place.
    mTarget = mode == PlayMode::Tracking ? target : nullptr;
    mTargetAlive = target ? target->GetGameObject().Token() : engine::LivenessToken();
    mPhase = Phase::Release;
    mWakeAt = Now(engine::TimeKind::Unscaled) + releaseAfter + RELEASE_MARGIN;
    return &mSource;
}

// Polled from Update. The Release phase waits for the computed end; a source still playing by then
// moves the player to Retry, which looks again after every RETRYRELEASE_WAIT until the source is
// silent. The first wait runs on unscaled time and the retries on scaled time, so mWakeAt must be
// compared with the clock of its own phase.
void SoundManager::SoundPlayer::Step() {
    if (!mIsWaiting) return;
    if (mMode == PlayMode::Tracking && mTarget && mTargetAlive.IsAlive())
        mSource.GetTransform().SetPosition(mTarget->Position());
    if (mPhase == Phase::Release) {
        if (Now(engine::TimeKind::Unscaled) < mWakeAt) return;
    } else if (mPhase == Phase::Retry) {
        if (Now(engine::TimeKind::Scaled) < mWakeAt) return;
    } else {
        return; // a loop keeps its player until stopped
    }
    // The computed end is an estimate: Play returns the source to the caller, who may have changed
    // its pitch since.
    if (mSource.IsPlaying()) {
        mPhase = Phase::Retry;
        mWakeAt = Now(engine::TimeKind::Scaled) + RETRYRELEASE_WAIT;
        return;
    }
    // Cleared before DoStopped, which throws while a play is still registered.
    mIsWaiting = false;
    mPhase = Phase::Idle;
    if (mMode == PlayMode::Positioned || mMode == PlayMode::Tracking)
        mSource.GetTransform().SetPosition(mRememberedPosition);
    DoStopped();
}

// The common end of a sound that ran out and of one cut short by StopImmediate.
void SoundManager::SoundPlayer::DoStopped() {
    if (mIsWaiting)
        throw std::logic_error(
            "Playback completion handling cannot execute. Active playback still registered.");
    // Cleared before the caller hears of it, so that a play started from its callback finds a clean player.
    Callback callback = std::move(mCurrentCallback);
    mCurrentCallback = nullptr;
    const std::string sound = std::exchange(mCurrentSound, std::string());
    const std::optional<engine::AudioClip> clip = mSource.clip;
    mTarget = nullptr;
    // The player is free before the callback runs, so a play started from the callback can take
    // this very player. The sound name and clip are therefore copied to locals first, as that play
    // overwrites both.
    mManager.OnPlaybackFinished(*this);
    if (callback) callback(sound, clip);
}

// Ends a play early, loops included, and puts the source at the position given here instead of the
// remembered one. The callback still runs and the player returns to the free list. Throws when
// nothing is playing.
void SoundManager::SoundPlayer::StopImmediate(glm::vec3 restorePosition) {
    if (!mIsWaiting) throw std::logic_error("Cannot stop, no active playback is registered.");
    mSource.Stop();
    mSource.GetTransform().SetPosition(restorePosition);
    mPhase = Phase::Idle;
    mIsWaiting = false;
    DoStopped();
}

// ---- the manager -----------------------------------------------------------------------------------

SoundManager& SoundManager::Create() {
    if (SoundManager* existing = Instance()) return *existing;
    engine::GameObject& holder = engine::GameObject::Create(MANAGER_OBJECT);
    // Initialize picks this source up for the background music; it adds one itself only when the
    // object has none.
    holder.AddComponent<engine::AudioSource>();
    return holder.AddComponent<SoundManager>();
}

// Looked up by object name at each call instead of being cached, so no pointer to a destroyed
// manager is left behind. Null when there is no such object or it lacks the component.
SoundManager* SoundManager::Instance() {
    engine::GameObject* holder = engine::GameObject::Find(MANAGER_OBJECT);
    return holder ? holder->GetComponent<SoundManager>() : nullptr;
}

void SoundManager::Awake() {
    Initialize();
}

void SoundManager::Initialize() {
    // Both Awake and the first play come here; whichever is first does the work, and the pool is
    // filled just once.
    if (mInitialized) return;
    engine::GameObject& own = GetGameObject();
    mBackgroundAudioSource = own.GetComponent<engine::AudioSource>();
    if (!mBackgroundAudioSource) mBackgroundAudioSource = &own.AddComponent<engine::AudioSource>();
    GrowPool(initialPoolSize);
    mInitialized = true;
    own.DontDestroyOnLoad();
    mLastPlayedPos = 0;
}

void SoundManager::Start() {
    GameFacade& facade = GameFacade::Instance();
    // A mediator left by a manager that is gone gives way.
    if (const engine::Mediator* old = facade.RetrieveMediator(SoundPlayMediator::NAME);
        old && old->GetViewComponent() != this)
        facade.RemoveMediator(SoundPlayMediator::NAME);
    facade.RegisterMediator(std::make_unique<SoundPlayMediator>(this));
}

void SoundManager::Update() {
    // Walked by index because a callback run inside Step may start a sound and grow mPlayers,
    // which would invalidate iterators. The players sit behind unique_ptr, so pointers to them
    // survive the growth.
    for (std::size_t i = 0; i < mPlayers.size(); ++i)
        mPlayers[i]->Step();
    if (!mFadeInBackgroundMusic) return;
    if (!mBackgroundAudioSource || mBackgroundAudioSource->volume >= mFadeInVolume) {
        mFadeInBackgroundMusic = false;
        return;
    }
    // The rise is 0.01 per update and so depends on the frame rate: going from 0 to 0.5 takes
    // about 50 updates.
    mBackgroundAudioSource->SetVolume(mBackgroundAudioSource->volume + 0.01f);
}

void SoundManager::GrowPool(int num) {
    if (mFreePlayers.empty() && mPlayers.empty()) {
        // Only the first growth reserves, with double room if the pool may grow later: were num
        // and initialPoolSize both 8, that would be room for 16, or for 8 with canGrowPool off.
        const int room = std::max(num, initialPoolSize) * (canGrowPool ? 2 : 1);
        mFreePlayers.reserve(static_cast<std::size_t>(room));
    }
    for (int i = 0; i < num; ++i) {
        ++mSoundPlayerNameIndex;
        engine::GameObject& child = engine::GameObject::Create(
            SOUNDPLAYER_GO_NAMEBASE + std::to_string(mSoundPlayerNameIndex), &GetTransform());
        engine::AudioSource& source = child.AddComponent<engine::AudioSource>();
        source.voice = true;
        // mPlayers owns every player for good; mFreePlayers merely points at the idle ones, so a
        // busy player is in the first list and not in the second.
        mPlayers.push_back(std::make_unique<SoundPlayer>(*this, source));
        mFreePlayers.push_back(mPlayers.back().get());
    }
}

void SoundManager::OnPlaybackFinished(SoundPlayer& player) {
    mFreePlayers.push_back(&player);
}

// True promises what Play_Internal relies on: at least one entity for the path and at least one
// free player. A path met for the first time gets a single entity with default ranges. False means
// an empty path, or a used-up pool that may not grow.
bool SoundManager::SoundPlayPreChecks(const std::string& soundType) {
    Initialize();
    if (soundType.empty()) return false;
    auto& entities = mSoundMap[soundType];
    if (entities.empty()) {
        SoundEntity entity;
        entity.soundType = soundType;
        entities.push_back(std::move(entity));
    }
    if (mFreePlayers.empty()) {
        if (!canGrowPool) return false;
        GrowPool(1);
    }
    return true;
}

SoundManager::SoundEntity& SoundManager::GetRandomSound(const std::string& soundType) {
    // Throws for a path that SoundPlayPreChecks has not registered, so the checks have to come
    // first. A single entity is returned without a draw, which leaves the random sequence as it
    // was.
    auto& entities = mSoundMap.at(soundType);
    if (entities.size() == 1) return entities.front();
    return entities[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int32_t>(entities.size())))];
}

bool SoundManager::IsMarkedPlaying(const std::string& path) const {
    // Searched with find, since operator[] would add an entry for a path that is only asked about.
    // A path never played counts as not playing.
    const auto found = mSoundPlayingDict.find(path);
    return found != mSoundPlayingDict.end() && found->second;
}

engine::AudioSource* SoundManager::Play_Internal(const std::string& soundType, bool onceAtTheSameTime,
                                                 float volumeMultiplier, float pitchMultiplier,
                                                 PlayMode playMode, engine::Transform* targetTransform,
                                                 glm::vec3 targetPosition, Callback playFinishedCallback) {
    // Every play sets the mark, so a once-only request is also refused while an ordinary play of
    // the same path holds it.
    if (onceAtTheSameTime && IsMarkedPlaying(soundType)) return nullptr;
    // Checked before the path is marked: a play that never starts must not keep its path taken, since
    // only the end of a play clears the mark.
    if (!SoundPlayPreChecks(soundType)) return nullptr;
    mSoundPlayingDict[soundType] = true;
    SoundEntity& entity = GetRandomSound(soundType);
    const engine::AudioClipAsset* asset = AssetLoader::LoadAsset<engine::AudioClipAsset>(soundType);
    // A path without an asset gives an empty clip; the play still goes through its release with a
    // length of 0.
    entity.audioClip = asset ? std::optional(asset->Clip()) : std::nullopt;
    // Taken from the end, where OnPlaybackFinished adds, so the player that finished last is
    // reused first.
    SoundPlayer* player = mFreePlayers.back();
    mFreePlayers.pop_back();
    return player->Play(entity, volumeMultiplier, pitchMultiplier, playMode, targetTransform, targetPosition,
                        std::move(playFinishedCallback));
}

engine::AudioSource* SoundManager::PlaySound(const std::string& path, PlayMode mode, float volumeScale,
                                             bool onceAtTheSameTime, Callback callback) {
    return Play_Internal(path, onceAtTheSameTime, volumeScale, 1, mode, nullptr, glm::vec3(0),
                         std::move(callback));
}

engine::AudioSource* SoundManager::PlaySoundSimple(const std::string& path, Callback callback) {
    return Play_Internal(path, false, 1, 1, PlayMode::Simple, nullptr, glm::vec3(0), std::move(callback));
}

engine::AudioSource* SoundManager::PlaySound(const std::string& path, float volume, float pitch,
                                             Callback callback) {
    return Play_Internal(path, false, volume, pitch, PlayMode::Simple, nullptr, glm::vec3(0),
                         std::move(callback));
}

engine::AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, glm::vec3 position,
                                                       Callback callback) {
    return Play_Internal(path, false, 1, 1, PlayMode::Positioned, nullptr, position, std::move(callback));
}

// Follows the target rather than reading its position once: Tracking moves the source at each
// Step, and the position argument goes unused.
engine::AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, engine::Transform& target,
                                                       Callback callback) {
    return Play_Internal(path, false, 1, 1, PlayMode::Tracking, &target, glm::vec3(0), std::move(callback));
}

engine::AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, float volume, float pitch,
                                                       glm::vec3 position, Callback callback) {
    return Play_Internal(path, false, volume, pitch, PlayMode::Positioned, nullptr, position,
                         std::move(callback));
}

engine::AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, float volume, float pitch,
                                                       engine::Transform& target, Callback callback) {
    return Play_Internal(path, false, volume, pitch, PlayMode::Tracking, &target, glm::vec3(0),
                         std::move(callback));
}

// The players do not call this themselves; the mediator's callbacks do. Code that starts sounds
// directly and relies on onceAtTheSameTime has to call it from its own callback, or the path stays
// marked.
void SoundManager::SoundPlayFinished(const std::string& soundPath, const std::optional<engine::AudioClip>&) {
    mSoundPlayingDict[soundPath] = false;
}

// ---- background music ------------------------------------------------------------------------------

void SoundManager::PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume, float pos) {
    // The path and target volume are recorded at once, while the source keeps playing its old clip
    // until the new one has loaded.
    mFadeInBackgroundMusic = false;
    mFadeInVolume = volume;
    mCurrentBackgroundMusicPath = musicPath;
    AssetLoader::LoadAssetAsync<engine::AudioClipAsset>(
        musicPath, [this, alive = Token(), loop, volume, pos](engine::AudioClipAsset* asset) {
            // The load may end after the manager is gone, so the captured token is tested before
            // any member is touched.
            if (!alive.IsAlive() || !mBackgroundAudioSource) return;
            mBackgroundInitialized = true;
            engine::AudioSource& source = *mBackgroundAudioSource;
            source.clip = asset ? std::optional(asset->Clip()) : std::nullopt;
            source.loop = loop;
            source.mute = false;
            source.volume = volume;
            // Set after the clip, to which the position belongs, and before Play, so that resumed
            // music starts where it was paused.
            source.SetTime(pos);
            source.Play();
            mFadeInBackgroundMusic = true;
        });
}

bool SoundManager::IsSameBackgroundMusic(const std::string& musicPath) const {
    // The path alone does not decide: it stays recorded after StopBackgroundMusic, and a request
    // for the same track must then start it again.
    return musicPath == mCurrentBackgroundMusicPath && mBackgroundAudioSource &&
           mBackgroundAudioSource->IsPlaying();
}

void SoundManager::FadeBackgroundTo(float targetVolume, float seconds) {
    if (!mBackgroundAudioSource) return;
    engine::AudioSource* source = mBackgroundAudioSource;
    // Runs from the current volume, read through the getter, to the target. The lambdas hold the
    // plain source pointer; the source sits on the manager's own object, whose token is given to
    // the tween.
    mFade = engine::Tweens::To<float>(
        Token(), [source] { return source->volume; }, [source](const float& v) { source->SetVolume(v); },
        targetVolume, seconds);
}

void SoundManager::FadeInBackgroundMusicToVolume(float targetVolume) {
    FadeBackgroundTo(targetVolume, FADE_IN_SECONDS);
}

void SoundManager::FadeOutBackBackgroundToVolume(float targetVolume) {
    FadeBackgroundTo(targetVolume, FADE_OUT_SECONDS);
}

void SoundManager::StopBackgroundMusic() {
    if (mBackgroundAudioSource) mBackgroundAudioSource->Stop();
}

void SoundManager::PauseBgMusic() {
    if (!mBackgroundAudioSource) return;
    // Kept for ResumeBgMusic, which loads the track anew and starts it at this second instead of
    // unpausing the source.
    mLastPlayedPos = mBackgroundAudioSource->GetTime();
    mBackgroundAudioSource->Pause();
}

void SoundManager::ResumeBgMusic() {
    // Resumes MAIN_MUSIC at BACKGROUND_VOLUME, whatever track and volume were paused. With no
    // pause before it, the position is the 0 set by Initialize.
    PlayBackgroundMusic(MAIN_MUSIC, true, BACKGROUND_VOLUME, mLastPlayedPos);
}

// ---- the notifications -----------------------------------------------------------------------------

std::vector<std::string> SoundPlayMediator::ListNotificationInterests() const {
    // Each name here has its branch in HandleNotification; a new sound notification needs both.
    return {NotiName::PLAY_SOUND,
            NotiName::PLAY_SOUND_ONCE,
            NotiName::PLAY_SOUND_WITH_VO,
            NotiName::PLAY_HOME_BG_MUSIC,
            NotiName::PLAY_GAME_BG_MUSIC,
            NotiName::STOP_BG_MUSIC,
            NotiName::PAUSE_BG_MUSIC,
            NotiName::RESUME_BG_MUSIC,
            NotiName::FADE_IN_GAME_BG_MUSIC,
            NotiName::FADE_OUT_GAME_BG_MUSIC};
}

void SoundPlayMediator::HandleNotification(const engine::INotification& notification) {
    SoundManager* manager = ViewAs<SoundManager>();
    if (!manager) return;
    const UserProxy* user = UserProxy::Instance();
    // Without a UserProxy both settings count as on.
    const bool soundOn = !user || user->SoundOpened();
    const bool musicOn = !user || user->MusicOpened();
    const std::string& name = notification.GetName();
    // Clears the path's mark when the play ends. The plain manager pointer is enough, as the
    // callback is held by a player that the manager owns.
    auto finished = [manager](const std::string& path, const std::optional<engine::AudioClip>& clip) {
        manager->SoundPlayFinished(path, clip);
    };

    if (name == NotiName::PLAY_SOUND) {
        if (!soundOn) return;
        if (const std::string* path = notification.BodyAs<std::string>())
            manager->PlaySound(*path, SoundManager::PlayMode::Simple, 1, false, finished);
    } else if (name == NotiName::PLAY_SOUND_ONCE) {
        if (!soundOn) return;
        const SoundParam* param = notification.BodyAs<SoundParam>();
        if (!param) return;
        // Copied, because the notification and its body may be gone by the time the sound ends.
        SoundParam::Callback callback = param->playCompleteCallback;
        manager->PlaySound(
            param->soundPath, SoundManager::PlayMode::Simple, 1, true,
            [manager, callback](const std::string& path, const std::optional<engine::AudioClip>& clip) {
                // The mark is cleared first, so the caller's callback can ask for the same path
                // once-only again and be heard.
                manager->SoundPlayFinished(path, clip);
                if (callback) callback(path, clip);
            });
    } else if (name == NotiName::PLAY_SOUND_WITH_VO) {
        if (!soundOn) return;
        if (const SoundVo* vo = notification.BodyAs<SoundVo>())
            manager->PlaySound(vo->SoundPath, SoundManager::PlayMode::Simple, vo->VolumeScale,
                               vo->OneAtSameSameTime, finished);
    } else if (name == NotiName::PLAY_HOME_BG_MUSIC || name == NotiName::PLAY_GAME_BG_MUSIC) {
        // Home and game share one track, so moving between them lets the running music go on
        // instead of starting it again from 0.
        if (musicOn && !manager->IsSameBackgroundMusic(SoundManager::MAIN_MUSIC))
            manager->PlayBackgroundMusic(SoundManager::MAIN_MUSIC, true, SoundManager::BACKGROUND_VOLUME, 0);
    } else if (name == NotiName::STOP_BG_MUSIC) {
        // Does not ask for the music setting, so music also stops when the setting is already off.
        manager->StopBackgroundMusic();
    } else if (name == NotiName::PAUSE_BG_MUSIC) {
        if (musicOn) manager->PauseBgMusic();
    } else if (name == NotiName::RESUME_BG_MUSIC) {
        if (musicOn) manager->ResumeBgMusic();
    } else if (name == NotiName::FADE_IN_GAME_BG_MUSIC) {
        if (musicOn) manager->FadeInBackgroundMusicToVolume(SoundManager::BACKGROUND_VOLUME);
    } else if (name == NotiName::FADE_OUT_GAME_BG_MUSIC) {
        if (!musicOn) return;
        // The volume to sink to comes with the notification, whereas the fade-in returns to
        // BACKGROUND_VOLUME; without a volume nothing changes.
        if (const float* volume = notification.BodyAs<float>())
            manager->FadeOutBackBackgroundToVolume(*volume);
    }
}

} // namespace merrowin
