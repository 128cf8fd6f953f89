/*
 * Passes text to and from the clipboard through SDL.
 */
#include "engine/platform/SystemClipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/base/Console.h"

namespace velmora::inline engine {

std::string SystemClipboardText() {
    // SDL allocates this text for the caller, so `SDL_free` must release it, after the return
    // value has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetSystemClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning("The text could not be copied: {}", SDL_GetError());
}

}  // namespace velmora::inline engine
