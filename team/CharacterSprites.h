#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace corvana {

/// The run-long look tables: the colour arrays a player record reads. Face
/// sets are indexed by a player's list position, the custom palettes by a
/// stored colour number (entry 0 stands for the default and is never drawn).
class CharacterSprites : public Component {
public:
    std::vector<Color> p1HeadColors, p1MouthColors, p1HairColors, p1EyesColors, p1BrowsColors;
    std::vector<Color> p1FemaleHeadColors, p1FemaleMouthColors, p1FemaleHairColors, p1FemaleEyesColors,
        p1FemaleBrowsColors;
    std::vector<Color> p1BackupHeadColors, p1BackupMouthColors, p1BackupHairColors, p1BackupEyesColors,
        p1BackupBrowsColors;
    std::vector<Color> p1BackupFemaleHeadColors, p1BackupFemaleMouthColors, p1BackupFemaleHairColors,
        p1BackupFemaleEyesColors, p1BackupFemaleBrowsColors;
    std::vector<Color> p2HeadColors, p2MouthColors, p2HairColors, p2EyesColors, p2BrowsColors;
    std::vector<Color> p2FemaleHeadColors, p2FemaleMouthColors, p2FemaleHairColors, p2FemaleEyesColors,
        p2FemaleBrowsColors;

    std::vector<Color> p1SkinTones, p1SkinTonesFemale, p1BackupSkinTones, p1BackupSkinTonesFemale, p2SkinTones,
        p2SkinTonesFemale;

    std::vector<Color> customSkinTones, customHairColors, customEyesColors;

    /// Indexed by the colour numbers of catalogue items; at least 170 entries.
    std::vector<Color> clothingColors;
};

}  // namespace corvana
