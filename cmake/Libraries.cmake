find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)

# What any file may include.
pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt nlohmann_json)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE PkgConfig::COMMON glm::glm Threads::Threads)

# What stays inside the engine's .cpp files.
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 harfbuzz openal sndfile yaml-cpp
                  libcurl libutf8proc)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE)

pkg_check_modules(GAME REQUIRED IMPORTED_TARGET zlib libcrypto CLI11)
add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::GAME)
