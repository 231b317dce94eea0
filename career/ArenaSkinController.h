#pragma once
#include <memory>
#include <vector>

#include "career/ArenaSkin.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameObject;
class Image;

/// Marks the object under which a skin's background is built.
class ArenaSkinBackgroundRoot : public Component {};

/// Paints a loaded arena skin onto the match scene: the court's floor, lines,
/// fills and logo, the hoops, rims and nets, the scoreboard image and the
/// background. The targets are the court's skinnable parts; an absent target
/// is skipped.
class ArenaSkinController : public Component {
public:
    /// The scene's controller; cleared when it goes, so nothing reaches a
    /// controller that left with its scene.
    static inline ArenaSkinController* Instance = nullptr;

    /// Never set.
    std::shared_ptr<ArenaSkin> CurrentArenaSkin;
    Ref<GameObject> BkgRoot;

    SkinTarget* Floor = nullptr;
    SkinTarget* FloorDetailUnder = nullptr;
    SkinTarget* FloorDetailOver = nullptr;
    SkinTarget* ThreePointArc_Player = nullptr;
    SkinTarget* ThreePointArc_Enemy = nullptr;
    SkinTarget* SideOfCourt = nullptr;
    SkinTarget* ThreePointArcFill_Player = nullptr;
    SkinTarget* ThreePointArcFill_Enemy = nullptr;
    SkinTarget* CenterCircleFill_Right = nullptr;
    SkinTarget* CenterCircleFill_Left = nullptr;
    SkinTarget* FloorLogo = nullptr;
    SkinTarget* FloorHalfCourtLine = nullptr;
    std::vector<SkinTarget*> FloorBaselines, FloorSidelines, BackboardStands, Backboards, BackboardOutlines, Rectangles;
    SkinTarget* BackboardGraphic_Player = nullptr;
    SkinTarget* BackboardGraphicOutline_Player = nullptr;
    SkinTarget* BackboardGraphic_Enemy = nullptr;
    SkinTarget* BackboardGraphicOutline_Enemy = nullptr;
    std::vector<SkinTarget*> RimFronts, RimBehinds, RimOutlines, RimConnectors, Nets;
    Ref<Image> Scoreboard;

    void Awake() override;
    void OnDestroy() override;

    /// Loads and applies arena SkinID with its background; a number without
    /// a skin leaves the court as it is.
    void UpdateArenaSkin(int SkinID);
    void UpdateArenaSkin(const std::shared_ptr<ArenaSkin>& skin, bool updateBackground);
    static void ApplySkinSpriteToArray(const std::vector<SkinTarget*>& renderers, const SkinSprite& part);

private:
    void UpdateBackground(const ArenaSkin& skin);
};

}  // namespace corvana
