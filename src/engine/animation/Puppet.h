#pragma once

#include <string>

#include "engine/animation/Pose.h"
#include "engine/base/Ref.h"

namespace velmora::inline engine {

class SceneObject;

/// A plain object that a clip moves. Others may go on placing it meanwhile: it returns to where they last put it.
class Puppet {
public:
    /// The name is "." for the owner itself, or that of an object below it, which need not exist.
    Puppet(SceneObject& owner, std::string name);

    const std::string& Name() const { return _name; }
    void Show(const Pose& pose);

private:
    void AdoptPlacement();

    std::string _name;
    Ref<SceneObject> _object;
    Pose _rest;
    Pose _shown;
};

}  // namespace velmora::inline engine
