/*
 * Makes scene objects from JSON and checks what includes, parameters, references, events and
 * mistakes come to. The fixture writes a handful of content files, starts a Stage on them and
 * registers the types below, whose Describe methods give the JSON names of their members. The
 * tests then pass JSON to Make and read the components back, or look assets up by key. Two of them
 * compare raw addresses, to see how objects and components are laid out in chunks of memory.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Chunks.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Sleepy takes the top bit of the byte, so a list of Cross and Sleepy must come out as 1 + 128 =
// 129 and not as a negative number.
enum class EMood : std::uint8_t { Calm, Cross, Sleepy = 128 };

class Recipe final : public Asset {
public:
    static void Describe(Fields<Recipe>& fields) { fields.Add("spoons", &Recipe::spoons).Add("next", &Recipe::next); }

    int spoons = 0;
    AssetRef<Recipe> next;
};

class Pet : public Component {
public:
    static void Describe(Fields<Pet>& fields) {
        fields.Add("age", &Pet::age).Add("mood", &Pet::mood).Add("coat", &Pet::coat).Add("pal", &Pet::pal);
        fields.Add("dinner", &Pet::dinner).Add("OnBirthday", &Pet::OnBirthday).Operation("Grow", &Pet::Grow);
    }

    void Grow(int years) { age += years; }

    int age = 0;
    EMood mood{};
    Colour coat;
    Ref<Pet> pal;
    AssetRef<Recipe> dinner;
    Event<int> OnBirthday;
};

class Cat final : public Pet {};

/// An engine whose whole content is a few small files.
class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        content.Write("palette.json", R"({"ginger": "#ff8000"})");
        // The Pet names its pal before the Kitten appears, two levels down, so the reference can
        // only be settled once the children exist. "ginger" is the default of the parameter, which
        // "$coat" hands on to the Kitten.
        content.Write("pets/basket.json", R"({"parameters": {"coat": "ginger"}, "Pet": {"age": 1, "pal": "Kitten"},
            "children": [{"name": "Blanket", "children": [{"name": "Kitten", "Cat": {"coat": "$coat"}}]}]})");
        content.Write("food/Recipes.json", R"({"type": "Recipe", "spoons": 2, "next": "Recipes#stew",
            "assets": {"stew": {"type": "Recipe", "spoons": 5, "next": "food/Recipes"}}})");
        content.Write("loop.json", R"({"children": [{"include": "loop"}]})");
        content.Write("broken.json", "{\n,");
        stage.emplace(EngineSettings{.contentFolder = content.Path(), .dataFolder = content.Path()});
        TypeRegistry::Get().Add<Pet, Cat, Recipe>();
    }

    TemporaryFolder content;
    // Optional because it starts only after the files are written. Declared after the folder, it
    // is destroyed before it.
    std::optional<Stage> stage;
};

TEST_F(TemplateTest, EachIncludeIsOverriddenFieldByFieldAndRefersToItsOwnObjects) {
    // Right changes one thing at each level: "with" replaces the parameter, "Pet" adds a field,
    // "set" reaches an object inside the include by name, and "children" appends after the
    // included Blanket.
    SceneObject* home = stage->Make(R"({"children": [
        {"name": "Left", "include": "pets/basket"},
        {"name": "Right", "include": "pets/basket", "with": {"coat": ["#0000ff", 0.5]},
         "Pet": {"mood": ["Cross", "Sleepy"]}, "set": {"Kitten": {"Cat": {"age": 3}}}, "children": [{"name": "Toy"}]}]})");
    const Pet* left = home->Find("Left")->GetComponent<Pet>();
    const Pet* right = home->Find("Right")->GetComponent<Pet>();

    EXPECT_EQ(left->pal->coat, Colour::FromHex("#ff8000"));
    // Left's Kitten stays at 0 although Right sets its own to 3, so the two includes share no
    // objects.
    EXPECT_EQ(left->pal->age, 0);
    EXPECT_EQ(right->pal->coat, (Colour{0, 0, 1, 0.5f}));
    EXPECT_EQ(right->pal->age, 3);
    EXPECT_EQ(right->age, 1);
    EXPECT_EQ(static_cast<int>(right->mood), 129);
    EXPECT_EQ(right->Object().Child(1)->Name(), "Toy");
}

TEST_F(TemplateTest, AnEventCallsOperationsWithItsOwnArgumentOrTheOneGiven) {
    // The first call has neither target nor argument, so it runs on this Pet with the raised 2: 1
    // + 2 = 3. The second keeps its own 7 whatever is raised: 0 + 7 = 7.
    const Pet* pet = stage
                         ->Make(R"({"include": "pets/basket", "Pet": {"OnBirthday": [
        {"call": "Grow"}, {"target": "Kitten", "call": "Grow", "with": 7},
        {"target": "Blanket", "call": "SetActive", "with": false}]}})")
                         ->GetComponent<Pet>();
    pet->OnBirthday.Raise(2);
    EXPECT_EQ(pet->age, 3);
    EXPECT_EQ(pet->pal->age, 7);
    // Only Blanket was switched off; the Kitten is inactive because its parent is.
    EXPECT_FALSE(pet->pal->Object().IsActive());
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndFieldAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Dog": {}})", "test: /Dog: unknown component"},
        {R"({"children": [{"name": "Tom", "Cat": {"lives": 9}}]})", "test: /children/Tom/Cat/lives: unknown field"},
        {R"({"Pet": {"age": "old"}})", "/Pet/age: expected a whole number"},
        {R"({"Pet": {"mood": "Glad"}})", "\"Glad\" is none of Calm, Cross, Sleepy"},
        {R"({"Pet": {"coat": "tartan"}})", "unknown colour"},
        {R"({"Pet": {"pal": "Nobody"}})", "there is no object \"Nobody\""},
        {R"({"Pet": {"dinner": "Recipes#soup"}})", "unknown key"},
        {R"({"Pet": {"dinner": "pets/basket"}})", "expected a Recipe"},
        {R"({"Pet": {"OnBirthday": [{"call": "Fly"}]}})", "no operation \"Fly\""},
        {R"({"include": "pets/basket", "with": {"hat": 1}})", "/with/hat: unknown parameter"},
        {R"({"include": "loop"})", "loop.json: /: it includes itself"},
        {R"({"include": "broken"})", "broken.json"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { stage->Make(json); }, ThrowsMessage<ContentError>(HasSubstr(message))) << json;
    }
    // Looked at once after all the cases, so a root left by any failed Make shows here.
    EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
}

#if !defined(__has_feature) || !__has_feature(address_sanitizer)
TEST_F(TemplateTest, AnObjectItsComponentsAndChildrenLieSideBySideInTheOrderMade) {
    // Holes of many sizes, which the system's allocator would hand out first, last freed first.
    std::vector<std::unique_ptr<char[]>> holes;
    for (std::size_t size = 16; size <= 1024; size += 16) {
        for (int count = 0; count < 8; ++count) holes.push_back(std::make_unique<char[]>(size));
    }
    holes.clear();

    SceneObject* basket = stage->Make(R"({"include": "pets/basket"})");
    SceneObject* kitten = basket->Find("Kitten");
    const void* made[] = {basket, basket->GetComponent<Pet>(), basket->Find("Blanket"), kitten,
                          kitten->GetComponent<Cat>()};
    int newChunks = 0;
    for (std::size_t index = 1; index < std::size(made); ++index) {
        const auto before = reinterpret_cast<std::uintptr_t>(made[index - 1]);
        const auto after = reinterpret_cast<std::uintptr_t>(made[index]);
        // Neighbours in different chunks have no set order or distance, so such a pair is only
        // counted. One is allowed, as the basket may start near the end of a chunk.
        if (before / Chunks::SIZE != after / Chunks::SIZE) {
            ++newChunks;
            continue;
        }
        EXPECT_GT(after, before) << index;
        EXPECT_LT(after - before, 1024u) << index;
    }
    EXPECT_LE(newChunks, 1);
}

TEST_F(TemplateTest, RoomMadeOnTheRootTakesTheComponentsAddedThereWithoutMovingTheirList) {
    constexpr std::size_t STEP = alignof(std::max_align_t);
    // Rounds the size up to the alignment step: with 72 bytes and a step of 16, (72 + 15) / 16 *
    // 16 = 80.
    constexpr std::size_t CAT = (sizeof(Cat) + STEP - 1) / STEP * STEP;
    for (const std::size_t room : {0, 2}) {
        Placement placement;
        placement.componentRoom = room;
        SceneObject* basket = stage->Make(R"({"include": "pets/basket"})", placement);
        const auto first = reinterpret_cast<std::uintptr_t>(basket->AddComponent<Cat>());
        const auto second = reinterpret_cast<std::uintptr_t>(basket->AddComponent<Cat>());
        if (first / Chunks::SIZE != second / Chunks::SIZE) continue;
        // Cut one after the other, unless the list of the basket's components was moved between them.
        if (room == 0) {
            EXPECT_GT(second - first, CAT);
        } else {
            EXPECT_EQ(second - first, CAT);
        }
        EXPECT_EQ(basket->GetComponents<Cat>().size(), 2u);
    }
}
#endif

TEST_F(TemplateTest, OneKeyGivesOneAssetAndNoKeyReachesOutsideTheIndex) {
    const auto recipes = Assets::Find<Recipe>("Recipes");
    // Going to the stew and back uses both the short and the full key, and must end at the same
    // asset, not at a second copy.
    EXPECT_EQ(recipes->next->next, recipes);
    EXPECT_EQ(recipes->next->Key(), "food/Recipes#stew");
    for (const char* key : {"", "#", "food/../food/Recipes", "food/Recipes.json", "pets/basket", "Recipes#stew#stew"}) {
        EXPECT_FALSE(Assets::Find<Recipe>(key)) << key;
    }
}

}  // namespace
}  // namespace velmora
