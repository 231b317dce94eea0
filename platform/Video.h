#pragma once
#include <memory>
#include <string>

#include "platform/Painter.h"

namespace corvana {

class Engine;
struct AppEvents;

/// The window (or an offscreen target): reports input and application events
/// at the start of a frame and draws the scene at its end. Both draw on a
/// logical screen of the reference size, scaled and letterboxed to the
/// output, so the input, the cameras and the canvases all see that size.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    /// Feeds the frame's keys, mouse, touches and typed text into
    /// engine.input() (screen pixels, origin bottom-left) and reports focus,
    /// pause and quit.
    virtual void PumpEvents(Engine& engine, AppEvents& events) = 0;
    /// Draws the scene (RenderScene) and shows it.
    virtual void Render(Engine& engine) = 0;
    /// Writes the last drawn frame as a PNG; false (and a log line) on failure.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    /// The last drawn frame at output resolution, rows from the top.
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    /// The logical screen size (the reference resolution).
    virtual Vec2 logicalSize() const = 0;
};

struct WindowConfig {
    std::string title = "Corvana";
    int width = 1280;
    int height = 720;
    int logicalWidth = 1920;
    int logicalHeight = 1080;
    bool fullscreen = false;
    bool vsync = true;
};

/// A real resizable window with an accelerated renderer (software when none);
/// null (and a log line) when the video system cannot start.
std::unique_ptr<VideoBackend> CreateSdlWindow(const WindowConfig& config);
/// An offscreen software renderer of width x pixels; needs no window, so it
/// works under the dummy and offscreen video drivers. The picture matches the
/// window's at the same output size.
std::unique_ptr<VideoBackend> CreateOffscreenRenderer(int width, int height, int logicalWidth = 1920,
                                                      int logicalHeight = 1080);

/// Reads a PNG (or any format SDL_image knows) into pixels; false and a log line on failure.
bool LoadImageFile(const std::string& path, PixelBuffer& out);

}  // namespace corvana
