#pragma once

namespace corvana {

class Engine;
class GameObject;
class TopNavBar;

/// The economy's dialogs of the menu scene, built hidden over root under the
/// top bar: the free-gold box with the store's gold packs, the currency
/// exchange box, the purchase confirmation, the big-wallet and remove-ads
/// offers and the coach reward box. Links the Deals tab's bag card and the
/// gold-video button to them.
void BuildEconomyDialogs(Engine& engine, GameObject& root);

/// The "+" on the top bar's gold counter (object "PlusButton"), which opens
/// the free-gold box; and the bar's notice box as the scene's reward notice.
void AttachEconomyToTopBar(Engine& engine, TopNavBar& bar);

}  // namespace corvana
