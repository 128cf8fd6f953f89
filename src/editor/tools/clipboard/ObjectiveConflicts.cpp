/*
 * Finds new objects that clash with existing objectives, has the player decide, and carries out
 * the answer. Both routines wait until the visuals are loaded, validate them, and only then ask.
 * They give an empty list if nothing clashed, and no list at all if the player declined, so
 * callers must tell the two apart. Objects can vanish during any wait, which is why they are held
 * as `Ref` and checked again before something is removed.
 */
#include "editor/tools/clipboard/ObjectiveConflicts.h"

#include "map/entities/ObjectiveSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/ThreeOptionPopUpCreator.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {
namespace {

using EValidationResult = Objectives::EValidationResult;
using Touchpoints = std::vector<Ref<IRendererTouchpoint>>;

// The buttons of the pop-up. `Right` also stands for a question that ended without an answer.
enum class EAnswer { Left, Middle, Right };

// With 120 candidates, `SettleForMany` lets a frame pass after the 50th and after the 100th.
constexpr std::size_t CHECKS_PER_FRAME = 50;

/// Hears the answer to the pop-up that is created next. One that is closed in any other way counts as declined.
class Question final : public Tracked {
public:
    // Must be constructed before the pop-up is created, since it learns which pop-up is its own
    // from the next creation event. It then stops listening, so that later pop-ups are not
    // mistaken for it.
    explicit Question(ThreeOptionPopUpCreator& asker) : _asker(&asker) {
        Open = this;
        asker.OnLeftButtonPressed.Subscribe(this, [this] { _answer = EAnswer::Left; });
        asker.OnMiddleButtonPressed.Subscribe(this, [this] { _answer = EAnswer::Middle; });
        asker.OnRightButtonPressed.Subscribe(this, [this] { _answer = EAnswer::Right; });
        UIPopUp::OnPopUpCreated.Subscribe(this, [this](UIPopUp* popUp) {
            _popUp = popUp;
            UIPopUp::OnPopUpCreated.Unsubscribe(this);
        });
    }

    // A question ends with an answer, with the loss of its asker, or with the loss of its pop-up.
    // The last two leave `_answer` empty, which `Answer` turns into `Right`.
    bool IsOver() const { return _answer || !_asker || _popUp.TargetIdentity().IsGone(); }
    EAnswer Answer() const { return _answer.value_or(EAnswer::Right); }

    // Set by the constructor and not reset by hand: it reads as empty once the question is
    // destroyed at the end of `Ask`, which lets the next one start.
    static inline Ref<Question> Open;

private:
    Ref<ThreeOptionPopUpCreator> _asker;
    Ref<UIPopUp> _popUp;
    std::optional<EAnswer> _answer;
};

Task<EAnswer> Ask(Ref<ThreeOptionPopUpCreator> asker, void (ThreeOptionPopUpCreator::*create)(bool)) {
    // A creator reports every answer to all who listen, so questions take turns.
    co_await Until([] { return !Question::Open; });
    // Checked after the wait, because the asker may have gone while another question was open.
    if (!asker) co_return EAnswer::Right;
    const Question question(*asker);
    (asker.Get()->*create)(true);
    co_await Until([&] { return question.IsOver(); });
    co_return question.Answer();
}

/// The visuals of those objects that could be objectives, once their looks can be compared.
Task<Touchpoints> LoadedCandidates(std::vector<Ref<SceneObject>> objects) {
    // Objects that are gone, or have no `ObjectiveSub` or no linked touchpoint, are left out, so
    // this can be shorter than the input, or empty.
    Touchpoints candidates;
    for (const Ref<SceneObject>& object : objects) {
        const ObjectiveSub* sub = object ? object->GetComponent<ObjectiveSub>() : nullptr;
        if (sub && sub->LinkedTouchpoint()) candidates.emplace_back(sub->LinkedTouchpoint());
    }
    // A candidate that is destroyed while loading counts as done, or this wait would never end.
    co_await Until(
        [&] { return std::ranges::all_of(candidates, [](const auto& one) { return !one || one->IsDoneLoading(); }); });
    co_return candidates;
}

// Whatever the first check does not settle goes on to the full one, where every result but
// `IsValidObjective` counts as an infringement.
bool Infringes(const IRendererTouchpoint* touchpoint) {
    const Objectives& objectives = Objectives::Instance();
    // Comparing it with the few objectives settles most cases, and spares comparing it with the whole map.
    const EValidationResult amongObjectives = objectives.ValidateObjective(touchpoint, false);
    if (amongObjectives == EValidationResult::Invalid || amongObjectives == EValidationResult::CanBecomeObjective)
        return false;
    return objectives.ValidateObjective(touchpoint, true) != EValidationResult::IsValidObjective;
}

}  // namespace

Task<ObjectiveConflicts::Outcome> ObjectiveConflicts::SettleForOne(Ref<ThreeOptionPopUpCreator> asker,
                                                                   Ref<SceneObject> object) {
    Objectives& objectives = Objectives::Instance();
    const Touchpoints candidates = co_await LoadedCandidates({object});
    // Only a clash with an existing objective leads to a question. Everything else gives an empty
    // list, which lets the new object stay.
    if (candidates.empty() ||
        objectives.ValidateObjective(candidates.front(), false) != EValidationResult::InfringesOnExisting) {
        co_return ActionList();
    }

    const EAnswer answer = co_await Ask(asker, &ThreeOptionPopUpCreator::CreatePopupThreeOptions);
    if (answer == EAnswer::Right || !candidates.front()) co_return std::nullopt;
    // The middle answer keeps the new objective and removes the objects that look like it; the
    // left one, below, drops the objective instead.
    if (answer == EAnswer::Middle) co_return objectives.KillAllEqualRenderers(candidates.front());
    ActionList removed;
    removed.push_back(objectives.RemoveEquivalentObjectiveByTouchpoint(candidates.front()));
    co_return std::move(removed);
}

Task<ObjectiveConflicts::Outcome> ObjectiveConflicts::SettleForMany(Ref<ThreeOptionPopUpCreator> asker,
                                                                    std::vector<Ref<SceneObject>> objects) {
    const Touchpoints candidates = co_await LoadedCandidates(std::move(objects));
    Touchpoints infringing;
    // All clashes are gathered before anything is asked, so that one question covers the whole
    // set.
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (Infringes(candidates[index])) infringing.push_back(candidates[index]);
        if ((index + 1) % CHECKS_PER_FRAME == 0) co_await NextFrame();
    }

    ActionList removed;
    if (infringing.empty()) co_return std::move(removed);
    // Nothing has been removed at this point, so declining leaves no objective to restore.
    if (co_await Ask(asker, &ThreeOptionPopUpCreator::CreatePopupTwoOptions) != EAnswer::Left) co_return std::nullopt;
    for (const Ref<IRendererTouchpoint>& touchpoint : infringing) {
        if (touchpoint) removed.push_back(Objectives::Instance().RemoveEquivalentObjectiveByTouchpoint(touchpoint));
    }
    co_return std::move(removed);
}

bool ObjectiveConflicts::IsAsking() {
    return Question::Open;
}

}  // namespace velmora
