#pragma once

#include <typeinfo>

#include "engine/base/Ref.h"

namespace velmora::inline engine {

/// A member of the running `Engine` that anyone may reach, such as the scene or the assets.
template <class T>
class Service {
public:
    static T& Get() {
        if (!_current) detail::ThrowEmptyHandle(typeid(Service));
        return static_cast<T&>(*_current);
    }

    /// For destructors that may run after the engine has gone.
    static T* TryGet() { return static_cast<T*>(_current); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { _current = this; }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace velmora::inline engine
