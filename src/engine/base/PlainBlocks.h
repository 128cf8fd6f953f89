#pragma once

// Under the address sanitizer the engine's own block allocators hand out plain allocations, one for each block, so
// that it still watches every one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_PLAIN_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_PLAIN_BLOCKS 1
#endif
