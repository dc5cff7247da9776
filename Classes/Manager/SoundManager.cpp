/*
 * Drives the engine's audio with volumes worked out as a base times the stored percentage over
 * 100. Direct calls act at once, while fades, track changes and delayed effects are queued through
 * later() as actions on SceneManager's current layer. A change of track is a one-second stopMusic
 * followed by play, in that order, because play starts nothing while music is running.
 */
#include "Manager/SoundManager.h"
#include "Manager/Singleton.h"

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {
eng::Audio& audio() { return eng::Audio::get(); }

// Timed steps run on the screen that is current when they are asked for,
// so they stop with it.
void later(float seconds, std::function<void()> fn) {
    if (eng::Node* layer = SceneManager::getInstance()->currentLayer) {
        layer->runAction(eng::sequence({eng::delay(seconds), eng::call(std::move(fn))}));
    } else {
        eng::log("no screen to time a sound on");
    }
}
}  // namespace

SoundManager* SoundManager::getInstance() { return lifelong<SoundManager>(); }

bool SoundManager::init() {
    // The first title and game tracks start without a load delay.
    for (const std::string& track : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME, fileName::BGM_TITLE})
        audio().preloadMusic(track);
    return true;
}

void SoundManager::play(const std::string& file, float base) {
    baseBgmVolume = base;
    if (audio().isMusicPlaying()) return;
    // Set at each start because a fade leaves the music volume near zero. A base of 0.5 at 80
    // percent gives 0.4.
    audio().setMusicVolume(base * (DataManager::getInstance()->getBgmVolume() / 100.0f));
    audio().preloadMusic(file);
    audio().playMusic(file, file != fileName::BGM_STAGE_CLEAR);
}

void SoundManager::stopMusic(float seconds) {
    // Measured once, so the ten cuts are equal: from 0.4 each takes 0.04, and the last, at i = 9,
    // brings the volume to about zero before the stop.
    const float step = audio().getMusicVolume() * 0.1f;
    for (int i = 0; i < 10; ++i) {
        later(seconds * 0.1f * static_cast<float>(i), [step, last = i == 9] {
            audio().setMusicVolume(audio().getMusicVolume() - step);
            eng::log("%f", static_cast<double>(audio().getMusicVolume()));
            if (last) audio().stopMusic();
        });
    }
}

void SoundManager::changeBackGroundMusic(const std::string& file, float base) {
    stopMusic();
    baseBgmVolume = base;
    // The closure holds its own copy of file, because the caller's string may be gone a second
    // later.
    later(1.0f, [this, file, base] { play(file, base); });
}

void SoundManager::pauseMusic() { audio().pauseMusic(); }

void SoundManager::resumptionMusci() { audio().resumeMusic(); }

void SoundManager::soundEffect(const std::string& file, float factor) {
    audio().setEffectsVolume(static_cast<float>(DataManager::getInstance()->getSeVolume()) * factor / 100.0f);
    audio().playEffect(file);
}

void SoundManager::soundEffect(const std::string& file, float factor, float delay) {
    later(delay, [this, file, factor] { soundEffect(file, factor); });
}
