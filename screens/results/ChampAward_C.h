#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Animator;
class GameObject;

/// The champion award after a final: the first- or second-place trophy,
/// the cheerleaders (turned one way or the other at random) and applause.
class ChampAward_C : public Component {
public:
    Ref<GameObject> award1, award2;
    Ref<GameObject> msgBox, confetti;
    Ref<GameObject> cheerleaderAnchor;
    std::array<Ref<GameObject>, 2> cheerleaders;
    Ref<Animator> m_Animator;

    void Awake() override;
    void ShowAward(bool won);
};

}  // namespace corvana
