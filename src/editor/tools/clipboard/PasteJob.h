#pragma once

#include "editor/tools/clipboard/ArchitectClipBoard.h"

namespace velmora {

/// One paste: it creates the copies a batch a frame, has conflicts with objectives settled, moves the copies into
/// place, and records all of that as one step.
class PasteJob {
public:
    static constexpr int PASTE_STEP_COUNT = 4;
    static constexpr std::size_t BATCH_COUNT = 50;

    /// Without a paste point, the copies lie where their originals did.
    PasteJob(std::vector<std::string> records, std::optional<Vec2> pastePoint, bool tracked,
             ArchitectClipBoard::PasteCallback callback);

    static Routine Run(std::shared_ptr<PasteJob> job);

private:
    enum class EStep { Instantiate, Collect, ValidateObjectives, Move, Finished };

    static Routine ShowProgress(std::shared_ptr<PasteJob> job);

    /// False if it was cancelled.
    Task<bool> RunSteps();
    Routine Instantiate();
    Routine Collect();
    Task<bool> ValidateObjectives();
    Routine Move();
    void Register();

    void BeginStep(EStep step, std::size_t entries);
    /// Counts an entry as handled, and tells whether that was enough for this frame.
    bool CompletesBatch() { return ++_batchCounter % BATCH_COUNT == 0; }
    bool IsForAnotherMap() const;
    float Progress() const;

    std::vector<std::string> _records;
    std::optional<Vec2> _pastePoint;
    bool _tracked;
    ArchitectClipBoard::PasteCallback _callback;
    int _generation;

    EStep _currentStep = EStep::Instantiate;
    std::size_t _batchCounter = 0;
    std::size_t _totalBatches = 0;

    ActionList _replacedObjectives;
    std::vector<std::unique_ptr<InstantiateAction>> _instantiations;
    ActionList _moves;
    std::vector<Ref<MovableSub>> _pasted;
    Vec2 _centre;
};

}  // namespace velmora
