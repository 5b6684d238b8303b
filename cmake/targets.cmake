# What every target of the project has in common.
option(CARROM_SANITIZE "Build the game, its tools and its tests with ASan and UBSan" OFF)

# Contraction would make a shot's outcome depend on the processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# Adds every source file below the given folders to `target`.
function(carrom_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# What all of the game's code, its tools and its tests are compiled with.
add_library(carrom_options INTERFACE)
target_include_directories(carrom_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(carrom_options INTERFACE fmt::fmt)
if(CARROM_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(carrom_options INTERFACE ${sanitizers})
  target_link_options(carrom_options INTERFACE ${sanitizers})
endif()

# Precompiles the standard headers that nearly every file of `target` includes, and any further ones given.
function(carrom_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <variant> <vector> ${ARGN})
endfunction()
