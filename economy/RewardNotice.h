#pragma once
#include <functional>
#include <string>

#include "platform/Ref.h"

namespace corvana {

class Component;

/// The reward notice a screen shows after a video with the publisher's replay
/// bonus ("2瓶运动饮料"), with what its OK does. The scene that has a notice
/// box registers it here; the economy's screens and packs show through it,
/// whatever scene they are in.
class RewardNotice {
public:
    using Presenter = std::function<void(const std::string& text, std::function<void()> onOk)>;

    /// The presenter lives as long as owner.
    static void SetPresenter(Component& owner, Presenter presenter);
    /// Shows the notice; with no box in the scene the text is logged and onOk runs at once.
    static void Show(const std::string& text, std::function<void()> onOk = {});
    static bool HasPresenter();

private:
    struct Registered {
        Ref<Component> owner;
        Presenter presenter;
    };
    static Registered& R();
};

}  // namespace corvana
