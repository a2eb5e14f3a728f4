# The browser build (emscripten): the libraries come from the prefix scripts/web/libraries.sh fills
# (NIGHTKEEP_WEB_PREFIX), under the target names the native build gets from find_package, and the
# game links into a page's script and wasm with its data files preloaded. Neither the sim nor the
# bot mode is part of it, and neither are the tests and benchmarks.
set(NIGHTKEEP_WEB_PREFIX "" CACHE PATH "prefix of the libraries built for the browser")
if(NOT IS_DIRECTORY "${NIGHTKEEP_WEB_PREFIX}/lib")
  message(FATAL_ERROR "NIGHTKEEP_WEB_PREFIX must name the prefix scripts/web/libraries.sh built")
endif()

# Exceptions are off by default in emscripten; the JSON parser reports errors with them.
add_compile_options(-fexceptions)
# Its C++ library has the coroutine types only under std::experimental (platform/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

function(nk_web_import name)
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND files "${NIGHTKEEP_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  # SDL's headers first: emcc's own search path holds the old SDL 1.2 ones.
  target_include_directories(${name} SYSTEM INTERFACE "${NIGHTKEEP_WEB_PREFIX}/include/SDL2"
    "${NIGHTKEEP_WEB_PREFIX}/include")
  target_link_libraries(${name} INTERFACE ${files})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
endfunction()

nk_web_import(PkgConfig::SDL2 LIBS SDL2_ttf SDL2_mixer SDL2_image freetype SDL2)
nk_web_import(box2d::box2d LIBS box2d)
nk_web_import(SQLite::SQLite3 LIBS sqlite3)
nk_web_import(nlohmann_json::nlohmann_json)
# Debian's spdlog source leaves its bundled fmt out; both are used as headers only.
nk_web_import(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
nk_web_import(Threads::Threads)
# Only the desktop's command line parses flags with it.
nk_web_import(CLI11::CLI11)

# After the layers are declared: the browser's own pieces in, the desktop's modes out, and the
# page's executable.
function(nk_web_game)
  file(GLOB web_platform CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  target_sources(nk_platform PRIVATE ${web_platform})
  get_target_property(app_sources nk_app SOURCES)
  set(sim_sources ${app_sources})
  list(FILTER app_sources EXCLUDE REGEX "/src/app/(Bot|Sim|ArtTools|PlayMode|LateSounds)[^/]*\\.cpp$")
  set_property(TARGET nk_app PROPERTY SOURCES ${app_sources})
  nk_web_worst_night("${sim_sources}")

  add_executable(nightkeep src/app/web/BrowserMain.cpp)
  target_link_libraries(nightkeep PRIVATE nk_app)
  target_compile_options(nightkeep PRIVATE ${NK_WARNINGS})
  set(fonts /usr/share/fonts/truetype/dejavu)
  # SDL's audio resumes the browser's audio context on the first touch through these. They go
  # through a file because no shell passes their dollar signs on unharmed.
  set(library_functions ${CMAKE_BINARY_DIR}/library-functions.json)
  file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(nightkeep PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"UTF8ToString\"]"
    # One option each: CMake would fold repeated words together.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf")
  # The data files are packed at link time, so a changed one must link again.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_target_properties(nightkeep PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${asset_files}")
  configure_file(${CMAKE_SOURCE_DIR}/src/app/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
endfunction()

# The worst night's frame timer as a page of its own (worst-night.html), for the comparison with
# the desktop build (scripts/web/worst-night.sh). It needs the sim commands, so it gets its own
# library of them; the game's page never links it, and `make web` does not build it.
function(nk_web_worst_night app_sources)
  list(FILTER app_sources INCLUDE REGEX "/src/app/Sim[^/]*\\.cpp$")
  add_library(nk_web_sim STATIC EXCLUDE_FROM_ALL ${app_sources})
  target_link_libraries(nk_web_sim PUBLIC nk_app)
  target_compile_options(nk_web_sim PRIVATE ${NK_WARNINGS})
  nk_worst_night(nk_web_sim /assets)
  set_target_properties(WorstNightFrames PROPERTIES EXCLUDE_FROM_ALL ON OUTPUT_NAME worst-night SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(WorstNightFrames PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  configure_file(${CMAKE_SOURCE_DIR}/bench/night/worst-night.html ${CMAKE_BINARY_DIR}/worst-night.html COPYONLY)
endfunction()
