/*
 * Builds the object prefix for messages and picks their route by build type.
 */
#include "core/util/Log.h"

#include "core/util/BuildProperties.h"

namespace velmora {

std::string Log::GatherObjectInfo(const Component& component) {
    return fmt::format("{0} > {1} > ", component.Object().Name(), component.Type().Name());
}

void Log::Post(ESeverity type, std::string_view message) {
    // Retail records the message instead of writing it out.
    BUILD_TYPE == EBuildType::Retail ? Console::Record(type, message) : Console::Write(type, message);
}

}  // namespace velmora
