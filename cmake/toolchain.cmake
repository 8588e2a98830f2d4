# Language, warnings, linker and compiler cache: the same for every target, so that all share the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    -ffp-contract=off  # the same floating-point results on every machine
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffunction-sections -fdata-sections -pipe)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside correct uses of std::string, std::optional and std::vector.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
    # A batch includes its sources, which makes their file-local types look like a header's.
    add_compile_options(-Wno-subobject-linkage -fpch-preprocess)
else()
    # A precompiled header from the cache must not depend on the checkout that first built it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fmodules-embed-all-files")
    # CMake's own options name the header by an absolute path that ccache cannot rewrite.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -include -Xclang cmake_pch.hxx -x c++-header)
endif()

add_link_options(-fuse-ld=mold LINKER:--gc-sections LINKER:--as-needed)

# Under the sanitizers each of the fifty-odd programs that hold the game took up to 250 megabytes, 8 GB in all: there
# the engine and the game are shared libraries, linked once, that every program loads from its own folder, and a
# program copied elsewhere takes the libraries of that folder along. Elsewhere they are linked in, which spares every
# object the cost of position-independent code.
option(CALVERIN_SHARED_LIBRARIES "Link the engine and the game as shared libraries beside the programs" OFF)
if(CALVERIN_SHARED_LIBRARIES)
    set(CALVERIN_LIBRARY_TYPE SHARED)
    # Every object, a program's too, so that all compile alike and share the precompiled headers.
    add_compile_options(-fPIC)
    set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
else()
    set(CALVERIN_LIBRARY_TYPE STATIC)
endif()

# Thin archives only point at their objects, which saves copying the whole game at every link.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    # With the base folder at the checkout a second checkout builds from the cache of the first: ccache keys and keeps
    # the checkout's files by paths relative to it, in the dependency files that it hands back too. It cannot find the
    # checkout in a dependency file that escapes the checkout's path (for a space, a tab, "#" or "$"), and would hand
    # the absolute paths of one checkout to the next, whose build would then follow the files of the first; it also
    # reads a "$" in its settings as a variable. Such a checkout keeps to entries of its own.
    set(shared CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
    if("${PROJECT_SOURCE_DIR}${PROJECT_BINARY_DIR}" MATCHES "[ \t#$]")
        set(shared "")
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env ${shared} CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# Where the checkout's path holds a mark that Ninja does not take in a name, its files are named in the dependency
# files by paths relative to the build folder, which Ninja reads in any checkout.
if(PROJECT_SOURCE_DIR MATCHES "[ \t\"#$&'*;<>?^`|]")
    cmake_path(RELATIVE_PATH PROJECT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE relative)
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER
         ${PROJECT_SOURCE_DIR}/cmake/relative_depfile.sh ${PROJECT_SOURCE_DIR} ${relative})
endif()

# The executable targets of `folder` and the folders below it.
function(calverin_list_programs out folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    set(programs "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        calverin_list_programs(below ${subfolder})
        list(APPEND programs ${below})
    endforeach()
    set(${out} ${programs} PARENT_SCOPE)
endfunction()

# In a build with the address sanitizer, gives every program the options of sanitizer_options.cpp. Call it once every
# program has been added.
function(calverin_add_sanitizer_options)
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        return()
    endif()
    # Debian's sanitizers call on the symbolizer of their own version, by its full path; without it each sanitized
    # program ends its output with a warning, even one that only refuses its arguments.
    string(REGEX MATCH "^[0-9]+" version ${CMAKE_CXX_COMPILER_VERSION})
    find_program(CALVERIN_SYMBOLIZER llvm-symbolizer-${version} NO_CACHE)
    if(NOT CALVERIN_SYMBOLIZER)
        message(FATAL_ERROR "The sanitizers need llvm-symbolizer-${version}: install llvm-${version}, as make does.")
    endif()
    add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    calverin_list_programs(programs ${PROJECT_SOURCE_DIR})
    foreach(program IN LISTS programs)
        target_sources(${program} PRIVATE $<TARGET_OBJECTS:sanitizer_options>)
    endforeach()
endfunction()
