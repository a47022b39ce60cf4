find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GIF REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 libpng freetype2 harfbuzz fontconfig icu-uc icu-i18n gts vorbisfile sqlite3 pugixml)
pkg_check_modules(GAME REQUIRED IMPORTED_TARGET pugixml zlib libmd)

file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tidalquell)

add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common INTERFACE
    GLM_FORCE_CTOR_INIT TQ_VERSION="${PROJECT_VERSION}" TQ_INSTALLED_ASSETS="${installed_assets}")

# Private to the platform: their headers stay out of its own.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM box2d::box2d GIF::GIF)

add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::GAME)
