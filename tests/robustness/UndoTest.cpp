#include <map>
#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "characters/structures/StructureSub.h"
#include "editor/EditorSupport.h"
#include "editor/panels/colour/ColourOption.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/Gui.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/Graphic.h"
#include "map/background/BackgroundPainter.h"
#include "map/entities/EntityRecord.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"
#include "robustness/Chance.h"
#include "robustness/Furnishing.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

bool Within(const SceneObject& control, std::string_view name) {
    for (const SceneObject* above = &control; above; above = above->Parent()) {
        if (above->Name() == name) return true;
    }
    return false;
}

/// Makes edits of every recorded kind, by real input.
class RestlessAuthor {
public:
    RestlessAuthor(Editor& editor, int seed) : _editor(editor), _chance(seed) {}

    void Edit() {
        SelectSomething();
        const int kind = _chance.Below(17);
        fmt::print(stderr, "> Edit of kind {} after step {}\n", kind, ActionTracker::TrackedActions().size());
        for (const Entity* entity : Editor::Selected()) fmt::print(stderr, "  of {}\n", entity->Object().Name());
        switch (kind) {
            case 0: _editor.Click("Delete"); break;
            case 1: _editor.Click(_chance.OneIn(2) ? "Flip" : "Mirror"); break;
            case 2:
            case 3:
                _editor.Shortcut(_chance.OneIn(3) ? EKey::X : EKey::C);
                _editor.PasteAt(AnyPlace());
                break;
            case 4:
            case 5:
            case 6: Move(); break;
            case 7:
            case 8: ShowShift(_editor.game, _chance.OneIn(2) ? EShiftMode::Primary : EShiftMode::Secondary); break;
            case 9:
            case 10: Recolour(); break;
            case 11:
            case 12: PaintGround(); break;
            case 13: PressAny({"Objective"}); break;
            case 14: EditObjectives(); break;
            default: PressAny({"To Back", "Backward", "Forward", "To Front", "Reset Layer"});
        }
        // Making an objective may first ask to delete its look-alikes, and then asks for a hint.
        while (PressAny({"Pop-up Button"}) || GiveHint()) {
        }
    }

private:
    Vec2 AnyPlace() { return _chance.Between(Vec2(-3, -1.5f), Vec2(3, 1.5f)); }

    Vec2 PointOnSomething() {
        const std::vector<Ref<Entity>> entities = Entities();
        const Vec2 point = Editor::OnScreen(
            entities.empty() ? Vec2()
                             : _chance.Among(entities)->GetComponent<IRendererTouchpoint>()->GetBounds().Centre());
        return Gui::GraphicAt(point) ? Editor::OnScreen({}) : point;
    }

    void SelectSomething() {
        _grip = PointOnSomething();
        if (Gui::GraphicAt(_grip)) return;
        _editor.player.Click(_grip);
        _editor.Settle();
        if (const Vec2 other = PointOnSomething(); _chance.OneIn(3) && !Gui::GraphicAt(other)) {
            _editor.player.Click(other, EKey::LeftShift);
            _editor.Settle();
        }
    }

    void Move() {
        if (Gui::GraphicAt(_grip)) return;
        _editor.player.MoveTo(_grip);
        _editor.player.MouseDown();
        _editor.Settle();
        _editor.player.MoveTo(_chance.OneIn(2) ? PointOnSomething() : Editor::OnScreen(AnyPlace()));
        _editor.player.MouseUp();
        _editor.Settle();
    }

    /// Picks a colour or two in the recolour window.
    void Recolour() {
        if (!PressAny({"Recolour"})) return;
        for (int picks = 1 + _chance.Below(2); picks > 0; --picks) {
            PressAny([](const SceneObject& control) {
                return control.GetComponent<ColourOption>() && Within(control, "Recolour Window");
            });
        }
        PressAny({"Close"});
    }

    /// Strokes one of the layers of the ground. The base colour is left alone, since choosing it is no step.
    void PaintGround() {
        if (!PressAny({"Paint Ground"})) return;
        PressAny({"Layer 1", "Layer 2", "Layer 3"});
        if (_chance.OneIn(4)) {
            PressAny({"Eraser"});
        } else {
            PressAny([](const SceneObject& control) { return Within(control, "Colours"); });
        }
        PressAny({"Resume"});
        const Vec2 from = Editor::OnScreen(AnyPlace());
        fmt::print(stderr, "> Paint at {}, {}\n", from.x, from.y);
        if (_chance.OneIn(2)) {
            _editor.player.Click(from);
        } else {
            _editor.player.Drag(from, Editor::OnScreen(AnyPlace()));
        }
        _editor.Settle();
        PressAny({"Close"});
    }

    /// Switches the objectives of the selection on or off in their own window, or joins them.
    void EditObjectives() {
        if (!PressAny({"Edit Objectives"})) return;
        for (int switches = _chance.Below(3); switches > 0; --switches) {
            PressAny([](const SceneObject& control) {
                return control.GetComponent<Toggle>() && Within(control, "Objective Editor");
            });
        }
        PressAny({"Apply"});
    }

    bool GiveHint() {
        const auto inHint = [](std::string_view name) {
            return [=](const SceneObject& control) { return control.Name() == name && Within(control, "Hint"); };
        };
        if (!PressAny(inHint("Field"))) return false;
        _editor.player.Type(_chance.Among(std::array{"Lamp", "old; lamp}", "ñ"}));
        return PressAny(inHint("Accept")) || PressAny(inHint("Decline"));
    }

    bool PressAny(std::initializer_list<std::string_view> names) {
        return PressAny([&](const SceneObject& control) { return std::ranges::count(names, control.Name()) > 0; });
    }

    bool PressAny(const std::function<bool(const SceneObject&)>& wanted) {
        std::vector<Control*> offered = Scene::FindComponents<Control>();
        std::erase_if(offered, [&](const Control* control) {
            const Graphic* const hit = Gui::GraphicAt(Rect::Of(control->Object()).ScreenBounds().Centre());
            return !wanted(control->Object()) || !control->IsUsable() || !hit ||
                   !hit->Object().IsWithin(&control->Object());
        });
        if (offered.empty()) return false;
        SceneObject& control = _chance.Among(offered)->Object();
        fmt::print(stderr, "> Click {}\n", control.Path());
        _editor.player.Click(Rect::Of(control).ScreenBounds().Centre());
        _editor.Settle();
        return true;
    }

    Editor& _editor;
    Chance _chance;
    Vec2 _grip;
};

/// Every block of every record, beside the record's name and position. What is brought back comes last in the file, so
/// the order is left out.
using Blocks = std::multiset<std::string>;

/// A value for each shift is written in the order in which they were set, which means nothing.
std::string InOrderOfShifts(const std::string& text) {
    static const std::regex SECOND_SHIFT_FIRST("([>;])2@([^@;}]*)@1@([^@;}]*)@");
    return std::regex_replace(text, SECOND_SHIFT_FIRST, "$011@$3@2@$2@");
}

/// The header with the painted ground apart, one block for each painted cell.
void AddHeader(Blocks& blocks) {
    using namespace SerializationHelper;
    std::string header = CurrentMapData::Serialize();
    const std::string ground = BackgroundPainter::Instance()->Serialize();
    header.replace(header.find(ground), ground.size(), "ground");
    blocks.insert(header);
    const std::size_t start = ground.find(SUB_START);
    blocks.insert("ground " + InOrderOfShifts(ground.substr(0, start)));
    int layer = 0;
    for (const std::string_view cells : Split(std::string_view(ground).substr(start + 1), SUB_END)) {
        for (const std::string_view cell : SplitClasses(cells)) {
            if (!cell.empty()) blocks.insert(fmt::format("ground {} {}", layer, InOrderOfShifts(std::string(cell))));
        }
        ++layer;
    }
}

Blocks BlocksOfMap() {
    Blocks blocks;
    AddHeader(blocks);
    for (const Ref<Entity>& entity : Entities()) {
        const std::string line = InOrderOfShifts(entity->Serialize(ESerializationType::Map));
        const EntityRecord record = EntityRecord::Parse(line);
        for (const EntityRecord::Block& block : record.blocks) {
            blocks.insert(
                fmt::format("{} {} {}>{}", record.name, record.blocks.front().payload, block.id, block.payload));
        }
    }
    return blocks;
}

void ExpectMap(const Blocks& expected) {
    const Blocks found = BlocksOfMap();
    std::vector<std::string> lost, gained;
    std::ranges::set_difference(expected, found, std::back_inserter(lost));
    std::ranges::set_difference(found, expected, std::back_inserter(gained));
    if (found == expected) return;
    throw std::runtime_error(fmt::format("- {}\n+ {}", fmt::join(lost, "\n- "), fmt::join(gained, "\n+ ")));
}

void ExpectEditsToBeReversible(Editor& editor, int seed) {
    // By the number of steps that lead to them. An edit may make two steps, and the map between those is not seen.
    std::map<std::size_t, Blocks> maps{{0, BlocksOfMap()}};
    RestlessAuthor author(editor, seed);
    for (std::size_t edit = 0; edit < ActionTracker::MAX_TRACKED_ACTIONS / 2; ++edit) {
        author.Edit();
        maps.try_emplace(ActionTracker::TrackedActions().size(), BlocksOfMap());
    }

    std::size_t steps = ActionTracker::TrackedActions().size();
    const auto take = [&](void (Editor::*step)(), std::size_t stepsAfter) {
        fmt::print(stderr, "> From step {} to {}\n", steps, stepsAfter);
        (editor.*step)();
        if (maps.contains(steps = stepsAfter)) ExpectMap(maps[steps]);
    };
    while (steps > 0) take(&Editor::Undo, steps - 1);
    while (steps < ActionTracker::TrackedActions().size()) take(&Editor::Redo, steps + 1);
}

TEST(RandomEdits, UndoneGiveTheFirstMapAndRedoneTheLast) {
    ForEachSeed([](int seed) {
        Edit([&](Editor& editor) {
            Furnish(editor.game);
            if (seed % 2 == 0) editor.Click("Add Shift");
            editor.Reload();
            ExpectEditsToBeReversible(editor, seed);
            fmt::print(stderr, "Edits of seed {} were undone and redone\n", seed);
        });
    });
}

/// How the player leaves the structure editor.
struct Ending {
    std::string_view name;
    /// Otherwise the house still looks like the other, which is an objective's look-alike.
    bool changesAPart;
    /// The button of the pop-up about look-alikes, if one comes.
    std::string_view answer;
    bool discards = false;
};

std::size_t Buildings() {
    return Scene::FindComponents<StructureSub>().size();
}

/// Takes every step back, or forward, each of which must leave the things counted and no more buildings than there are.
Blocks StepThroughHistory(Editor& editor, bool forward, std::size_t buildings) {
    while (forward ? ActionTracker::RedoAllowed() : ActionTracker::UndoAllowed()) {
        fmt::print(stderr, "> {} step\n", forward ? "Redo" : "Undo");
        forward ? editor.Redo() : editor.Undo();
        editor.Settle();
        EXPECT_LE(Buildings(), buildings);
        EXPECT_EQ(CurrentMapData::ObjectCount(), static_cast<int>(Entities().size()));
        if (testing::Test::HasFailure()) break;
    }
    return BlocksOfMap();
}

testing::AssertionResult IsMap(const Blocks& expected) try {
    ExpectMap(expected);
    return testing::AssertionSuccess();
} catch (const std::runtime_error& difference) {
    return testing::AssertionFailure() << difference.what();
}

void SelectBoth(Editor& editor, const Entity* first, const Entity* second) {
    editor.Select(first);
    editor.player.Click(ScreenPointOn(second), EKey::LeftShift);
    editor.Settle();
}

/// The structure editor records nothing, and puts a new house in place of the old; the steps before it that name the
/// old house, or a look-alike that it deleted, must come to nothing rather than bring either back.
TEST(RandomEdits, StepsBeforeTheStructureEditorOutliveTheHouseThatItReplaced) {
    for (const Ending& ending :
         {Ending{"apply", true, ""}, Ending{"delete others", false, "EDITOR/DELETE_OTHERS"},
          Ending{"drop objective", false, "EDITOR/DROP_OBJECTIVE"}, Ending{"discard", true, "", true}}) {
        SCOPED_TRACE(ending.name);
        Edit([&](Editor& editor) {
            // Open before it is copied, since opening is no step and undoing the paste would forget it.
            const Ref<Entity> other = Place(editor.game, "town-house", {-5, -3});
            other->GetComponent<StructureSub>()->OpenPartByType(EStructureSegmentType::GroundLevelOuter);
            editor.Settle();
            editor.Select(other);
            editor.Shortcut(EKey::C);
            editor.PasteAt({3, -3});
            Ref<Entity> house;
            const auto findHouse = [&] {
                const auto houses = Scene::FindComponents<StructureSub>();
                ASSERT_THAT(houses, testing::SizeIs(2));
                house = houses[houses[0]->GetComponent<Entity>() == other.Get()]->GetComponent<Entity>();
            };
            findHouse();

            SelectBoth(editor, house, other);
            editor.Drag(house, {0.5f, 0});
            ArchitectSelector::DeselectAllObjects();
            editor.Drag(house, {-1, 0});

            // Brought back, it is another object under the same key.
            ArchitectSelector::DeselectAllObjects();
            ArchitectSelector::SelectObject(&house->Object());
            editor.Settle();
            editor.Click("Delete");
            editor.Undo();
            findHouse();

            // Buildings are recoloured in the structure editor, so what goes in is.
            const Ref<Entity> barrel = Place(editor.game, "barrel", {6.5f, -2.3f});
            editor.Select(barrel);
            editor.Click("Recolour");
            std::vector<ColourOption*> swatches = Scene::FindComponents<ColourOption>();
            std::erase_if(swatches, [](const ColourOption* one) { return !Within(one->Object(), "Recolour Window"); });
            ASSERT_GT(swatches.size(), 3u);
            editor.Click(swatches[3]->Object());
            editor.Click("Close");
            editor.Drag(barrel, {-3, 0});
            ASSERT_THAT(SegmentsAround(barrel->Object()), testing::SizeIs(1));
            // The select menu would not let it have a look-alike. Undoing the paste would forget it, since this keeps
            // no history, so only the house that is replaced has it.
            if (!ending.discards) MakeObjective(house, "Home");
            const std::size_t steps = ActionTracker::TrackedActions().size();
            ASSERT_EQ(steps, 5u);

            ArchitectSelector::DeselectAllObjects();
            ArchitectSelector::SelectObject(&house->Object());
            editor.Settle();
            editor.Click("Rebuild");
            editor.game.StepUntil([] { return UIWindow::CurrentId() == EWindowIds::StructureEditor; });
            editor.Settle();
            if (ending.changesAPart) editor.Click(*Scene::Find("Structure Editor")->Find("Choices")->Child(1));
            if (ending.discards) {
                editor.player.Press(EKey::Escape);
                editor.Settle();
                editor.Answer("SETTINGS/DISCARD");
            } else {
                editor.Click("Structure Editor/Apply");
                if (!ending.answer.empty()) editor.Answer(ending.answer);
            }
            ASSERT_FALSE(UIWindow::IsAnyOpen());
            EXPECT_EQ(!house, !ending.discards);
            EXPECT_EQ(!other, ending.answer == "EDITOR/DELETE_OTHERS");
            ASSERT_THAT(ActionTracker::TrackedActions(), testing::SizeIs(steps));
            const std::size_t buildings = Buildings();
            const Blocks left = BlocksOfMap();

            const Blocks undone = StepThroughHistory(editor, false, buildings);
            StepThroughHistory(editor, true, buildings);
            EXPECT_TRUE(IsMap(left));
            EXPECT_THAT(SegmentsAround(barrel->Object()), testing::SizeIs(1));
            StepThroughHistory(editor, false, buildings);
            EXPECT_TRUE(IsMap(undone));
            const std::size_t kept = Buildings();
            editor.Reload();
            EXPECT_EQ(Buildings(), kept);
            EXPECT_EQ(CurrentMapData::ObjectCount(), static_cast<int>(Entities().size()));
        });
    }
}

}  // namespace
}  // namespace velmora
