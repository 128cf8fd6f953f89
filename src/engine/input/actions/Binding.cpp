/*
 * Compares a binding with a mask, in which an empty field accepts anything; the name and the
 * composite flags are not compared.
 */
#include "engine/input/actions/Binding.h"

#include <fmt/format.h>

namespace velmora::inline engine {
namespace {

bool ShareAGroup(std::string_view groups, std::string_view wanted) {
    // The added separators make only whole groups match: ";Pad;" does not occur in
    // ";GamePad;Touch;".
    const std::string delimited = fmt::format(";{};", groups);
    while (!wanted.empty()) {
        const std::string_view group = wanted.substr(0, wanted.find(';'));
        if (!group.empty() && delimited.find(fmt::format(";{};", group)) != std::string::npos) return true;
        // The last group has no separator after it, so the step is limited to what is left.
        wanted.remove_prefix(std::min(group.size() + 1, wanted.size()));
    }
    return false;
}

}  // namespace

bool Binding::Matches(const Binding& mask) const {
    const auto agrees = [&](std::string Binding::* field) {
        return (mask.*field).empty() || mask.*field == this->*field;
    };
    return agrees(&Binding::id) && agrees(&Binding::path) && agrees(&Binding::action) &&
           (mask.groups.empty() || ShareAGroup(groups, mask.groups));
}

}  // namespace velmora::inline engine
