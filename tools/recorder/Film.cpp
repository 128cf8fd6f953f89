/*
 * Makes a film by stepping the game a tenth of a second at a time and saving a cropped, shrunken
 * screenshot after each step. Every action is built from pointer moves and waits, which both end
 * in that one shooting step, so game time and film time advance together. The position last
 * pointed at is kept between actions, and each glide starts from it.
 */
#include "recorder/Film.h"

#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "ui/UIAssistant.h"

namespace velmora {

namespace {

constexpr int JPEG_QUALITY = 70;
constexpr float CANVAS_HEIGHT = 1080;

// The system draws the real pointer, so no picture of the screen has it.
constexpr std::string_view ARROW = R"({
    "Rect": { "anchor": "BottomLeft", "pivot": [0.5, 0.5], "size": 120 },
    "OnTop": { "order": 1000 },
    "Image": { "sprite": "art/ui/pointer#arrow", "takesPointer": false }
})";

// Rounds to the nearest frame: 0.3 seconds make 3 frames, and anything under 0.05 makes none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Film::FRAMES_PER_SECOND));
}

}  // namespace

// The given corner has y up but picture rows count down, so on a screen 720 high a y of 642
// becomes row 78. A width of 640 gives a height of 360. The folder is deleted with all it holds,
// and the arrow must exist before the pointer is first moved.
Film::Film(Journey& game, std::filesystem::path folder, Vec2i topLeft, int width, Vec2 pointer)
    : _game(game),
      _folder(std::move(folder)),
      _topLeft(topLeft.x, static_cast<int>(Display::Size().y) - topLeft.y),
      _size(width, width * FRAME_SIZE.y / FRAME_SIZE.x),
      _arrow(game.Make(ARROW, UIAssistant::CanvasObject())) {
    remove_all(_folder);
    create_directories(_folder);
    MovePointer(pointer);
    Wait(0.3f);
}

Film::~Film() {
    if (_arrow) _arrow->Destroy();
}

void Film::Wait(float seconds) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) Shoot();
}

// Eases in and out: half a second gives five frames, at about 0.10, 0.35, 0.65, 0.90 and 1 of the
// way. Counting from 1 makes the last frame land exactly on the target. No frames are shot if the
// pointer is already there.
void Film::GlideTo(Vec2 position, float seconds) {
    const Vec2 start = _pointer;
    const int frames = start == position ? 0 : FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(glm::mix(start, position, glm::smoothstep(0.0f, 1.0f, static_cast<float>(frame) / frames)));
        Shoot();
    }
}

void Film::Click(Vec2 position, EMouseButton button) {
    GlideTo(position);
    _game.player.Click(position, button);
    Wait(0.4f);
}

void Film::Drag(Vec2 from, Vec2 to, EMouseButton button) {
    GlideTo(from);
    _game.player.MouseDown(button);
    Wait(0.3f);
    GlideTo(to, 0.8f);
    _game.player.MouseUp(button);
    Wait(0.2f);
}

void Film::TurnWheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        _game.player.TurnWheel(notches > 0 ? 1 : -1);
        Wait(0.2f);
    }
}

void Film::MovePointer(Vec2 position) {
    _pointer = position;
    // The canvas is 1080 units high whatever the screen, so on one 720 high a pixel counts as 1.5
    // units.
    Rect::Of(*_arrow).SetAnchoredPosition(position * (CANVAS_HEIGHT / static_cast<float>(Display::Size().y)));
    _game.player.MoveTo(position);
}

void Film::Shoot() {
    _game.StepSeconds(1.0f / FRAMES_PER_SECOND);
    const Pixels screen = _game.Screenshot("filming-" + _folder.filename().string());
    Pixels view(_size);
    // Copies row by row, so the whole view has to lie within the screen.
    for (int y = 0; y < _size.y; ++y) std::copy_n(&screen.At(_topLeft + Vec2i(0, y)), _size.x, &view.At({0, y}));
    WriteFile(_folder / fmt::format("{:03}.jpg", _frameCount++), view.Resized(FRAME_SIZE).EncodeJpeg(JPEG_QUALITY));
}

}  // namespace velmora
