/*
 * Moves a text up from its starting position by a distance that grows each frame, until that
 * distance passes the height of the lines counted when the text was filled in. Starting up records
 * the position, turns on UI input, subscribes to clicks and fills the text before it lets the
 * frames move anything. The end stops the movement, shows a second text and raises an event.
 * Clicks act on the same state: before the end they toggle the speed, afterwards they lead to
 * closing the window.
 */
#include "ui/menu/Credits.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/gui/graphics/Text.h"
#include "engine/text/Localisation.h"
#include "input/InputManager.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void Credits::Describe(Fields<Credits>& fields) {
    fields.Add("OnCreditsFinishedEvent", &Credits::OnCreditsFinishedEvent)
        .Add("TextTransfrom", &Credits::TextTransfrom)
        .Add("Text", &Credits::Text)
        .Add("OnCreditsFinishedText", &Credits::OnCreditsFinishedText)
        .Add("CreditsFile", &Credits::CreditsFile)
        .Add("LineHeight", &Credits::LineHeight)
        .Add("ScrollSpeed", &Credits::ScrollSpeed)
        .Add("ScrollSpeedModifierValue", &Credits::ScrollSpeedModifierValue);
}

void Credits::OnStart() {
    _startingPos = TextTransfrom->AnchoredPosition();
    InputManager::Instance()->EnableUiInput();
    InputManager::Instance()->OnUiClickPerformed.Subscribe(this, &Credits::OnClick);
    FillText();
    Text->SetAlignment(EAnchor::Top);
    Play = true;
}

void Credits::OnFrame() {
    if (!Play) return;
    // Scaling by the frame time makes the speed independent of the frame rate; a click only
    // affects the distance added from then on.
    _heightChange += Time::Delta() * ScrollSpeed * _scrollSpeedModifier;
    // With a LineHeight of 30 and 40 lines, the text moves until the distance exceeds 1200.
    if (_heightChange <= LineHeight * static_cast<float>(_lineCount)) {
        TextTransfrom->SetAnchoredPosition(_startingPos + Vec2(0, _heightChange));
        return;
    }
    Play = false;
    _isOver = true;
    SceneObjectExtension::Enable(&OnCreditsFinishedText->Object());
    OnCreditsFinishedEvent.Raise();
}

AssetRef<TextAsset> Credits::FileInCurrentLanguage() const {
    // "text/credits.txt" is read as "text/credits.es.txt" in Spanish, when there is one.
    const std::filesystem::path key = CreditsFile->Key();
    // The extension brings its own dot, so only the one before the language code is added. The
    // generic form keeps forward slashes in the key on every platform.
    const std::string translated = (key.parent_path() / key.stem()).generic_string() + "." +
                                   Localisation::CurrentLanguage().code + key.extension().string();
    const AssetRef<TextAsset> found = Assets::Find<TextAsset>(translated);
    return found ? found : CreditsFile;
}

void Credits::FillText() {
    constexpr std::string_view LINE_END = "\r\n";
    const std::string file = FileInCurrentLanguage()->ReadText();
    std::string text;
    // Reaching the end of the file still counts as a row, so "a\r\nb" gives two rows, "a\r\n"
    // gives two with the last one empty, and an empty file gives one.
    for (std::size_t start = 0; start <= file.size(); ++_lineCount) {
        const std::size_t end = std::min(file.find(LINE_END, start), file.size());
        const std::string_view line = std::string_view(file).substr(start, end - start);
        if (start > 0) text += ROW_SEPARATOR;
        if (line != "\r" && line != "\n") text += line;
        start = end + LINE_END.size();
    }
    Text->SetMarkup(std::move(text));
}

void Credits::OnClick() {
    if (!_isOver) {
        // With a modifier of 2, successive clicks give 2, 1, 2 and so on.
        _scrollSpeedModifier = _scrollSpeedModifier == ScrollSpeedModifierValue ? 1 : ScrollSpeedModifierValue;
        return;
    }
    InputManager::Instance()->OnUiClickPerformed.Unsubscribe(this);
    if (GetComponentAbove<UIWindow>() != UIWindow::Top()) return;
    UIWindow::Back();
    InputManager::Instance()->DisableUiInput();
}

}  // namespace velmora
