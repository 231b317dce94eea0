#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;

/// The busy overlay while the store answers a purchase (tag "LoadingBox"):
/// a spinner, and after 10 s a tap closes it.
class LoadingBox : public Component {
public:
    static constexpr float kCloseAfter = 10;
    float timeEnabled = 0;
    bool userCanClose = false;
    Ref<GameObject> tapToContinue;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnClick();

    /// A new box over the root canvas of parent.
    static LoadingBox& Show(Engine& engine, GameObject& parent);
};

}  // namespace corvana
