/*
 * Hands a link to SDL's opener once its scheme and characters have passed a check.
 */
#include "engine/platform/Links.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

bool IsPageAddress(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

Links::Links() : _opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool Links::Open(const std::string& url) {
    if (IsPageAddress(url) && Get()._opener(url)) return true;
    LogWarning("The link {:?} could not be opened", url);
    return false;
}

}  // namespace velmora::inline engine
