#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameObject;

/// On a modal dialog's object: while any modal is open the listed objects
/// hide; a modal opened over another also hides its in-modal list.
class ModalDialog : public Component {
public:
    std::vector<Ref<GameObject>> objectsToHideWhenShown;
    std::vector<Ref<GameObject>> inModalObjectsToHideWhenShown;
    /// Modals open in the process.
    static inline int numModalsShowing = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// Shows or hides each object of the list; empty entries are skipped.
    static void ToggleObjects(const std::vector<Ref<GameObject>>& objects, bool show);
};

}  // namespace corvana
