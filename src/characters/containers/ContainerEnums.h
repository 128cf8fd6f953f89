#pragma once

#include <array>

// Saved maps store the numbers of both enumerations.

namespace velmora {

/// The state of a segment, or the state in which something inside it is seen. The "Front" values belong to things that
/// lie on a front part.
enum class EContainerState {
    Invalid,
    Open,
    Closed,
    /// Open, with the special additions in place of the regular ones.
    OpenSpecial,
    ContainerSegmentPart,
    OpenFront,
    ClosedFront,
    OpenSpecialFront
};

constexpr bool IsOpened(EContainerState state) {
    return state == EContainerState::Open || state == EContainerState::OpenSpecial;
}

/// The parts of a segment, whose objects have these names.
enum class EContainerSegmentElement {
    Closed,
    OpenedBack,
    OpenedFront,
    RegularOpenAdditions,
    SpecialOpenAdditions,
    ClosedFront,
    MAX
};

inline constexpr std::array SEGMENT_ELEMENTS{EContainerSegmentElement::Closed,
                                             EContainerSegmentElement::OpenedBack,
                                             EContainerSegmentElement::OpenedFront,
                                             EContainerSegmentElement::RegularOpenAdditions,
                                             EContainerSegmentElement::SpecialOpenAdditions,
                                             EContainerSegmentElement::ClosedFront};

/// Front parts are drawn over the things inside.
constexpr bool IsFrontElement(EContainerSegmentElement element) {
    return element == EContainerSegmentElement::OpenedFront || element == EContainerSegmentElement::ClosedFront;
}

/// One value for each part of a segment.
template <class T>
struct PerSegmentElement : std::array<T, SEGMENT_ELEMENTS.size()> {
    T& operator[](EContainerSegmentElement element) { return this->at(static_cast<std::size_t>(element)); }
    const T& operator[](EContainerSegmentElement element) const { return this->at(static_cast<std::size_t>(element)); }
};

}  // namespace velmora
