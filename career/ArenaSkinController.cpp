/*
 * Paints one arena skin onto the scene's court. A skin number is first loaded through
 * ArenaSkinUtilities and then handed to the overload that takes a skin, which replaces the
 * background if asked and applies the skin's parts to their targets. Single targets and list
 * entries may be null, and ApplyTo is where those are skipped. Instance points to the controller
 * that Awake lets stay.
 */
#include "career/ArenaSkinController.h"

#include "career/ArenaBackground.h"
#include "career/ArenaSkinUtilities.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace corvana {

namespace {
void ApplyTo(SkinTarget* target, const SkinSprite& part) {
    if (target) part.Apply(*target);
}
}  // namespace

void ArenaSkinController::Awake() {
    // One controller per scene: a second one removes itself at once.
    if (gameObject().engine().FindObjectsOfType<ArenaSkinController>().size() > 1) {
        // Returning before Instance is set keeps the pointer on the controller that was there
        // first.
        gameObject().engine().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void ArenaSkinController::OnDestroy() {
    // A duplicate removed in Awake never became Instance, so its end must not clear the pointer to
    // the one that stays.
    if (Instance == this) Instance = nullptr;
}

void ArenaSkinController::UpdateArenaSkin(int SkinID) {
    std::shared_ptr<ArenaSkin> skin = ArenaSkinUtilities::LoadSkinFromIndex(SkinID);
    if (!skin) {
        Log::Write("Can't find skin at index: ", SkinID);
        return;
    }
    Log::Write("Applying Skin: ", skin->Description);
    UpdateArenaSkin(skin, true);
}

void ArenaSkinController::ApplySkinSpriteToArray(const std::vector<SkinTarget*>& renderers, const SkinSprite& part) {
    for (SkinTarget* r : renderers) ApplyTo(r, part);
}

void ArenaSkinController::UpdateArenaSkin(const std::shared_ptr<ArenaSkin>& skin, bool updateBackground) {
    if (!skin) {
        Log::Write("Can't Find Skin!");
        return;
    }
    const ArenaSkin& s = *skin;
    // Passing false repaints the court parts and leaves the present background standing.
    if (updateBackground) UpdateBackground(s);

    ApplyTo(Floor, s.Floor);
    ApplyTo(FloorDetailUnder, s.FloorDetailUnder);
    ApplyTo(FloorDetailOver, s.FloorDetailOver);
    if (ThreePointArc_Player) {
        ApplyTo(ThreePointArc_Enemy, s.ThreePointArc_Enemy);
        ApplyTo(ThreePointArc_Player, s.ThreePointArc_Player);
    }
    ApplyTo(FloorLogo, s.FloorLogo);
    ApplyTo(ThreePointArcFill_Enemy, s.ThreePointArcFill_Enemy);
    ApplyTo(ThreePointArcFill_Player, s.ThreePointArcFill_Player);
    ApplyTo(CenterCircleFill_Left, s.CenterCircleFill_Left);
    ApplyTo(CenterCircleFill_Right, s.CenterCircleFill_Right);
    ApplyTo(SideOfCourt, s.SideCourt);
    ApplySkinSpriteToArray(FloorBaselines, s.FloorBaseline);
    // Every court line takes the baseline's colour.
    const SkinSprite sideline{s.FloorSideline.SpriteImage, s.FloorBaseline.SpriteColor};
    ApplySkinSpriteToArray(FloorSidelines, sideline);
    // Only the picture is the line's own. ArenaSkinThemes::Build gives this line alpha 1 and the
    // baseline 0.9, so it is painted at 0.9.
    ApplyTo(FloorHalfCourtLine, SkinSprite{s.FloorHalfCourtLine.SpriteImage, s.FloorBaseline.SpriteColor});

    ApplySkinSpriteToArray(Backboards, s.Backboard);
    ApplySkinSpriteToArray(BackboardOutlines, s.BackboardOutline);
    ApplySkinSpriteToArray(Rectangles, s.Rectangle);
    ApplySkinSpriteToArray(BackboardStands, s.BackboardStand);
    ApplyTo(BackboardGraphic_Player, s.BackboardGraphic_Player);
    ApplyTo(BackboardGraphicOutline_Player, s.BackboardGraphicOutline_Player);
    ApplyTo(BackboardGraphic_Enemy, s.BackboardGraphic_Enemy);
    ApplyTo(BackboardGraphicOutline_Enemy, s.BackboardGraphicOutline_Enemy);

    ApplySkinSpriteToArray(RimFronts, s.RimFront);
    ApplySkinSpriteToArray(RimBehinds, s.RimBehind);
    ApplySkinSpriteToArray(RimOutlines, s.RimOutline);
    ApplySkinSpriteToArray(RimConnectors, s.RimConnector);
    ApplySkinSpriteToArray(Nets, s.NetBase);
    if (Image* board = Scoreboard.Get()) s.Scoreboard.Apply(*board);
}

void ArenaSkinController::UpdateBackground(const ArenaSkin& skin) {
    GameObject* root = BkgRoot.Get();
    // Without a root there is nowhere to build a background, but the caller still paints the
    // court.
    if (!root) return;
    Engine& engine = gameObject().engine();
    // Removed at once, last child first, so the new background is the only one.
    const std::vector<GameObject*> children = root->children();
    // The loop walks a copy of the child list, so detaching a child cannot upset the iteration.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->transform().SetParent(nullptr, true);
        engine.Destroy(**it);
    }
    // The old background is already gone here, so a skin without a prefab leaves the root empty.
    if (!skin.BkgPrefab) {
        Log::Write("No Background Set");
        return;
    }
    skin.BkgPrefab->Instantiate(engine, *root);
}

}  // namespace corvana
