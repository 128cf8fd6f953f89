#include "engine/animation/Tweens.h"

#include "engine/base/Console.h"
#include "engine/base/Time.h"

namespace velmora::inline engine {

TweenSequence* Tweens::Start(SceneObject& target) {
    return _sequences.emplace_back(std::make_unique<TweenSequence>(target)).get();
}

void Tweens::Advance() {
    // What an end action starts waits for the next frame.
    for (std::size_t index = 0, count = _sequences.size(); index < count; ++index) {
        Guarded([&] { _sequences[index]->Advance(Time::Delta()); });
    }
    std::erase_if(_sequences, [](const auto& sequence) { return !sequence->IsPlaying(); });
}

}  // namespace velmora::inline engine
