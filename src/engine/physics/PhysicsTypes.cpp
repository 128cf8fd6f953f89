/*
 * Adds the physics component types to the registry that it is given; the bases `Collider` and
 * `SizedCollider` are not among them.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Body.h"
#include "engine/physics/CompositeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/SizedColliders.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Body, BoxCollider, CapsuleCollider, CompositeCollider, PolygonCollider>();
}

}  // namespace velmora::inline engine
