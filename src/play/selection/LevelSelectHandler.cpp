/*
 * Turns the carousel whenever the active map of the era record changes. Each change locks the
 * record's index, places every card left, centre or right of the new index, and starts up to four
 * scale tweens. Their callbacks, and the handler itself, lift the lock once no tween is active.
 */
#include "play/selection/LevelSelectHandler.h"

#include "core/util/SceneObjectExtension.h"
#include "ui/tweens/ShowAndHideTweens.h"

namespace velmora {

void LevelSelectHandler::Describe(Fields<LevelSelectHandler>& fields) {
    fields.Add("_scaleTweenLarge", &LevelSelectHandler::_scaleTweenLarge)
        .Add("_scaleTweenSmall", &LevelSelectHandler::_scaleTweenSmall)
        .Add("_scaleTweenRightSmall", &LevelSelectHandler::_scaleTweenRightSmall)
        .Add("_scaleTweenLeftSmall", &LevelSelectHandler::_scaleTweenLeftSmall)
        .Add("_leftPosition", &LevelSelectHandler::_leftPosition)
        .Add("_centerPosition", &LevelSelectHandler::_centerPosition)
        .Add("_rightPosition", &LevelSelectHandler::_rightPosition)
        .Add("_levelEntries", &LevelSelectHandler::_levelEntries);
}

void LevelSelectHandler::OnStart() {
    _record = EraData::CurrentEraData();
    // A negative active index starts the carousel at its first card.
    _index = std::max(_record->ActiveMapIndex(), 0);
    _record->OnActiveMapChanged.Subscribe(this, &LevelSelectHandler::OnActiveMapChanged);
    Arrange();
}

void LevelSelectHandler::OnDestroy() {
    // A carousel destroyed in the middle of a turn would otherwise leave the record locked, as the
    // tween callbacks do nothing once it is gone. The record is null if OnStart has not run.
    if (_record) _record->LockActiveIndex = false;
}

SceneObject* LevelSelectHandler::Entry(int index) const {
    return index >= 0 && index < std::ssize(_levelEntries) ? _levelEntries[index].Get() : nullptr;
}

void LevelSelectHandler::OnActiveMapChanged(int index) {
    // Going on with an equal index would make the last card and the active card the same one, and
    // give it both the large and the small tween.
    if (index == _index) return;
    _lastActiveIndex = std::exchange(_index, index);
    _record->LockActiveIndex = true;
    Arrange();
    // Covers a turn that leaves no tween active, where no callback may come to lift the lock.
    UnlockOnceSettled();
}

void LevelSelectHandler::Arrange() {
    Play(*_scaleTweenLarge, _index);
    Play(*_scaleTweenSmall, _lastActiveIndex);
    // The card just left already has the small tween, so it gets no second one. From 2 to 3, card
    // 3 takes the large tween, 2 the small and 4 the right one; from 2 to 5, card 4 takes the left
    // one too. Indices without a card are skipped by Play.
    if (_index - 1 != _lastActiveIndex) Play(*_scaleTweenLeftSmall, _index - 1);
    if (_index + 1 != _lastActiveIndex) Play(*_scaleTweenRightSmall, _index + 1);

    for (int index = 0; index < std::ssize(_levelEntries); ++index) {
        const Ref<SceneObject>& slot = index < _index   ? _leftPosition
                                       : index > _index ? _rightPosition
                                                        : _centerPosition;
        Entry(index)->SetParent(slot);
        if (std::abs(index - _index) > 1) SceneObjectExtension::Disable(Entry(index));
    }
}

void LevelSelectHandler::Play(ScaleTween& tween, int index) {
    if (!Entry(index)) return;
    tween.SetTargetTransform(Entry(index));
    tween.Enable([self = Ref(this)] {
        if (self) self->UnlockOnceSettled();
    });
}

void LevelSelectHandler::UnlockOnceSettled() const {
    const std::array tweens{_scaleTweenLarge, _scaleTweenSmall, _scaleTweenLeftSmall, _scaleTweenRightSmall};
    if (std::ranges::none_of(tweens, &ScaleTween::IsActive)) _record->LockActiveIndex = false;
}

}  // namespace velmora
