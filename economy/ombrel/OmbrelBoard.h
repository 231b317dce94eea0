#pragma once
#include <vector>

#include "platform/Vec2.h"

namespace corvana {

class Engine;
class GameObject;
class Ombrel;
class OmbrelBoardHooks;
class Peg;
class PrizeSlotHolder;
class PrizeSlotUIHolder;

/// The board's geometry and materials, in world units (y up, the board's
/// middle at x = 0). Gaps are wide enough everywhere for the ball to pass,
/// so a ball can only stop on the tip of a peg, and then only balanced.
struct OmbrelBoardLayout {
    static constexpr int kNumSlots = 11;
    static constexpr float kSlotWidth = 0.9f;
    static constexpr float kHalfWidth = kNumSlots * kSlotWidth / 2;
    static constexpr float kFloorY = -4.4f;  ///< top of the slot floor
    static constexpr float kDividerTopY = -3.45f;
    static constexpr float kDividerWidth = 0.1f;
    static constexpr float kWallThickness = 0.3f;
    static constexpr float kWallTopY = 4.0f;
    /// Rows alternate ten pegs over the dividers and nine over the inner
    /// slots' middles, the bottom row being one of nine.
    static constexpr int kNumPegRows = 10;
    static constexpr float kTopPegRowY = 2.55f;
    static constexpr float kPegRowSpacing = 0.62f;
    static constexpr float kPegRadius = 0.09f;
    static constexpr float kPegBounciness = 0.3f;
    /// Rows of nine whose ends carry a wedge on each wall, and how far it reaches in.
    static constexpr int kBumperRows[] = {1, 3, 5, 7};
    static constexpr float kBumperDepth = 0.45f;
    static constexpr float kBallRadius = 0.2f;
    static constexpr float kBallMass = 1;
    static constexpr float kBallBounciness = 0.45f;
    static constexpr float kBallFriction = 0.05f;
    /// The waiting ball swings along this line.
    static constexpr Vec2 kBallStart{0, 3.45f};
    static constexpr float kHoverHalfWidth = 4.2f;
    static constexpr float kHoverPeriod = 3.2f;
    static constexpr float kTriggerHeight = 0.5f;
    /// The board's whole picture, frame included.
    static constexpr float kFrameLeft = -5.45f, kFrameRight = 5.45f, kFrameBottom = -4.95f, kFrameTop = 4.3f;

    static float SlotCentreX(int slot) { return (static_cast<float>(slot) - (kNumSlots - 1) / 2.f) * kSlotWidth; }
    /// Peg centres of one row, row 0 at the top.
    static std::vector<Vec2> PegRow(int row);
};

struct OmbrelBoardParts {
    GameObject* root = nullptr;
    Ombrel* ball = nullptr;
    PrizeSlotHolder* prizeSlotHolder = nullptr;
    PrizeSlotUIHolder* prizeSlotUIHolder = nullptr;
    std::vector<Peg*> pegs;
};

/// Builds the board in the current scene: frame, walls and floor, pegs, the
/// long pegs between the slots, eleven slot anchors with trigger zones, the
/// prize table and the ball (held, not yet reset). Every solid surface
/// carries the tag "Ground". hooks receives the slot the ball reaches.
OmbrelBoardParts BuildOmbrelBoard(Engine& engine, OmbrelBoardHooks* hooks);

}  // namespace corvana
