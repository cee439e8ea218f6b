# Third-party libraries. tools/packages.txt names the Debian packages that hold them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EnginePackages REQUIRED IMPORTED_TARGET
    fmt sdl2 glesv2 egl tinygltf stb freetype2 bullet openal)
set(ENGINE_LIBRARIES PkgConfig::EnginePackages Threads::Threads
    Recast Detour DetourCrowd DetourTileCache)

pkg_check_modules(PlatformPackages REQUIRED IMPORTED_TARGET sqlite3 libcurl)
set(PLATFORM_LIBRARIES PkgConfig::PlatformPackages)

pkg_check_modules(CorePackages REQUIRED IMPORTED_TARGET zlib libcrypto)
set(CORE_LIBRARIES PkgConfig::CorePackages)

find_path(OPENCV_INCLUDE_DIR opencv2/dnn.hpp PATH_SUFFIXES opencv4 REQUIRED)
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
target_link_libraries(opencv INTERFACE opencv_dnn opencv_core)
set(LEVELS_LIBRARIES opencv)
