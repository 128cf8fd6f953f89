#pragma once

#include <string>
#include <vector>

#include "characters/containers/ContainerSegment.h"

/// The outlines by which a container and its parts are clicked and filled. Each is the first path of an object's
/// polygon collider.
namespace velmora::ContainerOutlines {

/// Empty for an object without one.
std::vector<Vec2> Of(const SceneObject& object);
/// Moves each of its points, if it has any.
void Change(SceneObject& object, const std::function<Vec2(Vec2)>& change);

/// The base outline, the segments' states and the outlines of their parts.
std::string Write(const SceneObject& container, const std::vector<Ref<ContainerSegment>>& segments);
/// Sets the outlines of the segments and parts that exist, and gives the states.
std::vector<EContainerState> Read(std::string_view text, SceneObject& container,
                                  const std::vector<Ref<ContainerSegment>>& segments);

}  // namespace velmora::ContainerOutlines
