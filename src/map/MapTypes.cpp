#include "app/GameTypes.h"
#include "map/LookTypes.h"

namespace velmora {

void RegisterMapTypes(TypeRegistry& types) {
    RegisterLookTypes(types);
}

}  // namespace velmora
