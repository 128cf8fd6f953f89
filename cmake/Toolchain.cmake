if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 destroys a lambda temporary twice inside co_await. Use clang-19 or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 calls a function that it has deprecated itself inside std::stable_sort, and clang 19 reports that.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

find_program(CCACHE ccache)
if(CCACHE)
  # ccache passes over everything that uses a precompiled header unless it is told to be lenient.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Linked by everything that the sanitize and fuzz presets should instrument.
set(VELMORA_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
add_library(velmora_sanitizers INTERFACE)
if(VELMORA_SANITIZERS)
  target_compile_options(velmora_sanitizers INTERFACE -fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all)
  target_link_options(velmora_sanitizers INTERFACE -fsanitize=${VELMORA_SANITIZERS})
  target_compile_definitions(velmora_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_sources(velmora_sanitizers INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp>)
endif()

# Sets <variable> to every source file below the given folders, so that adding a file needs no edit here.
function(velmora_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
