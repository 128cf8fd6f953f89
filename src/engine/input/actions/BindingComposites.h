#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace velmora::inline engine {

/// From this value on, a control counts as pressed.
constexpr float PRESS_POINT = 0.5f;

/// Makes one value out of several controls, each of which plays a named part. Every binding has its own instance.
class BindingComposite {
public:
    virtual ~BindingComposite() = default;

    /// Must come before any definitions that use the name are parsed.
    template <std::derived_from<BindingComposite> T>
    static void RegisterType(const std::string& name) {
        Add(name, Make<T>);
    }
    /// An unregistered name is a `ContentError`.
    static std::unique_ptr<BindingComposite> Create(const std::string& name);

    /// In small letters.
    virtual std::vector<std::string_view> Parts() const = 0;
    /// Takes the parts' values in that order, after every event and once more in each frame.
    virtual Vec2 Read(std::span<const float> parts) = 0;

private:
    struct Registry;
    using Factory = std::unique_ptr<BindingComposite> (*)();

    template <class T>
    static std::unique_ptr<BindingComposite> Make() {
        return std::make_unique<T>();
    }
    static void Add(const std::string& name, Factory factory);
};

/// "1DAxis": the positive part less the negative one.
class AxisComposite : public BindingComposite {
public:
    std::vector<std::string_view> Parts() const override { return {"negative", "positive"}; }
    Vec2 Read(std::span<const float> parts) override { return {parts[1] - parts[0], 0}; }
};

/// "2DVector": four buttons as a direction of length 1.
class DirectionComposite : public BindingComposite {
public:
    std::vector<std::string_view> Parts() const override { return {"up", "down", "left", "right"}; }
    Vec2 Read(std::span<const float> parts) override;
};

/// "OneModifier": a button that counts only if it was pressed while the modifier was held, and only while that lasts.
class ModifierComposite : public BindingComposite {
public:
    std::vector<std::string_view> Parts() const override { return {"modifier", "binding"}; }
    Vec2 Read(std::span<const float> parts) override;

private:
    bool _wasPressed = false;
    bool _isActive = false;
};

}  // namespace velmora::inline engine
