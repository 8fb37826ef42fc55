#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context and Dear ImGui on top (its font atlas
// and draw lists carry the interface's text and images). It turns the window's events into the
// engine's input, presents frames and reads the last one back for screenshots.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;
struct ImFont;

namespace engine {
class Application;
class Input;
}  // namespace engine

namespace frontend {

// Thrown when no window can be opened here (no display, no working video driver, no OpenGL 3.3).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "restaurant";
    int width = 540;    // portrait phone by default
    int height = 960;
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class Window {
public:
    // Throws NoDisplayError when there is nothing to open a window on, std::runtime_error naming
    // the font file when it cannot be read.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending events: the close button asks the application to quit, the mouse
    // becomes touch 0, each finger on a touch screen a touch of its own (the first one down
    // while the mouse is up takes touch 0, the others the lowest free ids), and keys become
    // keys on `input`. With `postedOnly` (scripted runs) only posted pointer events reach the
    // input; the player's own are dropped.
    void PumpEvents(engine::Input& input, engine::Application& application, bool postedOnly = false);
    // Posts a pointer event as the mouse would send it, at a point in the engine's screen pixels
    // (lower-left origin, rounded to whole pixels); it reaches the game through PumpEvents like a
    // real one.
    void PostPointer(bool down, glm::vec2 screenPoint);

    // Size of the picture in pixels (the drawable, which may differ from the window on high-DPI).
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }

    // Swaps the frame drawn since the last call onto the screen.
    void Present();
    // The back buffer as tightly packed RGB rows from the top, before Present.
    void ReadPixels(std::vector<unsigned char>& rgb) const;

    // Interface text at `pixelSize` uses the nearest baked size of the font.
    ImFont* FontFor(float pixelSize) const;

    SDL_Window* handle() const { return _window; }

private:
    Window() = default;
    void RefreshSize();
    glm::vec2 ToScreen(float windowX, float windowY) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _imgui = false;
    int _pixelWidth = 0, _pixelHeight = 0;
    int _windowWidth = 0, _windowHeight = 0;
    bool _pointerDown = false;
    bool _postedDown = false;  // the button state of the posted events
    static constexpr int kTouches = 10;  // the engine's touch ids
    // The SDL finger on each touch id (touch 0 belongs to the mouse while it is down).
    struct Finger {
        bool down = false;
        long long id = 0;
    };
    std::array<Finger, kTouches> _fingers{};
    std::vector<std::pair<float, ImFont*>> _fonts;  // by baked size, ascending
};

}  // namespace frontend
