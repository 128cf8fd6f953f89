#include "play/PlayerInteract.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/physics/Physics.h"
#include "input/InputManager.h"
#include "map/background/BackgroundVFX.h"
#include "map/entities/TagSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

using EPriorityLevel = PlayerInteract::EPriorityLevel;

/// What a click on one collider would reach.
struct Candidate {
    EPriorityLevel priority = EPriorityLevel::Invalid;
    int order = -1;
    /// The collider's own object has no listeners, so they are those of the objects above it.
    bool isFromParent = false;
    std::vector<IListenToClick*> listeners;
};

bool YieldsPriority(std::string_view tag) {
    return tag == PlayerInteract::PRIORITY_YIELDING_TAG_0 || tag == PlayerInteract::PRIORITY_YIELDING_TAG_1 ||
           tag == PlayerInteract::PRIORITY_YIELDING_TAG_2;
}

Candidate CandidateFor(const SceneObject& object, int order) {
    Candidate candidate{EPriorityLevel::Normal, order, false, object.GetComponents<IListenToClick>()};
    candidate.isFromParent = candidate.listeners.empty() && object.Parent();
    if (candidate.isFromParent) candidate.listeners = PlayerInteract::ListenersFrom(object.Parent());

    const auto* const tags =
        candidate.isFromParent ? object.GetComponentAbove<TagSub>() : object.GetComponent<TagSub>();
    if (std::ranges::any_of(candidate.listeners, [](const auto* each) { return each->IsVisiblyInteractable(true); })) {
        candidate.priority = EPriorityLevel::High;
    } else if (tags && std::ranges::any_of(tags->Tags, YieldsPriority)) {
        candidate.priority = EPriorityLevel::Low;
    }
    return candidate;
}

std::optional<int> SortingOrderOf(const SceneObject& object) {
    if (const auto* const renderer = object.GetComponentAbove<IRendererTouchpoint>())
        return renderer->GetSortingOrder(false);
    if (!object.Parent()) {
        Log::PostLog(ESeverity::Warning,
                     "PlayerInteract.FindFrontMostHitPrioritized :: Found something with no renderer when performing "
                     "interact called {0}!",
                     object.Name());
    }
    return std::nullopt;
}

Candidate Choose(PlayerInteract::Hits hits) {
    Candidate best;
    for (const Ref<Collider>& hit : hits) {
        const auto order = hit ? SortingOrderOf(hit->Object()) : std::nullopt;
        if (!order || (best.isFromParent && *order == best.order)) continue;
        Candidate candidate = CandidateFor(hit->Object(), *order);
        if (std::tie(candidate.priority, candidate.order) >= std::tie(best.priority, best.order))
            best = std::move(candidate);
    }
    return best;
}

void ClickOrTouchGround(PlayerInteract::Hits hits, Vec2 position) {
    if (hits.empty()) return BackgroundVFX::TrySpawnVFXAt(position);
    PlayerInteract::FindFrontMostHitPrioritized(hits, true);
}

float TapRadius() {
    const auto changer = PlaymodeChanger::Instance();
    const float range = ArchitectSelector::Instance().ClickRadiusModifier;
    return ArchitectSelector::CLICK_RADIUS() * (range > 0 && changer && changer->IsInGameplayMode() ? range : 1);
}

}  // namespace

void PlayerInteract::Describe(Fields<PlayerInteract>& fields) {
    fields.Add("_clickRadius", &PlayerInteract::_clickRadius);
}

void PlayerInteract::OnCreate() {
    _inputManager = RequireComponent<InputManager>();
    _inputManager->OnTouchTap.Subscribe(this, &PlayerInteract::OnTouchTap);
    _inputManager->OnPointerClick.Subscribe(this, &PlayerInteract::OnPointerClick);
    _inputManager->OnPointerClickArchitect.Event().Subscribe(this, &PlayerInteract::OnArchitectClick);
}

std::vector<IListenToClick*> PlayerInteract::ListenersFrom(const SceneObject* object) {
    std::vector<IListenToClick*> listeners;
    for (; object; object = object->Parent()) {
        object->ForEachComponent<IListenToClick>([&](IListenToClick& listener) { listeners.push_back(&listener); });
    }
    return listeners;
}

std::vector<IListenToClick*> PlayerInteract::FindFrontMostHitPrioritized(Hits hits, bool executeClick) {
    Candidate best = Choose(hits);
    if (executeClick && best.order >= 0) {
        for (IListenToClick* listener : best.listeners) {
            if (!best.isFromParent || !listener->IgnoreIfChildWasClicked()) listener->OnClick();
        }
    }
    return std::move(best.listeners);
}

void PlayerInteract::OnTouchTap(Vec2 position) {
    if (_inputManager->HitUI()) return;
    std::vector<Ref<Collider>> hits(ArchitectSelector::MAX_SELECTABLE_OBJECTS);
    hits.resize(Physics::FindInCircle(position, TapRadius(), hits));
    ClickOrTouchGround(hits, position);
}

void PlayerInteract::OnPointerClick(Vec2 position) {
    if (!_inputManager->HitUI()) ClickOrTouchGround(ArchitectSelector::Instance().ClickHits(), position);
}

void PlayerInteract::OnArchitectClick(Vec2 position) {
    const auto camera = CameraController::Instance();
    const int count = Physics::FindInCircle(position, _clickRadius * (camera ? camera->ZoomOffset() : 1), _clickHits);
    for (const Ref<Collider>& hit : std::span(_clickHits).first(count)) {
        for (IListenToArchitectClick* listener : hit->GetComponents<IListenToArchitectClick>()) listener->OnClick();
    }
}

}  // namespace velmora
