/*
 * Keeps one process-wide count of open dialogs, so the shared list hides with the first and
 * returns only when the count is back at 0.
 */
#include "theme/ModalDialog.h"

#include "platform/GameObject.h"

namespace corvana {

void ModalDialog::OnEnable() {
    ++numModalsShowing;
    ToggleObjects(objectsToHideWhenShown, false);
    // The count already includes this dialog: 2 or more means another was open before it.
    if (numModalsShowing > 1) ToggleObjects(inModalObjectsToHideWhenShown, false);
}

void ModalDialog::OnDisable() {
    if (numModalsShowing > 0) --numModalsShowing;
    if (numModalsShowing == 0) ToggleObjects(objectsToHideWhenShown, true);
    ToggleObjects(inModalObjectsToHideWhenShown, true);
}

void ModalDialog::ToggleObjects(const std::vector<Ref<GameObject>>& objects, bool show) {
    for (const auto& o : objects)
        if (GameObject* g = o.Get()) g->SetActive(show);
}

}  // namespace corvana
