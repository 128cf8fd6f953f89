#include "engine/base/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <cxxabi.h>
#include <fmt/format.h>

namespace velmora::inline engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed, because tracked objects with static lifetime may end in any order.
constinit union Immortal {
    constexpr Immortal() : slots() {}
    ~Immortal() {}
    Slots slots;
} immortal;

}  // namespace

const std::uint32_t* detail::generations = nullptr;

void detail::ThrowEmptyHandle(const std::type_info& handle) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(fmt::format("Followed an empty {}", name ? name.get() : handle.name()));
}

Tracked::Tracked() {
    Slots& slots = immortal.slots;
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    _identity = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Slots& slots = immortal.slots;
    // A slot that has run out of generations is retired.
    if (++slots.generations[_identity.slot] != 0) slots.free.push_back(_identity.slot);
}

}  // namespace velmora::inline engine
