#include "match/GamePlaySign.h"

#include "career/ArenaChooser.h"
#include "theme/Theme.h"

namespace corvana {

void GamePlaySign::Start() { signText = ArenaChooser::GetSignText(); }

void GamePlaySign::Draw(Painter& p, const Camera&) {
    // Paint on wood: light lettering, worn into the floor.
    TextStyle style;
    style.size = size.y * 0.8f;
    style.color = Tinted(theme::kText.WithAlpha(0.3f));
    style.wrap = false;
    p.DrawText(signText, Rect::FromCenter(centre, size), style);
}

}  // namespace corvana
