/*
 * Loops two ambience sources and raises the crowd's volume over many frames. Start records the
 * crowd's volume as the fade target, so it has to run before PlayBackgroundCrowd zeroes that
 * volume and raises the flag. Update then does the ramp and clears the flag at the target or when
 * the source is gone.
 */
#include "sound/GameNoise.h"

#include "platform/Time.h"

namespace corvana {

void GameNoise::Start() {
    if (AudioSource* s = backgroundSqueaks.Get()) s->SetLoop(true);
    if (AudioSource* c = backgroundCrowd.Get()) {
        c->SetLoop(true);
        originalCrowdVolume = c->volume();
    }
}

void GameNoise::Update() {
    if (!isFadingCrowdIn) return;
    AudioSource* c = backgroundCrowd.Get();
    if (!c) {
        isFadingCrowdIn = false;
        return;
    }
    // A target of 0.3 takes 0.3 / 0.0075 = 40 seconds of game time to reach.
    float v = c->volume() + CROWD_FADE_IN_PER_SECOND * Time::deltaTime();
    if (v < originalCrowdVolume) {
        c->SetVolume(v);
    } else {
        c->SetVolume(originalCrowdVolume);
        isFadingCrowdIn = false;
    }
}

Routine GameNoise::PlayBackgroundCrowd() {
    // The component may be destroyed during the wait, so this reference is tested before a member
    // is touched again.
    Ref<GameNoise> self(this);
    co_await WaitForSeconds(0.5f);
    if (!self) co_return;
    AudioSource* c = backgroundCrowd.Get();
    if (!c) co_return;
    c->SetVolume(0);
    isFadingCrowdIn = true;
    c->Play();
}

void GameNoise::PauseBackgroundCrowd() {
    if (AudioSource* c = backgroundCrowd.Get()) c->Pause();
}

void GameNoise::ResumeBackgroundCrowd() {
    if (AudioSource* c = backgroundCrowd.Get()) c->Play();
}

Routine GameNoise::PlayBgSqueaks() {
    Ref<GameNoise> self(this);
    co_await WaitForSeconds(3.f);
    if (!self) co_return;
    if (AudioSource* s = backgroundSqueaks.Get()) s->Play();
}

void GameNoise::PauseBgSqueaks() {
    if (AudioSource* s = backgroundSqueaks.Get()) s->Pause();
}

bool GameNoise::CrowdPlaying() const {
    AudioSource* c = backgroundCrowd.Get();
    return c && c->isPlaying();
}

bool GameNoise::SqueaksPlaying() const {
    AudioSource* s = backgroundSqueaks.Get();
    return s && s->isPlaying();
}

}  // namespace corvana
