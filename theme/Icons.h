#pragma once
#include "platform/Painter.h"

namespace corvana::theme {

/// The icons every screen shares, drawn in code so they scale cleanly.
enum class Icon {
    Gold,      ///< a coin: disc, rim and shine
    Cash,      ///< a banknote
    Xp,        ///< a star
    Drink,     ///< a sports bottle
    Padlock,
    Trophy,
    SilverTrophy,  ///< the runner-up's cup
    Clock,
    Ball,      ///< a basketball
    Bag,       ///< a reward bag (deals, bags)
    Home,
    Player,    ///< one player's silhouette
    TwoPlayer, ///< two silhouettes
    Gear,      ///< settings
    Back,      ///< an arrow to the left
    Bell,      ///< notifications
    Close,     ///< a cross
    Check,
};

/// Draws the icon filling the largest square that fits r (y up), at alpha.
void DrawIcon(Painter& p, Icon icon, const Rect& r, float alpha = 1);

}  // namespace corvana::theme
