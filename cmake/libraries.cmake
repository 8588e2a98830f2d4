# The system libraries that the engine stands on. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SYSTEM REQUIRED
    fmt sdl2 SDL2_image SDL2_mixer glesv2 libpng freetype2 sqlite3 lua5.2 libzip libcurl
    libavformat libavcodec libavutil libswscale libswresample)

include_directories(SYSTEM ${SYSTEM_INCLUDE_DIRS})
include_directories(${PROJECT_SOURCE_DIR}/src)

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE ${SYSTEM_LINK_LIBRARIES} Threads::Threads)
