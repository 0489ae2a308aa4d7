# The system libraries, as one target. scripts/check-layers keeps each inside the code that wraps it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
  fmt
  freetype2
  fribidi
  harfbuzz
  icu-uc
  libcurl
  libjpeg
  libpng
  libpcre2-8
  libqrencode
  libunibreak
  libutf8proc
  nettle
  pugixml
  sdl2
  SDL2_image
  SDL2_mixer
  spdlog
  sqlite3
  zlib)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM Threads::Threads)
target_link_options(libraries INTERFACE -Wl,--as-needed)
