/*
 * Opens an SDL window with an OpenGL 3.3 core context and ImGui, and passes its events to the
 * engine's input. SDL reports positions in window units from the top left, while the engine gets
 * pixels from the bottom left; RefreshSize keeps both sizes and the conversions depend on them.
 * Pointer events made by PostPointer travel through SDL's own queue, and PumpEvents tells them
 * from real ones by their mouse id.
 */
#include "frontend/Window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "frontend/Gl.h"
#include "engine/Application.h"
#include "engine/Input.h"

namespace frontend {

namespace {

constexpr const char* kNoDisplayAdvice = "pass --headless, or run under xvfb-run";

std::string KeyName(SDL_Keycode code) {
    std::string name = SDL_GetKeyName(code);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    // "Left Shift" becomes "left shift".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The mouse id of posted pointer events, apart from real mice and SDL's touch mouse.
constexpr Uint32 kPostedMouse = 0x5C41;

// Baked sizes of the interface font; text of other sizes scales the nearest.
constexpr float kFontSizes[] = {16.0f, 28.0f, 48.0f};

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Checked before SDL starts, so a wrong path fails without a window flashing up.
    if (!std::filesystem::is_regular_file(options.fontFile))
        throw std::runtime_error(options.fontFile + ": the interface font cannot be read");

    // Touches drive the pointer themselves; no synthetic mouse events from them, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL falls back to its offscreen driver without a display: a window nobody sees, unless
    // it was asked for (SDL_VIDEODRIVER=offscreen, for machines without a display).
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as not set.
    const bool chosen = requested && *requested;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw NoDisplayError(std::string("no display to open a window on; ") + kNoDisplayAdvice);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplayError(std::string("no display to open a window on (") + SDL_GetError() + "); " + kNoDisplayAdvice);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        // No Window exists yet whose destructor would do this.
        SDL_Quit();
        throw NoDisplayError(std::string("no display to open a window on; ") + kNoDisplayAdvice);
    }

    // From here on a throw destroys the half-built Window, and its destructor releases whatever
    // has been created so far.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->_window)
        throw NoDisplayError(std::string("cannot open a window (") + SDL_GetError() + "); " + kNoDisplayAdvice);
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context)
        throw NoDisplayError(std::string("no OpenGL 3.3 core context (") + SDL_GetError() + "); " + kNoDisplayAdvice);
    SDL_GL_MakeCurrent(w->_window, w->_context);
    SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the rate, not the display
    w->RefreshSize();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Tells the destructor that there is an ImGui context to destroy.
    w->_imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved beside the game
    io.LogFilename = nullptr;
    for (float size : kFontSizes) {
        ImFontConfig config;
        config.OversampleH = 2;
        ImFont* font = io.Fonts->AddFontFromFileTTF(options.fontFile.c_str(), size, &config);
        if (!font) throw std::runtime_error(options.fontFile + ": the interface font cannot be loaded");
        // kFontSizes ascends, so _fonts does too; FontFor depends on that order.
        w->_fonts.emplace_back(size, font);
    }
    if (!ImGui_ImplSDL2_InitForOpenGL(w->_window, w->_context) || !ImGui_ImplOpenGL3_Init("#version 330 core"))
        throw NoDisplayError(std::string("the interface renderer cannot start on this OpenGL; ") + kNoDisplayAdvice);
    return w;
}

// Runs in reverse order of creation. The ImGui renderer deletes OpenGL objects, so it goes while
// the context still exists. The user data checks cover an Open that threw before a backend had
// started.
Window::~Window() {
    if (_imgui) {
        if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
        if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

// On high-density displays the drawable has more pixels than the window has units, so both are
// kept. The minimum of 1 keeps the conversions from dividing by zero.
void Window::RefreshSize() {
    SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
    SDL_GL_GetDrawableSize(_window, &_pixelWidth, &_pixelHeight);
    _pixelWidth = std::max(_pixelWidth, 1);
    _pixelHeight = std::max(_pixelHeight, 1);
    _windowWidth = std::max(_windowWidth, 1);
    _windowHeight = std::max(_windowHeight, 1);
}

// In a window of 800 by 600 units with 1600 by 1200 pixels, (100, 50) becomes (200, 1200 - 100) =
// (200, 1100).
glm::vec2 Window::ToScreen(float windowX, float windowY) const {
    const float sx = static_cast<float>(_pixelWidth) / static_cast<float>(_windowWidth);
    const float sy = static_cast<float>(_pixelHeight) / static_cast<float>(_windowHeight);
    return {windowX * sx, static_cast<float>(_pixelHeight) - windowY * sy};
}

// The inverse of ToScreen, rounded to whole window units: (200, 1100) goes back to (100, 50) in
// the same window. The move is posted before the button, so a press happens where the pointer has
// already arrived.
void Window::PostPointer(bool down, glm::vec2 screenPoint) {
    const float sx = static_cast<float>(_windowWidth) / static_cast<float>(_pixelWidth);
    const float sy = static_cast<float>(_windowHeight) / static_cast<float>(_pixelHeight);
    const int x = static_cast<int>(std::lround(screenPoint.x * sx));
    const int y = static_cast<int>(std::lround((static_cast<float>(_pixelHeight) - screenPoint.y) * sy));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(_window);
    motion.motion.which = kPostedMouse;
    motion.motion.x = x;
    motion.motion.y = y;
    motion.motion.state = _postedDown ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&motion);
    // A button event is sent only when the state changes; repeated calls with the same state just
    // move the pointer.
    if (down == _postedDown) return;
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = motion.motion.windowID;
    button.button.which = kPostedMouse;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
    _postedDown = down;
}

void Window::PumpEvents(engine::Input& input, engine::Application& application, bool postedOnly) {
    // Slot indices are passed to the input as touch ids, so both limits must agree.
    static_assert(kTouches == engine::Input::kMaxTouches);
    SDL_Event e;
    // Carried over from the previous call, so that a move without a button event still reports a
    // held button.
    bool pointerDown = _pointerDown;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) application.Quit();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) RefreshSize();
            break;
        case SDL_MOUSEMOTION:
            // With postedOnly set, just the posted mouse passes; otherwise just the others do.
            // While touch 0 is down it drives the pointer and mouse events are dropped.
            if (postedOnly != (e.motion.which == kPostedMouse) || _fingers[0].down) break;
            input.QueuePointer(pointerDown, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (postedOnly != (e.button.which == kPostedMouse) || e.button.button != SDL_BUTTON_LEFT || _fingers[0].down) break;
            pointerDown = e.type == SDL_MOUSEBUTTONDOWN;
            input.QueuePointer(pointerDown, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (postedOnly) break;
            const long long finger = static_cast<long long>(e.tfinger.fingerId);
            auto slot = [this](int i) -> Finger& { return _fingers[static_cast<size_t>(i)]; };
            // Looks first for the slot already following this finger; id ends at kTouches if there
            // is none.
            int id = 0;
            while (id < kTouches && !(slot(id).down && slot(id).id == finger)) ++id;
            if (id == kTouches && e.type == SDL_FINGERDOWN) {
                // Touch 0 only while the mouse is up; beyond ten fingers the rest are not seen.
                id = pointerDown ? 1 : 0;
                while (id < kTouches && slot(id).down) ++id;
                // The finger keeps this slot until it lifts. If the mouse button is held, the
                // first finger gets slot 1.
                if (id < kTouches) slot(id) = {true, finger};
            }
            // Moves and lifts of a finger that never got a slot end here.
            if (id == kTouches) break;
            // SDL gives finger positions as fractions from the top left. With 1600 by 1200 pixels,
            // (0.25, 0.25) becomes (400, 900).
            const glm::vec2 at(e.tfinger.x * static_cast<float>(_pixelWidth), (1.0f - e.tfinger.y) * static_cast<float>(_pixelHeight));
            const bool down = e.type != SDL_FINGERUP;
            input.QueueTouch(id, down, at);
            // Freed after the lift is queued, so the next new finger can take the slot.
            if (!down) slot(id).down = false;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key is queued as one press.
            if (!postedOnly && !e.key.repeat) input.QueueKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
    _pointerDown = pointerDown;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

// Has to run before Present, as the back buffer's contents are undefined after a swap. The result
// is packed RGB, top row first, as WritePng takes it.
void Window::ReadPixels(std::vector<unsigned char>& rgb) const {
    const size_t row = static_cast<size_t>(_pixelWidth) * 3;
    rgb.resize(row * static_cast<size_t>(_pixelHeight));
    std::vector<unsigned char> flipped(rgb.size());
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad rows: at 101 pixels a row of 303 bytes would take 304
    // and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _pixelWidth, _pixelHeight, GL_RGB, GL_UNSIGNED_BYTE, flipped.data());
    // OpenGL's rows start at the bottom; image files start at the top.
    for (int y = 0; y < _pixelHeight; ++y)
        std::copy_n(flipped.data() + static_cast<size_t>(_pixelHeight - 1 - y) * row, row, rgb.data() + static_cast<size_t>(y) * row);
}

// Picks the first baked size that needs enlarging by no more than a fifth: up to 19.2 uses 16, up
// to 33.6 uses 28, and the rest use 48. Open fails if a font does not load, so the list is not
// empty.
ImFont* Window::FontFor(float pixelSize) const {
    for (const auto& [size, font] : _fonts)
        if (pixelSize <= size * 1.2f) return font;
    return _fonts.back().second;
}

}  // namespace frontend
