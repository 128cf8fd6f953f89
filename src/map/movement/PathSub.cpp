/*
 * Leads a character along its points by giving the movement controller one target at a time. An
 * arrival starts a rest, and the rest picks the next index and sets the next target, so the walk
 * keeps itself going until it is stopped. A fresh start first ends any running rest, or two
 * routines would steer the same walk. The pose and the author's first point are noted before a
 * walk or a shift changes them, and the reset puts them back.
 */
#include "map/movement/PathSub.h"

#include "characters/animation/AnimationSub.h"
#include "characters/animation/ClipDatabases.h"
#include "characters/skin/SkinSub.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/MathUtility.h"
#include "core/util/RoutineAssistant.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovableSub.h"
#include "map/movement/MovementController.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

/// Before version 1, a point's clip was an id of the database that all characters share.
constexpr int FORMAT_VERSION = 1;

std::string SerializePoint(const PathPoint& point, const AnimationSub* animation) {
    const std::string clip =
        animation ? animation->SerializeAnimationClip(point.Animation(), EAnimationType::Idle) : "";
    return Join(VARIABLE_SEPARATOR, point.Position, point.WaitTime(), clip);
}

AssetRef<MotionClip> ClipWithId(int id, int version, const AnimationSub* animation) {
    // A negative id stands for no clip.
    if (id < 0) return nullptr;
    if (version < 1) return AnimationClipDatabase::Instance()->GetObjectByID(id);
    return animation ? animation->DeserializeAnimationClip(id, EAnimationType::Idle) : nullptr;
}

std::shared_ptr<PathPoint> DeserializePoint(std::string_view text, int version, const AnimationSub* animation) {
    const TextParts fields = SplitVariables(text);
    auto point = std::make_shared<PathPoint>(Deserialize<Vec2>(fields[0]));
    point->SetWaitTime(Deserialize<float>(fields[1]));
    point->SetAnimation(ClipWithId(Deserialize<int>(fields[2]), version, animation));
    return point;
}

bool IsPlay(EGameState state) {
    return state != EGameState::Architect && state != EGameState::MainMenu;
}

}  // namespace

std::shared_ptr<PathPoint> PathSub::AddPoint(Vec2 point) {
    return AddPoint(static_cast<int>(_pathPoints.size()), point);
}

std::shared_ptr<PathPoint> PathSub::AddPoint(int id, Vec2 point) {
    // A new point at the front is the author's choice, so the noted one must not be written over
    // it later.
    if (id <= 0) _authorsFirstPoint.Forget();
    // Ids beyond either end are clamped: with 3 points, 7 appends and -2 inserts at the front.
    const auto place = _pathPoints.begin() + std::clamp<std::ptrdiff_t>(id, 0, std::ssize(_pathPoints));
    return *_pathPoints.insert(place, std::make_shared<PathPoint>(point));
}

// An id out of range throws here, whereas removing one is ignored.
void PathSub::MovePoint(int id, Vec2 pos) {
    _pathPoints.at(id)->Position = pos;
    if (id == 0) _authorsFirstPoint.Forget();
}

void PathSub::RemovePoint(int id) {
    if (id == 0) _authorsFirstPoint.Forget();
    if (id >= 0 && id < std::ssize(_pathPoints)) _pathPoints.erase(_pathPoints.begin() + id);
}

void PathSub::ArchitectStartMovement() {
    if (_pathPoints.empty()) return;
    // A test play has its pose noted in `NoteBeforeTestPlay`, so only a preview in the editor
    // notes it here.
    if (PlaymodeChanger::IsIn(EGameState::Architect)) _poseBeforeWalk.Note(CurrentPose());
    _movementController->TeleportTo(_pathPoints.front()->Position);
    SetOff();
}

void PathSub::ArchitectStopMovement() {
    // A held pose shows that a preview set the character walking, even if it has come to a stop
    // since.
    if (IsOnItsWay() || _poseBeforeWalk.IsHeld()) ResetPosition();
}

void PathSub::ResetPosition() {
    if (_pathPoints.empty()) return;
    Rewind();
    // Given back before the teleport below, which reads the first point.
    _authorsFirstPoint.GiveBack([this](Vec2 point) {
        _pathPoints.front()->Position = point;
        OnArchitectMove.Raise(point);
    });
    _movementController->TeleportTo(_pathPoints.front()->Position);
    // It is left paused as well as stopped, and `SetOff` lifts the pause again.
    _movementController->Pause(true);
    _movementController->Stop();
    _poseBeforeWalk.GiveBack([this](const Pose& pose) { TurnTo(pose); });
}

std::string PathSub::Serialize(ESerializationType serializationType) {
    if (serializationType == ESerializationType::Preset) return {};
    std::string payload = Join(VARIABLE_SEPARATOR, Looping, FORMAT_VERSION);
    for (const auto& point : _pathPoints) {
        payload += CLASS_SEPARATOR + SerializePoint(*point, GetComponent<AnimationSub>());
    }
    return payload;
}

void PathSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    const TextParts pieces = SplitClasses(data);
    const TextParts head = SplitVariables(pieces[0]);
    SerializationHelper::Deserialize(Looping, head[0]);
    // The loaded points replace the path, so a point noted from the old one is void.
    _authorsFirstPoint.Forget();
    // A head with the loop flag alone has no version and counts as 0, which sends its clip ids to
    // the shared database.
    const int version = head.size() > 1 ? SerializationHelper::Deserialize<int>(head[1]) : 0;
    _pathPoints.clear();
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
        _pathPoints.push_back(DeserializePoint(piece, version, GetComponent<AnimationSub>()));
    }
    if (_pathPoints.size() != 1) return;
    Log::PostLog(ESeverity::Warning,
                 "Found an old or otherwise broken path of 1 point (not possible) on object {0}, removing the lone "
                 "point!",
                 Object().Name());
    _pathPoints.clear();
}

void PathSub::OnMoveStart() {
    // Holds the walk while the character is being dragged. `FollowCharacter` lifts the pause when
    // it is dropped.
    if (!_pathPoints.empty()) _movementController->Pause(true);
}

void PathSub::OnMoveEnd() {
    // Where the author drops the character is where the path begins, preview or not.
    _authorsFirstPoint.Forget();
    FollowCharacter();
}

void PathSub::FollowCharacter() {
    if (_pathPoints.size() < 2) return;
    // Asked before the rewind, which ends a rest and would make a resting character look idle.
    const bool walksOn = IsOnItsWay();
    Rewind();
    _pathPoints.front()->Position = Position();
    _movementController->Pause(false);
    if (walksOn) WalkTo(1);
    OnArchitectMove.Raise(Position());
}

void PathSub::OnPreShift(EShiftMode previousMode, EShiftMode) {
    // Where a character is parked in a shift that hides it says nothing about its path.
    const auto* visibility = GetComponent<EnabledByShiftSub>();
    if (visibility && !visibility->ModeEnabled()[previousMode]) return;
    // A walker goes on from where the shift finds it, and that place is none of the author's.
    if (IsOnItsWay() && !_pathPoints.empty()) _authorsFirstPoint.Note(_pathPoints.front()->Position);
    FollowCharacter();
}

void PathSub::OnCreate() {
    _movementController = RequireComponent<MovementController>();
}

void PathSub::OnStart() {
    RoutineAssistant::AssistRoutine(JoinGame());
}

Routine PathSub::JoinGame() {
    co_await NextFrame();
    if (const auto writer = MapSerializer::Instance()) {
        writer->OnMapSaveStarted.Subscribe(this, &PathSub::OnMapSaveStarted);
    }
    _movementController->OnMoveEnded.Subscribe(this, &PathSub::OnArrived);
    RequireComponent<MovableSub>()->OnMovedViaShift.Subscribe(this, &PathSub::ResetPath);
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &PathSub::OnChangePlaymode);

    const Ref<PlaymodeChanger> game = PlaymodeChanger::Instance();
    // With no `PlaymodeChanger` at all, the scene counts as play and the walk starts.
    if (_pathPoints.empty() || (game && !IsPlay(game->GameMode()))) co_return;
    DoOnceFlip();
    SetOff();
}

void PathSub::OnChangePlaymode(EGameState, EGameState newState) {
    if (!IsPlay(newState) || _pathPoints.empty()) return;
    // Arms `DoOnceFlip` again, which then runs at the next arrival.
    _doOnce = false;
    SetOff();
}

void PathSub::NoteBeforeTestPlay() {
    // A preview of the walk ends first, so that the map is noted as its author left it and not as the preview turned
    // it.
    if (_poseBeforeWalk.IsHeld()) ResetPosition();
    _poseBeforeWalk.Note(CurrentPose());
}

void PathSub::OnMapSaveStarted() {
    // A play saves the map that its author left, and walks on as it was.
    const Ref<PlaymodeChanger> game = PlaymodeChanger::Instance();
    if (!game || !IsPlay(game->GameMode())) ResetPosition();
}

void PathSub::ResetPath() {
    // `OnPreShift` has usually moved the first point to where the character stood, so starting
    // from there undoes the jump to the stored position and the walk seems to go on. A character
    // hidden in the previous shift starts from its unchanged first point.
    if (!PlaymodeChanger::IsIn(EGameState::Architect)) ArchitectStartMovement();
}

bool PathSub::IsOnItsWay() const {
    // The controller is stopped during a timed rest, so the rest has to be asked for as well.
    return _movementController->IsMoving() || _rest;
}

void PathSub::SetOff() {
    Rewind();
    _movementController->Pause(false);
    // A character already on the first point arrives at the next physics step, so that point's
    // wait and clip are played too.
    WalkTo(0);
}

void PathSub::Rewind() {
    // The routine would have ended the loop itself, but it is about to be stopped, so the loop is
    // ended here.
    if (_rest) EndRestingClip();
    _rest.Stop();
    _returning = false;
}

void PathSub::WalkTo(int index) {
    // The editor may have taken points away meanwhile.
    if (index < 0 || index >= std::ssize(_pathPoints)) return _movementController->Stop();
    _pathingToIndex = index;
    // Shared ownership keeps this point alive for the rest, even if the editor removes it during
    // the walk.
    _nextPoint = _pathPoints[index];
    _movementController->MoveTo(_nextPoint->Position);
}

void PathSub::OnArrived() {
    if (!_nextPoint) return;
    DoOnceFlip();
    _rest = RoutineAssistant::AssistRoutine(RestAndWalkOn());
}

Routine PathSub::RestAndWalkOn() {
    float seconds = _nextPoint->WaitTime();
    auto* animation = GetComponent<AnimationSub>();
    if (const AssetRef<MotionClip>& clip = _nextPoint->Animation(); clip && animation) {
        // A clip of 1.2 seconds with no wait plays once and rests for 1.2 seconds. With a wait of
        // 3 it loops until the 3 seconds are over.
        const bool playsOnce = MathUtility::Approximately(seconds, 0);
        if (playsOnce) seconds = clip->Length();
        animation->DoOneShot(clip, !playsOnce);
    }
    if (seconds > 0) {
        // Without this stop the controller would report the arrival again at every step of the
        // wait, and each report would start another rest.
        _movementController->Stop();
        co_await Seconds(seconds);
        EndRestingClip();
    }
    WalkTo(NextIndex());
}

void PathSub::EndRestingClip() {
    if (auto* animation = GetComponent<AnimationSub>()) animation->SetLoopOneShot(false);
}

// Four points back and forth give 0, 1, 2, 3, 2, 1, 0, 1, and three points in a loop give 0, 1, 2,
// 0. The flag for the way back is cleared on the step from 1 to 0, so that the next step goes
// forward.
int PathSub::NextIndex() {
    const int count = static_cast<int>(_pathPoints.size());
    if (_returning && _pathingToIndex > 0) {
        _returning = _pathingToIndex > 1;
        return _pathingToIndex - 1;
    }
    if (_pathingToIndex + 1 < count) return _pathingToIndex + 1;
    if (Looping) return 0;
    // With two points the step back already ends at 0, so no way back is noted. If only one point
    // is left the result is -1, which `WalkTo` takes as a stop.
    _returning = count > 2;
    return count - 2;
}

PathSub::Pose PathSub::CurrentPose() const {
    const auto* renderer = GetComponent<IRendererTouchpoint>();
    const auto* skin = GetComponent<SkinSub>();
    // A missing renderer or skin counts as not flipped and facing 0, and `TurnTo` skips it in the
    // same way.
    return {renderer && renderer->GetIsFlipped(), skin ? skin->Facing() : 0};
}

void PathSub::TurnTo(const Pose& pose) {
    // The flip is a toggle, so it may run only when the two differ.
    if (auto* renderer = GetComponent<IRendererTouchpoint>(); renderer && renderer->GetIsFlipped() != pose.flipped) {
        renderer->Flip();
    }
    if (auto* skin = GetComponent<SkinSub>(); skin && skin->Facing() != pose.facing) {
        skin->Mirror();
        skin->OnSkinChange.Raise();
    }
}

void PathSub::DoOnceFlip() {
    // A walker turns by itself, and a mirrored one would walk backwards.
    if (std::exchange(_doOnce, true)) return;
    auto* renderer = GetComponent<IRendererTouchpoint>();
    if (renderer && renderer->GetIsFlipped()) renderer->Flip();
}

}  // namespace velmora
