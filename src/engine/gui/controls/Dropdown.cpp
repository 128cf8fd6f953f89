/*
 * Shows the chosen option in a label and builds the list from its templates on every opening. Open
 * hangs a pop-up below the dropdown that holds a backdrop with the list in front. A click on the
 * backdrop, a chosen item, a cancel or disabling the dropdown leads to Close, which destroys the
 * pop-up. The reference to the pop-up is the sole record of being open. Changes of value pass
 * through SetValueQuietly, which keeps the index in range and the label current.
 */
#include "engine/gui/controls/Dropdown.h"

#include "engine/gui/canvas/GuiLayer.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/NavigationArea.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "engine/gui/layout/LayoutItem.h"
#include "engine/gui/layout/Layouts.h"
#include "engine/scene/Scene.h"

namespace velmora::inline engine {
namespace {

/// Canvas units by which the backdrop exceeds the dropdown: more than any screen.
constexpr float BACKDROP_REACH = 20000;

/// What an item of the open list does beyond being a button.
class DropdownItem final : public Component, public ISelectionTarget {
public:
    void OnSelect() override {
        // A selection made by pointer leaves the list where it is, so it does not move under the
        // pointer.
        if (GuiSelection::IsFocusShown()) GetComponentAbove<ScrollView>()->ScrollIntoView(Rect::Of(Object()));
    }
    void OnCancel() override { GetComponentAbove<Dropdown>()->Close(); }
};

/// Leaves the focus ring as it is, since the player's device has not changed.
void PassSelectionTo(SceneObject& object) {
    GuiSelection::IsFocusShown() ? GuiSelection::Set(&object) : GuiSelection::SetByPointer(&object);
}

void ShrinkToContent(Rect& list, const ScrollView& view) {
    // The items were just added, so their layout must be applied before sizes are read. A viewport
    // 400 high with content of 250 makes the list 150 shorter; longer content leaves it as it is
    // and scrolls.
    Layouts::Settle();
    const float spare = view.Viewport().Size().y - view.Content().Size().y;
    if (spare > 0) list.SetSizeOffset(list.SizeOffset() - Vec2(0, spare));
}

void FlipIfBelowScreen(Rect& list) {
    if (list.ScreenBounds().min.y >= 0) return;
    const Box anchors = list.Anchors();
    // Mirrors the placement about the dropdown's middle. A list anchored at 0 with pivot 1 and
    // position -4 hangs below; it becomes anchor 1, pivot 0 and position 4, and so stands above.
    list.SetAnchors({{anchors.min.x, 1 - anchors.max.y}, {anchors.max.x, 1 - anchors.min.y}});
    list.SetPivot({list.Pivot().x, 1 - list.Pivot().y});
    list.SetAnchoredPosition(list.AnchoredPosition() * Vec2(1, -1));
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Control>()
        .Add("label", &Dropdown::_label)
        .Add("list", &Dropdown::_list)
        .Add("item", &Dropdown::_item)
        .Add("options", &Dropdown::ReadOptions)
        .Add("terms", &Dropdown::ReadTerms)
        .Add("value", &Dropdown::_value)
        .Add("onValueChanged", &Dropdown::OnValueChanged)
        .Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::ReadOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text, std::nullopt});
}

void Dropdown::ReadTerms(const std::vector<Term>& terms) {
    for (const Term& term : terms) _options.push_back({{}, term});
}

void Dropdown::SetValue(int index) {
    const int former = _value;
    SetValueQuietly(index);
    // Compares the values after clamping: with three options and a value of 2, setting 9 gives 2
    // again and raises nothing.
    if (_value != former) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueQuietly(int index) {
    // The outer bound is the lower one, so that without options, where the upper limit is -1, the
    // value becomes 0. It is then no valid index, hence the test for empty options below.
    _value = std::max(0, std::min(index, OptionCount() - 1));
    if (_label) _options.empty() ? _label->SetText({}) : Show(_value, *_label);
}

std::string Dropdown::OptionText(int index) const {
    const Option& option = _options.at(index);
    return option.term ? option.term->Translation() : option.text;
}

void Dropdown::ClearOptions() {
    // The open items carry indices into the options, so the list has to go before they do.
    Close();
    _options.clear();
    SetValueQuietly(0);
}

void Dropdown::AddOption(std::string text) {
    _options.push_back({std::move(text), std::nullopt});
    // Setting the same value again refreshes the label, which matters for the first option added
    // to an empty dropdown.
    SetValueQuietly(_value);
}

void Dropdown::AddTerm(Term term) {
    _options.push_back({{}, std::move(term)});
    SetValueQuietly(_value);
}

void Dropdown::Open() {
    if (IsOpen() || !IsUsable() || _options.empty()) return;
    _popUp = Scene::CreateObject("Options", &Object());
    _popUp->AddComponent<LayoutItem>()->SetIgnored(true);
    _popUp->AddComponent<OnTop>();
    // An area of its own keeps moves inside the list, since an area passes over controls whose
    // nearest area is another.
    _popUp->AddComponent<NavigationArea>();
    // Added before the list so that it lies behind it in tree order and gets just the clicks that
    // miss the list.
    AddBackdrop();

    SceneObject& list = *_list->Instantiate(_popUp);
    auto* const view = list.GetComponentBelow<ScrollView>();
    if (!view) throw ContentError(list.Path() + ": the list of a Dropdown needs a ScrollView");
    const std::vector<Button*> items = AddItems(view->Content().Object());
    ShrinkToContent(Rect::Of(list), *view);
    FlipIfBelowScreen(Rect::Of(list));

    // There is one item per option, and the options are known not to be empty, so the clamped
    // value is a valid index.
    Button& chosen = *items[_value];
    chosen.SetShowsAsOn(true);
    // Comes after the list was shrunk, since the scrolling depends on the final height of the
    // viewport.
    view->ScrollIntoView(Rect::Of(chosen.Object()));
    PassSelectionTo(chosen.Object());
}

void Dropdown::Close() {
    // Cleared first, so that a further call to Close made along the way finds nothing left to do.
    SceneObject* const popUp = std::exchange(_popUp, nullptr);
    if (!popUp) return;
    popUp->Destroy();
    // A dropdown that closes because it was disabled must not take the selection back.
    if (!IsActiveAndEnabled()) return;
    // The selection leaves the item before the pop-up goes inactive, so the item's OnDisable does
    // not find itself selected and clear it.
    PassSelectionTo(Object());
    popUp->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Open();
}

void Dropdown::OnSubmit() {
    Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Show(int index, Text& text) const {
    const Option& option = _options[index];
    option.term ? text.SetTerm(*option.term) : text.SetText(option.text);
}

void Dropdown::AddBackdrop() {
    SceneObject& backdrop = *Scene::CreateObject("Backdrop", _popUp);
    Rect::Of(backdrop).SetSizeOffset(Vec2(BACKDROP_REACH));
    // Drawing skips a graphic without opacity, but the pointer search looks at its area alone, so
    // the invisible image still catches clicks.
    backdrop.AddComponent<Image>()->SetTint(Colour::CLEAR);
    backdrop.AddComponent<Button>()->OnClicked.Subscribe(this, &Dropdown::Close);
}

std::vector<Button*> Dropdown::AddItems(SceneObject& parent) {
    std::vector<Button*> items;
    for (int index = 0; index < OptionCount(); ++index) {
        SceneObject& object = *_item->Instantiate(&parent);
        object.SetName(fmt::format("Option {}", index));
        if (auto* const text = object.GetComponentBelow<Text>()) Show(index, *text);

        Button& item = *object.AddComponent<DropdownItem>()->RequireComponent<Button>();
        item.OnClicked.Subscribe(this, [this, index] {
            // Closing comes first, so that handlers of the value event find the list closed and
            // may open it again.
            Close();
            SetValue(index);
        });
        // Links neighbours both ways. The first item has no link up and the last none down, so
        // moves there fall to the pop-up's navigation area.
        if (!items.empty()) {
            item.SetLink(ENavigation::Up, items.back());
            items.back()->SetLink(ENavigation::Down, &item);
        }
        items.push_back(&item);
    }
    return items;
}

}  // namespace velmora::inline engine
