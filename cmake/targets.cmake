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
