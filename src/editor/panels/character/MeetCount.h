#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace velmora {

/// Makes a list of entries that long, by destroying its last ones or making more, each of which is handed to `prepare`.
template <class Entry, class Prepare>
void MeetCount(std::vector<Ref<Entry>>& entries, std::size_t count, const Template& source, SceneObject* parent,
               const Prepare& prepare) {
    for (; entries.size() > count; entries.pop_back()) entries.back()->Object().Destroy();
    while (entries.size() < count) prepare(*entries.emplace_back(source.Instantiate(parent)->GetComponent<Entry>()));
}

}  // namespace velmora
