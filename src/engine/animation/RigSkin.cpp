/*
 * Gathers pointers to pictures and holds at most one per slot and name, so an outfit is built by
 * adding skins in turn, the last added winning. The pictures and the build poses are owned
 * elsewhere and must outlive the skin.
 */
#include "engine/animation/RigSkin.h"

namespace velmora::inline engine {

const SlotPicture* RigSkin::Find(int slot, std::string_view name) const {
    const auto found = std::ranges::find_if(
        _pictures, [&](const SlotPicture* picture) { return picture->slot == slot && picture->name == name; });
    return found == _pictures.end() ? nullptr : *found;
}

void RigSkin::Add(const SlotPicture& picture) {
    if (const SlotPicture* replaced = Find(picture.slot, picture.name)) std::erase(_pictures, replaced);
    _pictures.push_back(&picture);
}

void RigSkin::Add(const RigSkin& other) {
    // Adding a skin to itself would erase and append in the very list that the loop walks.
    if (&other == this) return;
    _pictures.reserve(_pictures.size() + other._pictures.size());
    for (const SlotPicture* picture : other._pictures) Add(*picture);
    if (!other._build.empty()) _build = other._build;
}

void RigSkin::Restart(std::string_view name, bool keepPictures) {
    _name.assign(name);
    if (keepPictures) return;
    _pictures.clear();
    _build = {};
}

}  // namespace velmora::inline engine
