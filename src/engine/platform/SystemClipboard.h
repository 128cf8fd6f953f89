#pragma once

#include <string>

namespace velmora::inline engine {

/// The text that the player has copied, here or in another program. Empty when there is none.
std::string SystemClipboardText();
/// A failure is logged as a warning.
void SetSystemClipboardText(const std::string& text);

}  // namespace velmora::inline engine
