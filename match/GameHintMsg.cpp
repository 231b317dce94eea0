#include "match/GameHintMsg.h"

#include "platform/Ui.h"

namespace corvana {

void GameHintMsg::Write(const char* hint) {
    lastHint = hint;
    if (text) text->SetText(hint);
}

}  // namespace corvana
