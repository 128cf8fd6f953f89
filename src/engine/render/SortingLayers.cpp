/*
 * Answers questions about sorting layers from the one asset that holds them, which is fetched anew
 * for each call, so that nothing here keeps a copy of the list.
 */
#include "engine/render/SortingLayers.h"

#include "engine/assets/Assets.h"
#include "engine/base/Console.h"

namespace velmora::inline engine {

void SortingLayers::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("name", &Layer::name).Add("tint", &Layer::tint);
}

void SortingLayers::Describe(Fields<SortingLayers>& fields) {
    fields.Add("layers", &SortingLayers::_layers);
}

int SortingLayers::Count() {
    return static_cast<int>(Layers().size());
}

int SortingLayers::IdOf(std::string_view name) {
    const std::vector<Layer>& layers = Layers();
    const auto found = std::ranges::find(layers, name, &Layer::name);
    if (found == layers.end()) throw ContentError(fmt::format("SortingLayers has no layer \"{}\"", name));
    // The distance from the start is the id: the third layer in the list has id 2.
    return static_cast<int>(found - layers.begin());
}

const std::string& SortingLayers::NameOf(int id) {
    // `at` throws for an id outside the list, whereas `TintOf` accepts one.
    return Layers().at(id).name;
}

Colour SortingLayers::TintOf(int id) {
    // White changes nothing when multiplied, so an id without a layer draws untinted.
    return id >= 0 && id < Count() ? Layers()[id].tint : Colour::WHITE;
}

const std::vector<SortingLayers::Layer>& SortingLayers::Layers() {
    return Assets::Require<SortingLayers>("SortingLayers")->_layers;
}

}  // namespace velmora::inline engine
