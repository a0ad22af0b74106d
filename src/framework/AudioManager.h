#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The framework's audio manager, created by the boot. The game plays its sounds through its sound
// service; this manager's music and effect sources join when the engine has audio.
class AudioManager : public Singleton<AudioManager> {
    friend class Singleton<AudioManager>;

protected:
    AudioManager() = default;
};

} // namespace merrowin
