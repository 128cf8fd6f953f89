/*
 * Keeps an idle, a walk and a hold clip and feeds them to the animator as overrides, while flags
 * and a trigger choose what plays. Movement events set the walking flag, the architect's moves set
 * the hold flag, and clicks and a timer fire one-shots. A saved record names clips by ids that
 * mean something only for a given skeleton, so reading settles the skeleton first, then the clips,
 * then fills the gaps. Any change to the three clips needs ApplyOverrides before the animator
 * knows of it.
 */
#include "characters/animation/AnimationSub.h"

#include "characters/containers/ContainableSub.h"
#include "characters/skin/SkinDatabases.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FigureRenderer.h"
#include "map/movement/MovementController.h"
#include "map/movement/PathSub.h"

namespace velmora {
namespace {

constexpr auto ONE_SHOT = "OneShot";
constexpr auto LOOP_ONE_SHOT = "LoopOneShot";
constexpr auto IS_WALKING = "IsWalking";
constexpr auto HOLD = "Hold";

/// The types of which a character keeps a clip.
constexpr EAnimationType KEPT_TYPES[] = {EAnimationType::Idle, EAnimationType::Walk, EAnimationType::Select};

// A missing clip counts as 0 seconds, so that the timers need no check of their own.
float LengthOf(const AssetRef<MotionClip>& clip) {
    return clip ? clip->Length() : 0;
}

}  // namespace

void AnimationSub::Describe(Fields<AnimationSub>& fields) {
    fields.Add("IdleAnimation", &AnimationSub::IdleAnimation)
        .Add("WalkAnimation", &AnimationSub::WalkAnimation)
        .Add("HoldAnimation", &AnimationSub::HoldAnimation)
        .Add("_randomizeActiveIdle", &AnimationSub::_randomizeActiveIdle)
        .Add("_activeIdleInterval", &AnimationSub::_activeIdleInterval);
}

// Adds what is missing, so that the other methods can use the animator without a check.
void AnimationSub::OnCreate() {
    Object().GetOrAddComponent<FigureRenderer>();
    _animator = Object().GetOrAddComponent<Animator>();
}

void AnimationSub::OnStart() {
    // The graph comes after the clips, so that a crowd begins at different moments of its idles.
    ApplyOverrides();
    if (!_animator->Graph()) _animator->SetGraph(AnimationClipDatabase::Instance()->OverrideController);
    _startIntervalCount = Time::Now();

    if (auto* containable = GetComponent<ContainableSub>()) {
        containable->OnActivityChanged.Subscribe(this, &AnimationSub::ResetWalk);
    }
    _movementController = GetComponent<MovementController>();
    // An object that cannot move is valid, which is why later uses of the controller check it.
    if (!_movementController) return;
    _movementController->OnMoveStarted.Subscribe(this, &AnimationSub::StartWalking);
    _movementController->OnMoveStopped.Subscribe(this, &AnimationSub::StopWalking);
    _movementController->OnMovePaused.Subscribe(this, &AnimationSub::StopWalking);
    // Catches a movement that began before the subscriptions above.
    ResetWalk(nullptr, true);
}

void AnimationSub::OnFrame() {
    if (!_randomizeActiveIdle || Time::Now() <= _startIntervalCount + _activeIdleInterval) return;
    // Setting the clock back by the idle's length brings the next one forward: with an interval of
    // 10 and an idle of 4 seconds, it is due 6 seconds from now.
    _startIntervalCount = Time::Now() - LengthOf(IdleAnimation);
    DoOneShot(GetRandomActiveIdle(), false);
}

AssetRef<Rig> AnimationSub::SkeletonDataAsset() const {
    const auto* renderer = GetComponent<FigureRenderer>();
    return renderer ? renderer->OwnRig() : nullptr;
}

const AnimationClipDatabase& AnimationSub::Clips(EAnimationType type) const {
    return SkeletonDataAssetToClipDatabase::Instance()->ClipsOf(SkeletonDataAsset(), type);
}

// Any type but idle and walk ends up at the hold clip. That suits Select, the third kept type, but
// a caller with another type must filter it out first, as ChangeAnimation and ReadClips do.
AssetRef<MotionClip>& AnimationSub::ClipFor(EAnimationType type) {
    if (type == EAnimationType::Idle) return IdleAnimation;
    return type == EAnimationType::Walk ? WalkAnimation : HoldAnimation;
}

void AnimationSub::ApplyOverrides() {
    _animator->Override(AnimationClipDatabase::Override_AnimationClipName_Idle, IdleAnimation);
    _animator->Override(AnimationClipDatabase::Override_AnimationClipName_Walk, WalkAnimation);
    _animator->Override(AnimationClipDatabase::Override_AnimationClipName_Hold, HoldAnimation);
}

void AnimationSub::ChangeAnimation(EAnimationType type, const AssetRef<MotionClip>& clip) {
    if (type == EAnimationType::Idle || type == EAnimationType::Walk) ClipFor(type) = clip;
    // A new idle gets a full interval before a random active idle breaks into it.
    if (type == EAnimationType::Idle) _startIntervalCount = Time::Now();
    ApplyOverrides();
}

// Without a clip nothing changes, not even the loop flag. Otherwise the clip is put in place
// before the trigger that plays it.
void AnimationSub::DoOneShot(const AssetRef<MotionClip>& clip, bool loop) {
    if (!clip) return;
    _animator->Override(AnimationClipDatabase::Override_AnimationClipName_OneShot, clip);
    _animator->SetTrigger(ONE_SHOT);
    SetLoopOneShot(loop);
}

void AnimationSub::SetLoopOneShot(bool loop) {
    _animator->SetBool(LOOP_ONE_SHOT, loop);
}

AssetRef<MotionClip> AnimationSub::GetActiveIdle() const {
    // An idle numbered 3 asks for the active idle numbered 3. Without an idle, or with one that
    // has no number, the choice is random.
    const std::optional<int> number = IdleAnimation ? AnimationClipDatabase::NumberOf(*IdleAnimation) : std::nullopt;
    return number ? Clips(EAnimationType::ActiveIdle).GetAnimationNumbered(*number) : GetRandomActiveIdle();
}

AssetRef<MotionClip> AnimationSub::GetRandomActiveIdle() const {
    return Clips(EAnimationType::ActiveIdle).GetRandom();
}

void AnimationSub::StartWalking() {
    _animator->SetBool(IS_WALKING, true);
}

void AnimationSub::StopWalking() {
    _animator->SetBool(IS_WALKING, false);
}

// Can only start the walk, never stop it. During a click reaction it does nothing, as the
// character is then meant to stand still.
void AnimationSub::ResetWalk(ContainableSub*, bool active) {
    if (active && !_clickReaction && _movementController && _movementController->IsMoving()) StartWalking();
}

// This is the architect carrying the object, not the character walking.
void AnimationSub::OnMoveStart() {
    _animator->SetBool(HOLD, true);
}

void AnimationSub::OnMoveEnd() {
    _animator->SetBool(HOLD, false);
}

void AnimationSub::OnClick() {
    // One reaction at a time, so that its pause and release of the movement stay paired.
    if (_clickReaction) return;
    const AssetRef<MotionClip> activeIdle = GetActiveIdle();
    if (!activeIdle && !IdleAnimation) return;

    DoOneShot(activeIdle ? activeIdle : IdleAnimation, false);
    // Puts the next random active idle off by a whole interval after the click.
    _startIntervalCount = Time::Now();
    // Not on its own object, which would leave it paused for good if it were hidden meanwhile.
    _clickReaction = RoutineAssistant::AssistRoutine(StandStillFor(LengthOf(activeIdle)));
}

Routine AnimationSub::StandStillFor(float seconds) {
    if (_movementController) _movementController->Pause(true);
    co_await Seconds(seconds);
    if (_movementController) _movementController->Pause(false);
}

std::string AnimationSub::SerializeAnimationClip(const AssetRef<MotionClip>& clip, EAnimationType type) const {
    return SkeletonDataAsset() ? SerializationHelper::Serialize(Clips(type).GetIdByObject(clip)) : "";
}

AssetRef<MotionClip> AnimationSub::DeserializeAnimationClip(int id, EAnimationType type) const {
    return Clips(type).Objects.ValueOr(id, Clips(type).GetFirst());
}

// Writes the flag, the skeleton's id and then a type and an id for each clip that is set, with the
// version as a second class piece. Two clips make 2 + 2 * 2 = 6 variables.
std::string AnimationSub::Serialize(ESerializationType) {
    using namespace SerializationHelper;
    const int skeletonId = SkeletonDataAssetDatabase::Instance()->GetIdByObject(SkeletonDataAsset());
    std::string text = Join(VARIABLE_SEPARATOR, _randomizeActiveIdle, skeletonId);
    for (const EAnimationType type : KEPT_TYPES) {
        // The empty first part makes the joined text begin with a separator, so that it can be
        // appended directly.
        if (ClipFor(type)) text += Join(VARIABLE_SEPARATOR, "", type, Clips(type).GetIdByObject(ClipFor(type)));
    }
    return Join(CLASS_SEPARATOR, text, SERIALIZATION_VERSION);
}

// Reads three layouts. Without a version piece the count decides: clips come in pairs, so an odd
// count such as 5 means a skeleton id and two pairs, while an even one such as 4 means pairs
// alone, with ids from the shared database.
void AnimationSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    const TextParts pieces = SerializationHelper::SplitClasses(data);
    const TextParts fields = SerializationHelper::SplitVariables(pieces[0]);
    const int version = pieces.size() > 1 ? SerializationHelper::Deserialize<int>(pieces[1]) : -1;

    if (version >= 1) {
        SerializationHelper::Deserialize(_randomizeActiveIdle, fields[0]);
        // Comes before the clips, whose ids are looked up among those of the skeleton.
        TakeSkeleton(SerializationHelper::Deserialize<int>(fields[1]));
        ReadClips(fields, 2, false);
    } else if (fields.size() % 2 == 1) {
        TakeSkeleton(SerializationHelper::Deserialize<int>(fields[0]));
        ReadClips(fields, 1, false);
    } else {
        ReadClips(fields, 0, true);
    }

    FillMissingClip(EAnimationType::Idle, EAnimationType::Idle);
    // The order matters: a missing hold clip is sought among its own type first, and the idle
    // stands in only if that finds nothing.
    FillMissingClip(EAnimationType::Select, EAnimationType::Select);
    FillMissingClip(EAnimationType::Select, EAnimationType::Idle);
    _hasReadPayload = true;
    ApplyOverrides();
}

// Completes the walk clip, which Deserialize leaves empty if the record had none. This happens
// only for an object with a PathSub, and only after a record that was not empty.
void AnimationSub::OnRecordRead(ESerializationType) {
    if (!_hasReadPayload || !GetComponent<PathSub>()) return;
    FillMissingClip(EAnimationType::Walk, EAnimationType::Walk);
    ApplyOverrides();
}

void AnimationSub::TakeSkeleton(int id) {
    // A skeleton that the object already has wins over the saved one.
    if (SkeletonDataAsset()) return;
    RequireComponent<FigureRenderer>()->SetRig(SkeletonDataAssetDatabase::Instance()->GetObjectByID(id));
}

void AnimationSub::ReadClips(const TextParts& fields, std::size_t first, bool hasSharedIds) {
    // Needs two fields for a clip, so a lone last one is ignored. With 6 fields and a start at 2,
    // the types are at 2 and 4 and their ids at 3 and 5.
    for (std::size_t index = first; index + 1 < fields.size(); ++index) {
        const auto type = static_cast<EAnimationType>(SerializationHelper::Deserialize<int>(fields[index]));
        if (std::ranges::find(KEPT_TYPES, type) == std::end(KEPT_TYPES)) continue;
        const int id = SerializationHelper::Deserialize<int>(fields[++index]);
        hasSharedIds ? SetSharedClip(type, id) : SetOverrideClip(type, id);
    }
}

// An unknown id leaves the present clip in place and logs a warning.
void AnimationSub::SetOverrideClip(EAnimationType type, int id) {
    if (const AssetRef<MotionClip> clip = Clips(type).GetObjectByID(id)) {
        ClipFor(type) = clip;
    } else {
        Log::PostLog(ESeverity::Warning, "the key {0} is not present in the dictionary of animationClip database {1}",
                     id, Clips(type).AssetName());
    }
}

void AnimationSub::SetSharedClip(EAnimationType type, int id) {
    AssetRef<MotionClip>& clip = ClipFor(type);
    // An unknown id keeps the present clip, which then has to pass the same test.
    clip = AnimationClipDatabase::Instance()->Objects.ValueOr(id, clip);
    // A clip of this skeleton's of that type stays, though it may be of another type as well; so does one that is of
    // no type of this skeleton's.
    const auto byType = SkeletonDataAssetToClipDatabase::Instance()->Objects.ValueOr(SkeletonDataAsset());
    const bool suitsType =
        clip && (Clips(type).GetIdByObject(clip) >= 0 || !byType || !byType->GetDatabaseType(clip).has_value());
    // For example, a walk that this skeleton lists only as an idle gives way to its first walk
    // clip. If it has no clip of the type, the unsuitable one stays.
    if (!suitsType && Clips(type).GetFirst()) clip = Clips(type).GetFirst();
}

// Never replaces a clip, so of several calls for one type the first that finds something decides.
void AnimationSub::FillMissingClip(EAnimationType type, EAnimationType from) {
    if (!ClipFor(type)) ClipFor(type) = Clips(from).GetObjectByID(0);
}

}  // namespace velmora
