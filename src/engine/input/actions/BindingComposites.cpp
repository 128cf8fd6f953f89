/*
 * Creates composites by name and turns their parts' values into one. The parts arrive in the order
 * that Parts gives, so the indices here must follow it.
 */
#include "engine/input/actions/BindingComposites.h"

#include "engine/base/Console.h"
#include "engine/input/DeviceStates.h"

namespace velmora::inline engine {

struct BindingComposite::Registry {
    static std::map<std::string, Factory>& Factories() {
        // Made on first use, so a type can be registered even during static initialisation.
        static std::map<std::string, Factory> factories{{"1DAxis", Make<AxisComposite>},
                                                        {"2DVector", Make<DirectionComposite>},
                                                        {"OneModifier", Make<ModifierComposite>}};
        return factories;
    }
};

std::unique_ptr<BindingComposite> BindingComposite::Create(const std::string& name) {
    const auto found = Registry::Factories().find(name);
    if (found == Registry::Factories().end()) throw ContentError(fmt::format("there is no composite \"{}\"", name));
    return found->second();
}

void BindingComposite::Add(const std::string& name, Factory factory) {
    // A name that is already registered, even a built-in one, gets the new factory.
    Registry::Factories()[name] = factory;
}

Vec2 DirectionComposite::Read(std::span<const float> parts) {
    const auto isPressed = [parts](std::size_t part) { return parts[part] >= PRESS_POINT; };
    return DirectionOf(isPressed(0), isPressed(1), isPressed(2), isPressed(3));
}

Vec2 ModifierComposite::Read(std::span<const float> parts) {
    const bool hasModifier = parts[0] >= PRESS_POINT;
    const bool isPressed = parts[1] >= PRESS_POINT;
    // If the button goes down before the modifier, _wasPressed keeps it inactive until it is
    // released and pressed again. The same holds once the modifier has been let go.
    _isActive = hasModifier && isPressed && (_isActive || !_wasPressed);
    _wasPressed = isPressed;
    return {_isActive ? parts[1] : 0, 0};
}

}  // namespace velmora::inline engine
