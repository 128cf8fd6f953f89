#pragma once

#include "ui/popups/ThreeOptionPopUpCreator.h"

namespace velmora {

/// Leads to the pop-up creator that the whole scene shares. The newest wins.
class PopUpAssistant final : public Component {
public:
    static Ref<PopUpAssistant> Instance() { return _instance; }

    ThreeOptionPopUpCreator& Creator() const { return *RequireComponent<ThreeOptionPopUpCreator>(); }

private:
    void OnCreate() override {
        if (_instance) _instance->Object().Destroy();
        _instance = this;
    }

    static inline Ref<PopUpAssistant> _instance;
};

}  // namespace velmora
