/*
 * Gives interface tests a canvas to build objects on, lookups by path and a player to act on them.
 * Show and Resize each run a frame before returning, so that positions read afterwards reflect the
 * change.
 */
#pragma once

#include "engine/gui/Gui.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/layout/Layouts.h"
#include "engine/platform/Display.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace velmora {

/// A full-HD screen with one canvas, so that a canvas unit is a pixel.
class GuiTest : public EngineTest {
protected:
    explicit GuiTest(std::function<void(TypeRegistry&)> registerTypes = {},
                     std::string_view canvasJson = R"({"name": "Canvas", "Canvas": {}})")
        : EngineTest(std::move(registerTypes)) {
        // The size is set before the canvas exists, so the canvas never sees another resolution.
        Resize({1920, 1080});
        canvas = Make(canvasJson);
    }

    void Resize(Vec2i size) {
        Display::SetResolution(size, EWindowMode::Windowed);
        Step();
    }

    SceneObject* Show(std::string_view json) {
        SceneObject* const object = Make(json, canvas);
        Step();
        return object;
    }

    template <class T>
    T& The(std::string_view path) {
        return *Ref(Ref(canvas->Find(path))->GetComponent<T>());
    }

    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> EdgesOf(std::string_view path) {
        // Rounding makes the edges comparable as integers: 99.6 becomes 100.
        const Box bounds = The<Rect>(path).ScreenBounds();
        const Vec2i min = glm::round(bounds.min);
        const Vec2i max = glm::round(bounds.max);
        return {min.x, min.y, max.x, max.y};
    }

    Vec2 MiddleOf(std::string_view path) { return The<Rect>(path).ScreenBounds().Centre(); }

    Ref<SceneObject> canvas;
    // Binds to the Stage base, which is complete before any member is built.
    Player player{*this};
};

}  // namespace velmora
