#pragma once

#include "harness/Journey.h"

// What a player can read off the screen, and the dealings with it that take more than a click.
// Paths are those of `Player::Reach`.

namespace velmora {

bool IsShown(std::string_view path);
/// Whether the control shows and can be pressed.
bool IsUsable(std::string_view path);
/// The text of the one shown object of that path.
std::string TextOf(std::string_view path);
/// The texts of all shown objects of that path, in the order of the screen.
std::vector<std::string> TextsOf(std::string_view path);

/// A narrow, a common and a very wide screen, in each language by its number.
std::vector<std::pair<int, Vec2i>> ScreensInEveryLanguage();
/// Where the letters of every shown text below that object lie on the screen, with the text, tooltips left out.
std::vector<std::pair<std::string, Box>> InkBelow(std::string_view path);
/// Rests the pointer on the control until its tooltip shows, and gives the tooltip's place on the screen.
Box TooltipOf(Journey& game, std::string_view control);

/// Clicks this very object, where several share a name.
void ClickOn(Journey& game, Ref<SceneObject> object);
/// Replaces what the field holds.
void Fill(Journey& game, std::string_view field, std::string_view text);
/// Opens the dropdown and clicks the option that reads so.
void Choose(Journey& game, std::string_view dropdown, std::string_view option);
/// Presses the button of the open pop-up that reads so.
void AnswerPopUp(Journey& game, std::string_view button);

}  // namespace velmora
