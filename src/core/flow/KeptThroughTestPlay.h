#pragma once

#include <optional>
#include <utility>

#include "core/flow/PlaymodeChanger.h"

namespace velmora {

/// A component with something that it saves and that play changes: a lamp switched, a loop started, a door opened.
/// A test play changes none of it for good. Before anything reacts to the start of a test play, the game-state switch
/// has each such component note how its author left it; once everything has reacted to the end of the play, it has
/// each give that back. A save during a test play changes none of it: it writes the records that the map serializer
/// took right after the notes, and the play goes on as the player left it.
class IKeptThroughTestPlay {
public:
    virtual void NoteBeforeTestPlay() = 0;
    virtual void GiveBackAfterTestPlay() = 0;

protected:
    ~IKeptThroughTestPlay() = default;
};

/// What a component noted before a test play, or another walk through its map that gives everything back.
template <class State>
class NotedForTestPlay {
public:
    bool IsHeld() const { return _state.has_value(); }
    /// A second note before the first is given back changes nothing.
    void Note(State state) {
        if (!_state) _state = std::move(state);
    }
    /// What the note kept has been made again since, and is the author's once more.
    void Forget() { _state.reset(); }
    /// Hands the note to `giveBack`, if there is one, and forgets it unless a test play goes on: what the editor puts
    /// away as a play begins, such as a walker that it stops, still has its note given back when the play ends.
    template <class Receiver>
    void GiveBack(Receiver&& giveBack) {
        if (!_state) return;
        std::forward<Receiver>(giveBack)(std::as_const(*_state));
        if (!PlaymodeChanger::IsInTestPlay()) _state.reset();
    }

private:
    std::optional<State> _state;
};

}  // namespace velmora
