/*
 * Builds the item catalogue once, as rows of type, rarity, colour, picture number and second
 * colour. Balls, arm bands and pants are copied from literal tables, while jerseys and shoes have
 * literal first and last rows with computed rows between. Build makes the jerseys before the
 * shoes, which borrow their looks but take rarity from their own lists. CustomItems numbers an
 * item by its position within its type and stores that number, so moving or inserting a row
 * changes which item a saved number means.
 */
#include "team/CustomItemTable.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "team/CustomItems.h"

namespace corvana {

namespace {

// Balls: rarity/colour/fill colour; every ball uses fill picture 0.
constexpr int kBalls[][3] = {
    {0, 13, 13},  {0, 16, 15},  {0, 13, 14},  {5, 9, 9},      {10, 16, 4},   {10, 4, 1},    {15, 0, 0},
    {15, 12, 12}, {10, 28, 26}, {10, 29, 26}, {10, 30, 31},   {5, 31, 31},   {10, 32, 30},  {5, 35, 35},
    {15, 35, 36}, {10, 36, 38}, {5, 36, 36},  {10, 37, 35},   {10, 37, 36},  {5, 42, 42},   {10, 42, 43},
    {10, 45, 46}, {10, 45, 47}, {10, 49, 45}, {10, 49, 47},   {15, 50, 51},  {10, 53, 52},  {5, 58, 58},
    {10, 60, 61}, {15, 60, 63}, {15, 63, 62}, {5, 65, 65},    {15, 70, 71},  {10, 72, 73},  {10, 86, 85},
    {10, 88, 86}, {10, 90, 91}, {10, 93, 91}, {15, 95, 97},   {15, 100, 101}, {10, 103, 100}, {15, 103, 101},
    {5, 106, 106}, {5, 110, 110}, {10, 113, 110}, {10, 115, 116}, {10, 117, 116}, {10, 120, 123}, {15, 122, 124},
    {10, 125, 127}, {15, 126, 125}, {15, 128, 127}, {10, 128, 125}, {5, 133, 133}, {15, 136, 137}, {10, 144, 141},
    {10, 145, 146}, {10, 148, 146}, {10, 150, 4}, {10, 152, 150}, {10, 153, 150}, {15, 155, 157}, {10, 160, 164},
    {10, 161, 164}, {15, 165, 166}, {10, 166, 167}, {10, 166, 168}, {15, 169, 165}, {10, 35, 51}, {10, 35, 18},
    {10, 18, 51},  {10, 0, 12},   {10, 11, 13}, {10, 10, 13},   {10, 35, 13},  {10, 9, 13},   {10, 4, 13},
};

// Arm bands and pants: rarity/colour.
constexpr int kArmBands[][2] = {
    {0, 0},   {0, 12},  {5, 18},  {10, 4},  {5, 7},   {10, 5},  {10, 10}, {5, 22},  {5, 25},  {5, 26},
    {5, 28},  {5, 32},  {5, 33},  {15, 36}, {15, 37}, {5, 46},  {5, 60},  {10, 63}, {10, 77}, {15, 50},
    {15, 51}, {5, 80},  {5, 81},  {5, 86},  {5, 90},  {5, 101}, {5, 106}, {5, 112}, {5, 120}, {15, 126},
    {5, 130}, {5, 131}, {10, 151}, {10, 158}, {10, 167}, {5, 148}, {10, 152}, {5, 169},
};
// As in the other tables, a free row comes first, so position 0, which GetActiveItem falls back
// to, is owned without a claim.
constexpr int kPants[][2] = {
    {0, 1},   {0, 4},   {15, 0},  {15, 12}, {5, 18},  {5, 7},   {10, 5},  {10, 10}, {5, 22},  {5, 25},
    {5, 26},  {5, 28},  {10, 32}, {5, 33},  {10, 36}, {5, 37},  {5, 46},  {10, 50}, {15, 51}, {5, 60},
    {10, 63}, {5, 73},  {5, 77},  {5, 78},  {5, 80},  {5, 81},  {5, 86},  {5, 90},  {5, 101}, {5, 106},
    {5, 112}, {5, 120}, {15, 126}, {5, 130}, {5, 131}, {10, 151}, {15, 158}, {5, 167}, {5, 148}, {5, 152},
    {5, 169},
};

// Jerseys and shoes: rarity/colour/picture number/second colour.
constexpr int kJerseyHead[][4] = {
    {0, 0, 0, 11}, {0, 12, 0, 11}, {0, 18, 0, 16}, {5, 20, 0, 22}, {5, 20, 1, 4},
    {5, 126, 0, 1}, {5, 5, 0, 4},  {5, 21, 2, 22}, {5, 21, 2, 23},
};
constexpr int kJerseyLast[4] = {10, 169, 16, 168};
constexpr int kShoesHead[][4] = {
    {0, 16, 0, 4}, {0, 25, 17, 26}, {5, 4, 0, 1},   {15, 0, 0, 12}, {10, 4, 0, 0},
    {5, 18, 0, 4}, {5, 25, 20, 29}, {5, 26, 21, 25}, {5, 26, 1, 4},
};
constexpr int kShoesLast[4] = {5, 169, 14, 166};

// The totals include the literal rows: 9 head rows, 434 computed and 1 last make 444 jerseys; 9,
// 254 and 1 make 264 shoes. Changing a total or a head table's length also shifts the colours of
// the computed rows.
constexpr int kNumJerseys = 444;
constexpr int kNumShoes = 264;
constexpr int kLastGraphic = 23;
// The palette black: trim colour of the plain striped jerseys.
constexpr int kTrimColor = 4;

struct Span { int from, to; };

// Both ends of a span count: {3, 8} adds six numbers and {13, 13} adds one.
std::set<int> Expand(std::initializer_list<Span> spans) {
    std::set<int> out;
    for (Span s : spans)
        for (int i = s.from; i <= s.to; ++i) out.insert(i);
    return out;
}

// The set is built at the first call and kept, because Jerseys looks up rarities row by row.
const std::set<int>& JerseyRarity5() {
    static const std::set<int> s = Expand({{3, 8}, {22, 23}, {44, 46}, {69, 70}, {91, 93}, {114, 116}, {137, 139},
                                           {161, 163}, {192, 193}, {219, 221}, {249, 251}, {276, 278}, {290, 291},
                                           {311, 311}, {319, 319}, {346, 349}, {370, 371}, {399, 401}, {406, 407},
                                           {429, 431}});
    return s;
}
const std::set<int>& JerseyRarity15() {
    static const std::set<int> s = Expand(
        {{13, 13}, {21, 21}, {29, 29}, {36, 36}, {42, 43}, {57, 58}, {60, 60}, {65, 68}, {82, 82}, {88, 88},
         {90, 90}, {104, 104}, {106, 106}, {129, 129}, {134, 134}, {152, 153}, {160, 160}, {187, 187}, {199, 199},
         {207, 207}, {232, 232}, {236, 236}, {241, 241}, {243, 243}, {247, 247}, {258, 258}, {268, 268}, {289, 289},
         {293, 293}, {303, 303}, {307, 307}, {332, 332}, {336, 336}, {344, 344}, {367, 367}, {375, 375}, {380, 380},
         {388, 388}, {390, 391}, {397, 397}, {410, 410}, {418, 418}, {421, 422}, {424, 424}, {426, 426}, {428, 428}});
    return s;
}
const std::set<int>& ShoesRarity10() {
    static const std::set<int> s = Expand(
        {{4, 4}, {11, 11}, {16, 16}, {29, 29}, {75, 75}, {79, 79}, {84, 84}, {91, 91}, {95, 96}, {98, 98},
         {100, 101}, {107, 107}, {112, 113}, {130, 131}, {138, 138}, {148, 149}, {155, 155}, {158, 158},
         {163, 163}, {168, 168}, {170, 171}, {176, 177}, {184, 186}, {188, 188}, {200, 200}, {206, 206},
         {208, 208}, {210, 210}, {228, 228}, {232, 233}, {235, 235}, {244, 245}, {247, 247}, {254, 254},
         {256, 260}});
    return s;
}
const std::set<int>& ShoesRarity15() {
    static const std::set<int> s = Expand({{3, 3}, {26, 26}, {31, 31}, {93, 93}, {104, 104}, {110, 110}, {136, 136},
                                           {153, 153}, {165, 165}, {187, 187}, {192, 192}, {202, 202}, {214, 214},
                                           {227, 227}, {241, 241}, {253, 253}, {255, 255}, {262, 262}});
    return s;
}

// A jersey in neither list gets 10: row 9 is 10, row 13 is 15 and row 22 is 5.
int JerseyRarity(int num) {
    if (num <= 2) return 0;
    if (JerseyRarity5().count(num)) return 5;
    if (JerseyRarity15().count(num)) return 15;
    return 10;
}

// Here the unlisted value is 5, not 10 as for jerseys, so a shoe row needs listing only to be
// rarer.
int ShoesRarity(int num) {
    if (num <= 1) return 0;
    if (ShoesRarity10().count(num)) return 10;
    if (ShoesRarity15().count(num)) return 15;
    return 5;
}

// The generated jersey recipes, rows 9 to 442:
// - colour climbs evenly through the palette from 20 to 169 (150 entries over
//   434 rows: two or three rows per colour);
// - a run of rarity-5 rows opens with the plain jerseys: graphics 0, 1, 2
//   (then 2 again); every other row takes the next graphic of 3..23, starting
//   again at 3 after 23;
// - the graphic colour is the far shade of the jersey colour's group of five
//   (a light jersey gets a dark graphic and the other way round), except the
//   plain striped graphic 1 at rarity 5, which is trimmed in black.
std::vector<CustomItemRow> Jerseys() {
    std::vector<CustomItemRow> rows;
    for (const auto& r : kJerseyHead) rows.push_back({CustomItems::JERSEY, r[0], r[1], r[2], r[3]});
    const int first = static_cast<int>(rows.size());
    const int generated = kNumJerseys - 1 - first;
    // Starts at 2, the graphic of the last head row, so row 9 carries on with 3.
    int graphic = rows.back().overlaySprite;
    for (int num = first; num < kNumJerseys - 1; ++num) {
        const int rarity = JerseyRarity(num);
        // Multiplying before the integer division spreads the steps evenly. Row 11 adds 2 * 150 /
        // 434 = 0 and stays at 20, row 12 adds 1, and row 442 adds 149 to reach 169, the last
        // palette entry.
        const int color = 20 + (num - first) * 150 / generated;
        if (rarity == 5) {
            // The row before tells whether a run is just opening: rows 22 and 23 get graphics 0
            // and 1, and the run 346 to 349 gets 0, 1, 2, 2.
            graphic = JerseyRarity(num - 1) == 5 ? std::min(graphic + 1, 2) : 0;
        } else {
            // Steps over the plain graphics after a rarity-5 run: row 24 follows graphic 1 with 3.
            // The counter is shared, so each such run restarts the cycle instead of pausing it.
            graphic = graphic + 1 < 3 ? 3 : graphic + 1;
            if (graphic > kLastGraphic) graphic = 3;
        }
        const int shade = color % 5;
        const int group = color - shade;
        // Odd and even rows take neighbouring shades. Row 9 has colour 20, shade 0, and gets 20 +
        // 4 - 1 = 23; row 18 has colour 23, shade 3, and gets 20 + 0 = 20. The result stays inside
        // the group of five, so it cannot leave the palette.
        int second = group + (shade <= 2 ? 4 - num % 2 : num % 2);
        if (rarity == 5 && graphic == 1) second = kTrimColor;
        rows.push_back({CustomItems::JERSEY, rarity, color, graphic, second});
    }
    rows.push_back({CustomItems::JERSEY, kJerseyLast[0], kJerseyLast[1], kJerseyLast[2], kJerseyLast[3]});
    return rows;
}

// The generated shoe recipes, rows 9 to 262, borrow the colour, number and
// second colour of the jersey rows 9 to 441, sampled evenly, so the shoes climb
// through the palette with the jerseys.
std::vector<CustomItemRow> Shoes(const std::vector<CustomItemRow>& jerseys) {
    std::vector<CustomItemRow> rows;
    for (const auto& r : kShoesHead) rows.push_back({CustomItems::SHOES, r[0], r[1], r[2], r[3]});
    // Serves below as the offset into the jerseys too, which fits because both head tables have
    // nine rows.
    const int first = static_cast<int>(rows.size());
    const int jerseySpan = kNumJerseys - 1 - first;
    const int shoeSpan = kNumShoes - 1 - first;
    for (int num = first; num < kNumShoes - 1; ++num) {
        // Row 10 reads jersey 9 + 434 / 254 = 10 and row 11 reads 9 + 868 / 254 = 12, so some
        // jerseys are passed over.
        const CustomItemRow& j = jerseys[static_cast<size_t>(first + (num - first) * jerseySpan / shoeSpan)];
        rows.push_back({CustomItems::SHOES, ShoesRarity(num), j.color, j.overlaySprite, j.overlayColor});
    }
    rows.push_back({CustomItems::SHOES, kShoesLast[0], kShoesLast[1], kShoesLast[2], kShoesLast[3]});
    return rows;
}

std::vector<CustomItemRow> Build() {
    std::vector<CustomItemRow> rows;
    for (const auto& b : kBalls) rows.push_back({CustomItems::BALL, b[0], b[1], 0, b[2]});
    // Held as a separate list because Shoes indexes it by jersey position; in rows the balls come
    // first and would shift every index.
    const std::vector<CustomItemRow> jerseys = Jerseys();
    rows.insert(rows.end(), jerseys.begin(), jerseys.end());
    for (const auto& a : kArmBands) rows.push_back({CustomItems::ARM_BAND, a[0], a[1], 0, 0});
    for (const auto& p : kPants) rows.push_back({CustomItems::PANTS, p[0], p[1], 0, 0});
    const std::vector<CustomItemRow> shoes = Shoes(jerseys);
    rows.insert(rows.end(), shoes.begin(), shoes.end());
    return rows;
}

}  // namespace

const std::vector<CustomItemRow>& CustomItemTable::Rows() {
    // Later calls return this same constant vector, so references to it stay good and its order
    // matches the ownership keys that CustomItems works out once.
    static const std::vector<CustomItemRow> rows = Build();
    return rows;
}

}  // namespace corvana
