#pragma once

#include "engine/scene/Component.h"
#include "ui/popups/PopUpRequest.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine
class PopUpButton;

/// A question or a notice: a title, a message and a row of buttons, the first press of which closes it.
class UIPopUp final : public Component {
public:
    using OnPopUp = Event<UIPopUp*>;
    using OnPopUpButtons = Event<const std::vector<Ref<PopUpButton>>&>;

    static void Describe(Fields<UIPopUp>& fields);

    /// Ends when the pop-up is shown.
    static Routine Create(PopUpRequest request);
    /// Runs `Create` on the shared runner.
    static RoutineHandle Show(PopUpRequest request);
    /// Whether one that is not a window waits for its answer.
    static bool IsAnyPlainOpen();

    /// It exists, but is still empty and hidden.
    static inline OnPopUp OnPopUpCreated;
    static inline OnPopUpButtons OnPopUpButtonsCreated;

    Ref<Text> Message() const { return _message; }

    void FillInformation(const PopUpRequest& request);
    void SetTitle(const Term& title);
    void SetMessage(const Term& message);
    void SetMessage(std::string rawMessage);
    void PositionLocal(Vec2 position);
    void PositionWorld(Vec2 position);
    void LinkButtons(const std::vector<PopUpOption>& buttonCallbacks);
    void DestroyPopUp();

private:
    void Answer(const std::function<void()>& callback);
    void ChainButtons();

    static inline std::vector<Ref<UIPopUp>> _plainPopUps;

    Ref<Text> _message;
    Ref<Text> _title;
    AssetRef<Template> _buttonTemplate;
    Ref<SceneObject> _buttonParent;
    std::vector<Ref<PopUpButton>> _buttons;
    bool _isAnswered = false;
    bool _isClosing = false;
};

}  // namespace velmora
