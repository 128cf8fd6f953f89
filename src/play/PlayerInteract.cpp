/*
 * Turns taps and clicks into calls on the listeners of map objects. The tap and pointer handlers
 * pass the colliders hit to ClickOrTouchGround, which shows a ground effect when there are none
 * and otherwise calls FindFrontMostHitPrioritized. That builds candidates from the hits, keeps the
 * greatest by priority and then sorting order, and clicks its listeners. OnArchitectClick skips
 * this contest and notifies the listeners on all its hits. The handlers run only after OnCreate
 * has subscribed them to the InputManager.
 */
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

/// What a click on one collider would reach. The listeners are gathered only for the one that is chosen.
struct Candidate {
    EPriorityLevel priority = EPriorityLevel::Invalid;
    int order = -1;
    const SceneObject* object = nullptr;
    /// The collider's own object has no listeners, so they are those of the objects above it.
    bool isFromParent = false;

    std::vector<IListenToClick*> Listeners() const {
        if (!object) return {};
        return isFromParent ? PlayerInteract::ListenersFrom(object->Parent()) : object->GetComponents<IListenToClick>();
    }
};

bool YieldsPriority(std::string_view tag) {
    return tag == PlayerInteract::PRIORITY_YIELDING_TAG_0 || tag == PlayerInteract::PRIORITY_YIELDING_TAG_1 ||
           tag == PlayerInteract::PRIORITY_YIELDING_TAG_2;
}

/// Whether the object has listeners, and whether one of them, asked in order until one answers, lifts the object.
struct ListenerWalk {
    bool isAnyFound = false;
    bool isLifting = false;

    void Visit(const SceneObject& object) {
        object.ForEachComponent<IListenToClick>([this](const IListenToClick& listener) {
            isAnyFound = true;
            // Once one listener lifts the object, the rest are not asked, also across the several
            // objects of one walk.
            isLifting = isLifting || listener.IsVisiblyInteractable(true);
        });
    }
};

/// Whether, as `Normal` or `Low`, a hit of that order can be chosen or changes how later ones compare: only then is
/// its tag read.
bool MayTagMatter(const Candidate& best, int order) {
    // Against a Normal best of order 5, a hit of order 7 wins as Normal but loses as Low, so its
    // tag decides; one of order 3 loses either way.
    return best.priority < EPriorityLevel::Normal || (best.priority == EPriorityLevel::Normal && order >= best.order);
}

Candidate CandidateFor(const SceneObject& object, int order, const Candidate& best) {
    Candidate candidate{EPriorityLevel::Normal, order, &object, false};
    ListenerWalk walk;
    walk.Visit(object);
    // An object without listeners of its own borrows those above it. It stays a candidate even if
    // none turn up there, so it can still cover what lies behind.
    candidate.isFromParent = !walk.isAnyFound && object.Parent();
    if (candidate.isFromParent) {
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) walk.Visit(*above);
    }
    if (walk.isLifting) {
        // Lifting outranks a yielding tag, which is then not looked at.
        candidate.priority = EPriorityLevel::High;
    } else if (MayTagMatter(best, order)) {
        const auto* const tags =
            candidate.isFromParent ? object.GetComponentAbove<TagSub>() : object.GetComponent<TagSub>();
        if (tags && std::ranges::any_of(tags->Tags, YieldsPriority)) candidate.priority = EPriorityLevel::Low;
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
        const Collider* const collider = hit.Get();
        const auto order = collider ? SortingOrderOf(collider->Object()) : std::nullopt;
        // Empty references and colliders without a renderer take no part. A best that borrowed its
        // listeners also keeps its place against later hits of the same order.
        if (!order || (best.isFromParent && *order == best.order)) continue;
        // Nothing of a lower order beats the highest class.
        if (best.priority == EPriorityLevel::High && *order < best.order) continue;
        const Candidate candidate = CandidateFor(collider->Object(), *order, best);
        // Priority is compared before order: Normal at 2 beats Low at 9, and High at 1 beats both.
        // On a full tie the later hit wins.
        if (std::tie(candidate.priority, candidate.order) >= std::tie(best.priority, best.order)) best = candidate;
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
    // The modifier scales the radius only when it is positive and the game is in gameplay mode: a
    // modifier of 2 then doubles it, and 0 leaves it as it is.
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
    const Candidate best = Choose(hits);
    std::vector<IListenToClick*> listeners = best.Listeners();
    // An empty choice keeps order -1 and clicks nothing. A choice of negative order is likewise
    // returned without being clicked.
    if (executeClick && best.order >= 0) {
        for (IListenToClick* listener : listeners) {
            // Borrowed listeners may opt out of clicks that landed on an object below them.
            if (!best.isFromParent || !listener->IgnoreIfChildWasClicked()) listener->OnClick();
        }
    }
    return listeners;
}

void PlayerInteract::OnTouchTap(Vec2 position) {
    if (_inputManager->HitUI()) return;
    std::vector<Ref<Collider>> hits(ArchitectSelector::MAX_SELECTABLE_OBJECTS);
    // Cut to the number found: left-over empty entries would make a tap on bare ground look like a
    // hit, and its effect would not appear.
    hits.resize(Physics::FindInCircle(position, TapRadius(), hits));
    ClickOrTouchGround(hits, position);
}

void PlayerInteract::OnPointerClick(Vec2 position) {
    if (!_inputManager->HitUI()) ClickOrTouchGround(ArchitectSelector::Instance().ClickHits(), position);
}

void PlayerInteract::OnArchitectClick(Vec2 position) {
    const auto camera = CameraController::Instance();
    // The radius grows with the zoom, so that it stays about the same on screen: 0.01 at a zoom
    // offset of 20 gives 0.2.
    const int count = Physics::FindInCircle(position, _clickRadius * (camera ? camera->ZoomOffset() : 1), _clickHits);
    for (const Ref<Collider>& hit : std::span(_clickHits).first(count)) {
        for (IListenToArchitectClick* listener : hit->GetComponents<IListenToArchitectClick>()) listener->OnClick();
    }
}

}  // namespace velmora
