#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// The named layers in which the world is drawn, from the back to the front. A layer's id is its place in the list.
/// The content has one of these, under the key "SortingLayers".
class SortingLayers final : public Asset {
public:
    static void Describe(Fields<SortingLayers>& fields);

    static int Count();
    /// An unknown name is a `ContentError`.
    static int IdOf(std::string_view name);
    static const std::string& NameOf(int id);
    /// Multiplies all that is drawn in the layer.
    static Colour TintOf(int id);

private:
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        std::string name;
        Colour tint;
    };

    static const std::vector<Layer>& Layers();

    std::vector<Layer> _layers;
};

}  // namespace velmora::inline engine
