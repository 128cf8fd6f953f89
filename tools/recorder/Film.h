#pragma once

#include <filesystem>

#include "harness/Journey.h"

namespace velmora {

/// Films a part of the screen while it works the game with a visible pointer, at a pace that can be followed.
/// Positions are screen pixels with y up.
class Film {
public:
    static constexpr int FRAMES_PER_SECOND = 10;
    static constexpr Vec2i FRAME_SIZE{480, 270};

    /// Replaces the frames in the folder. The view has the shape of a frame, and its top left corner at `topLeft`.
    Film(Journey& game, std::filesystem::path folder, Vec2i topLeft, int width, Vec2 pointer);
    ~Film();

    void Wait(float seconds);
    void GlideTo(Vec2 position, float seconds = 0.5f);
    void Click(Vec2 position, EMouseButton button = EMouseButton::Left);
    void Click(std::string_view control) { Click(_game.player.Reach(control)); }
    void Drag(Vec2 from, Vec2 to, EMouseButton button = EMouseButton::Left);
    void TurnWheel(int notches);

private:
    void MovePointer(Vec2 position);
    void Shoot();

    Journey& _game;
    std::filesystem::path _folder;
    Vec2i _topLeft;
    Vec2i _size;
    Ref<SceneObject> _arrow;
    Vec2 _pointer;
    int _frameCount = 0;
};

}  // namespace velmora
