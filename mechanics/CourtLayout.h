#pragma once
#include "platform/Vec2.h"

namespace corvana {

/// The court of every match, in world units (+x to the right, y up): one
/// table of numbers that BuildCourt turns into the scene. Player 1 attacks
/// the hoop on the right, player 2 the mirrored one on the left; every x
/// below is the right-hand side and the left one is its mirror.
///
/// Gravity, the ball and the hoop were tuned together: with the fixed step of
/// 0.02 s, a jump shot launched at the game's ballistic velocity toward
/// kShootTarget goes in from every distance between the lay-up range and 10,
/// for every shooting arch from 60 to 90 and for release heights within
/// kReleaseBand of kNominalReleaseY (see the calibration tests).
namespace CourtLayout {

// ---- world ----
/// Strong enough that a lay-up thrown up at 12 units/s drops back through the
/// ring a few tenths of a second later; the shot release reads it as the
/// world's gravity, so jump shots stay exactly ballistic.
inline constexpr float kGravityY = -30.f;

// ---- floor and ends ----
/// Top of the floor; the characters' feet rest here.
inline constexpr float kFloorTopY = -2.6f;
inline constexpr float kFloorThickness = 1.f;
/// The court ends (a ball holder is held back at kHolderLimitX).
inline constexpr float kCourtEndX = 9.5f;
inline constexpr float kHolderLimitX = 7.75f;
/// The under-hoop slow-down starts past these (with the ball, without it).
inline constexpr float kUnderHoopCapWithBallX = 5.75f;
inline constexpr float kUnderHoopCapX = 8.f;
/// Invisible walls at the edges of the view keep loose balls and characters
/// in play and in sight: the match camera shows x from -10 to 10, so a
/// character held here (its body's half-width inside the wall) is drawn
/// whole and a ball against it stays within a catch zone's reach.
inline constexpr float kWallX = 9.95f;
inline constexpr float kWallHeight = 14.f;
/// Characters stand here at the start of a play.
inline constexpr float kStartPosY = -1.77f;

// ---- the hoop (right side) ----
/// Centre of the ring: the point distances to the hoop are measured from.
inline constexpr Vec2 kHoop{7.6f, 1.35f};
/// Half the ring's width, from the centre to the middle of each rim edge.
inline constexpr float kRimHalfWidth = 0.40f;
/// Each rim edge is a small solid circle seen from the side: thin and lively,
/// so a ball that lands short on the front of the ring kicks out rather than
/// rolling in, while well-timed shots drop clean.
inline constexpr float kRimEdgeRadius = 0.02f;
inline constexpr float kRimBounciness = 0.9f;
inline constexpr float kRimFriction = 0.3f;
/// Backboard: front face past the ring's centre, thickness and span.
inline constexpr float kBackboardFrontX = 0.72f;
inline constexpr float kBackboardThickness = 0.1f;
inline constexpr float kBackboardBelowRim = 0.3f;
inline constexpr float kBackboardAboveRim = 1.25f;
/// The bracket between the back of the ring and the backboard: a slope that
/// rises from the top of the back rim edge to the board, so a ball that
/// drops into the gap rolls back over the rim instead of resting there.
inline constexpr float kBracketTopAboveRim = 0.24f;
inline constexpr float kBracketThickness = 0.03f;
/// The pole behind the backboard (drawn only).
inline constexpr float kPoleOffsetX = 1.6f;
/// The drawn net hangs this far below the ring.
inline constexpr float kNetDepth = 0.62f;

/// Aim point of jump shots, relative to the ring's centre: a little above and
/// behind it, which makes up for the launch formula falling short of targets
/// above the release point (the ball corrects the fixed step's drop itself),
/// so well-timed shots come down through the ring from every spot.
inline constexpr Vec2 kShootTargetOffset{0.06f, 0.175f};
/// Where the characters' hands release a jump shot, and the band of heights
/// the calibration covers around it.
inline constexpr float kNominalReleaseY = 1.f;
inline constexpr float kReleaseBand = 0.5f;

// ---- triggers around the ring (offsets from the ring's centre) ----
/// "AboveRim": over the opening, entered by a ball coming down into the ring.
inline constexpr Vec2 kAboveRimOffset{0.f, 0.35f};
inline constexpr Vec2 kAboveRimSize{0.9f, 0.5f};
/// "DirectlyAboveCylinder": the column over the ring.
inline constexpr Vec2 kCylinderOffset{0.f, 2.6f};
inline constexpr Vec2 kCylinderSize{1.f, 5.2f};
/// The basket trigger inside the net: small enough that only a ball whose
/// centre is well inside the ring touches it, tall enough that no ball at the
/// speeds of a shot steps over it.
inline constexpr Vec2 kBasketOffset{0.f, -0.25f};
inline constexpr Vec2 kBasketSize{0.68f, 0.4f};
/// "BehindBackBoard": everything behind the backboard, up high.
inline constexpr float kBehindBackBoardTop = 9.f;
/// "DunkTrigger": where a dunking character's hands start the dunk release;
/// tall enough that the highest dunk jump cannot fly over it.
inline constexpr Vec2 kDunkTriggerOffset{-0.7f, 1.0f};
inline constexpr Vec2 kDunkTriggerSize{0.5f, 1.8f};
/// "UnderHoop": the floor area under the ring that the feet zones report.
inline constexpr float kUnderHoopFromX = 6.1f;
inline constexpr float kUnderHoopHeight = 1.2f;
/// Net zones: forward, middle and back thirds of the net, and a strip over the ring.
inline constexpr float kNetZoneTop = -0.05f;
inline constexpr float kNetZoneHeight = 0.45f;
inline constexpr float kNetRimZoneHeight = 0.2f;

// ---- out of bounds ----
inline constexpr float kOutOfBoundsFromX = 9.75f;
inline constexpr float kOutOfBoundsHeight = 12.f;

// ---- the ball ----
inline constexpr float kBallRadius = 0.16f;
/// Light, so the stuck-ball nudge of 0.02 per frame frees it within a second or two.
inline constexpr float kBallMass = 0.1f;
inline constexpr float kBallBounciness = 0.62f;
inline constexpr float kBallFriction = 0.35f;
/// Where every play's ball hangs before the tip-off.
inline constexpr Vec2 kBallTemplatePosition{0.f, -0.2f};

// ---- characters' zones (local to the character's object at scale 1) ----
/// Feet, body and hands-up catch zones, and the body collider the opponent's
/// middle zone steals from ("PlayerMiddle").
inline constexpr Vec2 kLowZoneOffset{0.f, -0.6f};
inline constexpr Vec2 kLowZoneSize{0.8f, 0.45f};
inline constexpr Vec2 kMiddleZoneOffset{0.f, 0.1f};
inline constexpr Vec2 kMiddleZoneSize{0.75f, 0.9f};
inline constexpr Vec2 kHighZoneOffset{0.f, 1.05f};
inline constexpr Vec2 kHighZoneSize{0.8f, 0.7f};
inline constexpr Vec2 kPlayerMiddleOffset{0.f, 0.1f};
inline constexpr Vec2 kPlayerMiddleSize{0.5f, 0.8f};

}  // namespace CourtLayout

/// Physics layer names of the match. The collision matrix lives in
/// SetUpCourtLayers.
namespace CourtLayers {
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kAboveRimBall = "AboveRimBall";
inline constexpr const char* kReadyToRebound = "ReadyToRebound";
inline constexpr const char* kScoredBall = "ScoredBall";
inline constexpr const char* kRim = "Rim";
inline constexpr const char* kBackBoard = "BackBoard";
/// Triggers of the court that only balls reach (above rim, baskets, net, out of bounds).
inline constexpr const char* kBallZone = "BallZone";
/// Triggers of the court that only characters' probes reach ("UnderHoop", "DunkTrigger").
inline constexpr const char* kCourtZone = "CourtZone";
/// Characters' solid bodies.
inline constexpr const char* kPlayer = "Player";
/// Characters' trigger probes: catch zones, "PlayerMiddle", the shot blocker, the dunk probe.
inline constexpr const char* kPlayerZone = "PlayerZone";

inline constexpr int kGroundIndex = 8;
inline constexpr int kWallIndex = 9;
inline constexpr int kBallIndex = 10;
inline constexpr int kAboveRimBallIndex = 11;
inline constexpr int kReadyToReboundIndex = 12;
inline constexpr int kScoredBallIndex = 13;
inline constexpr int kRimIndex = 14;
inline constexpr int kBackBoardIndex = 15;
inline constexpr int kBallZoneIndex = 16;
inline constexpr int kCourtZoneIndex = 17;
inline constexpr int kPlayerIndex = 18;
inline constexpr int kPlayerZoneIndex = 19;
}  // namespace CourtLayers

}  // namespace corvana
