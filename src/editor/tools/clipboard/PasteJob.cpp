/*
 * Carries one paste from serialized records to placed objects, spread over frames. `Run` checks
 * for room, starts the progress display beside the work, pauses layer sorting and goes through the
 * steps, each of which works on lists that earlier ones filled. The map generation noted at
 * construction lets later steps notice that the map has changed. A paste that fails has its copies
 * undone; one that succeeds is registered as a single step if it is tracked, and then reports to
 * its callback.
 */
#include "editor/tools/clipboard/PasteJob.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/clipboard/MapLimits.h"
#include "editor/tools/clipboard/ObjectiveConflicts.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/MoveAction.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/Layering.h"
#include "ui/popups/PopUpAssistant.h"
#include "ui/popups/ProgressBarPopUp.h"

namespace velmora {

// The generation is noted when the paste is requested, so one that waited its turn while the map
// changed is dropped at the start of `Run`.
PasteJob::PasteJob(std::vector<std::string> records, std::optional<Vec2> pastePoint, bool tracked,
                   ArchitectClipBoard::PasteCallback callback)
    : _records(std::move(records)),
      _pastePoint(pastePoint),
      _tracked(tracked),
      _callback(std::move(callback)),
      _generation(ActionTracker::Generation()) {}

Routine PasteJob::Run(std::shared_ptr<PasteJob> job) {
    // Leaves before the progress display is started and sorting is paused, so there is nothing to
    // restore.
    if (job->IsForAnotherMap() || !CheckRoomForRecords(job->_records)) co_return;
    Log::PostLog(ESeverity::Info, "Pasting {0} objects", job->_records.size());
    RoutineAssistant::AssistRoutine(ShowProgress(job));
    const Ref<Layering> layering = Layering::Instance();
    layering->PauseAutoSorting();

    // The map is compared once more, since it may have changed during the last waits of the steps.
    const bool succeeded = co_await job->RunSteps() && !job->IsForAnotherMap();
    // Set on success and failure alike, because the loop in `ShowProgress` runs until it sees this
    // value.
    job->_currentStep = EStep::Finished;
    // Sorting is switched back on before the result is looked at, or a cancelled paste would leave
    // it paused. The full sort makes up for what was skipped meanwhile.
    if (layering) {
        layering->EnableAutoSorting();
        layering->SecondaryFullSort();
    }
    if (!succeeded) {
        for (const auto& instantiation : job->_instantiations) instantiation->Undo();
        co_return;
    }
    if (job->_tracked) job->Register();
    if (job->_callback) job->_callback(job->_pasted);
}

Routine PasteJob::ShowProgress(std::shared_ptr<PasteJob> job) {
    co_await ProgressBarPopUp::Create({}, false);
    const Ref<ProgressBarPopUp> bar = ProgressBarPopUp::Instance();
    if (!bar) co_return;
    co_await Seconds(bar->WaitSecondsBeforeEnable);
    // A paste that is finished before the delay is over skips this loop, and so is not shown by
    // it.
    while (bar && job->_currentStep != EStep::Finished) {
        bar->Object().SetActive(!ObjectiveConflicts::IsAsking());
        ProgressBarPopUp::UpdateProgress(job->Progress());
        co_await NextFrame();
    }
    if (bar) ProgressBarPopUp::UpdateProgress(1);
}

// A tracked paste without a point ends after instantiation, so its callback gets an empty list. An
// untracked one without a point still collects its copies for the callback, but moves nothing.
Task<bool> PasteJob::RunSteps() {
    co_await NextFrame();
    co_await Instantiate();
    // The paste button's copies are left as they are, on top of their originals.
    if (_tracked && !_pastePoint) co_return true;
    co_await Collect();
    if (_tracked && !co_await ValidateObjectives()) co_return false;
    co_await NextFrame();
    co_await Move();
    co_return true;
}

Routine PasteJob::Instantiate() {
    BeginStep(EStep::Instantiate, _records.size());
    for (std::string& record : _records) {
        if (IsForAnotherMap()) break;
        // The record is moved into its action, which leaves `_records` hollow, so this step can
        // run only once per job.
        _instantiations.emplace_back(std::make_unique<InstantiateAction>(std::move(record), ESerializationType::Copy))
            ->Redo();
        if (CompletesBatch()) co_await NextFrame();
    }
    // Creation may still be going on after `Redo`, and `Collect` needs the created objects.
    co_await Until([&] { return std::ranges::all_of(_instantiations, &InstantiateAction::Finished); });
}

Routine PasteJob::Collect() {
    BeginStep(EStep::Collect, _instantiations.size());
    for (const auto& instantiation : _instantiations) {
        const SceneObject* object = instantiation->CreatedObject();
        // Copies that are gone or cannot be moved count neither as pasted nor towards the centre.
        // Two copies at (0, 0) and (4, 2) give the centre (2, 1).
        if (auto* movable = object ? object->GetComponent<MovableSub>() : nullptr) {
            _pasted.emplace_back(movable);
            _centre += Vec2(movable->Position());
        }
        if (CompletesBatch()) co_await NextFrame();
    }
    if (!_pasted.empty()) _centre /= static_cast<float>(_pasted.size());
}

Task<bool> PasteJob::ValidateObjectives() {
    // With no entries to count, the progress stays at 2 / 4 = 0.5 while the player makes up their
    // mind.
    BeginStep(EStep::ValidateObjectives, 0);
    if (IsForAnotherMap()) co_return false;
    std::vector<Ref<SceneObject>> objects;
    for (const auto& instantiation : _instantiations) objects.emplace_back(instantiation->CreatedObject());
    auto outcome =
        co_await ObjectiveConflicts::SettleForMany(&PopUpAssistant::Instance()->Creator(), std::move(objects));
    if (outcome) _replacedObjectives = std::move(*outcome);
    // No outcome means that the player declined, and the resulting false makes `Run` undo the
    // copies.
    co_return outcome.has_value();
}

Routine PasteJob::Move() {
    BeginStep(EStep::Move, _pasted.size());
    if (!_pastePoint) co_return;
    for (const Ref<MovableSub>& movable : _pasted) {
        if (!movable) continue;
        const Vec2 start = movable->Position();
        // One offset for all copies keeps their arrangement: with the centre at (2, 1) and the
        // paste point at (10, 5), a copy at (4, 2) goes to (12, 6). Snapping, for tracked pastes,
        // is then applied to each target separately.
        const Vec2 target = start + *_pastePoint - _centre;
        auto move =
            std::make_unique<MoveAction>(movable, start, _tracked ? ArchitectGrid::SnapIfEnabled(target) : target);
        move->EventlessRedo();
        move->NeedsDelay = true;
        _moves.push_back(std::move(move));
        if (CompletesBatch()) co_await NextFrame();
    }
}

// Lists the actions in the order in which they were carried out, the moves after the creation of
// what they move. The lists are emptied into one, so this must run no more than once.
void PasteJob::Register() {
    ActionList actions = std::move(_replacedObjectives);
    std::ranges::move(_instantiations, std::back_inserter(actions));
    std::ranges::move(_moves, std::back_inserter(actions));
    ActionTracker::RegisterAction(std::move(actions));
}

void PasteJob::BeginStep(EStep step, std::size_t entries) {
    _currentStep = step;
    // Starting again from 0 gives each step its full first batch. Despite its name,
    // `_totalBatches` holds the number of entries.
    _batchCounter = 0;
    _totalBatches = entries;
}

bool PasteJob::IsForAnotherMap() const {
    return _generation != ActionTracker::Generation();
}

float PasteJob::Progress() const {
    // A step without entries counts as not begun, which avoids dividing by zero. In `Move`, the
    // step with value 3, 25 of 50 entries give (3 + 0.5) / 4 = 0.875.
    const float ofStep = _totalBatches > 0 ? static_cast<float>(_batchCounter) / _totalBatches : 0;
    return (static_cast<int>(_currentStep) + ofStep) / PASTE_STEP_COUNT;
}

}  // namespace velmora
