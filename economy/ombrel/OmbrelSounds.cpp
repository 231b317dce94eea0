/*
 * Looks up the sound player by name on every call, so no pointer to it is kept.
 */
#include "economy/ombrel/OmbrelSounds.h"

#include "platform/Engine.h"

namespace corvana {

void OmbrelSounds::Play(const std::string& method, const Value& arg) {
    if (!Engine::HasCurrent()) return;
    if (GameObject* sounds = Engine::Current().Find("GameSounds")) sounds->SendMessage(method, arg);
}

}  // namespace corvana
