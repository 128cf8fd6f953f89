#pragma once

#include <string_view>

#include "editor/tools/history/ArchitectObjectReferencer.h"
#include "editor/tools/history/TrackedAction.h"

namespace velmora {

class IRendererTouchpoint;

/// A change to a component of one placed object, which it looks up anew every time.
class TargetedAction : public TrackedAction {
public:
    const ObjectKey& Key() const { return _key; }

protected:
    /// The two names appear in the log when the object or its component is missing.
    TargetedAction(ObjectKey key, std::string_view kind, std::string_view componentName);

    static ObjectKey KeyOf(const Component* component) {
        return ArchitectObjectReferencer::KeyFor(component ? &component->Object() : nullptr);
    }

    static ObjectKey KeyOf(const IRendererTouchpoint* touchpoint);

    template <class T>
    T* CheckVariables() const {
        T* target = _key && _key->Object ? _key->Object->GetComponent<T>() : nullptr;
        if (!target) ReportMissingTarget();
        return target;
    }

private:
    void ReportMissingTarget() const;

    ObjectKey _key;
    std::string_view _kind;
    std::string_view _componentName;
};

}  // namespace velmora
