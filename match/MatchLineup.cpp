#include "match/MatchLineup.h"

namespace corvana {

namespace {
int Mod(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }
}  // namespace

OpponentLook MatchLineup::ForComputer(int n, bool inScrimmage, bool secondHalf, int numJerseys, int numShoes,
                                      int numHeads) {
    OpponentLook look;
    look.jerseyIndex = inScrimmage ? Mod(5, numJerseys) : Mod(n % 2 != 0 ? n + 2 : n + 23, numJerseys);
    look.shoesIndex = inScrimmage ? 0 : Mod(n, numShoes);
    if (n % 3 == 0) {
        look.armBand = OpponentLook::ColorSource::JerseyColor;
        look.pants = OpponentLook::ColorSource::Fixed4;
    } else if (n % 2 != 0) {
        look.armBand = OpponentLook::ColorSource::JerseyOverlay;
        look.pants = OpponentLook::ColorSource::JerseyColor;
    } else {
        look.armBand = OpponentLook::ColorSource::Fixed4;
        look.pants = OpponentLook::ColorSource::JerseyOverlay;
    }
    int h = inScrimmage ? 14 : n + 38;
    if (numHeads > 0 && h > numHeads - 1) h = Mod(h, numHeads);
    // The opponent shows another face after halftime.
    if (secondHalf && !inScrimmage) {
        h += 3;
        if (numHeads > 0 && h > numHeads - 1) h = Mod(h, numHeads);
    }
    look.headNum = h;
    return look;
}

int MatchLineup::ResolveColor(OpponentLook::ColorSource src, int jerseyColor, int jerseyOverlayColor) {
    switch (src) {
        case OpponentLook::ColorSource::JerseyColor: return jerseyColor;
        case OpponentLook::ColorSource::JerseyOverlay: return jerseyOverlayColor;
        case OpponentLook::ColorSource::Fixed4: break;
    }
    return FIXED_CLOTHING_COLOR;
}

}  // namespace corvana
