# header_check: one translation unit per header of the platform layers and the game, each including
# only its header, built outside any unity batch, so a header that leans on what its includer
# happened to include before it fails the build. Not part of "all": tools/test builds it.
set(HEADER_CHECK_FOLDERS engine realtime services server src)
set(header_check_sources)
foreach(folder IN LISTS HEADER_CHECK_FOLDERS)
  file(GLOB_RECURSE folder_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS folder_headers)
    if(header MATCHES "/fuzz/")
      continue()
    endif()
    set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND header_check_sources ${unit})
  endforeach()
endforeach()

find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HEADER_CHECK_IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(HEADER_CHECK_STB REQUIRED IMPORTED_TARGET stb)
add_library(header_check OBJECT EXCLUDE_FROM_ALL ${header_check_sources})
set_target_properties(header_check PROPERTIES UNITY_BUILD OFF)
target_link_libraries(header_check PRIVATE game_scenes game_server engine_window engine_grid engine_bt
  engine_audio engine_animation realtime services SDL2::SDL2 PkgConfig::HEADER_CHECK_IMGUI PkgConfig::HEADER_CHECK_STB)
target_include_directories(header_check SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
game_target_defaults(header_check)
