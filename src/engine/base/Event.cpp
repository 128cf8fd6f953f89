/*
 * Keeps an event's listeners in one block that grows, shrinks and is freed around the walks that
 * may be running over it. Removing a listener only marks it; `Prune` later closes the gaps, once
 * no walk is left. Growth during a walk leaves the old block in place and links it to the new one,
 * and `EndWalk` frees such blocks when the last walk ends.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace velmora::inline engine::detail {
namespace {

/// Most events have a few listeners, which share the list's first block.
constexpr std::uint32_t FIRST_CAPACITY = 4;

std::size_t BlockSize(std::uint32_t capacity) {
    return sizeof(ListenerList) + capacity * sizeof(ListenerList::Listener);
}

}  // namespace

ListenerList* ListenerList::Make(std::uint32_t capacity) {
    return new (SmallBlocks::Take(BlockSize(capacity))) ListenerList(capacity);
}

void ListenerList::Free(ListenerList* list) noexcept {
    const std::size_t size = BlockSize(list->_capacity);
    list->~ListenerList();
    SmallBlocks::Give(list, size);
}

ListenerList* ListenerList::Grow(ListenerList* list) {
    // As many as small blocks hold, before the plain allocations of a long list.
    constexpr auto MOST_IN_SMALL_BLOCKS =
        static_cast<std::uint32_t>((SmallBlocks::LARGEST - sizeof(ListenerList)) / sizeof(Listener));
    std::uint32_t capacity = std::max(list->_count * 2, FIRST_CAPACITY);
    // Doubling takes 4 to 8, but a step that would pass the limit stops at it first; a list
    // already at the limit doubles beyond it.
    if (list->_count < MOST_IN_SMALL_BLOCKS && capacity > MOST_IN_SMALL_BLOCKS) capacity = MOST_IN_SMALL_BLOCKS;
    ListenerList* const grown = Make(capacity);
    std::memcpy(static_cast<void*>(grown->Listeners()), list->Listeners(), list->_count * sizeof(Listener));
    grown->_count = list->_count;
    // The count moves along because `EndWalk` lowers it in the newest block, even for walks that
    // began in an older one.
    grown->_walkers = list->_walkers;
    grown->_hasEnded = list->_hasEnded;
    if (list->_walkers == 0) {
        // Frees the bytes without calling any `destroy`: the copied listeners now own the boxed
        // handlers.
        Free(list);
    } else {
        // A handler that is running may be held in this one.
        list->_forward = grown;
        grown->_retired = list;
    }
    return grown;
}

ListenerList::Listener& ListenerList::Append(ListenerList*& list, bool isEnded) {
    if (!list) {
        list = Make(FIRST_CAPACITY);
    } else if (list->_count == list->_capacity) {
        // An event that is rarely raised must not collect the subscriptions of owners long gone.
        list->Prune();
        if (list->_count == list->_capacity) list = Grow(list);
    }
    list->_hasEnded |= isEnded;
    return *new (&list->Listeners()[list->_count++]) Listener;
}

void ListenerList::Release(ListenerList* list) noexcept {
    if (!list) return;
    if (list->_walkers == 0) {
        Destroy(list);
    } else {
        list->_orphaned = true;
    }
}

void ListenerList::Destroy(ListenerList* list) noexcept {
    for (std::uint32_t index = 0; list->_hasEnded && index < list->_count; ++index) {
        Listener& listener = list->Listeners()[index];
        if (listener.destroy) listener.destroy(listener);
    }
    Free(list);
}

void ListenerList::EndWalk(ListenerList* list) noexcept {
    while (list->_forward) list = list->_forward;
    // When a handler raises the same event again, the inner walk takes the count from 2 to 1 and
    // leaves the cleanup to the outer one.
    if (--list->_walkers != 0) return;
    while (ListenerList* const retired = list->_retired) {
        list->_retired = retired->_retired;
        Free(retired);
    }
    if (list->_orphaned) {
        Destroy(list);
    } else {
        list->Prune();
    }
}

void ListenerList::Prune() noexcept {
    // Moving listeners under a walk would shift its indices and could end a handler that is still
    // running.
    if (_walkers != 0) return;
    Listener* const listeners = Listeners();
    std::uint32_t kept = 0;
    for (std::uint32_t index = 0; index < _count; ++index) {
        Listener& listener = listeners[index];
        if (!listener.IsCurrent()) {
            if (listener.destroy) listener.destroy(listener);
        } else {
            // Keeps the order of subscription: of A, B and C with B gone, C moves to index 1 and
            // the count becomes 2.
            if (kept != index) listeners[kept] = listener;
            ++kept;
        }
    }
    _count = kept;
}

void ListenerList::RemoveLast(Identity owner, const Key& key) {
    // Searches from the end, so that of equal subscriptions the latest goes.
    for (std::uint32_t index = _count; index-- > 0;) {
        Listener& listener = Listeners()[index];
        if (listener.Matches(owner, key)) {
            listener.removed = true;
            return;
        }
    }
}

void ListenerList::RemoveAll(Identity owner) {
    for (std::uint32_t index = 0; index < _count; ++index) {
        Listener& listener = Listeners()[index];
        if (listener.owner == owner) listener.removed = true;
    }
}

void ListenerList::Clear() {
    for (std::uint32_t index = 0; index < _count; ++index) Listeners()[index].removed = true;
    Prune();
}

bool ListenerList::IsEmpty() const {
    return std::none_of(Listeners(), Listeners() + _count,
                        [](const Listener& listener) { return listener.IsCurrent(); });
}

}  // namespace velmora::inline engine::detail
