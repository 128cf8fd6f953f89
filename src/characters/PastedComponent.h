#pragma once

#include "core/util/IndexedComponent.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

/// Whether a map or a paste may still bring records that others refer to.
bool AreRecordsBeingRead();

/// An indexed component that other records depend on: a container and its contents, a building and its add-ons. When
/// they are pasted together it takes a new index, and answers to its old one until they have all found it.
template <class T>
class PastedComponent : public IndexedComponent<T> {
protected:
    /// For one that no record has given an index.
    void RegisterIfNew() {
        if (this->Index() < 0) this->RegisterIndexedComponent(Self());
    }

    /// One that keeps the index of its record registers under it; any other takes a free one, and answers to the saved
    /// one until its dependants have found it.
    void TakeSavedIndex(int savedIndex, int dependantCount, bool keepsIndex) {
        this->SetIndex(keepsIndex ? savedIndex : -1);
        this->RegisterIndexedComponent(Self());
        if (keepsIndex || dependantCount <= 0) return;
        _stillSpawningCount = dependantCount;
        this->_replacingIndex = savedIndex;
        this->_pasteIndexReplacements.Set(savedIndex, this->Index());
    }

    void CountOff(SceneObject& dependant) {
        if (_stillSpawningCount <= 0 || !_spawnedChildren.Add(&dependant) || --_stillSpawningCount > 0) return;
        _spawnedChildren.Clear();
        // A later paste of the same original may have taken the entry over.
        const int oldIndex = std::exchange(this->_replacingIndex, -1);
        if (this->_pasteIndexReplacements.ValueOr(oldIndex, -1) == this->Index()) {
            this->_pasteIndexReplacements.Remove(oldIndex);
        }
    }

private:
    T* Self() { return static_cast<T*>(this); }

    int _stillSpawningCount = 0;
    OrderedSet<Ref<SceneObject>> _spawnedChildren;
};

}  // namespace velmora
