/*
 * Measures and normalizes UTF-8 text, by counting lead bytes and through utf8proc.
 */
#include "server/Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <utf8proc.h>

namespace velmora::server {

std::size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx and are skipped: of the two bytes C3 A9 only C3
    // counts, which makes one character.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string FoldCase(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &folded,
                                   static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE));
    // Takes over the buffer that utf8proc allocated before the error check, so that the throw
    // frees it too.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, std::free);
    if (size < 0) throw std::runtime_error(utf8proc_errmsg(size));
    return {folded, folded + size};
}

}  // namespace velmora::server
