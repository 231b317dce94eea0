#pragma once

namespace corvana {

/// The numbers that dress the opponent of a one-player match: which catalogue
/// jersey and shoes it wears, the colours of its arm band and pants, and
/// which head it shows. All follow from the computer's number n.
struct OpponentLook {
    int jerseyIndex = 0;
    int shoesIndex = 0;
    /// Which colour of the jersey item the arm band and pants take.
    enum class ColorSource { JerseyColor, JerseyOverlay, Fixed4 };
    ColorSource armBand = ColorSource::JerseyColor;
    ColorSource pants = ColorSource::Fixed4;
    int headNum = 0;
};

class MatchLineup {
public:
    /// The fixed colour number for ColorSource::Fixed4.
    static constexpr int FIXED_CLOTHING_COLOR = 4;

    /// numJerseys, numShoes and numHeads are the sizes of the tables the
    /// indexes point into; a table of size 0 gives index 0.
    static OpponentLook ForComputer(int computerNum, bool inScrimmage, bool secondHalf, int numJerseys,
                                    int numShoes, int numHeads);
    /// Resolves a colour source against a jersey's two colours.
    static int ResolveColor(OpponentLook::ColorSource src, int jerseyColor, int jerseyOverlayColor);
};

}  // namespace corvana
