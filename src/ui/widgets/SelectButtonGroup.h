#pragma once

#include "ui/widgets/SelectButton.h"

namespace velmora {

/// A group of `SelectButton`s that is claimed for as long as this lives.
class SelectButtonGroup {
public:
    SelectButtonGroup() = default;
    ~SelectButtonGroup() { SelectButton::ReleaseIdentifierClaim(_id); }
    SelectButtonGroup(const SelectButtonGroup&) = delete;
    SelectButtonGroup& operator=(const SelectButtonGroup&) = delete;

    int Id() const { return _id; }
    /// Takes the `SelectButton` of that component's object.
    void Add(const Component& member) const { member.RequireComponent<SelectButton>()->SetLinkedIdentifier(_id); }

private:
    int _id = SelectButton::GetNextAvailableIdentifier(true);
};

}  // namespace velmora
