#pragma once

#include <string>
#include <vector>

#include "engine/gui/controls/Control.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora::inline engine {

class Button;
class Text;

/// Chooses one of several options from a list that opens below it, or above it where the screen ends. While it is open
/// the list is a child of the dropdown.
class Dropdown final : public Control {
public:
    static void Describe(Fields<Dropdown>& fields);

    int Value() const { return _value; }
    /// Brings the index within the options first.
    void SetValue(int index);
    /// Without raising the event.
    void SetValueQuietly(int index);

    int OptionCount() const { return static_cast<int>(_options.size()); }
    /// As it is shown.
    std::string OptionText(int index) const;
    /// Also goes back to the first index, without raising the event.
    void ClearOptions();
    void AddOption(std::string text);
    /// An option that follows the language.
    void AddTerm(Term term);

    bool IsOpen() const { return _popUp; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<int> OnValueChanged;

private:
    struct Option {
        std::string text;
        std::optional<Term> term;
    };

    void OnCreate() override { SetValueQuietly(_value); }
    void OnDisable() override;

    void ReadOptions(const std::vector<std::string>& texts);
    void ReadTerms(const std::vector<Term>& terms);
    void Show(int index, Text& text) const;
    void AddBackdrop();
    std::vector<Button*> AddItems(SceneObject& parent);

    Ref<Text> _label;
    AssetRef<Template> _list;
    AssetRef<Template> _item;
    std::vector<Option> _options;
    int _value = 0;
    Ref<SceneObject> _popUp;
};

}  // namespace velmora::inline engine
