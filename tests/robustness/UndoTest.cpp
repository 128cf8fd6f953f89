#include <map>
#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "editor/EditorSupport.h"
#include "editor/panels/colour/ColourOption.h"
#include "editor/tools/history/ActionTracker.h"
#include "engine/gui/Gui.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/Graphic.h"
#include "map/background/BackgroundPainter.h"
#include "map/entities/EntityRecord.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "robustness/Chance.h"
#include "robustness/Furnishing.h"

namespace velmora {
namespace {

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

    static bool Within(const SceneObject& control, std::string_view name) {
        for (const SceneObject* above = &control; above; above = above->Parent()) {
            if (above->Name() == name) return true;
        }
        return false;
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

}  // namespace
}  // namespace velmora
