# The third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
# The flags of what SDL2_mixer itself links would redefine macros of the precompiled header.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
# What the keys type on the X server's own layout.
pkg_check_modules(KEYBOARD REQUIRED IMPORTED_TARGET x11 x11-xcb xkbcommon xkbcommon-x11)

find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(ZLIB REQUIRED)

find_file(TAVRELLE_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
