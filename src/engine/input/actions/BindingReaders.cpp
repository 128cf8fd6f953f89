/*
 * Turns an action's bindings into functions that give a value for an event. A plain binding yields
 * one reader for each control it matches, while a composite yields a single reader that the part
 * bindings after it fill in. Order matters, since a part joins the last reader in the list and so
 * must directly follow its composite.
 */
#include "engine/input/actions/BindingReaders.h"

#include "engine/base/Console.h"
#include "engine/input/actions/BindingComposites.h"

namespace velmora::inline engine {
namespace {

std::vector<ControlReader> ControlsOf(const Binding& binding, const BindingFilter& filter) {
    std::vector<ControlReader> readers;
    // A part that the mask rejects adds no controls, so its slot in the composite stays at zero.
    if (filter.mask && !binding.Matches(*filter.mask)) return readers;
    for (DeviceControl& control : ControlsAt(binding.path)) {
        if (!filter.devices || std::ranges::count(*filter.devices, control.device))
            readers.push_back(std::move(control.read));
    }
    return readers;
}

/// Feeds a composite. A part with several controls takes the one that is pressed furthest.
class CompositeReader {
public:
    explicit CompositeReader(const std::string& type)
        : _composite(BindingComposite::Create(type)), _values(_composite->Parts().size()) {}

    void AddPart(const Binding& part, const BindingFilter& filter) {
        const std::vector<std::string_view> names = _composite->Parts();
        const auto name = std::ranges::find(names, FoldedName(part.name));
        if (name == names.end()) throw ContentError(fmt::format("the composite has no part \"{}\"", part.name));
        for (ControlReader& read : ControlsOf(part, filter))
            _controls.emplace_back(name - names.begin(), std::move(read));
    }

    Vec2 operator()(const DeviceEvent& event) {
        std::ranges::fill(_values, 0.0f);
        // The maximum starts from zero: controls at 0.3 and 0.8 make 0.8, and a negative value
        // counts as 0.
        for (const auto& [part, read] : _controls) _values[part] = std::max(_values[part], read(event).x);
        return _composite->Read(_values);
    }

private:
    std::shared_ptr<BindingComposite> _composite;
    std::vector<std::pair<std::size_t, ControlReader>> _controls;
    std::vector<float> _values;
};

}  // namespace

std::vector<ControlReader> ReadersOf(std::span<const Binding> bindings, const BindingFilter& filter) {
    std::vector<ControlReader> readers;
    for (const Binding& binding : bindings) {
        if (binding.isComposite) {
            readers.emplace_back(CompositeReader(binding.path));
        } else if (binding.isPartOfComposite) {
            // The composite now lives inside the std::function, so target is needed to reach that
            // object and not a copy.
            readers.back().target<CompositeReader>()->AddPart(binding, filter);
        } else {
            std::ranges::move(ControlsOf(binding, filter), std::back_inserter(readers));
        }
    }
    return readers;
}

}  // namespace velmora::inline engine
