/*
 * Makes a uniquely named folder under the system's temporary one and removes it in the destructor,
 * so paths from File and Write are of use no longer than the object lives.
 */
#include "bake/support/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "bake/support/Files.h"

namespace velmora::bake {

ScratchFolder::ScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "velmora-bake-XXXXXX";
    // Replaces the X's within the string itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
    _path = path;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code leftToTheSystem;
    std::filesystem::remove_all(_path, leftToTheSystem);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    auto path = File(name);
    WriteFile(path, bytes);
    return path;
}

}  // namespace velmora::bake
