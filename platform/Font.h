#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Painter.h"

namespace corvana {

/// The game's typeface (a CJK font found through fontconfig) at any pixel
/// size. Rendered lines are cached as white textures, tinted when drawn, so
/// a label redrawn each frame costs one lookup.
class Font {
public:
    /// The shared font for "WenQuanYi Micro Hei" (any font covering Chinese
    /// when that one is missing).
    static Font& Default();

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// False when no font file could be opened; drawing text then does nothing.
    bool available() const;
    const std::string& path() const { return path_; }

    /// Width and line height of one line at this pixel size.
    Vec2 Measure(const std::string& utf8, int pixelSize);
    float LineHeight(int pixelSize);
    /// Splits at '\n' and, when maxWidth > 0, at spaces or between any two
    /// characters so each line fits.
    std::vector<std::string> Wrap(const std::string& utf8, int pixelSize, float maxWidth);
    /// The line rendered white on clear, one text pixel per texture pixel;
    /// null for an empty line or a missing font.
    std::shared_ptr<Texture> Render(const std::string& line, int pixelSize);

    size_t cachedLines() const;
    void ClearCache();

    static constexpr size_t kMaxCachedLines = 512;

    struct Impl;  // SDL_ttf state, kept out of this header

private:
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

/// The path of the font fontconfig picks for the family and language, or "".
std::string FindFontFile(const std::string& family, const std::string& lang);

}  // namespace corvana
