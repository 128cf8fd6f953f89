#pragma once

#include <functional>
#include <string>

#include "engine/base/Service.h"

namespace velmora::inline engine {

/// Shows pages in the player's browser or app store.
class Links : public Service<Links> {
public:
    using Opener = std::function<bool(const std::string& url)>;

    Links();

    /// No shell sees the link. Anything but an http, https or market address is refused, since the system's opener
    /// would as gladly run a file. A failure is logged as a warning.
    static bool Open(const std::string& url);
    /// Takes the browser's place, for tests.
    static void SetOpener(Opener opener) { Get()._opener = std::move(opener); }

private:
    Opener _opener;
};

}  // namespace velmora::inline engine
