/*
 * Writes the two numbers of a requirement box and skips a label that is unset.
 */
#include "screens/career/AbilityReqBox.h"

namespace corvana {

void AbilityReqBox::SetText(int current, int required) {
    if (Text* t = currentText.Get()) t->SetText(std::to_string(current));
    if (Text* t = reqText.Get()) t->SetText(std::to_string(required));
}

}  // namespace corvana
