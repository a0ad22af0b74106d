# One static library per src/ folder, made from the sources found there. Folders without sources yet
# are skipped, so a subsystem joins the build as soon as its first file lands.

add_library(merrowin_deps INTERFACE)
target_include_directories(merrowin_deps INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(merrowin_deps INTERFACE
  nlohmann_json::nlohmann_json glm::glm ZLIB::ZLIB OpenSSL::Crypto Threads::Threads)
target_compile_definitions(merrowin_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

set_property(GLOBAL PROPERTY MERROWIN_GAME_LIBS "")

# The standard and third-party headers nearly every source includes. Parsing them again for each
# source was the largest part of a build, so each build parses them once (MERROWIN_PCH). The fuzz
# preset builds without, which keeps a missing #include from hiding behind the precompiled set.
set(MERROWIN_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <variant> <vector> <nlohmann/json.hpp> <glm/glm.hpp>)
if(MERROWIN_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/game_pch.cpp CONTENT "")
  add_library(merrowin_pch STATIC ${CMAKE_BINARY_DIR}/pch/game_pch.cpp)
  target_link_libraries(merrowin_pch PUBLIC merrowin_deps)
  target_precompile_headers(merrowin_pch PRIVATE ${MERROWIN_PCH_HEADERS})
endif()

# Precompiled, the standard headers lose their system-header status for GCC 12's bounds and
# string-copy warnings, which then report their false positives inside std::string's own copies.
function(merrowin_use_pch target host)
  if(MERROWIN_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
    target_compile_options(${target} PRIVATE
      "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  endif()
endfunction()

function(merrowin_library name dir)
  cmake_parse_arguments(ARG "SDL" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(merrowin_${name} STATIC ${sources})
  target_link_libraries(merrowin_${name} PUBLIC merrowin_deps)
  merrowin_use_pch(merrowin_${name} merrowin_pch)
  if(ARG_SDL)
    # Built after the game's link group, which it draws for and calls into.
    target_link_libraries(merrowin_${name} PUBLIC merrowin_game
      SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  else()
    set_property(GLOBAL APPEND PROPERTY MERROWIN_GAME_LIBS merrowin_${name})
  endif()
endfunction()

# merrowin_game: every game library in one link group, since the subsystems call one another both ways
# (start-up registers every feature's proxy; features use the shell).
function(merrowin_game_target)
  get_property(libs GLOBAL PROPERTY MERROWIN_GAME_LIBS)
  add_library(merrowin_game INTERFACE)
  target_link_libraries(merrowin_game INTERFACE merrowin_deps)
  if(libs)
    list(JOIN libs "," joined)
    target_link_libraries(merrowin_game INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
endfunction()

# An executable from every .cpp of a folder, linked with the whole game.
function(merrowin_executable name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE merrowin_game ${ARGN})
  merrowin_use_pch(${name} merrowin_pch)
  target_compile_definitions(${name} PRIVATE MERROWIN_BUILD_ASSET_DIR="${MERROWIN_ASSET_DIR}")
endfunction()
