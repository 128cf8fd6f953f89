#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/data/Fields.h"

namespace velmora::inline engine {

class Component;

/// The callbacks that come too often to be sent to components that do not override them.
enum class EFrequentCallback { PhysicsStep, Frame, AfterFrame, TransformChanged, COUNT };

/// What the engine knows about one class of component.
class ComponentType {
public:
    template <class T>
    static ComponentType& Of() {
        static ComponentType type(TypeName<T>(), &FieldTableOf<T>,
                                  []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
        return type;
    }

    std::string_view Name() const { return _name; }
    const FieldTable& DescribedFields() const { return _fields(); }
    std::unique_ptr<Component> Create() const { return _create(); }

    bool Ignores(EFrequentCallback callback) const { return _ignored >> static_cast<int>(callback) & 1; }
    void Ignore(EFrequentCallback callback) { _ignored |= 1 << static_cast<int>(callback); }

    /// A `dynamic_cast` of a component of this type, whose outcome is the same for all of them and so is remembered.
    /// Looking for a component by class or interface asks this of every component that it passes, so the remembered
    /// outcome is read in place and only the first cast of a kind leaves it.
    template <class T, class From>
    [[gnu::always_inline]] T* Cast(From& component) {
        static const std::size_t target = NextTargetIndex();
        if (target < _offsets.size()) {
            const int offset = _offsets[target];
            if (offset == UNRELATED) return nullptr;
            if (offset != UNTRIED) return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&component) + offset);
        }
        return FirstCast<T>(component, target);
    }

private:
    template <class T, class From>
    [[gnu::noinline]] T* FirstCast(From& component, std::size_t target) {
        if (target >= _offsets.size()) _offsets.resize(target + 1, UNTRIED);
        auto* const address = reinterpret_cast<std::byte*>(&component);
        T* const cast = dynamic_cast<T*>(&component);
        _offsets[target] = cast ? static_cast<int>(reinterpret_cast<const std::byte*>(cast) - address) : UNRELATED;
        return cast;
    }

    static constexpr int UNTRIED = std::numeric_limits<int>::min();
    static constexpr int UNRELATED = UNTRIED + 1;

    ComponentType(std::string_view name, const FieldTable& (*fields)(), std::unique_ptr<Component> (*create)())
        : _name(name), _fields(fields), _create(create) {}

    static std::size_t NextTargetIndex() {
        static std::size_t count = 0;
        return count++;
    }

    std::string_view _name;
    const FieldTable& (*_fields)();
    std::unique_ptr<Component> (*_create)();
    unsigned _ignored = 0;
    std::vector<int> _offsets;
};

}  // namespace velmora::inline engine
