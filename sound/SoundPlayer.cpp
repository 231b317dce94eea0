/*
 * Finds the GameSounds object by name on each call and plays its select sound, or does nothing
 * without it.
 */
#include "sound/SoundPlayer.h"

#include "sound/GameSounds.h"
#include "platform/Engine.h"

namespace corvana {

void SoundPlayer::Play_select() {
    GameObject* obj = gameObject().engine().Find(GameSounds::OBJECT_NAME);
    if (!obj) return;
    if (auto* sounds = obj->GetComponent<GameSounds>()) sounds->Play_select();
}

}  // namespace corvana
