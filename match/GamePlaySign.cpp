#include "match/GamePlaySign.h"

#include "career/ArenaChooser.h"
#include "theme/Theme.h"

namespace corvana {

void GamePlaySign::Start() { signText = ArenaChooser::GetSignText(); }

void GamePlaySign::Draw(Painter& p, const Camera&) {
    const Rect r = Rect::FromCenter(centre, size);
    // Quiet enough to stay behind the play: a dark board with a lit edge.
    p.FillRoundedRect(r, 0.1f, Tinted(theme::kPanel.WithAlpha(0.4f)));
    p.StrokeRoundedRect(r, 0.1f, Tinted(theme::kPrimary.WithAlpha(0.35f)), 0.03f);
    TextStyle style;
    style.size = size.y * 0.72f;
    style.color = Tinted(theme::kTextSecondary.WithAlpha(0.55f));
    style.wrap = false;
    p.DrawText(signText, r, style);
}

}  // namespace corvana
