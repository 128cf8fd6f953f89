#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Mask;
class Text;
}  // namespace engine

/// A text that shows now a term and now words as they are.
class NotAlwaysLocalizedTextBox final : public Component {
public:
    void SetTextLocalized(const Term& term);
    void SetTextNonLocalized(std::string text);
    void ClearText() { SetTextNonLocalized({}); }
};

class VersionNumberDisplay final : public Component {
public:
    static std::string GenerateText();

private:
    void OnCreate() override;
};

/// Keeps a mask on for as long as a text is empty.
class MaskWhenTextIsEmpty final : public Component {
public:
    static void Describe(Fields<MaskWhenTextIsEmpty>& fields);

private:
    void OnCreate() override;
    void UpdateMask();

    Ref<Text> _text;
    Ref<Mask> _mask2D;
};

/// Lets an event lift a mask, for what pops out of it.
class DisableMaskOnPopOut final : public Component {
public:
    static void Describe(Fields<DisableMaskOnPopOut>& fields);

    void EnableMask(bool enable);

private:
    void OnStart() override;

    Ref<Mask> _maskToDisable;
};

}  // namespace velmora
