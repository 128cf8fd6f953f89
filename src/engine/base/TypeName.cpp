/*
 * Cuts a bare type or enumerator name out of the signature that the compiler spells for a function
 * template.
 */
#include "engine/base/TypeName.h"

#include <cctype>

namespace velmora::inline engine::detail {

std::string_view TemplateArgumentName(std::string_view functionName) {
    std::string_view name = functionName.substr(functionName.find("= ") + 2);
    name = name.substr(0, name.find_first_of("];<"));
    // Turns "game::Door" into "Door", and "(Mode)7" into "7", which the letter test below rejects.
    name = name.substr(name.find_last_of(":)") + 1);
    return name.empty() || !std::isalpha(static_cast<unsigned char>(name.front())) ? std::string_view() : name;
}

}  // namespace velmora::inline engine::detail
