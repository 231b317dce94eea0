#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class VoiceOvers;

/// A trigger zone beyond a court end: an air ball flying out draws a phrase.
class OutOfBounds : public Component {
public:
    /// Declared; not read.
    bool isEnemy = false;
    Ref<VoiceOvers> voiceOvers;

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace corvana
