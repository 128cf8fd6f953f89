/*
 * Checks how components claim numbered slots in a registry of their class, how an index read from
 * a pasted record is led to its replacement, and how an override mutes an event's ordinary
 * listeners. Chest registers itself when made and leaves the registry when destroyed, so the first
 * two tests need only create, destroy and look up.
 */
#include "core/util/IndexedComponent.h"
#include "core/util/OverridableEvent.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class Chest final : public IndexedComponent<Chest> {
public:
    static Chest* Make(int savedIndex = -1) {
        auto* chest = Scene::CreateObject("Chest")->AddComponent<Chest>();
        // The index has to be set before registration, which keeps a saved one and gives a chest
        // with -1 a free slot.
        chest->SetIndex(savedIndex);
        RegisterIndexedComponent(chest);
        return chest;
    }

    /// What reading a pasted chest does.
    static void Replaces(int pastedIndex, const Chest* replacement) {
        _pasteIndexReplacements.Set(pastedIndex, replacement->Index());
    }

private:
    void OnDestroy() override { DeregisterIndexedComponent(this); }
};

using IndexedComponentTest = EngineTest;

TEST_F(IndexedComponentTest, TakesItsSavedSlotOrTheLowestFreeOneButNeverZeroAgain) {
    const Chest* remote = Chest::Make(2000000000);
    Chest* first = Chest::Make();
    Chest* second = Chest::Make();
    Chest* third = Chest::Make();
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(Chest::GetComponentByIndex(2000000000, false), remote);

    // Claims slot 2 while the third chest still holds it. When that chest goes, its deregistration
    // must not take the successor out as well.
    const Chest* successor = Chest::Make(third->Index());
    for (Chest* chest : {first, second, third}) chest->Object().Destroy();
    Step();
    EXPECT_EQ(Chest::GetComponentByIndex(0, false), nullptr);
    EXPECT_EQ(Chest::GetComponentByIndex(2, false), successor);
    // Slot 0 is free again too, yet the next chest gets 1, and the one after it gets 3 because the
    // successor holds 2.
    EXPECT_EQ(Chest::Make()->Index(), 1);
    EXPECT_EQ(Chest::Make()->Index(), 3);
}

TEST_F(IndexedComponentTest, NamedInAPastedRecordIsFoundOnlyThroughItsReplacement) {
    const Chest* original = Chest::Make(5);
    const Chest* pasted = Chest::Make(9);
    // A lookup for a pasted record consults the replacements alone, so the chest that really has
    // index 5 is not returned.
    EXPECT_EQ(Chest::GetComponentByIndex(5, true), nullptr);
    Chest::Replaces(5, pasted);
    EXPECT_EQ(Chest::GetComponentByIndex(5, true), pasted);
    EXPECT_EQ(Chest::GetComponentByIndex(5, false), original);
    Chest::FlushReplacements();
    EXPECT_EQ(Chest::GetComponentByIndex(5, true), nullptr);
}

TEST(OverridableEventTest, KeepsItsBaseListenersThroughAnOverride) {
    OverridableEvent<int> clicks;
    std::string heard;
    Tracked listener;
    auto tool = std::make_unique<Tracked>();
    clicks.Event().Subscribe(&listener, [&] { heard += 'a'; });
    clicks.AddToOverride(tool.get(), [&] { heard += 't'; });
    clicks.Event().Subscribe(&listener, [&] { heard += 'b'; });
    clicks.Raise(0);
    // Destroying the tool ends its override. The first raise gave "t"; the second gives "ab",
    // including the listener that subscribed during the override.
    tool.reset();
    clicks.Raise(0);
    EXPECT_EQ(heard, "tab");
}

}  // namespace
}  // namespace velmora
