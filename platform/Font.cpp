/*
 * Finds a font file through fontconfig, opens it through SDL_ttf once per pixel size, and
 * measures, wraps and renders UTF-8 text with it. Measuring, wrapping and rendering get their font
 * handle from Sized, which opens a size on first use and records a failure for the whole object.
 * Render also keeps finished textures, keyed by size and text, and drops the least recently used
 * one when the cache is full. The handles, the cache and the failure flag live in Impl, which is
 * changed without locking.
 */
#include "platform/Font.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/DeviceLibraries.h"
#include "platform/Log.h"
#include "platform/SdlPixels.h"

namespace corvana {

std::string FindFontFile(const std::string& family, const std::string& lang) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!lang.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in the properties left unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::string path;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the matched pattern, so it is copied into path before that pattern
        // is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

struct Font::Impl {
    std::map<int, TTF_Font*> sizes;
    struct Cached {
        std::shared_ptr<Texture> texture;
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Cached> lines;
    uint64_t useClock = 0;
    bool ttfStarted = false;
    // Set by the constructor or by Sized and never cleared, so one failure disables the object for
    // good.
    bool failed = false;
};

Font& Font::Default() {
    static Font font([] {
        std::string path = FindFontFile("WenQuanYi Micro Hei", "zh-cn");
        // Fontconfig offers its nearest font when the family is missing, so this second lookup
        // runs only if the first gave no file at all.
        if (path.empty()) path = FindFontFile("sans-serif", "zh-cn");
        if (path.empty()) Log::Line("Font: fontconfig found no font for Chinese text");
        return path;
    }());
    return font;
}

Font::Font(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    if (path_.empty()) {
        impl_->failed = true;
        return;
    }
    if (TTF_Init() != 0) {
        Log::Write("Font: TTF_Init failed: ", TTF_GetError());
        impl_->failed = true;
        return;
    }
    impl_->ttfStarted = true;
}

// Fonts have to be closed while SDL_ttf is still running, and TTF_Quit is called only to balance a
// TTF_Init that succeeded.
Font::~Font() {
    impl_->lines.clear();
    for (auto& [size, f] : impl_->sizes)
        if (f) TTF_CloseFont(f);
    if (impl_->ttfStarted) TTF_Quit();
}

// The file is first opened by Sized, so this can be true at construction and turn false after the
// first use.
bool Font::available() const { return !impl_->failed; }

namespace {
// Returns the handle for a size, opening it on first request. Impl keeps ownership, so callers
// must not close it. Sizes are clamped, so 0 gives the 1 pixel font and 600 the 512 one.
TTF_Font* Sized(Font::Impl& impl, const std::string& path, int px) {
    if (impl.failed) return nullptr;
    px = std::clamp(px, 1, 512);
    auto it = impl.sizes.find(px);
    if (it != impl.sizes.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (!f) {
        Log::Write("Font: TTF_OpenFont(", path, ") failed: ", TTF_GetError());
        impl.failed = true;  // the file will not open at another size either
        return nullptr;
    }
    impl.sizes[px] = f;
    return f;
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx; skipping them keeps cuts on
// character boundaries.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

Vec2 Font::Measure(const std::string& utf8, int pixelSize) {
    TTF_Font* f = Sized(*impl_, path_, pixelSize);
    if (!f) return {};
    int w = 0, h = 0;
    // Empty text skips the measurement and yields width 0 with the normal line height.
    if (!utf8.empty() && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return {};
    return {float(w), float(TTF_FontLineSkip(f))};
}

float Font::LineHeight(int pixelSize) {
    TTF_Font* f = Sized(*impl_, path_, pixelSize);
    return f ? float(TTF_FontLineSkip(f)) : 0.f;
}

// Each pass of the outer loop takes one paragraph up to a newline, and the inner loop cuts lines
// off its front. Empty paragraphs are kept: "a\n" gives "a" and "", and empty text gives one empty
// line. Without a font or a positive width, only newlines split.
std::vector<std::string> Font::Wrap(const std::string& utf8, int pixelSize, float maxWidth) {
    std::vector<std::string> out;
    TTF_Font* f = Sized(*impl_, path_, pixelSize);
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!f || maxWidth <= 0) {
            out.push_back(para);
        } else {
            while (true) {
                int extent = 0, count = 0;
                if (para.empty() || TTF_MeasureUTF8(f, para.c_str(), int(maxWidth), &extent, &count) != 0) {
                    out.push_back(para);
                    break;
                }
                // count is in characters; find the byte where they end.
                size_t cut = 0;
                for (int n = 0; cut < para.size() && n < count; ++n) {
                    ++cut;
                    while (cut < para.size() && IsContinuation(static_cast<unsigned char>(para[cut]))) ++cut;
                }
                if (cut >= para.size()) {
                    out.push_back(para);
                    break;
                }
                // Taking at least one character also guarantees that para shrinks, without which
                // the loop would not end.
                if (cut == 0) {  // not even one character fits: give it a line of its own
                    ++cut;
                    while (cut < para.size() && IsContinuation(static_cast<unsigned char>(para[cut]))) ++cut;
                }
                // A Latin word moves whole to the next line (after the last space
                // or Chinese character before it); Chinese breaks anywhere.
                auto latin = [&](size_t i) {
                    unsigned char c = static_cast<unsigned char>(para[i]);
                    return c < 0x80 && c != ' ';
                };
                // With "hello world" and 8 characters fitting, cut is 8, inside "world"; k walks
                // back to 6, giving "hello" and then "world". If k reaches 0 the word fills the
                // line from its start, so it is split at cut.
                if (latin(cut) && latin(cut - 1)) {
                    size_t k = cut - 1;
                    while (k > 0 && latin(k - 1)) --k;
                    if (k > 0) cut = k;
                }
                std::string line = para.substr(0, cut);
                size_t end = line.find_last_not_of(' ');
                // Trailing spaces are trimmed, but a line made only of spaces is kept as it is.
                out.push_back(end == std::string::npos ? line : line.substr(0, end + 1));
                size_t next = cut;
                while (next < para.size() && para[next] == ' ') ++next;
                para = para.substr(next);
                // Only spaces followed the cut, so no extra empty line is added.
                if (para.empty()) break;
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

std::shared_ptr<Texture> Font::Render(const std::string& line, int pixelSize) {
    if (line.empty()) return nullptr;
    // Clamped before the key is built, so sizes that share a font also share a cache entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string key = std::to_string(pixelSize) + '\x1f' + line;
    auto it = impl_->lines.find(key);
    if (it != impl_->lines.end()) {
        it->second.lastUse = ++impl_->useClock;
        return it->second.texture;
    }
    TTF_Font* f = Sized(*impl_, path_, pixelSize);
    if (!f) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Write("Font: TTF_RenderUTF8_Blended failed: ", TTF_GetError());
        return nullptr;
    }
    PixelBuffer buf;
    if (!TakeSurfacePixels(rendered, buf)) return nullptr;

    // Reached only after a successful render, so a failed one evicts nothing. The scan for the
    // smallest lastUse is linear, but runs only on a miss with a full cache.
    if (impl_->lines.size() >= kMaxCachedLines) {
        auto oldest = std::min_element(impl_->lines.begin(), impl_->lines.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        // This drops just the cache's reference; a caller still holding the texture keeps it
        // alive.
        impl_->lines.erase(oldest);
    }
    auto tex = Texture::Create(std::move(buf), true);
    impl_->lines[key] = {tex, ++impl_->useClock};
    return tex;
}

size_t Font::cachedLines() const { return impl_->lines.size(); }
void Font::ClearCache() { impl_->lines.clear(); }

}  // namespace corvana
