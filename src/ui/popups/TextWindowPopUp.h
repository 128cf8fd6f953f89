/*
 * Declares a component that turns two operations, accepting and declining, into two events that
 * share one signature and one sending path.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class TextField;
}  // namespace engine

/// A window that asks for one text.
class TextWindowPopUp final : public Component {
public:
    using TextWindowEvent = Event<const std::string&>;

    static void Describe(Fields<TextWindowPopUp>& fields);

    void SetText(std::string_view text);
    void Accept() { Answer(OnAccepted); }
    void Decline() { Answer(OnDeclined); }

    TextWindowEvent OnAccepted;
    // Carries the field's text as well, so a listener can still see what was entered when it was
    // declined.
    TextWindowEvent OnDeclined;

private:
    void OnCreate() override;
    void Answer(const TextWindowEvent& answer) const;

    Ref<TextField> _linkedInputField;
};

}  // namespace velmora
