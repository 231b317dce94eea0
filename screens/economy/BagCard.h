#pragma once
#include <functional>

#include "economy/BagCardRoll.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class OpenBag;

/// One card of a bag: face down until tapped, then turned to show its gold,
/// cash, supply or cosmetic item (the contents were granted when the bag
/// was opened; the turn only shows them and flies the coins to the top bar).
/// As an example card on the bag offer it turns itself and shows a new
/// random example every few seconds, granting nothing.
class BagCard : public Component {
public:
    bool isExampleCard = false;
    float secShowingExampleCard = 0;
    bool isPremiumBag = false;
    bool flipped = false;
    BagCardContents contents;
    Ref<OpenBag> openBag;
    /// The item's activate button and the label that replaces it.
    Ref<GameObject> activateButton, activeLabel;
    Ref<Text> activateText;

    static constexpr float kExampleFlipAfter = 0.8f;
    static constexpr float kExampleChangeAfter = 5;
    static constexpr float kTurnTime = 0.15f;

    /// Puts rolled contents face down on the card.
    void Show(const BagCardContents& rolled);
    /// The card's back is tapped.
    void BackOnClick();
    /// The item's activate button: wears it.
    void ActivateOnClick();
    void ShowNewExample();

    void FixedUpdate() override;
    /// Whether the front (the contents) shows.
    bool frontShowing() const { return front_; }

private:
    Routine Turn();
    Routine AwardEffects();
    Routine NewExample();
    void Reset();
    bool front_ = false;
    bool changing_ = false;
};

/// A card under parent, 300x420, placed by the caller.
BagCard& BuildBagCard(Engine& engine, GameObject& parent, const std::string& name, bool example);

}  // namespace corvana
