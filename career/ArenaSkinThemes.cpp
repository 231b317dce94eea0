/*
 * Holds the look of the built-in arena skins as a table of palettes and turns a row into a full
 * ArenaSkin on request. Register ties each name from ArenaSkinUtilities::SkinNames to a factory,
 * and that factory calls Build with the name's index. Build reads the row with the same index,
 * derives the court, hoop and scoreboard parts from a handful of colours, and attaches a
 * background description. The name list and the table are therefore matched by position alone, and
 * must be kept in the same order. The table is constant, and each Build returns a new skin that
 * shares nothing with earlier ones.
 */
#include "career/ArenaSkinThemes.h"

#include <array>
#include <string>

#include "career/ArenaBackground.h"
#include "career/ArenaSkin.h"
#include "career/ArenaSkinUtilities.h"
#include "platform/Resources.h"

namespace corvana {

namespace {

using P = SkinPattern;
using B = Backdrop;

// One skin's palette and patterns. Colours are 0xRRGGBB.
struct Theme {
    // The backdrop and the five colours below have no default, and each row in the table sets
    // them. A colour left out of a new row would be zero, which is black, with no complaint from
    // the initialiser.
    Backdrop bkg;
    // These go to the background as they are. The accent has a second use on the court: it colours
    // the side bands under the floor lines and the leaves over them, so changing it for the sky's
    // sake can also change the floor.
    uint32_t skyBottom, skyTop, far, near, accent;
    // Passed on to the background only. It darkens nothing in this table, so a night skin has to
    // state its own dark colours.
    bool night = false;
    SkinPattern floor = P::Planks;
    // floorColor is also the source of two derived colours: the detail under the lines, at 0.6 of
    // its brightness, and the surround of the court, at 0.8. floorAccent is the second colour
    // inside the floor picture, and the surround uses it at 0.8 as well, even when the row names
    // its own side colour.
    uint32_t floorColor = 0xD8A060, floorAccent = 0xA8703C;
    // Two optional layers, one below and one above the floor's other markings by name and by
    // field. None is the default, and Build still fills in a part for it, so applying such a skin
    // also replaces a detail left by the previous one.
    SkinPattern under = P::None, over = P::None;
    uint32_t lines = 0xFFFFFF;
    // The skin's main colour. It tints the three-point areas, the centre circle, the floor logo
    // and the backboard graphics, and it is the second colour of the top floor detail and of the
    // scoreboard picture. One change here is seen in all those places.
    uint32_t fill = 0xC44834;
    // Shown on the floor and again on both backboards. None removes it from the floor, while the
    // backboards fall back to a plain picture.
    SkinPattern logo = P::BallLogo;
    // Because 0 means "derive it", pure black cannot be asked for here; 0x000001 is the nearest
    // value that counts as a colour. Row 03 names 0xD9BC7C and gets exactly that, while row 00
    // leaves it out and gets its floor colour times 0.8.
    uint32_t side = 0;  // 0: the floor a shade darker
    // The hoop's four base colours. The outlines of the backboard and its graphic are darker
    // shades of stand, and the parts behind and around the rim are darker shades of rim, so a row
    // needs no separate values for them.
    uint32_t board = 0xF6F8FA, rim = 0xE85D21, net = 0xFAFAFA, stand = 0x464C5C;
    uint32_t scoreboard = 0x1E2F52;
    // Plain gives a flat panel. Rows that choose Led get a patterned one, with the fill colour as
    // its second colour.
    SkinPattern scoreboardPicture = P::Plain;
};

// The row's position is the skin number; the number in the comment is only a reading aid, so
// inserting a row in the middle shifts all later skins against their names. Add new rows at the
// end, together with a name and a larger array size. Designated initialisers must follow the order
// of the fields in Theme, and a field left out takes its default: row 00 names no floor, so it
// gets Planks in 0xD8A060 with 0xA8703C. Some names occur more than once, so the number is what
// tells such skins apart.
constexpr std::array<Theme, 80> kThemes{{
    /* 00 Default */ {.bkg = B::Indoor, .skyBottom = 0x2C4878, .skyTop = 0x15233F, .far = 0x2C4878, .near = 0x3D5F96, .accent = 0xFFC93C, .fill = 0xC44834},
    /* 01 UrbanCourt */ {.bkg = B::City, .skyBottom = 0xBFE3FA, .skyTop = 0x4A90D9, .far = 0x8C9AB0, .near = 0x4C5566, .accent = 0xFFF3B0, .floor = P::Asphalt, .floorColor = 0x4A4E57, .floorAccent = 0x2E3138, .fill = 0x2F7BD8, .logo = P::StarLogo, .stand = 0x2B2E35, .scoreboard = 0x23262E},
    /* 02 Waterfront */ {.bkg = B::FerrisWheel, .skyBottom = 0xD6F2F2, .skyTop = 0x4FB3C8, .far = 0x7FA3B5, .near = 0x2F6B80, .accent = 0xFFFFFF, .floor = P::Concrete, .floorColor = 0x8FA6B3, .floorAccent = 0x647C8A, .fill = 0x1E8C9C, .logo = P::WaveLogo, .scoreboard = 0x163A48},
    /* 03 Beach */ {.bkg = B::Beach, .skyBottom = 0xFFE3A8, .skyTop = 0x67C3F3, .far = 0x2E9CCA, .near = 0xE9D29A, .accent = 0xFFF3B0, .floor = P::Sand, .floorColor = 0xE8CF94, .floorAccent = 0xC9A864, .fill = 0xFF8A3D, .logo = P::SunLogo, .side = 0xD9BC7C, .scoreboard = 0x1F5E7A},
    /* 04 Desert */ {.bkg = B::Desert, .skyBottom = 0xFFD89A, .skyTop = 0xF29C4B, .far = 0xE0A35E, .near = 0xC97F3E, .accent = 0xFFF1C4, .floor = P::Sand, .floorColor = 0xD9A35E, .floorAccent = 0xB07A3A, .fill = 0x9C4A22, .logo = P::SunLogo, .scoreboard = 0x5A2E14},
    /* 05 SpookyIce */ {.bkg = B::Snow, .skyBottom = 0x2A3350, .skyTop = 0x0E1428, .far = 0x8FA3C8, .near = 0x2B4060, .accent = 0xCFE6FF, .night = true, .floor = P::Ice, .floorColor = 0xBFE3F5, .floorAccent = 0x8CC4E6, .lines = 0x1E3A5F, .fill = 0x6C4FA8, .logo = P::SnowflakeLogo, .rim = 0x6C4FA8, .scoreboard = 0x1C2440},
    /* 06 NightGreen */ {.bkg = B::City, .skyBottom = 0x12301F, .skyTop = 0x061209, .far = 0x1F4A33, .near = 0x0F2A1C, .accent = 0x7CFF9E, .night = true, .floor = P::Tiles, .floorColor = 0x2F6B45, .floorAccent = 0x1E4A2F, .over = P::Gloss, .lines = 0xDFFFE8, .fill = 0x8FE36B, .logo = P::BoltLogo, .rim = 0x7CFF9E, .scoreboard = 0x0C2416, .scoreboardPicture = P::Led},
    /* 07 CityBright */ {.bkg = B::City, .skyBottom = 0xFFFFFF, .skyTop = 0x3FA9F5, .far = 0xF5B94C, .near = 0xF06D5B, .accent = 0xFFE066, .floorColor = 0xF2C48D, .floorAccent = 0xC99660, .fill = 0x3FA9F5, .logo = P::StarLogo, .scoreboard = 0x1E3F66},
    /* 08 LushGreen */ {.bkg = B::Park, .skyBottom = 0xDDF5C8, .skyTop = 0x74C6E8, .far = 0x4FA35A, .near = 0x2F7D3D, .accent = 0xFFF6C0, .floor = P::Grass, .floorColor = 0x5DB85F, .floorAccent = 0x3F9A45, .fill = 0xF5E663, .logo = P::LeafLogo, .side = 0x3E8A42, .scoreboard = 0x1E4A26},
    /* 09 Hell */ {.bkg = B::Hell, .skyBottom = 0x5A0E0E, .skyTop = 0x1A0505, .far = 0x3A0C0C, .near = 0x1E0606, .accent = 0xFF5A1F, .night = true, .floor = P::Bricks, .floorColor = 0x4A1A14, .floorAccent = 0x260C08, .under = P::CenterGlow, .lines = 0xFFB347, .fill = 0xC0301A, .logo = P::FlameLogo, .board = 0x3A2A2A, .rim = 0xFFB347, .net = 0xFF7A3A, .stand = 0x1A0A0A, .scoreboard = 0x2A0A0A},
    /* 10 Autumn */ {.bkg = B::Autumn, .skyBottom = 0xFFE0B0, .skyTop = 0xF4A261, .far = 0xC7753A, .near = 0xE76F2E, .accent = 0xFFD166, .floor = P::Parquet, .floorColor = 0xC98B4E, .floorAccent = 0x9C6531, .over = P::Leaves, .fill = 0xB5452B, .logo = P::LeafLogo, .scoreboard = 0x4A2414},
    /* 11 Alien */ {.bkg = B::Alien, .skyBottom = 0x3D1A6E, .skyTop = 0x0B0420, .far = 0x5B2A8C, .near = 0x2A1045, .accent = 0x7CF7D4, .night = true, .floor = P::Hexes, .floorColor = 0x3B2466, .floorAccent = 0x7CF7D4, .lines = 0x7CF7D4, .fill = 0xE05CF2, .logo = P::BoltLogo, .board = 0xC8F0FF, .rim = 0x7CF7D4, .net = 0xE05CF2, .stand = 0x2A1045, .scoreboard = 0x1A0A36, .scoreboardPicture = P::Led},
    /* 12 Blue-ish */ {.bkg = B::Indoor, .skyBottom = 0x3C6FB0, .skyTop = 0x1F3D6B, .far = 0x3C6FB0, .near = 0x5A8AC8, .accent = 0xDDEBFF, .floorColor = 0x9DB7D9, .floorAccent = 0x6E8DB8, .fill = 0x2C5FA8, .logo = P::ShieldLogo, .rim = 0x2C5FA8, .scoreboard = 0x1A3358},
    /* 13 BrightGreen */ {.bkg = B::Park, .skyBottom = 0xF0FFE0, .skyTop = 0x8FD8F0, .far = 0x6ACF5A, .near = 0x3FA83A, .accent = 0xFFFFFF, .floor = P::Tiles, .floorColor = 0x7ED957, .floorAccent = 0x5CB83A, .fill = 0xFFFFFF, .logo = P::StarLogo, .scoreboard = 0x1E5A1E},
    /* 14 Mountains */ {.bkg = B::Mountains, .skyBottom = 0xFFC9A3, .skyTop = 0x6C8EBF, .far = 0x5B6F96, .near = 0x2F3E5C, .accent = 0xFFE3B3, .floor = P::Concrete, .floorColor = 0x9AA4B5, .floorAccent = 0x737D8E, .fill = 0xD9644A, .logo = P::SunLogo, .scoreboard = 0x2A3552},
    /* 15 Hell2 */ {.bkg = B::Hell, .skyBottom = 0x2B0A3D, .skyTop = 0x0D0314, .far = 0x2A0A36, .near = 0x14031C, .accent = 0xFF2E88, .night = true, .floor = P::Metal, .floorColor = 0x2E2233, .floorAccent = 0xFF2E88, .lines = 0xFF8AC8, .fill = 0x7A1FA2, .logo = P::FlameLogo, .board = 0x2E2233, .rim = 0xFF2E88, .net = 0xFF8AC8, .stand = 0x14031C, .scoreboard = 0x1E0A2A},
    /* 16 PurplePlatforms */ {.bkg = B::Indoor, .skyBottom = 0x6B3FA0, .skyTop = 0x2E1656, .far = 0x6B3FA0, .near = 0x8A5AC8, .accent = 0xC77DFF, .night = true, .floor = P::NeonGrid, .floorColor = 0x2A1A4A, .floorAccent = 0xC77DFF, .over = P::Gloss, .lines = 0xE6CCFF, .fill = 0xC77DFF, .logo = P::CrownLogo, .rim = 0xC77DFF, .net = 0xE6CCFF, .scoreboard = 0x24123F, .scoreboardPicture = P::Led},
    /* 17 Alien2 */ {.bkg = B::Alien, .skyBottom = 0x8FF2C6, .skyTop = 0x2A8C7A, .far = 0x1E6F5C, .near = 0x0E3F33, .accent = 0xF2E86D, .floor = P::Hexes, .floorColor = 0x2C7A63, .floorAccent = 0xF2E86D, .fill = 0xF2E86D, .logo = P::StarLogo, .rim = 0xF2E86D, .scoreboard = 0x0E3F33},
    /* 18 GenericIndoor */ {.bkg = B::Indoor, .skyBottom = 0x8A6D4E, .skyTop = 0x4A3826, .far = 0x8A6D4E, .near = 0xA8896A, .accent = 0xFFE2A8, .floorColor = 0xE0B47C, .floorAccent = 0xB8864C, .over = P::Gloss, .fill = 0x2E5AAC, .logo = P::BallLogo, .scoreboard = 0x2E2418},
    /* 19 ConcreteBeems */ {.bkg = B::Indoor, .skyBottom = 0x7C8088, .skyTop = 0x3E4148, .far = 0x7C8088, .near = 0x9A9EA6, .accent = 0xFFB03A, .floor = P::Concrete, .floorColor = 0x8E9399, .floorAccent = 0x5E6369, .fill = 0xE85D21, .logo = P::BoltLogo, .stand = 0x2E3036, .scoreboard = 0x2A2C32},
    /* 20 GenericOutside */ {.bkg = B::Basic, .skyBottom = 0xBFE6FF, .skyTop = 0x6BB6EE, .far = 0x7DAF6B, .near = 0x5A8A4A, .accent = 0xFFFFFF, .floor = P::Asphalt, .floorColor = 0x5A5F66, .floorAccent = 0x3A3E44, .fill = 0xE04848, .logo = P::BallLogo, .scoreboard = 0x2A2E36},
    /* 21 GreyFloor */ {.bkg = B::Indoor, .skyBottom = 0x5A606B, .skyTop = 0x2C3038, .far = 0x5A606B, .near = 0x767C88, .accent = 0xFFD23F, .floor = P::Tiles, .floorColor = 0x9EA3AB, .floorAccent = 0x7C828B, .lines = 0xFFD23F, .fill = 0x3A4150, .logo = P::ShieldLogo, .rim = 0xFFD23F, .scoreboard = 0x24272E},
    /* 22 Alien2 */ {.bkg = B::Alien, .skyBottom = 0x4A0E4E, .skyTop = 0x12021A, .far = 0x6A1A6E, .near = 0x2A0630, .accent = 0xFF9F1C, .night = true, .floor = P::Dots, .floorColor = 0x3B1242, .floorAccent = 0xFF9F1C, .lines = 0xFFD08A, .fill = 0xFF9F1C, .logo = P::CrownLogo, .rim = 0xFF9F1C, .net = 0xFFD08A, .stand = 0x2A0630, .scoreboard = 0x2A0630},
    /* 23 UrbanCourt */ {.bkg = B::City, .skyBottom = 0x1B2A4A, .skyTop = 0x070B16, .far = 0x26324F, .near = 0x121A2E, .accent = 0xFFD36B, .night = true, .floor = P::Asphalt, .floorColor = 0x3B3F48, .floorAccent = 0x262930, .over = P::Puddles, .fill = 0xE24D4D, .logo = P::StarLogo, .stand = 0x1A1D24, .scoreboard = 0x161A24},
    /* 24 Autumn */ {.bkg = B::Autumn, .skyBottom = 0xF6B27A, .skyTop = 0x8C4A6B, .far = 0x8A4B3A, .near = 0xC4552C, .accent = 0xFFC46B, .floorColor = 0xB97A43, .floorAccent = 0x8A5630, .over = P::Leaves, .fill = 0x7A3B23, .logo = P::LeafLogo, .scoreboard = 0x3A1A14},
    /* 25 SpookyIce */ {.bkg = B::Snow, .skyBottom = 0xE8F4FF, .skyTop = 0x9CC9F0, .far = 0xB8D4EE, .near = 0x3F6E95, .accent = 0xFFFFFF, .floor = P::Ice, .floorColor = 0xD6EEFA, .floorAccent = 0xA7D3EE, .lines = 0x2E5C8A, .fill = 0x5AA0E0, .logo = P::SnowflakeLogo, .rim = 0x2E5C8A, .scoreboard = 0x1E3A5A},
    /* 26 IndoorNatural */ {.bkg = B::Indoor, .skyBottom = 0xA47B52, .skyTop = 0x6B4A2C, .far = 0xA47B52, .near = 0xC09A70, .accent = 0xCDEB9A, .floor = P::Parquet, .floorColor = 0xD9A86C, .floorAccent = 0xA9773F, .fill = 0x4E7F3A, .logo = P::LeafLogo, .scoreboard = 0x3A2A1A},
    /* 27 CartoonLights */ {.bkg = B::Indoor, .skyBottom = 0x2B2D6E, .skyTop = 0x141545, .far = 0x2B2D6E, .near = 0x4346A0, .accent = 0xFFDD4A, .floorColor = 0xF0B36B, .floorAccent = 0xC98843, .over = P::Lights, .fill = 0xFF5E5E, .logo = P::StarLogo, .scoreboard = 0x1A1B4A, .scoreboardPicture = P::Led},
    /* 28 fadedBakery */ {.bkg = B::Indoor, .skyBottom = 0xE8C9A8, .skyTop = 0xB98E6B, .far = 0xC8A07C, .near = 0xE8C9A8, .accent = 0xF5A0A0, .floor = P::Checker, .floorColor = 0xF2E3D0, .floorAccent = 0xD4B896, .lines = 0x8A5A4A, .fill = 0xE89A9A, .logo = P::HeartLogo, .rim = 0xD46A6A, .scoreboard = 0x5A3A2E},
    /* 29 CityPurple */ {.bkg = B::City, .skyBottom = 0xD68FD6, .skyTop = 0x4B2A73, .far = 0x6A3C8F, .near = 0x3A1F57, .accent = 0xFFC6F0, .night = true, .floor = P::Tiles, .floorColor = 0x5C3B7A, .floorAccent = 0x7A5A98, .fill = 0xFF7AC8, .logo = P::CrownLogo, .rim = 0xFF7AC8, .scoreboard = 0x2A1640},
    /* 30 CityModern */ {.bkg = B::City, .skyBottom = 0xE6F0FA, .skyTop = 0x8DB8E8, .far = 0xA3B4C8, .near = 0x5A6B80, .accent = 0xFFFFFF, .floor = P::Marble, .floorColor = 0xD9DEE5, .floorAccent = 0x9AA5B3, .lines = 0x1F2F4F, .fill = 0x1F6FEB, .logo = P::ShieldLogo, .rim = 0x1F6FEB, .scoreboard = 0x1F2F4F},
    /* 31 PanoramaCity */ {.bkg = B::City, .skyBottom = 0xFFCF8A, .skyTop = 0x5D7EC2, .far = 0x7A86A8, .near = 0x3F4868, .accent = 0xFFE6A8, .floorColor = 0xD9A466, .floorAccent = 0xAA7840, .fill = 0x2F5DA8, .logo = P::BallLogo, .scoreboard = 0x222A48},
    /* 32 PanoramaCityGreyScale */ {.bkg = B::City, .skyBottom = 0xE0E0E0, .skyTop = 0x9A9A9A, .far = 0x8A8A8A, .near = 0x4A4A4A, .accent = 0xFFFFFF, .floor = P::Concrete, .floorColor = 0xB5B5B5, .floorAccent = 0x8A8A8A, .lines = 0x222222, .fill = 0x555555, .logo = P::StarLogo, .board = 0xEEEEEE, .rim = 0x333333, .net = 0xDDDDDD, .stand = 0x333333, .scoreboard = 0x2A2A2A},
    /* 33 PlayGround */ {.bkg = B::Playground, .skyBottom = 0xCFF0FF, .skyTop = 0x7CC8F2, .far = 0xF2A65A, .near = 0x6E6E6E, .accent = 0xFFF6C8, .floor = P::Dots, .floorColor = 0x3E8E5E, .floorAccent = 0x2E6E48, .lines = 0xFFF066, .fill = 0xF25C54, .logo = P::SunLogo, .scoreboard = 0x1E4A32},
    /* 34 TropicalBeach */ {.bkg = B::Beach, .skyBottom = 0xFFF4C2, .skyTop = 0x2EC4E8, .far = 0x13A8C8, .near = 0x2E9A4A, .accent = 0xFFD23F, .floor = P::Waves, .floorColor = 0xF0D9A0, .floorAccent = 0xE0B870, .fill = 0x13A8C8, .logo = P::WaveLogo, .side = 0xE0C488, .scoreboard = 0x0E5A6E},
    /* 35 CityWalk */ {.bkg = B::Park, .skyBottom = 0xF7E8D0, .skyTop = 0x9CC8E8, .far = 0x6E9C6A, .near = 0x3F6E48, .accent = 0xFFF0C8, .floor = P::Bricks, .floorColor = 0xB5654A, .floorAccent = 0x8A4A35, .fill = 0x3F6E9C, .logo = P::LeafLogo, .scoreboard = 0x2A3A2A},
    /* 36 FlatMeso */ {.bkg = B::Desert, .skyBottom = 0xFFD1A6, .skyTop = 0xE8875B, .far = 0xC4673F, .near = 0x8A3F26, .accent = 0xFFF0C8, .floor = P::Stripes, .floorColor = 0xD98F5C, .floorAccent = 0xB06A3E, .fill = 0x5B2E1E, .logo = P::SunLogo, .scoreboard = 0x4A2414},
    /* 37 FlatMesoGrey */ {.bkg = B::Desert, .skyBottom = 0xE8E2DA, .skyTop = 0xA8A29A, .far = 0x8E867C, .near = 0x5E574F, .accent = 0xFFFFFF, .floor = P::Stripes, .floorColor = 0xB8B0A4, .floorAccent = 0x948B7E, .fill = 0x6E665C, .logo = P::SunLogo, .rim = 0x6E665C, .scoreboard = 0x3A3630},
    /* 38 FlatMesoGrey */ {.bkg = B::Desert, .skyBottom = 0x4A4E5E, .skyTop = 0x1A1C24, .far = 0x3A3D48, .near = 0x22242C, .accent = 0xE8E8F0, .night = true, .floor = P::Concrete, .floorColor = 0x6A6E78, .floorAccent = 0x4A4E58, .fill = 0x9A9EA8, .logo = P::StarLogo, .scoreboard = 0x1E2028},
    /* 39 DistantCity */ {.bkg = B::City, .skyBottom = 0xFCE9D8, .skyTop = 0xB9C9E0, .far = 0xC2C8D6, .near = 0x8D97AD, .accent = 0xFFF0D0, .floorColor = 0xE3B98A, .floorAccent = 0xB88C5C, .fill = 0x6B7FB3, .logo = P::BallLogo, .scoreboard = 0x2E3A5A},
    /* 40 DistantCity */ {.bkg = B::City, .skyBottom = 0xD8F0FF, .skyTop = 0x58A8E8, .far = 0x8FB0D0, .near = 0x5A7494, .accent = 0xFFFFFF, .floor = P::Tiles, .floorColor = 0xC8D8E8, .floorAccent = 0xA0B8D0, .lines = 0x2A4A7A, .fill = 0xE86A4A, .logo = P::ShieldLogo, .scoreboard = 0x2A4A7A},
    /* 41 DistantCity */ {.bkg = B::City, .skyBottom = 0x1E2440, .skyTop = 0x090B17, .far = 0x2B3152, .near = 0x171B30, .accent = 0xFFE48A, .night = true, .floorColor = 0x8A6A48, .floorAccent = 0x6A4E32, .over = P::Gloss, .fill = 0xE8B54A, .logo = P::StarLogo, .scoreboard = 0x141830},
    /* 42 VectorCity */ {.bkg = B::City, .skyBottom = 0xFFE066, .skyTop = 0xFF9F43, .far = 0xEE6A5A, .near = 0x5B4B8A, .accent = 0xFFFFFF, .floor = P::Checker, .floorColor = 0xF5D76E, .floorAccent = 0xE8B04A, .lines = 0x5B4B8A, .fill = 0x5B4B8A, .logo = P::BoltLogo, .rim = 0x5B4B8A, .scoreboard = 0x3A2E5C},
    /* 43 VectorCity */ {.bkg = B::City, .skyBottom = 0xA8F0E0, .skyTop = 0x2BB5A0, .far = 0x1E8C7E, .near = 0x114D46, .accent = 0xFFF5A0, .floor = P::Dots, .floorColor = 0x2BB5A0, .floorAccent = 0xFFF5A0, .fill = 0xFF6B6B, .logo = P::StarLogo, .rim = 0xFF6B6B, .scoreboard = 0x114D46},
    /* 44 VectorCity */ {.bkg = B::City, .skyBottom = 0xFFD6E8, .skyTop = 0xF28AB8, .far = 0xC45A94, .near = 0x6E2A5A, .accent = 0xFFF0F6, .floorColor = 0xF7C6D9, .floorAccent = 0xE39AB8, .lines = 0x6E2A5A, .fill = 0x6E2A5A, .logo = P::HeartLogo, .rim = 0x6E2A5A, .scoreboard = 0x4A1A3E},
    /* 45 VectorCity */ {.bkg = B::City, .skyBottom = 0x3A56A8, .skyTop = 0x121C45, .far = 0x2A3F80, .near = 0x142050, .accent = 0x6CE0FF, .night = true, .floor = P::NeonGrid, .floorColor = 0x18264F, .floorAccent = 0x6CE0FF, .lines = 0xBFF2FF, .fill = 0x6CE0FF, .logo = P::BoltLogo, .rim = 0x6CE0FF, .scoreboard = 0x0E1838, .scoreboardPicture = P::Led},
    /* 46 NewYork */ {.bkg = B::City, .skyBottom = 0xF4A36B, .skyTop = 0x3E4A7A, .far = 0x4A4E6E, .near = 0x262A40, .accent = 0xFFD27A, .night = true, .floorColor = 0xC48A52, .floorAccent = 0x966232, .fill = 0x1E3A8A, .logo = P::CrownLogo, .scoreboard = 0x1A2040},
    /* 47 FerrisWheel */ {.bkg = B::FerrisWheel, .skyBottom = 0xFFE8C8, .skyTop = 0x7CC0F0, .far = 0x8AA0BE, .near = 0xC84A4A, .accent = 0xFFD23F, .floorColor = 0xE8B27A, .floorAccent = 0xBE884C, .fill = 0xC84A4A, .logo = P::StarLogo, .scoreboard = 0x3A1E1E},
    /* 48 FerrisWheelWater */ {.bkg = B::FerrisWheel, .skyBottom = 0x2A2060, .skyTop = 0x0A0820, .far = 0x2E3870, .near = 0xE0E6F0, .accent = 0xFF5FA2, .night = true, .floor = P::Marble, .floorColor = 0x2C2F4A, .floorAccent = 0x6E73A8, .over = P::Lights, .fill = 0xFF5FA2, .logo = P::CrownLogo, .rim = 0xFF5FA2, .stand = 0x1A1C30, .scoreboard = 0x1A1438, .scoreboardPicture = P::Led},
    /* 49 nightBeforeChristmas */ {.bkg = B::Christmas, .skyBottom = 0x1C2A4A, .skyTop = 0x070D1F, .far = 0xDCE8F5, .near = 0x6B4A32, .accent = 0xFFD86B, .night = true, .floorColor = 0xA8744A, .floorAccent = 0x7A5230, .over = P::Snow, .fill = 0xC8302E, .logo = P::SnowflakeLogo, .rim = 0xC8302E, .scoreboard = 0x1A2440},
    /* 50 SummerCity */ {.bkg = B::City, .skyBottom = 0xFFF0B0, .skyTop = 0x5EC2F0, .far = 0xF2C57C, .near = 0xE08A5A, .accent = 0xFFEB8A, .floor = P::Concrete, .floorColor = 0xE8D2A8, .floorAccent = 0xC4AC80, .fill = 0x2BA8C8, .logo = P::SunLogo, .scoreboard = 0x1E4A5A},
    /* 51 SummerCity */ {.bkg = B::City, .skyBottom = 0xFFB38A, .skyTop = 0xB05A9C, .far = 0xC06A6A, .near = 0x6A3A5E, .accent = 0xFFE0A0, .floorColor = 0xD89A62, .floorAccent = 0xAA703C, .fill = 0x6A3A5E, .logo = P::SunLogo, .scoreboard = 0x3A1E34},
    /* 52 Renewables */ {.bkg = B::Park, .skyBottom = 0xE8FFF0, .skyTop = 0x7CD8F0, .far = 0x8CD87C, .near = 0x3FA85A, .accent = 0xFFFFFF, .floor = P::Grass, .floorColor = 0x7CCB6A, .floorAccent = 0x5AAE4E, .fill = 0x2E86DE, .logo = P::LeafLogo, .rim = 0x2E86DE, .scoreboard = 0x1E4A3A},
    /* 53 RoadToCity */ {.bkg = B::City, .skyBottom = 0xF9E2C8, .skyTop = 0x9AC3E8, .far = 0x9AA8C0, .near = 0x6A7890, .accent = 0xFFF0D8, .floor = P::Asphalt, .floorColor = 0x55595F, .floorAccent = 0x3A3D42, .lines = 0xFFD23F, .fill = 0xFFD23F, .logo = P::ShieldLogo, .scoreboard = 0x2A2E36},
    /* 54 SpringCity */ {.bkg = B::Park, .skyBottom = 0xFFF0F6, .skyTop = 0xA8DCF5, .far = 0xF5B8D0, .near = 0x6AAE6A, .accent = 0xFFFFFF, .floor = P::Parquet, .floorColor = 0xF0C9A0, .floorAccent = 0xC89E72, .over = P::Confetti, .fill = 0xF59AC0, .logo = P::HeartLogo, .rim = 0xE8609A, .scoreboard = 0x4A2A3A},
    /* 55 VectorCity */ {.bkg = B::City, .skyBottom = 0xFF9F68, .skyTop = 0x6A3EA1, .far = 0x8E4FB5, .near = 0x3A1F5C, .accent = 0xFFD166, .floor = P::Checker, .floorColor = 0xFFB070, .floorAccent = 0xE07A50, .fill = 0x6A3EA1, .logo = P::BoltLogo, .rim = 0x6A3EA1, .scoreboard = 0x2E1A4A},
    /* 56 Halloween */ {.bkg = B::Halloween, .skyBottom = 0x3A1F5C, .skyTop = 0x0D0618, .far = 0x1A0E2A, .near = 0x0A0610, .accent = 0xFFE9A8, .night = true, .floorColor = 0x4A3A2A, .floorAccent = 0x2A1F14, .over = P::Leaves, .lines = 0xFF8C1A, .fill = 0xFF6A00, .logo = P::PumpkinLogo, .board = 0x2A2030, .rim = 0xFF8C1A, .net = 0xC8B8D8, .stand = 0x140C1C, .scoreboard = 0x1A0E28},
    /* 57 Christmas */ {.bkg = B::Christmas, .skyBottom = 0x2A3F6E, .skyTop = 0x0B1530, .far = 0xE8F0FA, .near = 0x8A3A2E, .accent = 0xFFE07A, .night = true, .floor = P::Parquet, .floorColor = 0xC08A58, .floorAccent = 0x8E6036, .over = P::Snow, .fill = 0x1E8C4E, .logo = P::SnowflakeLogo, .rim = 0xC8302E, .scoreboard = 0x14284A},
    /* 58 ChristmasHouse */ {.bkg = B::Christmas, .skyBottom = 0x3C2F5C, .skyTop = 0x120C24, .far = 0xF0F4FA, .near = 0xA84A3A, .accent = 0xFFD36B, .night = true, .floorColor = 0xB8804E, .floorAccent = 0x8A5A30, .over = P::Snow, .fill = 0xC8302E, .logo = P::StarLogo, .rim = 0x1E8C4E, .scoreboard = 0x2A1E40},
    /* 59 ChristmasLogHouse */ {.bkg = B::Christmas, .skyBottom = 0x1E3550, .skyTop = 0x081222, .far = 0xE0ECF8, .near = 0x7A5234, .accent = 0xFFC96B, .night = true, .floorColor = 0x9A6A40, .floorAccent = 0x6E4A28, .over = P::Snow, .fill = 0x1E7A46, .logo = P::SnowflakeLogo, .rim = 0xC8302E, .scoreboard = 0x10203A},
    /* 60 ChristmasLogHouse */ {.bkg = B::Christmas, .skyBottom = 0xDDEBFA, .skyTop = 0x8CB4E0, .far = 0xFFFFFF, .near = 0x6E4A2E, .accent = 0xFFE9A0, .floor = P::Ice, .floorColor = 0xE4F2FC, .floorAccent = 0xBCDDF3, .lines = 0xC8302E, .fill = 0xC8302E, .logo = P::SnowflakeLogo, .rim = 0xC8302E, .scoreboard = 0x2A3A5A},
    /* 61 ThanksGiving */ {.bkg = B::Farm, .skyBottom = 0xFFD9A0, .skyTop = 0xE08A4A, .far = 0xC8923A, .near = 0x8A5A2A, .accent = 0xFFF0C0, .floorColor = 0xC88A4A, .floorAccent = 0x9A6230, .over = P::Leaves, .fill = 0xA8441E, .logo = P::LeafLogo, .scoreboard = 0x4A2A14},
    /* 62 NightCitySky */ {.bkg = B::City, .skyBottom = 0x24407A, .skyTop = 0x080F26, .far = 0x1E2E5A, .near = 0x0E1836, .accent = 0x9CD8FF, .night = true, .floor = P::Marble, .floorColor = 0x1E2A48, .floorAccent = 0x4A5C8A, .over = P::Gloss, .fill = 0x4AA8FF, .logo = P::StarLogo, .rim = 0x4AA8FF, .stand = 0x0E1836, .scoreboard = 0x0E1836},
    /* 63 CityPurpleSky */ {.bkg = B::City, .skyBottom = 0xE88AD8, .skyTop = 0x5A2A9C, .far = 0x7A3CA8, .near = 0x3A1A5C, .accent = 0xFFD0F5, .night = true, .floor = P::Tiles, .floorColor = 0x4A2A6E, .floorAccent = 0x8A5AB8, .fill = 0xFF8AD8, .logo = P::CrownLogo, .rim = 0xFF8AD8, .scoreboard = 0x2A1448},
    /* 64 Philly */ {.bkg = B::City, .skyBottom = 0xFCE4C4, .skyTop = 0x8FB4DE, .far = 0x9A8A7A, .near = 0x7A3A2A, .accent = 0xFFD27A, .floor = P::Bricks, .floorColor = 0xA85A40, .floorAccent = 0x7A3A28, .fill = 0x2A4A8A, .logo = P::BoltLogo, .scoreboard = 0x2A2A48},
    /* 65 Boston */ {.bkg = B::City, .skyBottom = 0xE0ECF5, .skyTop = 0x7FA8CC, .far = 0x6A8A9A, .near = 0x2E4A3A, .accent = 0xFFE6A0, .floor = P::Parquet, .floorColor = 0xD4A66C, .floorAccent = 0xA6783E, .fill = 0x1E7A46, .logo = P::ShieldLogo, .rim = 0x1E7A46, .scoreboard = 0x16362A},
    /* 66 Pittsburgh */ {.bkg = B::City, .skyBottom = 0xFFE6A0, .skyTop = 0x6A8AB8, .far = 0x6A6A72, .near = 0x1E1E22, .accent = 0xFFC72C, .floorColor = 0xE0B070, .floorAccent = 0xB08040, .lines = 0x1E1E22, .fill = 0xFFC72C, .logo = P::CrownLogo, .rim = 0xFFC72C, .stand = 0x1E1E22, .scoreboard = 0x1E1E22},
    /* 67 BeachFullColor */ {.bkg = B::Beach, .skyBottom = 0xFFE0F0, .skyTop = 0x40C8F0, .far = 0x00A8D0, .near = 0xFF6B9A, .accent = 0xFFF0A0, .floor = P::Waves, .floorColor = 0xFFE08A, .floorAccent = 0xF2C05A, .fill = 0xFF6B9A, .logo = P::WaveLogo, .side = 0xF0CC70, .rim = 0xFF6B9A, .scoreboard = 0x0E5070},
    /* 68 FarmLand */ {.bkg = B::Farm, .skyBottom = 0xE8F5FF, .skyTop = 0x8CC8F0, .far = 0x8CC84A, .near = 0x5A9A2E, .accent = 0xFFF4B0, .floor = P::Grass, .floorColor = 0x8ABF5A, .floorAccent = 0x6AA43E, .fill = 0xC84A2E, .logo = P::SunLogo, .scoreboard = 0x2E4A1E},
    /* 69 GenericIndoor */ {.bkg = B::Indoor, .skyBottom = 0x4A5E8A, .skyTop = 0x1E2A48, .far = 0x4A5E8A, .near = 0x6A7EAA, .accent = 0xFF8A1F, .floorColor = 0xD8A86A, .floorAccent = 0xAA7A40, .over = P::Gloss, .fill = 0x3C7BE0, .logo = P::BallLogo, .scoreboard = 0x1E2F52},
    /* 70 Patriotic */ {.bkg = B::Indoor, .skyBottom = 0x1E3A8A, .skyTop = 0x0E1E4A, .far = 0x1E3A8A, .near = 0x2E4EA8, .accent = 0xE83A3A, .floorColor = 0xE0B074, .floorAccent = 0xB28244, .under = P::SideBands, .over = P::Confetti, .fill = 0x1E3A8A, .logo = P::StarLogo, .rim = 0xE83A3A, .scoreboard = 0x14285E},
    /* 71 SummerCityWithSign */ {.bkg = B::City, .skyBottom = 0xFFF4C8, .skyTop = 0x5ECAF5, .far = 0xF5C07A, .near = 0x3A9AB8, .accent = 0xFFE066, .floorColor = 0xEDBB80, .floorAccent = 0xC08C50, .fill = 0xF25C54, .logo = P::SunLogo, .scoreboard = 0x1E4A5A},
    /* 72 SummerCityWithSign */ {.bkg = B::City, .skyBottom = 0xFFD8A0, .skyTop = 0x4AA8E0, .far = 0xE8A45A, .near = 0x2E7A9A, .accent = 0xFFF0A0, .floor = P::Concrete, .floorColor = 0xD8C8A8, .floorAccent = 0xB0A080, .fill = 0x2E7A9A, .logo = P::SunLogo, .scoreboard = 0x1A3E50},
    /* 73 SummerCityWithSign */ {.bkg = B::City, .skyBottom = 0xFFEFD0, .skyTop = 0x6AB8F0, .far = 0x8AB0D8, .near = 0x4A6A9A, .accent = 0xFFDD55, .floorColor = 0xE6B478, .floorAccent = 0xC08A4E, .fill = 0x3C7BE0, .logo = P::BallLogo, .scoreboard = 0x1E2F52},
    /* 74 ParkWalkway */ {.bkg = B::Park, .skyBottom = 0xF0F8E8, .skyTop = 0x9CD0F0, .far = 0x5AA05A, .near = 0x2E6E3A, .accent = 0xFFF8D0, .floor = P::Bricks, .floorColor = 0xC89A6A, .floorAccent = 0xA07A4E, .fill = 0x5AA05A, .logo = P::LeafLogo, .scoreboard = 0x24422A},
    /* 75 AfricanCity */ {.bkg = B::City, .skyBottom = 0xFFD08A, .skyTop = 0xE8844A, .far = 0xB86A3A, .near = 0x6A3A1E, .accent = 0xFFF0B0, .floor = P::Sand, .floorColor = 0xE0B070, .floorAccent = 0xB88848, .fill = 0x2E8A4A, .logo = P::SunLogo, .rim = 0x2E8A4A, .scoreboard = 0x3A2010},
    /* 76 CactusMountains */ {.bkg = B::Desert, .skyBottom = 0xFFC08A, .skyTop = 0x8A6AC8, .far = 0xA85A6A, .near = 0x5A3A4A, .accent = 0xFFE0A0, .floor = P::Stripes, .floorColor = 0xD8945A, .floorAccent = 0xB06E3A, .fill = 0x3A7A5A, .logo = P::SunLogo, .scoreboard = 0x3A2438},
    /* 77 MountainSunset */ {.bkg = B::Mountains, .skyBottom = 0xFF9A6A, .skyTop = 0x5A3A8A, .far = 0x6A4A8A, .near = 0x2E1E4A, .accent = 0xFFD08A, .floorColor = 0xC8885A, .floorAccent = 0x9A6236, .fill = 0x5A3A8A, .logo = P::SunLogo, .scoreboard = 0x2A1A40},
    /* 78 Blank */ {.bkg = B::Blank, .skyBottom = 0x3A4A6A, .skyTop = 0x3A4A6A, .far = 0x3A4A6A, .near = 0x3A4A6A, .accent = 0xFFFFFF, .floor = P::Plain, .floorColor = 0xC8A070, .fill = 0xB05A3A, .logo = P::None, .side = 0x8A6A48},
    /* 79 VeryBasic */ {.bkg = B::Basic, .skyBottom = 0xC8D8E8, .skyTop = 0x8AA8C8, .far = 0x8A9AAA, .near = 0x6A7A8A, .accent = 0xFFFFFF, .floor = P::Plain, .floorColor = 0xD0A870, .fill = 0xC85A3A, .logo = P::BallLogo, .side = 0x9A7A50},
}};

// Splits 0xRRGGBB into its three bytes: 0xD8A060 gives 216, 160 and 96. Opacity comes from the
// separate argument, and anything above the low 24 bits is masked away, so an alpha byte written
// into the number would have no effect.
Color Hex(uint32_t rgb, float alpha = 1) {
    return Color::RGB(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)).WithAlpha(alpha);
}
// Scales the three colour channels and keeps alpha, so a translucent colour stays as translucent
// as it was. With k = 0.8 the colour 216, 160, 96 becomes about 173, 128, 77. Nothing is clamped:
// the callers here all pass a k below 1, and a larger one could push a channel past its range.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The pattern, its second colour and its scale form the picture, while the main colour is kept
// beside it. That split lets ArenaSkinController combine the picture of one part with the colour
// of another, as it does for the sidelines. With the default accent the second colour is fully
// clear, which suits the plain parts.
SkinSprite Part(SkinPattern pattern, Color color, Color accent = Colors::Clear, float scale = 1) {
    return {SkinPicture{pattern, accent, scale}, color};
}

}  // namespace

// Builds skin n from row n of the table and name n of the name list. The caller must pass a number
// valid for both, from 0 to 79 for the table, because neither lookup is checked and a negative
// number would turn into a huge index. Register meets this by taking n from the name list, as long
// as that list has no more names than the table has rows.
std::shared_ptr<ArenaSkin> ArenaSkinThemes::Build(int n) {
    const Theme& t = kThemes[static_cast<size_t>(n)];
    auto skin = std::make_shared<ArenaSkin>();
    const std::string name = ArenaSkinUtilities::SkinNames()[static_cast<size_t>(n)];
    skin->ID = n;
    skin->Filename = name;
    // Keeps what follows the second underscore, so "AA_BB_City_Walk" becomes "City_Walk": the
    // underscores are found at 2 and 5, and the text is cut from 6. A name with fewer than two
    // underscores is kept whole, since the failed search returns npos and adding 1 wraps it round
    // to 0.
    skin->Description = name.substr(name.find('_', name.find('_') + 1) + 1);

    // Converted once here because several parts below share them. All three are opaque, and each
    // part that should let the floor show through sets its own alpha.
    const Color floor = Hex(t.floorColor), fill = Hex(t.fill), lines = Hex(t.lines);
    skin->Floor = Part(t.floor, floor, Hex(t.floorAccent));
    // Side bands are meant to be seen as a colour of their own and take the accent at 0.8, as in
    // row 70. Other patterns are a darker, half-transparent tone of the floor: row 09 has the
    // floor 74, 26, 20, so its glow is about 44, 16, 12 at alpha 0.5. Shade keeps alpha, so
    // WithAlpha has to set it.
    skin->FloorDetailUnder = Part(t.under, t.under == P::SideBands ? Hex(t.accent, 0.8f) : Shade(floor, 0.6f).WithAlpha(0.5f));
    // Snow is nearly solid white, leaves take the accent at full strength, and the remaining
    // patterns, such as gloss or puddles, are white at half strength so that the floor stays
    // visible. Row 10 therefore gets leaves in 0xFFD166, and row 41 gets a white gloss at 0.5. A
    // new pattern falls into the last case unless it is given its own test.
    skin->FloorDetailOver = Part(t.over, t.over == P::Snow ? Hex(0xFFFFFF, 0.8f) : t.over == P::Leaves ? Hex(t.accent) : Hex(0xFFFFFF, 0.5f),
                                 Hex(t.fill));
    // The floor round the court: the court's own surface a shade darker, unless the skin names a colour.
    skin->SideCourt = Part(t.floor, t.side ? Hex(t.side) : Shade(floor, 0.8f), Shade(Hex(t.floorAccent), 0.8f));
    // Below full alpha, so the floor's pattern shows through the painted area. Player and enemy
    // get the same value here; they are separate parts of the skin, so a skin could still tell the
    // two ends apart.
    skin->ThreePointArcFill_Player = Part(P::Plain, fill.WithAlpha(0.62f));
    skin->ThreePointArcFill_Enemy = Part(P::Plain, fill.WithAlpha(0.62f));
    // Fainter than the three-point areas, 0.45 against 0.62, although both start from the same
    // fill colour.
    skin->CenterCircleFill_Left = Part(P::Plain, fill.WithAlpha(0.45f));
    skin->CenterCircleFill_Right = Part(P::Plain, fill.WithAlpha(0.45f));
    // With the logo None, as in row 78, the part is still set, so the previous skin's logo does
    // not stay on the floor.
    skin->FloorLogo = Part(t.logo, fill, lines);
    // This colour reaches further than the baselines: ArenaSkinController also puts it on the
    // sidelines and the half-court line. Changing its alpha of 0.9 changes all of them together.
    skin->FloorBaseline = Part(P::Plain, lines.WithAlpha(0.9f));
    // The sideline's own colour is dropped: every court line takes the baseline's.
    skin->FloorSideline = Part(P::Plain, Hex(t.accent));
    // Only the picture of this part survives in ArenaSkinController, which swaps the colour for
    // the baseline's. A different colour set here would not be seen on the court.
    skin->FloorHalfCourtLine = Part(P::Plain, lines);
    // Unlike the straight lines, the arcs are applied with their own colour, so they are fully
    // opaque while the baseline is at 0.9. To recolour every marking, change the row's lines
    // value, which feeds both.
    skin->ThreePointArc_Player = Part(P::Plain, lines);
    skin->ThreePointArc_Enemy = Part(P::Plain, lines);

    // The rest of the hoop is shaded from these two, which keeps its parts in tune when a row
    // changes only one number.
    const Color rim = Hex(t.rim), stand = Hex(t.stand);
    skin->BackboardStand = Part(P::Plain, stand);
    // Slightly see-through at 0.92, with a glass picture in place of the flat one used for the
    // parts around it.
    skin->Backboard = Part(P::Glass, Hex(t.board, 0.92f));
    skin->BackboardOutline = Part(P::Plain, Shade(stand, 0.9f));
    // The rectangle has the rim's exact colour, so a row that changes rim recolours both.
    skin->Rectangle = Part(P::Plain, rim);
    // A plain picture stands in when there is no logo, so the graphic's area on the board is still
    // filled. Row 78 takes this path and gets a flat 0xB05A3A, while its floor logo stays None.
    // The test is repeated for the enemy side below, and the two must be changed together if both
    // boards are to match.
    skin->BackboardGraphic_Player = Part(t.logo == P::None ? P::Plain : t.logo, fill, Hex(0xFFFFFF));
    // Darker than the outline of the whole board, 0.7 of the stand's colour against 0.9, so the
    // two frames can be told apart.
    skin->BackboardGraphicOutline_Player = Part(P::Plain, Shade(stand, 0.7f));
    skin->BackboardGraphic_Enemy = Part(t.logo == P::None ? P::Plain : t.logo, fill, Hex(0xFFFFFF));
    skin->BackboardGraphicOutline_Enemy = Part(P::Plain, Shade(stand, 0.7f));
    skin->RimFront = Part(P::Plain, rim);
    // Three depths of one colour give the ring its form: the back at 0.75, the connector at 0.7
    // and the outline darkest at 0.55. For the default rim 232, 93, 33 that is about 174, 70, 25
    // for the back and 128, 51, 18 for the outline.
    skin->RimBehind = Part(P::Plain, Shade(rim, 0.75f));
    skin->RimOutline = Part(P::Plain, Shade(rim, 0.55f));
    skin->RimConnector = Part(P::Plain, Shade(rim, 0.7f));
    skin->NetBase = Part(P::Plain, Hex(t.net, 0.92f));
    // The fill colour is the picture's second colour, which ties the scoreboard to the court. The
    // panel's main colour is the row's scoreboard value at 0.92, so a little of what lies behind
    // it comes through.
    skin->Scoreboard = Part(t.scoreboardPicture, Hex(t.scoreboard, 0.92f), Hex(t.fill));

    // Only a description is made here. The scene objects appear later, when ArenaSkinController
    // calls Instantiate on it under its background root. Each skin gets its own description, so
    // changing one cannot alter another.
    auto bkg = std::make_shared<ArenaBackground>();
    bkg->kind = t.bkg;
    // The five background colours are opaque and unshaded, exactly as the row gives them.
    bkg->skyBottom = Hex(t.skyBottom);
    bkg->skyTop = Hex(t.skyTop);
    bkg->far = Hex(t.far);
    bkg->near = Hex(t.near);
    bkg->accent = Hex(t.accent);
    bkg->night = t.night;
    // Depends on the skin number alone, so a skin has the same seed each time it is built, while
    // two skins with the same kind of backdrop have different ones. Skin 0 gets 11, skin 1 gets
    // 988 and skin 79 gets 77194. The unsigned arithmetic is nowhere near overflow at these sizes.
    bkg->seed = static_cast<uint32_t>(n) * 977u + 11u;
    // The pointer is moved and bkg is empty afterwards, so any further background setting has to
    // go above this line.
    skin->BkgPrefab = std::move(bkg);
    return skin;
}

// Registers a factory under the skin directory followed by the name, for each name in the list.
// The work sits in the initialiser of a static local, which the language runs once even if several
// threads arrive together, so further calls do nothing. Names added to the list after the first
// call would therefore not be registered.
void ArenaSkinThemes::Register() {
    static const bool registered = [] {
        const auto& names = ArenaSkinUtilities::SkinNames();
        // The bound is the number of names, not of rows, so each name needs a row in the table
        // before its factory can build anything. The factory captures n by value because it can
        // outlive the loop; a reference would refer to a variable that is gone.
        for (int n = 0; n < static_cast<int>(names.size()); ++n)
            Resources::Register<ArenaSkin>(std::string(ArenaSkinUtilities::ArenaSkinDirectory) + names[static_cast<size_t>(n)],
                                           [n] { return Build(n); });
        // The value itself means nothing. It gives the static something to hold, so that the loop
        // can run as its initialiser.
        return true;
    }();
    (void)registered;
}

}  // namespace corvana
