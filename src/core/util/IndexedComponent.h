#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace velmora {

/// Empties the paste replacement tables of containers and structures.
void FlushAllReplacements();

/// The base of components that saved records refer to by number. Each `T` has its own numbers.
template <class T>
class IndexedComponent : public Component {
public:
    /// -1 until it is registered or read from a record.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    /// A component that has an index takes that slot, whoever held it; any other takes the lowest free one.
    static void RegisterIndexedComponent(T* component) {
        if (component->_index < 0) component->_index = FirstFreeSlot();
        _indexedBehaviours[component->_index] = component;
    }

    /// Slot 0 is never freed, and neither is a slot that another component has taken over.
    static void DeregisterIndexedComponent(T* component) {
        if (component->_index > 0 && GetComponentByIndex(component->_index, false) == component) {
            _indexedBehaviours.erase(component->_index);
        }
    }

    /// With `replacementCheck`, the index is one that a pasted record holds, and names the component pasted for it.
    static T* GetComponentByIndex(int index, bool replacementCheck) {
        if (replacementCheck) index = _pasteIndexReplacements.ValueOr(index, -1);
        const auto found = _indexedBehaviours.find(index);
        return found == _indexedBehaviours.end() ? nullptr : found->second.Get();
    }

    static void FlushReplacements() { _pasteIndexReplacements.Clear(); }

protected:
    /// From an index in pasted records to that of the component which replaces it.
    static inline OrderedMap<int, int> _pasteIndexReplacements;
    /// The index that this component replaces while what was pasted with it is still being created, or -1.
    int _replacingIndex = -1;

private:
    static int FirstFreeSlot() {
        int slot = 0;
        for (const auto& [taken, component] : _indexedBehaviours) {
            if (taken != slot || (!component && slot != 0)) break;
            ++slot;
        }
        return slot;
    }

    // Sparse, because a downloaded map may name any index.
    static inline std::map<int, Ref<T>> _indexedBehaviours;
    int _index = -1;
};

}  // namespace velmora
